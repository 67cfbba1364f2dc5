// Dragging a crate across a room: the search for the fewest pushes, then moves, must answer well
// within a mouse release on a board of normal size.
#include <benchmark/benchmark.h>

#include "core/play_fixture.h"
#include "generated_collection.h"
#include "solver/crate_path.h"

namespace boxhall {
namespace {

// The first crate of the room from the left wall to (toX, toY), by default the square before
// the bottom-right corner: pushes in both directions and the keeper changing sides on the way.
void DragAcross(benchmark::State& state, const std::vector<std::string>& rows, int toX = -1,
                int toY = -1) {
  const int size = static_cast<int>(rows.size());
  test::TPlayFixture f(rows);
  if (toX < 0) toX = toY = size - 3;
  auto drag = [&] {
    return solver::FindCratePath(f.game.Field(), f.game.Data(), 2, size / 2, toX, toY);
  };
  const auto moves = drag();
  state.counters["moves"] = moves ? static_cast<double>(moves->size()) : -1;
  for (auto _ : state) benchmark::DoNotOptimize(drag());
}

void BM_DragOpenRoom(benchmark::State& state) {
  const int size = static_cast<int>(state.range(0));
  DragAcross(state, bench::OpenRoomRows(size, size));
}
BENCHMARK(BM_DragOpenRoom)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

// The same room with a pillar on every second square of every fourth row, so that most walks
// round the crate are longer than four steps.
void BM_DragRoomWithPillars(benchmark::State& state) {
  const int size = static_cast<int>(state.range(0));
  std::vector<std::string> rows = bench::OpenRoomRows(size, size);
  for (int y = 3; y + 3 < size; y += 4) {
    if (y == size / 2 || y == size / 2 + 1) continue;
    for (int x = 3; x + 2 < size; x += 2) rows[y][x] = '#';
  }
  DragAcross(state, rows);
}
BENCHMARK(BM_DragRoomWithPillars)->Arg(50)->Unit(benchmark::kMillisecond);

// A floor square the crate cannot be pushed onto (walls left and right of it, above it and two
// below it): every position of the crate the keeper can bring about is searched before "none".
void BM_DragNowhere(benchmark::State& state) {
  const int size = static_cast<int>(state.range(0));
  std::vector<std::string> rows = bench::OpenRoomRows(size, size);
  const int x = size / 2;
  rows[10][x - 1] = rows[10][x + 1] = rows[9][x] = rows[12][x] = '#';
  DragAcross(state, rows, x, 10);
}
BENCHMARK(BM_DragNowhere)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace boxhall
