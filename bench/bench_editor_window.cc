// The level editor's window on a 50 x 50 level: painting one square and drawing the board again,
// as a click does (goal: under 16 ms). Runs without a screen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include "app/frm_editor.h"
#include "core/recording_window.h"

namespace boxhall::app {
namespace {

void BM_PaintAndRedraw(benchmark::State& state) {
  TProgramValues values;
  TSkinPictures pictures;
  for (QImage& tile : pictures.SkinTiles) {
    tile = QImage(40, 40, QImage::Format_RGB32);
    tile.fill(0xFF806040);
  }
  values.SkinData.FSizeH = values.SkinData.FSizeV = 40;
  TEditLevel level(50, 50);
  std::string err;
  FillRect(level, 0, 0, 49, 49, TLevelSquare{.wall = true}, &err);
  FillRect(level, 1, 1, 48, 48, TLevelSquare{}, &err);
  level.at(1, 1) = TLevelSquare{.keeper = true};
  TEditSession session(level);
  TRecordingWindow messages(false);
  TfrmEditor editor(nullptr, values, pictures, messages, session);
  editor.resize(1200, 900);
  QWidget* board = editor.Board();
  QImage frame(board->size(), QImage::Format_ARGB32_Premultiplied);
  int i = 0;
  for (auto _ : state) {
    const int x = 2 + i % 46;
    const int y = 2 + (i / 46) % 46;
    editor.SetKind(i % 2 == 0 ? 3 : 1);
    editor.PaintAt(x, y, false, true);
    editor.EndStroke();
    board->render(&frame);
    ++i;
  }
}
BENCHMARK(BM_PaintAndRedraw)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace boxhall::app

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
