// Steps, undo and redo on a small and a large level, and a walk across a large open room: the
// cost of a step must not grow with the size of the level.
#include <benchmark/benchmark.h>

#include "core/play_fixture.h"
#include "generated_collection.h"

namespace boxhall {
namespace {

void BM_Steps(benchmark::State& state) {
  const int size = static_cast<int>(state.range(0));
  test::TPlayFixture f(bench::OpenRoomRows(size, size));
  f.window.StopRecording();
  for (auto _ : state) f.Keys("rl");
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_Steps)->Arg(10)->Arg(100);

void BM_UndoRedo(benchmark::State& state) {
  const int size = static_cast<int>(state.range(0));
  test::TPlayFixture f(bench::OpenRoomRows(size, size));
  f.window.StopRecording();
  for (int i = 0; i < 1000; ++i) f.Keys("rl");
  for (auto _ : state) {
    f.game.UndoMoveActionExecute();
    f.game.RedoMoveActionExecute();
  }
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_UndoRedo)->Arg(10)->Arg(100);

void BM_PathCornerToCorner(benchmark::State& state) {
  const int size = static_cast<int>(state.range(0));
  std::vector<std::string> rows(static_cast<std::size_t>(size), std::string(size, ' '));
  for (int x = 0; x < size; ++x) rows.front()[x] = rows.back()[x] = '#';
  for (auto& row : rows) row.front() = row.back() = '#';
  rows[1][1] = '@';
  test::TPlayFixture f(rows);
  for (auto _ : state) {
    benchmark::DoNotOptimize(f.game.SearchPath(size - 2, size - 2));
  }
}
BENCHMARK(BM_PathCornerToCorner)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace boxhall
