// Drawing the board pixel for pixel with tiny skins: the colour key, the board layer and its
// wall shapes, the pieces, the overhang layer, the scene, the origin, the redraw flags and a
// failed paint; boards drawn at another size (too large for the window, zoomed to fit, on a
// screen of several device pixels per window pixel), their tiles and the clicks on them.
#include "skins/board_painter.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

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
  std::unique_ptr<TSkinPictures> pictures = CreateSkinBitmaps();
  TSkinLoader loader{game, *pictures};
  TBoardPainter painter{game, *pictures};
  TClientArea area{20, 160, 0, 0, true};
  QImage target{20, 160, platform::kPictureFormat};

  explicit TPaintFixture(const std::vector<std::string>& rows, TTinySkin skin = TTinySkin())
      : TPlayFixture(rows) {
    values.ActiveLevelSet = "test.xml";
    values.ProgramFolder = dir.path().string();
    skin.ini["background"]["color"] = "0A0B0C";
    std::string err;
    EXPECT_TRUE(loader.LoadSkin(skin.Write(dir), &err)) << err;
    painter.RedrawAll();
    window.calls.clear();
  }
  // Paints as the window does: the counters follow a drawn board.
  void Paint() {
    target.fill(kWindowColor);
    if (painter.FormPaint(target, area)) game.ShowCounters();
  }
  QRgb At(int x, int y) const { return target.pixel(painter.OriginX() + x, painter.OriginY() + y); }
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
      const int bx = x - f.painter.OriginX();
      const int by = y - f.painter.OriginY();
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
  EXPECT_EQ(f.painter.OriginX(), 10 - 7);
  EXPECT_EQ(f.painter.OriginY(), 80 - 3 + 70);
  EXPECT_FALSE(f.painter.MustDrawLevel());
  EXPECT_FALSE(f.values.SkinData.FMustRedrawLayer);
  ExpectBoard(f, kRoomPicture);
  EXPECT_EQ(f.window.calls,
            (std::vector<std::string>{"SetCounters KEEPER --> 0 | BOXES --> 0 | POINTS --> 0"}));

  const qint64 scene = f.pictures->SceneBitmap.cacheKey();
  const qint64 board = f.pictures->BoardBitmap.cacheKey();
  f.game.Session().iScores = 12;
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
  const int y = f.painter.OriginY();

  f.area.statusBarHeight = 22;
  f.area.statusBarVisible = false;
  f.Paint();
  EXPECT_EQ(f.painter.OriginY(), y);
  f.area.statusBarVisible = true;
  f.Paint();
  EXPECT_EQ(f.painter.OriginY(), y - 11);
  EXPECT_EQ(f.pictures->SceneBitmap.cacheKey(), scene);
  ExpectBoard(f, kRoomPicture);

  f.painter.FormResize();
  EXPECT_TRUE(f.painter.MustDrawLevel());
  f.Paint();
  EXPECT_NE(f.pictures->SceneBitmap.cacheKey(), scene);
  EXPECT_EQ(f.pictures->BoardBitmap.cacheKey(), board);

  f.values.SkinData.FMustRedrawLayer = true;
  f.Paint();  // without FMustDrawLevel the layer waits
  EXPECT_EQ(f.pictures->BoardBitmap.cacheKey(), board);
  f.painter.RedrawAll();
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
  f.game.HideBoard();
  f.Paint();
  EXPECT_EQ(f.target, plain);
  f.game.ClearGameState();
  f.window.calls.clear();
  f.values.ActiveLevelSet.clear();
  f.Paint();
  EXPECT_EQ(f.target, plain);
  EXPECT_TRUE(f.painter.MustDrawLevel());

  f.values.ActiveLevelSet = "test.xml";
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

