// The ordinary paint after a step (cached scene and board layer, keeper, crates, overhang
// layer, counters) in a 1920 x 1080 client area, beside one plain copy of a 1920 x 1080 picture
// of the same pixel format: of a 50 x 50 board, too large for the window and so drawn shrunk
// from a scaled tile set, and of a 20 x 15 board at the skin's own size. The paint should cost
// at most 1.5 copies. And a resize of the window with the shrunk board, which scales the tile
// set anew and lays the board layer from it (goal: under 20 ms for each shipped skin).
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/play_fixture.h"
#include "skins/board_painter.h"
#include "skins/skin.h"

namespace boxhall {
namespace {

// A square room of `kSize` with pillars, up to 100 crates and as many store squares.
std::vector<std::string> BusyRoom(int kSize = 50) {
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
  std::unique_ptr<TSkinPictures> pictures = CreateSkinBitmaps();
  TSkinLoader loader{game, *pictures};
  TBoardPainter painter{game, *pictures};
  TClientArea area{1920, 1080, 56, 22, true};
  QImage target{1920, 1080, platform::kPictureFormat};

  explicit TBenchBoard(const std::string& skin, int size = 50) : TPlayFixture(BusyRoom(size)) {
    window.StopRecording();
    values.ActiveLevelSet = "bench.xml";
    std::string err;
    if (!loader.LoadSkin(std::string(BOXHALL_DATA_DIR) + "/Skins/" + skin, &err)) {
      throw std::runtime_error(err);
    }
    painter.RedrawAll();
    painter.FormPaint(target, area);  // builds the scene and the board layer once
    Keys("rd");
  }
};

void BM_OrdinaryPaint(benchmark::State& state, const char* skin, int size) {
  TBenchBoard board(skin, size);
  if (board.painter.View().natural != (size < 25)) state.SkipWithError("not the expected scale");
  for (auto _ : state) {
    board.painter.FormPaint(board.target, board.area);
    benchmark::DoNotOptimize(board.target.constBits());
  }
  if (board.painter.DrawError()) state.SkipWithError("the paint failed");
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(BM_OrdinaryPaint, shrunk_default_40px, "Original MS DOS/New_Original MSDOS.ini",
                  50);
BENCHMARK_CAPTURE(BM_OrdinaryPaint, shrunk_overhang_40x52, "Brickworks/Brickworks.ini", 50);
BENCHMARK_CAPTURE(BM_OrdinaryPaint, shrunk_background_64px, "Harbour/Harbour.ini", 50);
BENCHMARK_CAPTURE(BM_OrdinaryPaint, unscaled_default_40px, "Original MS DOS/New_Original MSDOS.ini",
                  20);

// A resize with the shrunk board: every paint gets another window size, so the scene, the
// tile set at the new scale and the board layer laid from it are all made anew.
void BM_ResizeRescales(benchmark::State& state, const char* skin) {
  TBenchBoard board(skin);
  int step = 0;
  for (auto _ : state) {
    board.area.width = 1920 - 77 * (step % 2);
    board.area.height = 1080 - 59 * (step % 2);
    ++step;
    board.painter.FormResize();
    board.painter.FormPaint(board.target, board.area);
    benchmark::DoNotOptimize(board.target.constBits());
  }
  if (board.painter.DrawError()) state.SkipWithError("the paint failed");
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(BM_ResizeRescales, default_40px, "Original MS DOS/New_Original MSDOS.ini")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ResizeRescales, overhang_40x52, "Brickworks/Brickworks.ini")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ResizeRescales, background_64px, "Harbour/Harbour.ini")
    ->Unit(benchmark::kMillisecond);

// For comparison: a paint after a resize, which rebuilds the scene (the board layer stays).
void BM_ResizePaint(benchmark::State& state) {
  TBenchBoard board("Original MS DOS/New_Original MSDOS.ini");
  for (auto _ : state) {
    board.painter.RedrawAll();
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
