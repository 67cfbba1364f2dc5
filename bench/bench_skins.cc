// The ordinary paint after a step (cached scene and board layer, keeper, crates, overhang
// layer, counters) of a 50 x 50 board in a 1920 x 1080 client area, beside one plain copy of a
// 1920 x 1080 picture of the same pixel format. The paint should cost at most 1.5 copies.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/play_fixture.h"
#include "skins/board_painter.h"
#include "skins/skin.h"

namespace boxhall {
namespace {

// A 50 x 50 room with pillars, 100 crates and 100 store squares.
std::vector<std::string> BusyRoom() {
  constexpr int kSize = 50;
  std::vector<std::string> rows(kSize, std::string(kSize, ' '));
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const bool border = x == 0 || y == 0 || x == kSize - 1 || y == kSize - 1;
      if (border || (x % 6 == 3 && y % 4 == 2)) rows[y][x] = '#';
    }
  }
  int crates = 0;
  for (int y = 3; y < kSize - 2 && crates < 100; y += 4) {
    for (int x = 2; x < kSize - 2 && crates < 100; x += 3) {
      if (rows[y][x] != ' ' || rows[y + 1][x] != ' ') continue;
      rows[y][x] = '$';
      rows[y + 1][x] = '.';
      ++crates;
    }
  }
  rows[1][1] = '@';
  return rows;
}

struct TBenchBoard : test::TPlayFixture {
  TLevelSelection selection{game};
  std::unique_ptr<TSkinPictures> pictures = CreateSkinBitmaps();
  TSkinLoader loader{game, *pictures};
  TBoardPainter painter{game, selection, *pictures};
  TClientArea area{1920, 1080, 56, 22, true};
  QImage target{1920, 1080, platform::kPictureFormat};

  explicit TBenchBoard(const std::string& skin) : TPlayFixture(BusyRoom()) {
    window.StopRecording();
    values.ActiveLevelSet = "bench.xml";
    std::string err;
    if (!loader.LoadSkin(std::string(BOXHALL_DATA_DIR) + "/Skins/" + skin, &err)) {
      throw std::runtime_error(err);
    }
    game.FMustDrawLevel = true;
    painter.FormPaint(target, area);  // builds the scene and the board layer once
    Keys("rd");
  }
};

void BM_OrdinaryPaint(benchmark::State& state, const char* skin) {
  TBenchBoard board(skin);
  for (auto _ : state) {
    board.painter.FormPaint(board.target, board.area);
    benchmark::DoNotOptimize(board.target.constBits());
  }
  if (board.game.FDrawError) state.SkipWithError("the paint failed");
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(BM_OrdinaryPaint, default_40px, "Original MS DOS/New_Original MSDOS.ini");
BENCHMARK_CAPTURE(BM_OrdinaryPaint, overhang_40x52, "Brickworks/Brickworks.ini");
BENCHMARK_CAPTURE(BM_OrdinaryPaint, background_64px, "Harbour/Harbour.ini");

// For comparison: a paint after a resize, which rebuilds the scene (the board layer stays).
void BM_ResizePaint(benchmark::State& state) {
  TBenchBoard board("Original MS DOS/New_Original MSDOS.ini");
  for (auto _ : state) {
    board.game.FMustDrawLevel = true;
    board.painter.FormPaint(board.target, board.area);
    benchmark::DoNotOptimize(board.target.constBits());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ResizePaint);

void BM_PlainCopy(benchmark::State& state) {
  QImage source(1920, 1080, platform::kPictureFormat);
  source.fill(0xFF203040);
  QImage target(1920, 1080, platform::kPictureFormat);
  target.fill(0);
  for (auto _ : state) {
    std::memcpy(target.bits(), source.constBits(), static_cast<std::size_t>(source.sizeInBytes()));
    benchmark::DoNotOptimize(target.constBits());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlainCopy);

}  // namespace
}  // namespace boxhall
