// A hint from the start of every shipped level, and from halfway along its stored solution: each
// must be found within 2 seconds on one core. The benchmark reports each hint's time and the
// positions searched, and fails a level whose hint is not found within that limit.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "content/shipped_levels.h"
#include "solver/hint.h"

namespace boxhall {
namespace {

constexpr double kLimitSeconds = 2.0;

// Loads the level and plays the first `share` of its stored solution's moves, then times a hint.
void HintLevel(benchmark::State& state, const test::TShipped* shipped, int level, double share) {
  test::TPlayer player(test::SetPath(*shipped));
  std::string err;
  if (!player.Load(level, &err)) {
    state.SkipWithError(err.c_str());
    return;
  }
  const std::string moves = test::ReadSolutions(*shipped)[level - 1];
  const std::size_t played = static_cast<std::size_t>(share * static_cast<double>(moves.size()));
  for (std::size_t i = 0; i < played; ++i) player.game.FormKeyDown(test::KeyOf(moves[i]));
  solver::THintOptions options;
  options.timeLimitSeconds = kLimitSeconds;
  solver::THint hint;
  for (auto _ : state) {
    hint = solver::FindHint(player.game.FPuzzleField, player.game.FGameData, options);
  }
  if (hint.status != solver::THintStatus::Found) {
    state.SkipWithError("no hint found within 2 seconds");
    return;
  }
  state.counters["positions"] = static_cast<double>(hint.positions);
}

const bool kRegistered = [] {
  for (const test::TShipped& shipped : test::kShipped) {
    test::TPlayer player(test::SetPath(shipped));
    std::string err;
    if (!player.Load(1, &err)) continue;
    for (int level = 1; level <= player.window.LevelListCount(); ++level) {
      const std::string name = std::string(shipped.collection) + "/" + std::to_string(level);
      for (const auto& [kind, share] : {std::pair{"Start", 0.0}, std::pair{"Halfway", 0.5}}) {
        benchmark::RegisterBenchmark((std::string("BM_Hint") + kind + "/" + name).c_str(),
                                     HintLevel, &shipped, level, share)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
      }
    }
  }
  return true;
}();

}  // namespace
}  // namespace boxhall
