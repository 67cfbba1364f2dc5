// Drawing the board pixel for pixel with tiny skins: the colour key, the board layer and its
// wall shapes, the pieces, the overhang layer, the scene, the origin, the redraw flags and a
// failed paint.
#include "skins/board_painter.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/play_fixture.h"
#include "skin_fixture.h"

namespace boxhall {
namespace {

using test::kKey;
using test::TileColor;
using test::TTinySkin;

constexpr QRgb kSceneColor = 0xFF0A0B0C;
constexpr QRgb kWindowColor = 0xFF777777;  // what the window shows before the paint

// Given a picture with pixels of the key colour, of colours next to it, and of the key colour
// with another alpha, only pixels whose red, green and blue equal the key should let the target
// show through; the picture itself stays as it was.
TEST(DrawTransparentTest, KeysOnRedGreenBlueExactly) {
  QImage picture(4, 1, platform::kPictureFormat);
  const QRgb pixels[] = {kKey, 0xFFFF00FE, 0xFFFE00FF, 0x00FF00FF};
  for (int x = 0; x < 4; ++x) picture.setPixel(x, 0, pixels[x]);
  const QImage before = picture.copy();
  QImage target(6, 2, platform::kPictureFormat);
  target.fill(0xFF010101);

  DrawTransparent(target, picture, 1, 1, 0xFFFF00FF);
  DrawTransparent(target, picture, -3, 0, 0xFFFF00FF);  // only its last pixel lands
  DrawTransparent(target, picture, 5, 0, 0xFFFF00FF);   // only its first pixel lands

  EXPECT_EQ(picture, before);
  const QRgb expected[2][6] = {
      {0xFF010101, 0xFF010101, 0xFF010101, 0xFF010101, 0xFF010101, 0xFF010101},
      {0xFF010101, 0xFF010101, 0xFFFF00FE, 0xFFFE00FF, 0xFF010101, 0xFF010101}};
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 6; ++x) EXPECT_EQ(target.pixel(x, y), expected[y][x]) << x << "," << y;
  }
}

// Given positions and sizes at the far ends of the whole numbers, the copies, fills and keyed
// draws should touch only what lies inside the target, and no sum may overflow.
TEST(PictureOpsTest, ExtremePositionsAndSizesClipWithoutOverflow) {
  constexpr int kMin = std::numeric_limits<int>::min();
  constexpr int kMax = std::numeric_limits<int>::max();
  QImage source(3, 2, platform::kPictureFormat);
  source.fill(0xFF00AA00);
  struct TCase {
    int x, y, w, h;
    bool touches;  // whether any target pixel changes
  };
  const TCase cases[] = {
      {kMin, kMin, kMax, kMax, false}, {kMax, kMax, kMax, kMax, false}, {kMin, 0, kMax, 2, false},
      {0, 0, kMax, kMax, true},        {-1, -1, kMax, kMax, true},      {kMax, 0, 1, 1, false},
      {1, 1, kMin, kMin, false},       {-2, 0, kMax, 1, true},
  };
  for (const TCase& c : cases) {
    for (int op = 0; op < 4; ++op) {
      QImage target(4, 3, platform::kPictureFormat);
      target.fill(0xFF101010);
      const QImage before = target.copy();
      switch (op) {
        case 0:
          CopyOpaque(target, c.x, c.y, source, 0, 0, c.w, c.h);
          break;
        case 1:  // the same rectangle read from outside the source
          CopyOpaque(target, 0, 0, source, c.x, c.y, c.w, c.h);
          break;
        case 2:
          FillRect(target, c.x, c.y, c.w, c.h, 0xFF00AA00);
          break;
        case 3:
          DrawTransparent(target, source, c.x, c.y, 0xFFFF00FF);
          break;
      }
      const bool reachesIn = op == 3 ? c.x > -3 && c.x < 4 && c.y > -2 && c.y < 3 : c.touches;
      EXPECT_EQ(target != before, reachesIn) << op << ": " << c.x << "," << c.y;
      for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
          EXPECT_TRUE(target.pixel(x, y) == 0xFF101010u || target.pixel(x, y) == 0xFF00AA00u);
        }
      }
    }
  }
}

