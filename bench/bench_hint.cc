// Hints on every shipped level, as the game asks for them: with the collection's shipped solution
// as waypoints, from the start, from halfway along that solution, and from positions a few pushes
// off it (random pushes that leave no certain dead end, from the start and from halfway). Each
// must be answered (a hint, a proof that the position is lost, or "solved" where the random
// pushes solved the level) within 2 seconds on one core;
// a level that is not fails its benchmark. BM_HintSearchOnly times the search from the start
// with no waypoints, for comparison, and only reports whether it found a hint in that time.
//
// BM_HintStopsOnTime and BM_HintStopsOnCancel take a 253 x 253 room packed with 10,209 crates
// (CrateFieldRows), far beyond any search: how long a hint with a limit of T seconds takes to
// come back, as a ratio to T, and how many milliseconds after the cancel flag goes up the
// searching thread comes back, with the flag raised while the search is still building its
// tables or later. Both run with the game's memory limit for hints (256 MB) and with larger ones
// under which the search builds the push distances to every store square first.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "content/shipped_levels.h"
#include "generated_collection.h"
#include "solver/crate_path.h"
#include "solver/deadlock.h"
#include "solver/hint.h"
#include "solver/position.h"

namespace boxhall {
namespace {

constexpr double kLimitSeconds = 2.0;
constexpr int kDetourPushes = 3;

// Plays up to `count` random single pushes that leave no certain dead end.
void PlayDetour(test::TPlayer& player, int count, unsigned seed) {
  std::mt19937 random(seed);
  TGame& game = player.game;
  solver::TDeadlockDetector detector;
  detector.Prepare(game.Field());
  for (int pushed = 0, tries = 0; pushed < count && tries < 500; ++tries) {
    solver::TProblem problem = solver::ProblemOf(game.Field(), game.Data());
    if (problem.crates.empty()) return;
    const std::size_t crate = random() % problem.crates.size();
    const int d = static_cast<int>(random() % 4);
    const int x = problem.crates[crate] % problem.width;
    const int y = problem.crates[crate] / problem.width;
    const int tx = x + (d == 1 ? 1 : d == 3 ? -1 : 0);
    const int ty = y + (d == 2 ? 1 : d == 0 ? -1 : 0);
    const auto moves = solver::FindCratePath(game.Field(), game.Data(), x, y, tx, ty);
    if (!moves) continue;
    problem.crates[crate] = ty * problem.width + tx;
    if (!detector.Check(problem).empty()) continue;
    for (char c : *moves) game.FormKeyDown(test::KeyOf(c));
    ++pushed;
  }
}

enum class TKind { Start, Halfway, StartDetour, HalfwayDetour, SearchOnly };

void HintLevel(benchmark::State& state, const test::TShipped* shipped, int level, TKind kind) {
  test::TPlayer player(test::SetPath(*shipped));
  std::string err;
  if (!player.Load(level, &err)) {
    state.SkipWithError(err.c_str());
    return;
  }
  const std::string solution = test::ReadSolutions(*shipped)[level - 1];
  solver::THintOptions options;
  options.timeLimitSeconds = kLimitSeconds;
  if (kind != TKind::SearchOnly) {
    options.waypoints = solver::WaypointsOf(player.game.History().StartField(),
                                            player.game.History().StartData(), {solution});
  }
  if (kind == TKind::Halfway || kind == TKind::HalfwayDetour) {
    for (std::size_t i = 0; i < solution.size() / 2; ++i) {
      player.game.FormKeyDown(test::KeyOf(solution[i]));
    }
  }
  if (kind == TKind::StartDetour || kind == TKind::HalfwayDetour) {
    PlayDetour(player, kDetourPushes, static_cast<unsigned>(level));
  }
  solver::THint hint;
  for (auto _ : state) {
    hint = solver::FindHint(player.game.Field(), player.game.Data(), options);
  }
  const bool answered = hint.status == solver::THintStatus::Found ||
                        hint.status == solver::THintStatus::Unsolvable ||
                        hint.status == solver::THintStatus::AlreadySolved;
  state.counters["positions"] = static_cast<double>(hint.positions);
  state.counters["lost"] = hint.status == solver::THintStatus::Unsolvable ? 1 : 0;
  state.counters["found"] = hint.status == solver::THintStatus::Found ? 1 : 0;
  if (kind != TKind::SearchOnly && !answered) {
    state.SkipWithError("no answer within 2 seconds");
  }
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The crate field as the game hands it to the hint search.
const solver::TProblem& CrateField() {
  static const solver::TProblem problem = [] {
    solver::TProblem p;
    std::string err;
    if (!solver::ParseLevel(bench::CrateFieldRows(253), p, &err)) p = {};
    return p;
  }();
  return problem;
}

void SetCounters(benchmark::State& state, const solver::THint& hint) {
  state.counters["positions"] = static_cast<double>(hint.positions);
  state.counters["searched"] = hint.searched ? 1 : 0;
  state.counters["memory_stop"] = hint.status == solver::THintStatus::MemoryLimit ? 1 : 0;
}

// Arguments: the time limit in tenths of a second and the memory limit in MB.
void BM_HintStopsOnTime(benchmark::State& state) {
  const solver::TProblem& problem = CrateField();
  if (problem.crates.empty()) {
    state.SkipWithError("the crate field is no level");
    return;
  }
  solver::THintOptions options;
  options.timeLimitSeconds = static_cast<double>(state.range(0)) / 10;
  options.memoryLimitBytes = static_cast<std::size_t>(state.range(1)) << 20;
  solver::THint hint;
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    hint = solver::FindHint(problem, options);
    seconds = SecondsSince(start);
  }
  state.counters["ratio"] = seconds / options.timeLimitSeconds;
  SetCounters(state, hint);
}
BENCHMARK(BM_HintStopsOnTime)
    ->Args({10, 256})
    ->Args({30, 256})
    ->Args({10, 1024})
    ->Args({10, 4096})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// Arguments: milliseconds from the start of the hint to the cancel, and the memory limit in MB.
void BM_HintStopsOnCancel(benchmark::State& state) {
  const solver::TProblem& problem = CrateField();
  if (problem.crates.empty()) {
    state.SkipWithError("the crate field is no level");
    return;
  }
  std::atomic<bool> cancel{false};
  solver::THintOptions options;
  options.timeLimitSeconds = 60;
  options.memoryLimitBytes = static_cast<std::size_t>(state.range(1)) << 20;
  options.cancel = &cancel;
  solver::THint hint;
  double latency = 0;
  for (auto _ : state) {
    cancel = false;
    std::thread search([&] { hint = solver::FindHint(problem, options); });
    std::this_thread::sleep_for(std::chrono::milliseconds(state.range(0)));
    const auto raised = std::chrono::steady_clock::now();
    cancel = true;
    search.join();
    latency = SecondsSince(raised);
  }
  state.counters["cancel_ms"] = latency * 1000;
  state.counters["cancelled"] = hint.status == solver::THintStatus::Cancelled ? 1 : 0;
  SetCounters(state, hint);
}
BENCHMARK(BM_HintStopsOnCancel)
    ->Args({2, 256})
    ->Args({500, 256})
    ->Args({500, 4096})
    ->Args({2000, 4096})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

const bool kRegistered = [] {
  const std::pair<const char*, TKind> kinds[] = {{"Start", TKind::Start},
                                                 {"Halfway", TKind::Halfway},
                                                 {"StartDetour", TKind::StartDetour},
                                                 {"HalfwayDetour", TKind::HalfwayDetour},
                                                 {"SearchOnly", TKind::SearchOnly}};
  for (const auto& [kindName, kind] : kinds) {
    for (const test::TShipped& shipped : test::kShipped) {
      test::TPlayer player(test::SetPath(shipped));
      std::string err;
      if (!player.Load(1, &err)) continue;
      for (int level = 1; level <= player.window.LevelListCount(); ++level) {
        const std::string name = std::string(shipped.collection) + "/" + std::to_string(level);
        benchmark::RegisterBenchmark((std::string("BM_Hint") + kindName + "/" + name).c_str(),
                                     HintLevel, &shipped, level, kind)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
      }
    }
  }
  return true;
}();

}  // namespace
}  // namespace boxhall