// Given a paint that fails (a background picture repeated at a tile size of zero), the paint
// should switch drawing off and hand the reason to the window once, showing nothing itself (no
// box may open inside a paint event); drawing stays off until a level loads.
TEST(FormPaintTest, PaintFailureSwitchesDrawingOffAndTellsTheWindow) {
  TPaintFixture f(kRoom);
  std::vector<std::string> failures;
  f.painter.PaintFailed = [&](const std::string& err) { failures.push_back(err); };
  const int tileWidth = f.values.SkinData.FSizeH;
  f.values.SkinData.FHasBackgroundImage = true;
  f.values.SkinData.FSizeH = 0;
  f.Paint();
  EXPECT_TRUE(f.painter.DrawError());
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].find("tile size of 0"), std::string::npos);
  EXPECT_EQ(f.painter.LastPaintError(), failures[0]);
  EXPECT_TRUE(f.window.calls.empty());

  // Off: the next paint draws nothing and says nothing.
  f.Paint();
  EXPECT_EQ(failures.size(), 1u);
  EXPECT_TRUE(f.window.calls.empty());

  // A level on its way in switches drawing on again.
  f.values.SkinData.FHasBackgroundImage = false;
  f.values.SkinData.FSizeH = tileWidth;
  f.Load(kRoom);
  EXPECT_FALSE(f.painter.DrawError());
  f.painter.RedrawAll();
  f.Paint();
  EXPECT_FALSE(f.painter.DrawError());
  ExpectBoard(f, kRoomPicture);
}

// Given boards whose layers at the skin's size would pass kMaxBoardPixels (200 squares of 1024
// pixels; 1000 x 1000 squares of 40), the paint should draw them scaled to the window like any
// board too large for it, with no picture at the skin's size, and play on.
TEST(FormPaintTest, BoardsFarLargerThanTheWindowAreDrawnScaledWithoutAFullSizeLayer) {
  std::vector<std::string> huge(1000, "#" + std::string(998, ' ') + "#");
  huge.front() = huge.back() = std::string(1000, '#');
  huge[1].replace(1, 3, "@$.");
  struct TCase {
    const char* name;
    std::vector<std::string> rows;
    int tile;
  };
  const TCase cases[] = {
      {"200 squares of 1024 pixels", {"#@$." + std::string(196, '#')}, 1024},
      {"1000 x 1000 squares of 40 pixels", huge, 40},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TPaintFixture f(c.rows);
    TSkinData& skin = f.values.SkinData;
    skin.FSizeH = skin.FSizeV = skin.FMinHSize = skin.FMinVSize = c.tile;
    f.values.SkinData.FMustRedrawLayer = true;
    ASSERT_GT(static_cast<long long>(c.rows[0].size()) * c.tile * c.rows.size() * c.tile,
              kMaxBoardPixels);
    f.Paint();
    EXPECT_FALSE(f.painter.DrawError()) << f.painter.LastPaintError();
    EXPECT_EQ(f.window.messages.size(), 0u);
    EXPECT_FALSE(f.painter.View().natural);
    EXPECT_TRUE(f.pictures->BoardBitmap.isNull());
    EXPECT_NE(f.target.pixel(f.painter.OriginX(), f.painter.OriginY()), kWindowColor);
    f.Keys("r");  // pushes the crate onto the store square
    f.Paint();
    EXPECT_EQ(f.game.Data().FPushes, 1);
    EXPECT_FALSE(f.painter.DrawError());
  }
}

// The board's pixel size at the skin's size: a placement case's sizes and grid.
struct TPlaceCase {
  const char* what;
  TClientArea area;
  int sizeH, sizeV, pitchH, pitchV, columns, rows;
  bool zoomToFit;
  // Expected view, in device pixels.
  bool natural;
  int wholeRatio, pitchX, pitchY, tileX, tileY, x, y;
};

TSkinData SkinOf(const TPlaceCase& c) {
  TSkinData skin;
  skin.FSizeH = c.sizeH;
  skin.FSizeV = c.sizeV;
  skin.FMinHSize = c.pitchH;
  skin.FMinVSize = c.pitchV;
  return skin;
}

const TClientArea kWindow{1018, 759, 56, 22, true};  // band: 1018 x 681 from y = 56
TClientArea WithRatio(TClientArea area, double ratio) {
  area.devicePixelRatio = ratio;
  return area;
}