// Given the worked examples of the window, the board origin should be centred across on the
// grid pitch and placed by the real tile height down, 70 pixels below the middle.
TEST(BoardOriginTest, WorkedExamples) {
  struct TCase {
    TClientArea area;
    int sizeH, sizeV, pitchH, pitchV, columns, rows;
    int x, y;
  };
  const TCase cases[] = {
      {{1018, 759, 56, 22, true}, 40, 40, 40, 40, 10, 10, 309, 266},
      {{1018, 759, 56, 22, false}, 40, 40, 40, 40, 10, 10, 309, 277},  // status bar hidden
      {{1017, 758, 56, 22, true}, 33, 33, 33, 33, 3, 3, 459, 417},     // odd sizes truncate
      {{1018, 759, 56, 22, true}, 40, 50, 40, 40, 10, 10, 309, 216},   // overhang: real height
      {{1018, 759, 56, 22, true}, 40, 40, 40, 40, 100, 100, 509 - 2000, 396 - 2000 + 70},
  };
  for (const TCase& c : cases) {
    TSkinData skin;
    skin.FSizeH = c.sizeH;
    skin.FSizeV = c.sizeV;
    skin.FMinHSize = c.pitchH;
    skin.FMinVSize = c.pitchV;
    int x = 0;
    int y = 0;
    BoardOrigin(c.area, skin, c.columns, c.rows, x, y);
    EXPECT_EQ(x, c.x) << c.area.width << " " << c.columns;
    EXPECT_EQ(y, c.y) << c.area.height << " " << c.rows;
  }
}

// Given a background picture, the scene should repeat its top-left tile-sized part from the
// top-left corner; a picture smaller than a tile leaves the rest in the background colour; no
// picture gives the colour.
TEST(FillSceneTest, TilesTheBackgroundPicture) {
  TSkinData skin;
  skin.FSizeH = 2;
  skin.FSizeV = 2;
  skin.FBackgroundColor = 0x00030201;
  skin.FHasBackgroundImage = true;
  QImage background(3, 3, platform::kPictureFormat);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) background.setPixel(x, y, qRgb(x * 50, y * 50, 7));
  }
  QImage scene(5, 3, platform::kPictureFormat);
  FillScene(scene, skin, background);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 5; ++x) EXPECT_EQ(scene.pixel(x, y), background.pixel(x % 2, y % 2));
  }

  FillScene(scene, skin, background.copy(0, 0, 1, 1));
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 5; ++x) {
      EXPECT_EQ(scene.pixel(x, y), x % 2 == 0 && y % 2 == 0 ? background.pixel(0, 0) : 0xFF010203u);
    }
  }

  skin.FHasBackgroundImage = false;
  FillScene(scene, skin, background);
  EXPECT_EQ(scene, [] {
    QImage plain(5, 3, platform::kPictureFormat);
    plain.fill(0xFF010203);
    return plain;
  }());
}

// A level in play with a tiny skin loaded, a painter and a window-sized target.
struct TPaintFixture : test::TPlayFixture {
  test::TTempDir dir;
  TLevelSelection selection{game};
  std::unique_ptr<TSkinPictures> pictures = CreateSkinBitmaps();
  TSkinLoader loader{game, *pictures};
  TBoardPainter painter{game, selection, *pictures};
  TClientArea area{20, 160, 0, 0, true};
  QImage target{20, 160, platform::kPictureFormat};

  explicit TPaintFixture(const std::vector<std::string>& rows, TTinySkin skin = TTinySkin())
      : TPlayFixture(rows) {
    values.ActiveLevelSet = "test.xml";
    values.ProgramFolder = dir.path().string();
    skin.ini["background"]["color"] = "0A0B0C";
    std::string err;
    EXPECT_TRUE(loader.LoadSkin(skin.Write(dir), &err)) << err;
    game.FMustDrawLevel = true;
    window.calls.clear();
  }
  void Paint() {
    target.fill(kWindowColor);
    painter.FormPaint(target, area);
  }
  QRgb At(int x, int y) const { return target.pixel(game.FNewXPos + x, game.FNewYPos + y); }
};

// The level of the board tests: walls of many shapes, two squares outside, the keeper, a crate
// on floor, an empty store square and a crate on a store square.
const std::vector<std::string> kRoom = {
    " ######",
    "##@$.*#",
    " ######",
};

// What each square of kRoom shows on top after the first paint; stBackground: the scene.
const TSkinType kRoomPicture[3][7] = {
    {stBackground, stWallDownRight, stWallLeftRight, stWallLeftRight, stWallLeftRight,
     stWallLeftRight, stWallDownLeft},
    {stWallRight, stWallUpDownLeft, stPlayerUp, stCrate, stStore, stCrateStore, stWallUpDown},
    {stBackground, stWallUpRight, stWallLeftRight, stWallLeftRight, stWallLeftRight,
     stWallLeftRight, stWallUpLeft},
};

