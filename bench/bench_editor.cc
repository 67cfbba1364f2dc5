// The level editor's model on the largest level it edits (100 x 100): normalize and check, which
// the editor runs after every change (goal: under 5 ms each).
#include <benchmark/benchmark.h>

#include "editor/level_editor.h"

namespace boxhall {
namespace {

// A 100 x 100 level: a walled room of 98 x 98 with rows of crates and stores, pillars, the
// keeper in a corner, and junk outside the walls on one side.
TEditLevel BigRoom() {
  TEditLevel level(100, 100);
  std::string err;
  FillRect(level, 1, 1, 97, 97, TLevelSquare{.wall = true}, &err);
  FillRect(level, 2, 2, 96, 96, TLevelSquare{}, &err);
  for (int y = 4; y < 95; y += 6) {
    for (int x = 4; x < 95; x += 3) {
      level.at(x, y) = TLevelSquare{.crate = true};
      level.at(x, y + 2) = TLevelSquare{.store = true};
      level.at(x + 1, y + 4) = TLevelSquare{.wall = true};
    }
  }
  level.at(2, 2) = TLevelSquare{.keeper = true};
  for (int y = 0; y < 100; y += 7) level.at(99, y) = TLevelSquare{.crate = true};
  return level;
}

void BM_Normalize(benchmark::State& state) {
  const TEditLevel start = BigRoom();
  for (auto _ : state) {
    TEditLevel level = start;
    NormalizeLevel(level);
    benchmark::DoNotOptimize(level);
  }
}
BENCHMARK(BM_Normalize)->Unit(benchmark::kMillisecond);

void BM_Check(benchmark::State& state) {
  const TEditLevel level = BigRoom();
  for (auto _ : state) benchmark::DoNotOptimize(CheckLevel(level));
}
BENCHMARK(BM_Check)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace boxhall