const TPlaceCase kPlaceCases[] = {
    {"fits: placed as ever", kWindow, 40, 40, 40, 40, 10, 10, false, true, 1, 40, 40, 40, 40, 309,
     266},
    // 2400 x 1600 into 1018 x 681: 0.4242 across, 0.4256 down; 16-pixel squares, 960 x 640.
    {"60 x 40: shrunk and centred", kWindow, 40, 40, 40, 40, 60, 40, false, false, 0, 16, 16, 16,
     16, 29, 56 + 20},
    // 1200 across only: 0.848; 33-pixel squares, 990 x 165.
    {"too wide only", kWindow, 40, 40, 40, 40, 30, 5, false, false, 0, 33, 33, 33, 33, 14,
     56 + 258},
    // With overhang the last row's tile reaches 10 pixels further: 1210 high, 0.5628; squares
    // of 22, tiles of 22 x (22 + 5).
    {"overhang counts", kWindow, 40, 50, 40, 40, 10, 30, false, false, 0, 22, 22, 22, 27, 399,
     56 + 8},
    // 400 x 400 up to 681 down: 1.7025; 68-pixel squares, 680 x 680.
    {"zoom to fit grows", kWindow, 40, 40, 40, 40, 10, 10, true, false, 0, 68, 68, 68, 68, 169, 56},
    {"zoom to fit by a whole ratio",
     {400, 400, 0, 0, false},
     40,
     40,
     40,
     40,
     5,
     4,
     true,
     false,
     2,
     80,
     80,
     80,
     80,
     0,
     40},
    {"zoom to fit shrinks too", kWindow, 40, 40, 40, 40, 60, 40, true, false, 0, 16, 16, 16, 16, 29,
     56 + 20},
    {"two device pixels per window pixel", WithRatio(kWindow, 2), 40, 40, 40, 40, 10, 10, false,
     false, 2, 80, 80, 80, 80, 618, 532},
    {"one and a half", WithRatio(kWindow, 1.5), 40, 40, 40, 40, 10, 10, false, false, 0, 60, 60, 60,
     60, 463, 399},
    // 0.4242 x 2 device pixels: 33-pixel squares, 1980 x 1320 centred in 2036 x 1362.
    {"shrunk on a dense screen", WithRatio(kWindow, 2), 40, 40, 40, 40, 60, 40, false, false, 0, 33,
     33, 33, 33, 28, 112 + 21},
};

// Given boards that fit the band between the bars, boards too large for it, zoom to fit and
// screens of several device pixels per window pixel, the board should be placed as ever, or
// shrunk (grown with zoom to fit) to whole-pixel squares as large as fit, centred in the band.
TEST(PlaceBoardTest, WhichBoardsScaleByHowMuchAndWhere) {
  for (const TPlaceCase& c : kPlaceCases) {
    SCOPED_TRACE(c.what);
    const TBoardView view = PlaceBoard(c.area, SkinOf(c), c.columns, c.rows, c.zoomToFit);
    EXPECT_TRUE(view.placed);
    EXPECT_EQ(view.natural, c.natural);
    EXPECT_EQ(view.wholeRatio, c.wholeRatio);
    EXPECT_EQ(view.pitchH, c.pitchX);
    EXPECT_EQ(view.pitchV, c.pitchY);
    EXPECT_EQ(view.tileH, c.tileX);
    EXPECT_EQ(view.tileV, c.tileY);
    EXPECT_EQ(view.x, c.x);
    EXPECT_EQ(view.y, c.y);
    // Whatever the scale, a board that does not fit ends up wholly inside the band.
    const double ratio = c.area.devicePixelRatio;
    if (!c.natural || c.zoomToFit) {
      EXPECT_GE(view.x, 0);
      EXPECT_GE(view.y, c.area.toolbarHeight * ratio);
      EXPECT_LE(view.x + (c.columns - 1) * view.pitchH + view.tileH, c.area.width * ratio);
      EXPECT_LE(view.y + (c.rows - 1) * view.pitchV + view.tileV,
                (c.area.height - (c.area.statusBarVisible ? c.area.statusBarHeight : 0)) * ratio);
    }
  }
}