// Checks the whole target: the scene everywhere, and on each square of the board the colour of
// `pictures` with the scene showing through the tiles' transparent top-left pixel.
void ExpectBoard(const TPaintFixture& f, const TSkinType (&pictures)[3][7]) {
  for (int y = 0; y < f.target.height(); ++y) {
    for (int x = 0; x < f.target.width(); ++x) {
      const int bx = x - f.game.FNewXPos;
      const int by = y - f.game.FNewYPos;
      QRgb expected = kSceneColor;
      if (bx >= 0 && by >= 0 && bx < 14 && by < 6 && (bx % 2 != 0 || by % 2 != 0)) {
        const TSkinType type = pictures[by / 2][bx / 2];
        if (type != stBackground) expected = TileColor(type);
      }
      ASSERT_EQ(f.target.pixel(x, y), expected) << "pixel " << x << "," << y;
    }
  }
}

// Given a level and a tiny skin, the first paint should show the scene, walls by their shapes,
// floor and store squares, the keeper and both kinds of crate, each at its square; a push should
// then be drawn from the cached pictures without rebuilding them.
TEST(FormPaintTest, DrawsTheBoardAndThePiecesAfterASteps) {
  TPaintFixture f(kRoom);
  f.Paint();
  EXPECT_EQ(f.game.FNewXPos, 10 - 7);
  EXPECT_EQ(f.game.FNewYPos, 80 - 3 + 70);
  EXPECT_FALSE(f.game.FMustDrawLevel);
  EXPECT_FALSE(f.values.SkinData.FMustRedrawLayer);
  ExpectBoard(f, kRoomPicture);
  EXPECT_EQ(f.window.calls,
            (std::vector<std::string>{"SetCounters KEEPER --> 0 | BOXES --> 0 | POINTS --> 0"}));

  const qint64 scene = f.pictures->SceneBitmap.cacheKey();
  const qint64 board = f.pictures->BoardBitmap.cacheKey();
  f.game.iScores = 12;
  f.Keys("r");  // pushes the crate onto the store square
  f.Paint();
  EXPECT_EQ(f.pictures->SceneBitmap.cacheKey(), scene);
  EXPECT_EQ(f.pictures->BoardBitmap.cacheKey(), board);
  TSkinType after[3][7];
  std::copy(&kRoomPicture[0][0], &kRoomPicture[0][0] + 21, &after[0][0]);
  after[1][2] = stEmpty;
  after[1][3] = stPlayerRight;
  after[1][4] = stCrateStore;
  ExpectBoard(f, after);
  EXPECT_EQ(f.window.counters[0], "KEEPER --> 1");
  EXPECT_EQ(f.window.counters[1], "BOXES --> 1");
  EXPECT_EQ(f.window.counters[2], "POINTS --> 12");
}

// Given the redraw flags, the scene is rebuilt only with FMustDrawLevel, the board layer only
// with FMustRedrawLayer as well; hiding the status bar moves the board without either.
TEST(FormPaintTest, RebuildsOnlyWhatTheFlagsAskFor) {
  TPaintFixture f(kRoom);
  f.Paint();
  const qint64 scene = f.pictures->SceneBitmap.cacheKey();
  const qint64 board = f.pictures->BoardBitmap.cacheKey();
  const int y = f.game.FNewYPos;

  f.area.statusBarHeight = 22;
  f.area.statusBarVisible = false;
  f.Paint();
  EXPECT_EQ(f.game.FNewYPos, y);
  f.area.statusBarVisible = true;
  f.Paint();
  EXPECT_EQ(f.game.FNewYPos, y - 11);
  EXPECT_EQ(f.pictures->SceneBitmap.cacheKey(), scene);
  ExpectBoard(f, kRoomPicture);

  f.painter.FormResize();
  EXPECT_TRUE(f.game.FMustDrawLevel);
  f.Paint();
  EXPECT_NE(f.pictures->SceneBitmap.cacheKey(), scene);
  EXPECT_EQ(f.pictures->BoardBitmap.cacheKey(), board);

  f.values.SkinData.FMustRedrawLayer = true;
  f.Paint();  // without FMustDrawLevel the layer waits
  EXPECT_EQ(f.pictures->BoardBitmap.cacheKey(), board);
  f.game.FMustDrawLevel = true;
  f.Paint();
  EXPECT_NE(f.pictures->BoardBitmap.cacheKey(), board);
  ExpectBoard(f, kRoomPicture);
}

