// A skin file from outside: read with its pictures into the skin record, then a small level drawn
// with it, so that tile positions and sizes from the file reach the drawing.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "core/game.h"
#include "core/recording_window.h"
#include "fuzz/fuzz_util.h"
#include "levels/level_selection.h"
#include "skins/board_painter.h"
#include "skins/skin.h"

using namespace boxhall;
using namespace boxhall::fuzz;

namespace {

// Pictures the skin file may name: a strip of small tiles, a single pixel and a wide band.
void WritePictures(const TScratch& scratch) {
  struct TPicture {
    const char* name;
    int width;
    int height;
  };
  for (const TPicture& p :
       {TPicture{"tiles.bmp", 56, 2}, TPicture{"dot.bmp", 1, 1}, TPicture{"band.bmp", 300, 20}}) {
    QImage picture(p.width, p.height, platform::kPictureFormat);
    for (int y = 0; y < p.height; ++y) {
      for (int x = 0; x < p.width; ++x) picture.setPixel(x, y, qRgb(x * 4, y * 8, (x + y) % 2));
    }
    if (!picture.save(QString::fromStdString(scratch.File(p.name)), "BMP")) {
      Broken(std::string("cannot write ") + p.name);
    }
  }
  scratch.Write("set.xml",
                "<Set><LevelCollection Copyright=\"x\"><Level Width=\"6\" Height=\"4\">"
                "<L>######</L><L>#@$ .#</L><L>#*   #</L><L>######</L>"
                "</Level></LevelCollection></Set>");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const TScratch& scratch = TScratch::Get("skin");
  static const bool written = (WritePictures(scratch), true);
  (void)written;
  const std::string path = scratch.Write("skin.ini", Bytes(data, size));

  TProgramValues values;
  values.ProgramFolder = scratch.File("program");
  TRecordingWindow window(false);
  TGame game(values, window);
  std::unique_ptr<TSkinPictures> pictures = CreateSkinBitmaps();
  TSkinLoader loader(game, *pictures);
  std::string err;
  if (!loader.LoadSkin(path, &err)) {
    if (!Names(err, path)) Broken("a refusal that does not name the file: " + err);
    return 0;
  }
  const TSkinData& skin = values.SkinData;
  for (const TTileKey& tile : kTileKeys) {
    if (pictures->SkinTiles[tile.type].size() != QSize(skin.FSizeH, skin.FSizeV)) {
      Broken(std::string("the tile ") + tile.key + " is not of the skin's tile size");
    }
  }

  TLevelSelection selection(game);
  values.ActiveLevel = 1;
  if (!selection.LoadPuzzle(scratch.File("set.xml"), &err)) Broken("the level does not load");
  TBoardPainter painter(game, *pictures);
  TClientArea area;
  area.width = 160;
  area.height = 120;
  area.toolbarHeight = 10;
  area.statusBarHeight = 10;
  QImage target(area.width, area.height, platform::kPictureFormat);
  target.fill(0xFF777777);
  painter.FormPaint(target, area);
  painter.DrawKeeper(target);
  return 0;
}