// Given the board at several scales, a window position should map to the square under it
// through the same scale, rounding down, and a square's window position back again.
TEST(PlaceBoardTest, ClicksMapToSquaresThroughTheScale) {
  struct TClick {
    int place;  // index into kPlaceCases
    int mx, my;
    std::optional<std::pair<int, int>> square;
  };
  const TClick clicks[] = {
      {0, 309, 266, {{0, 0}}},                     // as ever: 40-pixel squares
      {0, 309 + 40 * 3 + 39, 266 + 40, {{3, 1}}},  //
      {0, 308, 266, std::nullopt},                 // one pixel left of the board
      {1, 29, 76, {{0, 0}}},                       // 16-pixel squares
      {1, 29 + 16 * 59 + 15, 76 + 16 * 39 + 15, {{59, 39}}},
      {1, 29 + 16 * 60, 76, std::nullopt},  // just right of the last column
      {1, 29, 75, std::nullopt},            // just above the board
      {5, 79, 40 + 80, {{0, 1}}},           // twice the size
      {5, 80, 40 + 79, {{1, 0}}},           //
      {7, 309 + 40, 266 + 39, {{1, 0}}},    // 80 device pixels are 40 window pixels
      {8, 309 + 39, 266, {{0, 0}}},         // device x 522: still in the first 60
      {8, 309 + 40, 266 + 40, {{1, 1}}},    // device 523.5 rounds to 523 = 463 + 60
  };
  for (const TClick& c : clicks) {
    const TPlaceCase& place = kPlaceCases[c.place];
    SCOPED_TRACE(std::string(place.what) + " at " + std::to_string(c.mx) + "," +
                 std::to_string(c.my));
    const TBoardView view =
        PlaceBoard(place.area, SkinOf(place), place.columns, place.rows, place.zoomToFit);
    int column = -1;
    int row = -1;
    const bool hit = SquareAtWindowPoint(view, c.mx, c.my, place.columns, place.rows, column, row);
    ASSERT_EQ(hit, c.square.has_value());
    if (!hit) continue;
    EXPECT_EQ(std::make_pair(column, row), *c.square);
    int x = 0;
    int y = 0;
    SquareWindowOrigin(view, column, row, x, y);
    EXPECT_TRUE(SquareAtWindowPoint(view, x, y, place.columns, place.rows, column, row));
    EXPECT_EQ(std::make_pair(column, row), *c.square) << "back from " << x << "," << y;
  }
}

// Given a picture half of the key colour, scaled smoothly to a size of no whole ratio, the key
// should have become transparency: no pixel carries any of its red or blue, and drawn over
// white the picture shows only white, green and their mixtures.
TEST(ScaleKeyedTest, TheKeyColourLeavesNoFringe) {
  QImage picture(10, 10, platform::kPictureFormat);
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 10; ++x) picture.setPixel(x, y, (x + y) % 7 < 3 ? kKey : 0xFF00C000);
  }
  for (const QSize size : {QSize(7, 7), QSize(13, 9), QSize(3, 4)}) {
    const QImage scaled = ScaleKeyed(picture, kKey, size.width(), size.height());
    ASSERT_EQ(scaled.size(), size);
    QImage over(size, platform::kPictureFormat);
    over.fill(0xFFFFFFFF);
    BlendOver(over, scaled, 0, 0);
    for (int y = 0; y < size.height(); ++y) {
      for (int x = 0; x < size.width(); ++x) {
        const QRgb p = scaled.pixel(x, y);
        EXPECT_EQ(qRed(p), 0) << x << "," << y;
        EXPECT_EQ(qBlue(p), 0) << x << "," << y;
        const QRgb o = over.pixel(x, y);
        EXPECT_EQ(qRed(o), qBlue(o)) << x << "," << y;
        EXPECT_GE(qGreen(o), 0xC0) << x << "," << y;
      }
    }
  }
}

// Given whole-number ratios, each pixel should be repeated: sharp, with the key transparent.
TEST(ScaleKeyedTest, WholeRatiosRepeatPixels) {
  const QImage picture = TTinySkin().TilePicture().copy(0, 0, 4, 2);
  for (const int factor : {1, 2, 3}) {
    const QImage scaled = ScaleKeyed(picture, kKey, 4 * factor, 2 * factor);
    for (int y = 0; y < 2 * factor; ++y) {
      for (int x = 0; x < 4 * factor; ++x) {
        const QRgb source = picture.pixel(x / factor, y / factor);
        EXPECT_EQ(scaled.pixel(x, y), source == kKey ? 0u : source)
            << factor << ": " << x << "," << y;
      }
    }
  }
}