// Given drawing switched off, no collection chosen, or no level in play, the paint should leave
// the window's plain colour, or show only the scene.
TEST(FormPaintTest, DrawsNothingOrOnlyTheSceneWhenNotPlaying) {
  TPaintFixture f(kRoom);
  const QImage plain = [] {
    QImage image(20, 160, platform::kPictureFormat);
    image.fill(kWindowColor);
    return image;
  }();
  f.game.FDrawError = true;
  f.Paint();
  EXPECT_EQ(f.target, plain);
  f.game.FDrawError = false;
  f.values.ActiveLevelSet.clear();
  f.Paint();
  EXPECT_EQ(f.target, plain);
  EXPECT_TRUE(f.game.FMustDrawLevel);

  f.values.ActiveLevelSet = "test.xml";
  f.game.FIsPlaying = false;
  f.Paint();
  QImage scene = plain;
  scene.fill(kSceneColor);
  EXPECT_EQ(f.target, scene);
  EXPECT_TRUE(f.window.calls.empty());  // no counters
}

// Given a skin whose tiles are one row taller than the grid pitch, a wall's top row lies in the
// overhang layer and covers the lowest row of a crate standing above the wall; the wall's own
// square lies in the board layer under the pieces.
TEST(FormPaintTest, OverhangLayerCoversPiecesAboveWalls) {
  TTinySkin tall(0, 2, 3);
  tall.ini["tiles"]["height"] = "2";
  TPaintFixture f({"#####", "# @ #", "# $ #", "# # #", "#####"}, tall);
  ASSERT_TRUE(f.values.SkinData.FMustUseLayers);
  f.Paint();
  // The crate at (2, 2) covers rows 4..6 of the board; the wall at (2, 3) rows 6..8.
  EXPECT_EQ(f.At(5, 5), TileColor(stCrate));
  EXPECT_EQ(f.At(5, 6), TileColor(stWallDown));
  EXPECT_EQ(f.At(5, 7), TileColor(stWallDown));
  // The wall's top row is in the overhang layer only, its other rows in the board layer only.
  const QImage& board = f.pictures->BoardBitmap;
  const QImage& overhang = f.pictures->OverhangBitmap;
  ASSERT_EQ(board.size(), QSize(10, 15));
  EXPECT_EQ(overhang.pixel(5, 6), TileColor(stWallDown));
  EXPECT_EQ(board.pixel(5, 6), TileColor(stEmpty));  // the floor tile of (2, 2) below it
  EXPECT_EQ(overhang.pixel(5, 7), kKey);
  EXPECT_EQ(board.pixel(5, 7), TileColor(stWallDown));
  // The keeper at (2, 1) stands in front of the bottom wall of the top row: its top row covers
  // that wall's lowest row, which lies in the board layer.
  EXPECT_EQ(f.At(5, 2), TileColor(stPlayerUp));
}

// Given a board too large to draw, the paint should switch drawing off, tell the player, and
// open the collection chosen in the dialog that follows.
TEST(FormPaintTest, PaintFailureOffersAnotherCollection) {
  TPaintFixture f({"#@" + std::string(198, '#')});
  f.values.SkinData.FSizeH = 1024;
  f.values.SkinData.FSizeV = 1024;
  f.values.SkinData.FMinHSize = 1024;
  f.values.SkinData.FMinVSize = 1024;
  const std::string collection = f.dir.Write(
      "Sets/small.xml", test::CollectionXml({test::LevelXml(3, 3, {"###", "#@#", "###"})}));
  f.window.fileChoices.push_back(collection);
  f.Paint();
  EXPECT_NE(f.painter.LastPaintError().find("too large"), std::string::npos);
  ASSERT_GE(f.window.calls.size(), 2u);
  EXPECT_EQ(f.window.calls[0],
            "ShowMessage Attention: There was an error loading the level!\n\n" + f.values.Msg(1));
  EXPECT_EQ(f.window.calls[1], "ChooseFileToOpen Open Level set");
  EXPECT_EQ(f.values.ActiveLevelSet, collection);
  EXPECT_TRUE(f.game.FIsPlaying);
  EXPECT_FALSE(f.game.FDrawError);

  // A background picture repeated at a zero tile size fails too; without a choice in the
  // dialog drawing stays off.
  f.values.SkinData.FHasBackgroundImage = true;
  f.values.SkinData.FSizeH = 0;
  f.game.FMustDrawLevel = true;
  f.Paint();
  EXPECT_TRUE(f.game.FDrawError);
  EXPECT_NE(f.painter.LastPaintError().find("tile size of 0"), std::string::npos);
  f.window.calls.clear();
  f.Paint();
  EXPECT_TRUE(f.window.calls.empty());
}

}  // namespace
}  // namespace boxhall
