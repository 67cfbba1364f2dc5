// The solver's limits on large levels: memory, the cancel flag and the clock, looked at while
// the search builds its tables as well as while it searches. This program counts the bytes it
// holds on the heap, so that a test can tell how much a search took at most.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "solver/rooms.h"
#include "solver/solver.h"

namespace {

std::atomic<std::size_t> gHeld{0};
std::atomic<std::size_t> gMostHeld{0};

// Each block carries its size in front of it.
constexpr std::size_t kHeader = alignof(std::max_align_t);

void* Take(std::size_t bytes) {
  auto* block = static_cast<unsigned char*>(std::malloc(bytes + kHeader));
  if (block == nullptr) throw std::bad_alloc();
  *reinterpret_cast<std::size_t*>(block) = bytes;
  const std::size_t held = gHeld.fetch_add(bytes) + bytes;
  std::size_t most = gMostHeld.load();
  while (held > most && !gMostHeld.compare_exchange_weak(most, held)) {
  }
  return block + kHeader;
}

void Give(void* p) noexcept {
  if (p == nullptr) return;
  auto* block = static_cast<unsigned char*>(p) - kHeader;
  gHeld.fetch_sub(*reinterpret_cast<std::size_t*>(block));
  std::free(block);
}

}  // namespace

void* operator new(std::size_t bytes) {
  return Take(bytes);
}
void* operator new[](std::size_t bytes) {
  return Take(bytes);
}
void operator delete(void* p) noexcept {
  Give(p);
}
void operator delete[](void* p) noexcept {
  Give(p);
}
void operator delete(void* p, std::size_t) noexcept {
  Give(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  Give(p);
}

namespace boxhall::solver {
namespace {

TProblem Parse(const std::vector<std::string>& rows) {
  TProblem problem;
  std::string err;
  EXPECT_TRUE(ParseLevel(rows, problem, &err)) << err;
  return problem;
}

// Solves and tells the most the heap held above what it held before.
TSolveResult SolveCounted(const TProblem& problem, const TSolveOptions& options,
                          std::size_t& mostTaken) {
  const std::size_t before = gHeld.load();
  gMostHeld = before;
  TSolveResult result = Solve(problem, options);
  mostTaken = gMostHeld.load() - before;
  return result;
}

TEST(SolverLimits, StopsAtTheMemoryLimitWithoutGoingPastIt) {
  // Given a room of 101 x 101 squares packed with 1,500 crates and limits from tiny to a few
  // megabytes, the search should stop with MemoryLimit, while building its tables or while
  // searching, and never hold more than the limit on the heap.
  const TProblem problem = Parse(test::CrateField(101));
  const struct {
    std::size_t limit;
    bool searched;
  } kCases[] = {
      {64 << 10, false},  // not even the tables of the squares fit
      {4 << 20, true},    // the distances to each store square do not fit; positions do for a while
      {12 << 20, true},
  };
  for (const auto& c : kCases) {
    TSolveOptions options;
    options.memoryLimitBytes = c.limit;
    options.timeLimitSeconds = 60;
    std::size_t taken = 0;
    const TSolveResult result = SolveCounted(problem, options, taken);
    EXPECT_EQ(result.status, TSolveStatus::MemoryLimit) << c.limit;
    EXPECT_EQ(result.searched, c.searched) << c.limit;
    EXPECT_EQ(result.statesExplored > 0, c.searched) << c.limit;
    EXPECT_LE(result.peakBytes, c.limit);
    EXPECT_LE(taken, c.limit);
  }
}

TEST(SolverLimits, FindsTheFewestPushesWithoutTheTablesOfEachStoreSquare) {
  // Given a large room with a few crates, a memory limit too small for the push distances to
  // each store square should still give a solution with the fewest pushes: the search then
  // bounds each crate by its nearest store square, which never overestimates either.
  std::vector<std::string> rows(120, std::string(120, ' '));
  for (int i = 0; i < 120; ++i) rows[0][i] = rows[119][i] = rows[i][0] = rows[i][119] = '#';
  rows[60][60] = '@';
  // Eight crates, each a few pushes from a store square.
  const int kCrates[][4] = {{20, 20, 20, 23}, {20, 90, 23, 90}, {90, 20, 90, 18}, {90, 90, 87, 90},
                            {50, 30, 50, 34}, {30, 60, 33, 62}, {70, 60, 70, 63}, {60, 95, 58, 95}};
  for (const auto& [y, x, storeY, storeX] : kCrates) {
    rows[y][x] = '$';
    rows[storeY][storeX] = '.';
  }
  const TProblem problem = Parse(rows);
  const TSolveResult full = Solve(problem);
  ASSERT_EQ(full.status, TSolveStatus::Solved);
  ASSERT_TRUE(full.fullDistances);
  bool without = false;
  // Limits a little apart, from one too small for the tables of the squares to one that holds
  // every table.
  for (std::size_t limit = 1 << 20; limit <= (8u << 20) && !without; limit += 32 << 10) {
    TSolveOptions options;
    options.memoryLimitBytes = limit;
    const TSolveResult result = Solve(problem, options);
    if (result.status != TSolveStatus::Solved) continue;
    EXPECT_EQ(result.pushes, full.pushes) << limit;
    EXPECT_TRUE(CheckSolution(problem, result.solution, nullptr)) << limit;
    without = !result.fullDistances;
  }
  EXPECT_TRUE(without) << "no limit left the tables out and still solved the level";
}

// The largest room the solver takes, packed with 10,209 crates: the push distances to each
// store square alone take 1.3 GB, and are worked out for seconds when the memory allows them.
class SolverLimitsHuge : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { problem_ = new TProblem(Parse(test::CrateField(253))); }
  static void TearDownTestSuite() { delete problem_; }
  static TSolveOptions Roomy() {
    TSolveOptions options;
    options.memoryLimitBytes = std::size_t{4} << 30;
    options.timeLimitSeconds = 600;
    return options;
  }
  static TProblem* problem_;
};
TProblem* SolverLimitsHuge::problem_ = nullptr;

TEST_F(SolverLimitsHuge, ACancelBeforeOrWhileTheTablesAreBuiltStopsTheSearch) {
  // Given the cancel flag raised before the start, or at the first progress report (a tenth of a
  // second in, while the tables are still being built), the search should end Cancelled without
  // having begun.
  std::atomic<bool> cancel{true};
  TSolveOptions options = Roomy();
  options.cancel = &cancel;
  TSolveResult result = Solve(*problem_, options);
  EXPECT_EQ(result.status, TSolveStatus::Cancelled);
  EXPECT_FALSE(result.searched);

  cancel = false;
  int reports = 0;
  options.progress = [&](double, std::size_t positions) {
    ++reports;
    EXPECT_EQ(positions, 0u);
    cancel = true;
  };
  result = Solve(*problem_, options);
  EXPECT_EQ(result.status, TSolveStatus::Cancelled);
  EXPECT_FALSE(result.searched);
  EXPECT_EQ(reports, 1);
}

TEST_F(SolverLimitsHuge, TheTimeLimitCountsTheTablesToo) {
  // Given a limit far shorter than the building of the tables, the search should give up
  // before it begins and say so; with the game's memory the tables are left out and the search
  // itself runs into the time limit.
  TSolveOptions options = Roomy();
  options.timeLimitSeconds = 0.2;
  TSolveResult result = Solve(*problem_, options);
  EXPECT_EQ(result.status, TSolveStatus::GaveUp);
  EXPECT_FALSE(result.searched);
  EXPECT_EQ(result.statesExplored, 0u);

  options.memoryLimitBytes = std::size_t{256} << 20;
  options.timeLimitSeconds = 0.5;
  result = Solve(*problem_, options);
  EXPECT_EQ(result.status, TSolveStatus::GaveUp);
  EXPECT_TRUE(result.searched);
  EXPECT_FALSE(result.fullDistances);
}

}  // namespace
}  // namespace boxhall::solver