// Given a screen of two device pixels per window pixel, the board should be painted at device
// pixels: exactly the picture of one pixel each, every pixel repeated twice each way.
TEST(FormPaintTest, TwiceTheDevicePixelsRepeatEachPixel) {
  TPaintFixture f(kRoom);
  f.Paint();
  const QImage once = f.target.copy();
  f.area.devicePixelRatio = 2;
  f.target = QImage(40, 320, platform::kPictureFormat);
  f.painter.RedrawAll();
  f.Paint();
  EXPECT_EQ(f.painter.OriginX(), 3);
  EXPECT_EQ(f.painter.OriginY(), 147);
  for (int y = 0; y < 320; ++y) {
    for (int x = 0; x < 40; ++x) {
      ASSERT_EQ(f.target.pixel(x, y), once.pixel(x / 2, y / 2)) << x << "," << y;
    }
  }
}

// Given a board too large for the window, the paint should draw it shrunk to fit the band and
// centred in it, each square showing its tile; clicks act through the same scale; zoom to fit
// draws a small board as large as fits.
TEST(FormPaintTest, ABoardTooLargeIsShrunkToFitAndStillPlays) {
  TPaintFixture f(kRoom, TTinySkin(0, 8, 8));  // 56 x 24 pixels
  f.area = {28, 60, 6, 4, true};               // band: 28 x 50 from y = 6
  f.target = QImage(28, 60, platform::kPictureFormat);
  f.Paint();
  // Half the size: 4-pixel squares, 28 x 12 pixels at (0, 6 + 19).
  const TBoardView view = f.painter.View();
  ASSERT_FALSE(view.natural);
  ASSERT_EQ(view.pitchH, 4);
  ASSERT_EQ(view.x, 0);
  ASSERT_EQ(view.y, 25);
  EXPECT_EQ(f.painter.OriginY(), 25);
  for (int y = 0; y < 60; ++y) {
    for (int x = 0; x < 28; ++x) {
      const QRgb p = f.target.pixel(x, y);
      const int bx = x / 4;
      const int by = (y - 25) / 4;
      if (y < 25 || y >= 37 || kRoomPicture[by][bx] == stBackground) {
        ASSERT_EQ(p, kSceneColor) << x << "," << y;
      } else if (x % 4 >= 1 && (y - 25) % 4 >= 1) {
        // Away from the tiles' transparent corner, the tile's own colour.
        ASSERT_EQ(p, TileColor(kRoomPicture[by][bx])) << x << "," << y;
      }
      ASSERT_FALSE(qRed(p) > 200 && qBlue(p) > 200) << "key colour at " << x << "," << y;
    }
  }
  // A click on the crate beside the keeper pushes it.
  f.game.FormClick(f.painter.View(), 3 * 4 + 2, 25 + 4 + 2);
  EXPECT_EQ(f.game.Data().FPushes, 1);
  f.Paint();
  EXPECT_EQ(f.target.pixel(4 * 4 + 2, 25 + 4 + 2), TileColor(stCrateStore));
  EXPECT_EQ(f.target.pixel(3 * 4 + 2, 25 + 4 + 2), TileColor(stPlayerRight));

  // Zoom to fit with room to spare grows the board: 28 x 50 holds it at exactly 1/2 of 56.
  f.values.ZoomToFit = true;
  f.area = {112, 60, 6, 4, true};
  f.target = QImage(112, 60, platform::kPictureFormat);
  f.painter.RedrawAll();
  f.Paint();
  const TBoardView zoomed = f.painter.View();
  EXPECT_EQ(zoomed.wholeRatio, 2);
  EXPECT_EQ(zoomed.pitchH, 16);
  EXPECT_EQ(zoomed.y, 6 + (50 - 48) / 2);
  EXPECT_EQ(f.target.pixel(4 * 16 + 8, zoomed.y + 16 + 8), TileColor(stCrateStore));
  EXPECT_EQ(f.target.pixel(4 * 16, zoomed.y + 16), kSceneColor);  // the tile's key corner
}

}  // namespace
}  // namespace boxhall
