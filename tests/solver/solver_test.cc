#include "solver/solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <random>

#include "core/play_fixture.h"
#include "solver/rooms.h"

namespace boxhall::solver {
namespace {

TProblem Parse(const std::vector<std::string>& rows) {
  TProblem problem;
  std::string err;
  EXPECT_TRUE(ParseLevel(rows, problem, &err)) << err;
  return problem;
}

using test::Show;

// Plays `moves` through the game's own key handling. Checks that exactly the upper-case moves
// push, and returns how often the game found the level solved, with the index of the last time.
int Replay(const std::vector<std::string>& rows, const std::string& moves, int& solvedAt) {
  test::TPlayFixture f(rows);
  solvedAt = -1;
  int solved = 0;
  f.game.SetOnLevelSolved([&] { ++solved; });
  for (std::size_t i = 0; i < moves.size(); ++i) {
    const char c = moves[i];
    const char lower = static_cast<char>(std::tolower(c));
    const TKey key = lower == 'l'   ? TKey::Left
                     : lower == 'u' ? TKey::Up
                     : lower == 'r' ? TKey::Right
                                    : TKey::Down;
    const int pushes = f.game.Data().FPushes;
    const int steps = f.game.Data().FMovesPushes;
    const int before = solved;
    f.game.FormKeyDown(key);
    EXPECT_EQ(f.game.Data().FMovesPushes, steps + 1) << "move " << i << " was refused";
    EXPECT_EQ(f.game.Data().FPushes - pushes, c == lower ? 0 : 1) << "move " << i;
    if (solved != before) solvedAt = static_cast<int>(i);
  }
  return solved;
}

// The fewest pushes by a plain breadth-first search over keeper square and crate squares
// (steps cost nothing, pushes one); -1 when no position has every crate stored.
int ReferencePushes(const TProblem& p) {
  using TState = std::pair<int, std::vector<int>>;
  std::map<TState, int> best;
  std::deque<std::pair<TState, int>> queue;
  std::vector<int> crates = p.crates;
  std::sort(crates.begin(), crates.end());
  const int delta[4] = {-p.width, 1, p.width, -1};
  auto solved = [&](const std::vector<int>& cs) {
    return std::all_of(cs.begin(), cs.end(), [&](int c) { return p.store[c] != 0; });
  };
  queue.push_back({{p.keeper, crates}, 0});
  while (!queue.empty()) {
    auto [state, cost] = queue.front();
    queue.pop_front();
    auto known = best.find(state);
    if (known != best.end() && known->second <= cost) continue;
    best[state] = cost;
    const auto& [keeper, cs] = state;
    if (cost > 0 && solved(cs)) return cost;
    for (int d : delta) {
      const int next = keeper + d;
      if (p.wall[next]) continue;
      auto hit = std::find(cs.begin(), cs.end(), next);
      if (hit == cs.end()) {
        queue.push_front({{next, cs}, cost});
        continue;
      }
      const int beyond = next + d;
      if (p.wall[beyond] || std::count(cs.begin(), cs.end(), beyond)) continue;
      std::vector<int> moved = cs;
      moved[hit - cs.begin()] = beyond;
      std::sort(moved.begin(), moved.end());
      queue.push_back({{next, moved}, cost + 1});
    }
  }
  return -1;
}

TEST(Solver, FindsTheFewestPushesOnSmallLevels) {
  // Given small levels whose shortest solutions are known, the solver should find a solution
  // with exactly that many pushes, and the game should find it solved on the last push.
  const struct {
    std::vector<std::string> rows;
    int pushes;
  } kCases[] = {
      {{"#####", "#@$.#", "#####"}, 1},
      {{"#######", "#.  $@#", "#######"}, 3},
      // The keeper must walk round to push the second crate back the other way.
      {{"#######", "#.@ $ #", "#  *  #", "#   $.#", "#######"}, 4},
      {{"######", "#    #", "# #$ #", "# .@ #", "######"}, 2},
      // One crate goes straight in, the other round by the lower row.
      {{"  ####", "###  #", "#.$$ #", "#.@  #", "######"}, 4},
  };
  for (const auto& c : kCases) {
    const TSolveResult result = Solve(Parse(c.rows));
    ASSERT_EQ(result.status, TSolveStatus::Solved) << Show(c.rows);
    EXPECT_EQ(result.pushes, c.pushes) << Show(c.rows) << result.solution;
    EXPECT_EQ(result.moves, static_cast<int>(result.solution.size()));
    int solvedAt = 0;
    EXPECT_EQ(Replay(c.rows, result.solution, solvedAt), 1) << Show(c.rows) << result.solution;
    EXPECT_EQ(solvedAt + 1, result.moves) << Show(c.rows) << result.solution;
  }
}

TEST(Solver, SaysSoWhenThereIsNoSolution) {
  // Given levels that cannot be solved (a dead crate at the start, a frozen block of crates,
  // and a crate that can only travel along a row whose one store square the other crate
  // needs), the solver should report them unsolvable after searching, not give up.
  const std::vector<std::vector<std::string>> kLevels = {
      {"#####", "#@  #", "#$  #", "#  .#", "#####"},
      {"########", "#  ..  #", "#  $$  #", "#@ $$  #", "#  ..  #", "########"},
      {"#######", "#@$ $.#", "#    .#", "#######"},
  };
  for (const auto& rows : kLevels) {
    const TSolveResult result = Solve(Parse(rows));
    EXPECT_EQ(result.status, TSolveStatus::Unsolvable) << Show(rows);
    EXPECT_TRUE(result.solution.empty());
  }
}

TEST(Solver, ACrateTheKeeperCanNeverGetBehindIsLostWithoutSearch) {
  // Given a crate in the only way into a pocket, with its store square ahead of it and the keeper
  // outside, the solver should prove the level lost before expanding a position; with the keeper
  // in the pocket the same crate is pushed home.
  const TSolveResult outside = Solve(Parse({"#######", "#  $ .#", "###@  #", "#######"}));
  EXPECT_EQ(outside.status, TSolveStatus::Unsolvable);
  EXPECT_EQ(outside.statesExplored, 0u);
  const TSolveResult inside = Solve(Parse({"#######", "# @$ .#", "###   #", "#######"}));
  EXPECT_EQ(inside.status, TSolveStatus::Solved);
  EXPECT_EQ(inside.solution, "RR");
}

TEST(Solver, GivesUpWhenTheTimeOrTheRoomRunsOut) {
  // Given no time, or room for one position only, a level that needs search ends with GaveUp.
  const TProblem problem = Parse({"#######", "#.@ $ #", "#  *  #", "#   $.#", "#######"});
  TSolveOptions noTime;
  noTime.timeLimitSeconds = 0;
  EXPECT_EQ(Solve(problem, noTime).status, TSolveStatus::GaveUp);
  TSolveOptions noRoom;
  noRoom.maxStates = 1;
  EXPECT_EQ(Solve(problem, noRoom).status, TSolveStatus::GaveUp);
}

TEST(Solver, AgreesWithABreadthFirstSearchOnRandomLevels) {
  // Given random small rooms from a fixed seed, the solver's push count (or its verdict that
  // there is none) should match a plain search, and every solution should replay to solved.
  std::mt19937 random(20261212);
  int solvedLevels = 0;
  int unsolvable = 0;
  for (int round = 0; round < 3000 && solvedLevels < 40; ++round) {
    const std::vector<std::string> rows = test::RandomRoom(random, 8, 7, 8, 1, 3);
    if (rows.empty()) continue;
    TProblem problem;
    std::string err;
    if (!ParseLevel(rows, problem, &err)) continue;  // a crate or store walled off
    if (std::all_of(problem.crates.begin(), problem.crates.end(),
                    [&](int c) { return problem.store[c] != 0; })) {
      continue;  // already solved at the start
    }
    const int expected = ReferencePushes(problem);
    const TSolveResult result = Solve(problem);
    if (expected < 0) {
      EXPECT_EQ(result.status, TSolveStatus::Unsolvable) << Show(rows);
      ++unsolvable;
      continue;
    }
    ASSERT_EQ(result.status, TSolveStatus::Solved) << Show(rows);
    EXPECT_EQ(result.pushes, expected) << Show(rows) << result.solution;
    EXPECT_TRUE(CheckSolution(problem, result.solution, &err)) << Show(rows) << err;
    int solvedAt = 0;
    EXPECT_EQ(Replay(rows, result.solution, solvedAt), 1) << Show(rows) << result.solution;
    EXPECT_EQ(solvedAt + 1, result.moves) << Show(rows) << result.solution;
    ++solvedLevels;
  }
  // The seed gives a useful mix of both kinds.
  EXPECT_EQ(solvedLevels, 40);
  EXPECT_GT(unsolvable, 10);
}

TEST(Solver, RefusesLevelsItCannotSearch) {
  const struct {
    std::vector<std::string> rows;
    const char* fault;
  } kCases[] = {
      {{"#####", "# $.#", "#####"}, "no keeper"},
      {{"#####", "#@$@#", "#.  #", "#####"}, "second keeper"},
      {{"######", "#@$$.#", "######"}, "2 crates and 1 store squares"},
      {{"######", "#@$ # .", "######"}, "outside the keeper's area"},
  };
  for (const auto& c : kCases) {
    TProblem problem;
    std::string err;
    EXPECT_FALSE(ParseLevel(c.rows, problem, &err)) << Show(c.rows);
    EXPECT_NE(err.find(c.fault), std::string::npos) << err;
  }
}

TEST(Solver, CheckSolutionNamesTheFirstFaultyMove) {
  const TProblem problem = Parse({"######", "#@ $.#", "######"});
  const struct {
    const char* moves;
    bool ok;
    const char* fault;
  } kCases[] = {
      {"rR", true, ""},
      {"Rr", false, "move 1 ('R') pushes no crate"},
      {"rr", false, "move 2 ('r') steps onto a square"},
      {"rRl", false, "move 2 ('R') solves the level before the end"},
      {"r", false, "leave crates off"},
      {"rx", false, "move 2 ('x') is not a move"},
  };
  for (const auto& c : kCases) {
    std::string err;
    EXPECT_EQ(CheckSolution(problem, c.moves, &err), c.ok) << c.moves;
    EXPECT_NE(err.find(c.fault), std::string::npos) << c.moves << ": " << err;
  }
}

}  // namespace
}  // namespace boxhall::solver
