// The dead-end check the game runs after each push, on a generated 50 x 50 board with many
// crates: a check should take well under a millisecond.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "solver/deadlock.h"

namespace boxhall {
namespace {

// A board walled round with scattered walls, `crates` store squares and as many crates, every
// one on a random free square, and the keeper on a square left over.
TPuzzleField GeneratedBoard(int size, int crates) {
  std::mt19937 random(4242);
  TPuzzleField field(size, size);
  std::vector<std::pair<int, int>> free;
  for (int x = 0; x < size; ++x) {
    for (int y = 0; y < size; ++y) {
      const bool border = x == 0 || y == 0 || x == size - 1 || y == size - 1;
      if (border || random() % 9 == 0) {
        field.at(x, y).FPartType = ptWall;
      } else {
        free.emplace_back(x, y);
      }
    }
  }
  std::shuffle(free.begin(), free.end(), random);
  for (int i = 0; i < crates; ++i) field.at(free[i].first, free[i].second).FIsCrateTarget = true;
  std::shuffle(free.begin(), free.end(), random);
  for (int i = 0; i < crates; ++i) field.at(free[i].first, free[i].second).FPartType = ptCrate;
  field.at(free[crates].first, free[crates].second).FPartType = ptPlayer;
  return field;
}

void BM_CheckAfterPush(benchmark::State& state) {
  TPuzzleField field = GeneratedBoard(50, static_cast<int>(state.range(0)));
  solver::TDeadlockDetector detector;
  detector.Prepare(field);
  // A crate that can go right and back, pushed to and fro between the checks.
  int cx = -1;
  int cy = -1;
  for (int x = 1; x < 48 && cx < 0; ++x) {
    for (int y = 1; y < 49 && cx < 0; ++y) {
      if (field.at(x, y).FPartType == ptCrate && field.at(x + 1, y).FPartType == ptNone) {
        cx = x;
        cy = y;
      }
    }
  }
  std::size_t dead = 0;
  for (auto _ : state) {
    std::swap(field.at(cx, cy).FPartType, field.at(cx + 1, cy).FPartType);
    const std::vector<solver::TDeadCrate> found = detector.Check(field);
    dead = found.size();
    benchmark::DoNotOptimize(found.data());
  }
  state.counters["crates"] = static_cast<double>(state.range(0));
  state.counters["dead"] = static_cast<double>(dead);
}
BENCHMARK(BM_CheckAfterPush)->Arg(100)->Arg(400)->Arg(800)->Unit(benchmark::kMicrosecond);

void BM_Prepare(benchmark::State& state) {
  const TPuzzleField field = GeneratedBoard(static_cast<int>(state.range(0)), 100);
  solver::TDeadlockDetector detector;
  for (auto _ : state) detector.Prepare(field);
}
BENCHMARK(BM_Prepare)->Arg(50)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace boxhall
