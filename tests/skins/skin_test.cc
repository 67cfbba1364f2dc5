// Loading skin files: colours, tile positions, what each kind of failure leaves behind, the
// open-skin command, and the skins we ship.
#include "skins/skin.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/recording_window.h"
#include "platform/ini_file.h"
#include "skin_fixture.h"

namespace boxhall {
namespace {

using test::TileColor;
using test::TTinySkin;

// Given colour texts, ParseSkinColor should read red, green, blue pairs or refuse the text.
TEST(ParseSkinColorTest, ReadsPairsAndRefusesMalformedText) {
  struct TCase {
    const char* text;
    std::optional<std::uint32_t> color;
  };
  const TCase cases[] = {
      {"FF00FF", 0x00FF00FFu},  // magenta: red in the lowest byte
      {"000002", 0x00020000u},  {"abCDef", 0x00EFCDABu},
      {"1234567", 0x00563412u},  // characters after the sixth are ignored
      {"12345", 0x00053412u},    // the last pair cut short
      {"1234", std::nullopt},   {"", std::nullopt},
      {"#FF000", std::nullopt}, {"GG0000", std::nullopt},
      {"12 456", std::nullopt},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(ParseSkinColor(c.text), c.color) << c.text;
  }
}

struct TSkinFixture {
  test::TTempDir dir;
  TProgramValues values;
  TRecordingWindow window;
  TGame game{values, window};
  std::unique_ptr<TSkinPictures> pictures = CreateSkinBitmaps();
  TSkinLoader loader{game, *pictures};
  int settingsWritten = 0;

  TSkinFixture() {
    values.ActiveLanguage = langEnglish;
    values.ProgramFolder = dir.path().string();
    loader.WriteSettings = [this] { ++settingsWritten; };
  }
  const QImage& Tile(TSkinType type) const { return pictures->SkinTiles[type]; }
  // The colour of every pixel but the top-left (transparent) one of a tile.
  QRgb TileBody(TSkinType type) const { return Tile(type).pixel(1, 1); }
};

// Given a skin with only the tile picture and the 28 positions, loading should give 40 x 40
// tiles cut at their positions, no overhang, a black background and key red 0, green 0, blue 1.
TEST(LoadSkinTest, MinimalSkinTakesTheDefaults) {
  TSkinFixture f;
  TTinySkin tiny(0, 40, 40);
  tiny.ini["tiles"].erase("real_width");
  tiny.ini["tiles"].erase("real_height");
  tiny.ini["tiles"].erase("transparent_color");
  tiny.ini.erase("header");
  const std::string path = tiny.Write(f.dir);

  ASSERT_TRUE(f.loader.LoadSkin(path));
  const TSkinData& skin = f.values.SkinData;
  EXPECT_EQ(skin.FSizeH, 40);
  EXPECT_EQ(skin.FSizeV, 40);
  EXPECT_EQ(skin.FMinHSize, 40);
  EXPECT_EQ(skin.FMinVSize, 40);
  EXPECT_FALSE(skin.FMustUseLayers);
  EXPECT_TRUE(skin.FMustRedrawLayer);
  EXPECT_FALSE(skin.FHasBackgroundImage);
  EXPECT_EQ(skin.FBackgroundColor, 0u);
  EXPECT_EQ(skin.FTransparentColor, 0x00010000u);
  EXPECT_EQ(skin.FName, "");
  EXPECT_EQ(f.values.ActiveSkin, path);
  EXPECT_TRUE(f.window.messages.empty());
  for (const TTileKey& tile : kTileKeys) {
    ASSERT_EQ(f.Tile(tile.type).size(), QSize(40, 40)) << tile.key;
    EXPECT_EQ(f.Tile(tile.type).format(), platform::kPictureFormat);
    EXPECT_EQ(f.Tile(tile.type).pixel(0, 0), test::kKey) << tile.key;
    EXPECT_EQ(f.Tile(tile.type).pixel(39, 39), TileColor(tile.type)) << tile.key;
  }
}

// Given tile sizes, grid sizes, header texts and background keys, the record should take them.
TEST(LoadSkinTest, ReadsSizesHeaderAndColours) {
  TSkinFixture f;
  TTinySkin tiny;
  tiny.ini["tiles"]["REAL_WIDTH"] = "3";  // keys are matched without regard to case
  tiny.ini["tiles"].erase("real_width");
  tiny.ini["tiles"]["width"] = "2";
  tiny.ini["header"]["author"] = "Ana";
  tiny.ini["header"]["email"] = "ana@example.org";
  tiny.ini["background"]["color"] = "102030";
  ASSERT_TRUE(f.loader.LoadSkin(tiny.Write(f.dir)));
  const TSkinData& skin = f.values.SkinData;
  EXPECT_EQ(skin.FSizeH, 3);
  EXPECT_EQ(skin.FMinHSize, 2);
  EXPECT_EQ(skin.FSizeV, 2);
  EXPECT_EQ(skin.FMinVSize, 2);  // height defaults to real_height
  EXPECT_TRUE(skin.FMustUseLayers);
  EXPECT_EQ(skin.FName, "Tiny 0");
  EXPECT_EQ(skin.FAuthor, "Ana");
  EXPECT_EQ(skin.FEmail, "ana@example.org");
  EXPECT_EQ(skin.FBackgroundColor, 0x00302010u);
  EXPECT_EQ(skin.FTransparentColor, 0x00FF00FFu);

  // The exact text 000001 means black for the background; the key keeps blue 1.
  tiny.ini["background"]["color"] = "000001";
  tiny.ini["tiles"]["transparent_color"] = "000001";
  ASSERT_TRUE(f.loader.LoadSkin(tiny.Write(f.dir, "second")));
  EXPECT_EQ(skin.FBackgroundColor, 0u);
  EXPECT_EQ(skin.FTransparentColor, 0x00010000u);

  // The description in the player's language where the skin gives one, else the plain one.
  tiny.ini["header"]["description"] = "Plain";
  tiny.ini["header"]["description_fr"] = "Sobre";
  for (const auto& [language, expected] :
       {std::pair{langFrench, "Sobre"}, {langEnglish, "Plain"}, {langGerman, "Plain"}}) {
    f.values.ActiveLanguage = language;
    ASSERT_TRUE(f.loader.LoadSkin(tiny.Write(f.dir, "third")));
    EXPECT_EQ(skin.FDescription, expected) << language;
  }
}

// Given a position anywhere in the tile picture, the tile should be cut from there; where the
// rectangle reaches beyond the picture the tile keeps the transparent colour.
TEST(LoadSkinTest, CutsTilesAtTheirPositions) {
  TSkinFixture f;
  TTinySkin tiny;
  // ground takes the lower-right pixel of the crate tile and the first of the crate-store tile,
  // the pixel row below lies outside the picture.
  tiny.ini["tiles"]["ground"] =
      std::to_string(tiny.TileX(stCrate) + 1) + "   1";  // several blanks are accepted
  tiny.ini["tiles"]["store"] = "-1 0";
  ASSERT_TRUE(f.loader.LoadSkin(tiny.Write(f.dir)));
  const QImage& ground = f.Tile(stEmpty);
  EXPECT_EQ(ground.pixel(0, 0), TileColor(stCrate));
  EXPECT_EQ(ground.pixel(1, 0), TileColor(stCrateStore));
  EXPECT_EQ(ground.pixel(0, 1), test::kKey);
  EXPECT_EQ(ground.pixel(1, 1), test::kKey);
  const QImage& store = f.Tile(stStore);
  EXPECT_EQ(store.pixel(0, 0), test::kKey);  // left of the picture
  EXPECT_EQ(store.pixel(1, 0), test::kKey);  // the ground tile's own transparent pixel
  EXPECT_EQ(store.pixel(1, 1), TileColor(stEmpty));
}

// Given positions at the far ends of the whole numbers, the tiles should be cut without overflow
// and keep the transparent colour wherever they fall outside the picture.
TEST(LoadSkinTest, ExtremeTilePositionsCutTransparentTiles) {
  for (const char* position : {"-2147483648 -2147483648", "2147483647 2147483647",
                               "-2147483648 2147483647", "2147483647 0"}) {
    TSkinFixture f;
    TTinySkin tiny;
    tiny.ini["tiles"]["ground"] = position;
    std::string err;
    ASSERT_TRUE(f.loader.LoadSkin(tiny.Write(f.dir), &err)) << position << ": " << err;
    EXPECT_EQ(f.Tile(stEmpty).pixel(1, 1), test::kKey) << position;
  }
}

// Given a pipe, a folder, a device or an oversized file as the skin file, its tile picture or its
// background picture, the load should fail at once with the file's name and what it is.
TEST(LoadSkinTest, RefusesSpecialFilesAtOnce) {
  test::TWatchdog watchdog;
  TSkinFixture f;
  const std::uint64_t iniLimit = platform::TIniFile::kMaxBytes;
  const std::uint64_t bmpLimit = std::uint64_t{platform::kBmpAllocationLimitMb + 16} << 20;
  for (const char* role : {"skin", "tiles", "background"}) {
    const std::string name = role + std::string(role == std::string("skin") ? ".ini" : ".bmp");
    for (const test::TSpecialFile& file :
         test::SpecialFiles(f.dir, name, role == std::string("skin") ? iniLimit : bmpLimit)) {
      TTinySkin tiny;
      std::string path = file.path;
      std::string named = file.path;  // as the skin file names it: relative to its folder
      if (role != std::string("skin")) {
        named = std::filesystem::relative(file.path, f.dir.path() / "tiny").string();
        tiny.ini[role == std::string("tiles") ? "tiles" : "background"]
                [role == std::string("tiles") ? "combined_file" : "image"] = named;
        path = tiny.Write(f.dir);
      }
      std::string err;
      EXPECT_FALSE(f.loader.LoadSkin(path, &err)) << role << " " << file.kind;
      EXPECT_NE(err.find(named + ": "), std::string::npos) << err;
      EXPECT_NE(err.find(file.fault), std::string::npos) << err;
    }
  }
}

// Given a malformed tile position, the load should fail.
TEST(LoadSkinTest, RefusesMalformedTilePositions) {
  for (const char* position : {"120,40", "120", "", "a 4", "4 b", "1 2 3"}) {
    TSkinFixture f;
    TTinySkin tiny;
    tiny.ini["tiles"]["ground"] = position;
    std::string err;
    EXPECT_FALSE(f.loader.LoadSkin(tiny.Write(f.dir), &err)) << position;
    EXPECT_NE(err.find("ground"), std::string::npos) << err;
  }
}

// Given a loaded skin and a second skin with a fault, the failed load should leave everything
// read before the fault from the second skin and everything after it from the first, report
// the failure, and reset the settings only when the tile picture is missing.
TEST(LoadSkinTest, FailedLoadsLeaveWhatWasReadBeforeTheFault) {
  struct TCase {
    const char* name;
    void (*spoil)(TTinySkin&, const test::TTempDir&);
    bool headerNew;
    bool sizesNew;
    bool keyNew;
    int tilesNew;  // how many tiles, in reading order, come from the second skin
    bool reset;
  };
  const TCase cases[] = {
      {"tile size zero", [](TTinySkin& s, const test::TTempDir&) { s.ini["tiles"]["width"] = "0"; },
       true, false, false, 0, false},
      {"tile size absurd",
       [](TTinySkin& s, const test::TTempDir&) { s.ini["tiles"]["real_height"] = "5000"; }, true,
       false, false, 0, false},
      {"background picture missing",
       [](TTinySkin& s, const test::TTempDir&) { s.ini["background"]["image"] = "none.bmp"; }, true,
       true, false, 0, false},
      {"malformed background colour",
       [](TTinySkin& s, const test::TTempDir&) { s.ini["background"]["color"] = "#00FF00"; }, true,
       true, false, 0, false},
      {"malformed key colour",
       [](TTinySkin& s, const test::TTempDir&) { s.ini["tiles"]["transparent_color"] = "00F"; },
       true, true, false, 0, false},
      {"tile picture missing",
       [](TTinySkin& s, const test::TTempDir&) { s.ini["tiles"]["combined_file"] = "gone.bmp"; },
       true, true, true, 0, true},
      {"no tile picture named",
       [](TTinySkin& s, const test::TTempDir&) { s.ini["tiles"]["combined_file"] = ""; }, true,
       true, true, 0, true},
      {"tile picture not a bitmap",
       [](TTinySkin& s, const test::TTempDir& dir) {
         dir.Write("text/not.bmp", "BM this is not a picture");
         s.ini["tiles"]["combined_file"] = "../text/not.bmp";
       },
       true, true, true, 0, false},
      {"wall_d_l_r missing",
       [](TTinySkin& s, const test::TTempDir&) { s.ini["tiles"].erase("wall_d_l_r"); }, true, true,
       true, 26, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TSkinFixture f;
    TTinySkin first(0);
    first.ini["background"]["color"] = "010203";
    const std::string firstPath = first.Write(f.dir, "first");
    ASSERT_TRUE(f.loader.LoadSkin(firstPath));
    f.values.SkinData.FMustRedrawLayer = false;
    f.values.ActiveLevel = 5;

    TTinySkin second(1, 3, 3);
    second.ini["header"]["name"] = "Second";
    second.ini["background"]["color"] = "0A0B0C";
    second.ini["tiles"]["transparent_color"] = "00FF00";
    c.spoil(second, f.dir);
    std::string err;
    EXPECT_FALSE(f.loader.LoadSkin(second.Write(f.dir, "second"), &err));
    EXPECT_FALSE(err.empty());

    const TSkinData& skin = f.values.SkinData;
    EXPECT_TRUE(skin.FMustRedrawLayer);
    EXPECT_EQ(skin.FName, c.headerNew ? "Second" : "Tiny 0");
    EXPECT_EQ(skin.FSizeH, c.sizesNew ? 3 : 2);
    EXPECT_EQ(skin.FTransparentColor, c.keyNew ? 0x0000FF00u : 0x00FF00FFu);
    for (std::size_t i = 0; i < kTileKeys.size(); ++i) {
      const TSkinType type = kTileKeys[i].type;
      const bool isNew = static_cast<int>(i) < c.tilesNew;
      EXPECT_EQ(f.TileBody(type), TileColor(type, isNew ? 1 : 0)) << kTileKeys[i].key;
    }
    EXPECT_EQ(f.values.ActiveSkin, c.reset ? f.values.DefaultSkin() : firstPath);
    // Only the skin falls back: the level and language stay.
    EXPECT_EQ(f.values.ActiveLevel, 5);
    EXPECT_EQ(f.values.ActiveLanguage, langEnglish);
    // Message, repaint, then the open-skin dialog (cancelled here).
    const std::vector<std::string> calls(f.window.calls.end() - 3, f.window.calls.end());
    EXPECT_EQ(calls, (std::vector<std::string>{
                         "ShowMessage Atenção: There was an error opening a skin.\nPlease send "
                         "an email to 'support@boxhall.example'.",
                         "RepaintNow", "ChooseFileToOpen Open skin"}));
  }
}

// Given a background picture, its colour key is not read: the colour stays as it was.
TEST(LoadSkinTest, BackgroundPictureLeavesTheColourAlone) {
  TSkinFixture f;
  f.values.SkinData.FBackgroundColor = 0x123456;
  test::WriteBmp(f.dir, "tiny/back.bmp", QImage(4, 4, QImage::Format_RGB32));
  TTinySkin tiny;
  tiny.ini["background"]["image"] = "back.bmp";
  tiny.ini["background"]["color"] = "not a colour";
  ASSERT_TRUE(f.loader.LoadSkin(tiny.Write(f.dir)));
  EXPECT_TRUE(f.values.SkinData.FHasBackgroundImage);
  EXPECT_EQ(f.values.SkinData.FBackgroundColor, 0x123456u);
  EXPECT_EQ(f.pictures->SkinBackground.size(), QSize(4, 4));
}

// Given the open-skin command, a cancelled dialog should change nothing; a chosen skin should
// be loaded, the board redrawn, the settings written and the caption set; a failed load whose
// dialog offers another skin should load that one the same way.
TEST(LoadSkinTest, OpenSkinCommand) {
  TSkinFixture f;
  f.window.clockRunning = true;
  const std::uint64_t redraws = f.game.RedrawSerial();
  f.loader.LoadSkinActionExecute();
  EXPECT_EQ(f.window.calls, (std::vector<std::string>{"StopClock", "ChooseFileToOpen Open skin"}));
  EXPECT_EQ(f.settingsWritten, 0);
  EXPECT_EQ(f.game.RedrawSerial(), redraws);

  const std::string good = TTinySkin(1).Write(f.dir, "good");
  f.window.calls.clear();
  f.window.fileChoices.push_back(good);
  f.loader.LoadSkinActionExecute();
  EXPECT_EQ(f.values.ActiveSkin, good);
  EXPECT_EQ(f.game.RedrawSerial(), redraws + 1);
  EXPECT_EQ(f.settingsWritten, 1);
  EXPECT_EQ(f.window.calls,
            (std::vector<std::string>{"StopClock", "ChooseFileToOpen Open skin", "Invalidate",
                                      "SetCaption Boxhall - Level 1 from ; Active skin: Tiny 1"}));

  // A broken skin at start-up: the dialog's choice is loaded.
  TTinySkin broken(0);
  broken.ini["tiles"]["combined_file"] = "gone.bmp";
  f.window.calls.clear();
  f.window.fileChoices.push_back(TTinySkin(0).Write(f.dir, "other"));
  EXPECT_FALSE(f.loader.LoadSkin(broken.Write(f.dir, "broken")));
  EXPECT_EQ(f.values.ActiveSkin, f.dir.File("other/skin.ini"));
  EXPECT_EQ(f.values.SkinData.FName, "Tiny 0");
  EXPECT_EQ(f.settingsWritten, 2);
  EXPECT_EQ(f.window.caption, "Boxhall - Level 1 from ; Active skin: Tiny 0");
}

// Given skins whose pictures declare more pixels than a skin may hold (one picture past its own
// budget; two that fit alone but not together), loading should refuse the skin by the sizes the
// files declare, naming the budget, before the large picture is decoded: a child held to 512 MB
// answers with the refusal where decoding both pictures took 1.4 GB.
TEST(LoadSkinTest, RefusesPicturesPastTheSkinBudgetBeforeDecodingThem) {
  struct TCase {
    const char* name;
    int background;  // side of a square background picture; 0 for none
    int tiles;       // side of the square tile picture
    std::string fault;
  };
  const TCase cases[] = {
      {"a tile picture of 8192 x 8192", 0, 8192,
       "tile picture: .*: the picture is too large \\(8192 x 8192 pixels; at most 16384 a side "
       "and 41943040 pixels in all\\)$"},
      {"a background of 8192 x 8192", 8192, 8192,
       "background picture: .*: the picture is too large \\(8192 x 8192 pixels; .* 41943040 "
       "pixels in all\\)$"},
      {"two of 6144 x 6144, 36 Mi pixels each", 6144, 6144,
       "tile picture: .*: the picture is too large \\(6144 x 6144 pixels; .* 29360128 pixels in "
       "all\\); the background picture takes 37748736 of the 67108864 pixels a skin's pictures "
       "may hold together$"},
  };
  for (const TCase& c : cases) {
    TSkinFixture f;
    TTinySkin skin;
    if (c.background > 0) {
      skin.ini["background"]["image"] = "back.bmp";
      f.dir.Write("big/back.bmp", test::BlankRle8Bmp(c.background, c.background));
    }
    const std::string path = skin.Write(f.dir, "big");
    f.dir.Write("big/tiles.bmp", test::BlankRle8Bmp(c.tiles, c.tiles));
    const int answer = test::RunWithMemoryLimit(512, [&] {
      std::string err;
      if (f.loader.LoadSkin(path, &err)) return 1;
      return testing::internal::RE::PartialMatch(err, testing::internal::RE(c.fault)) ? 0 : 2;
    });
    EXPECT_EQ(answer, 0) << c.name;
  }
}

// Given the skin the settings name at start-up: one that loads is used as it is; one that is
// refused leaves the default skin in use, tells the player once (naming the skin and the fault,
// with no dialog after it) and writes the settings with the default skin only, so the next
// start does not meet it again. Only when the default skin fails as well is the failure reported
// as any failed skin is, with the open-skin dialog.
TEST(LoadSkinTest, AStartSkinThatIsRefusedFallsBackToTheDefaultOnce) {
  struct TCase {
    const char* name;
    const char* stored;  // "good", "huge", "gone" (tile picture missing) or "default"
    bool defaultWorks;
    bool usesStored;
    bool fallsBack;
  };
  const TCase cases[] = {
      {"a good skin", "good", true, true, false},
      {"a huge skin", "huge", true, false, true},
      {"a skin without its tile picture", "gone", true, false, true},
      {"a huge skin and a broken default", "huge", false, false, false},
      {"the default skin broken", "default", false, false, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TSkinFixture f;
    std::vector<std::string> written;  // the skin in the settings at each write
    f.loader.WriteSettings = [&] { written.push_back(f.values.ActiveSkin); };
    const std::string fallback = f.values.DefaultSkin();
    TTinySkin defaultSkin(1);
    if (!c.defaultWorks) defaultSkin.ini["tiles"]["combined_file"] = "gone.bmp";
    std::filesystem::rename(defaultSkin.Write(f.dir, "Skins/Original MS DOS"), fallback);
    const std::string stored =
        std::string(c.stored) == "default" ? fallback : TTinySkin(0).Write(f.dir, c.stored);
    if (std::string(c.stored) == "huge") {
      f.dir.Write("huge/tiles.bmp", test::BlankRle8Bmp(8192, 8192));
    } else if (std::string(c.stored) == "gone") {
      std::filesystem::remove(f.dir.File("gone/tiles.bmp"));
    }
    f.values.ActiveSkin = stored;

    std::string err;
    EXPECT_EQ(f.loader.LoadStartSkin(&err), c.usesStored);
    if (c.usesStored) {
      EXPECT_EQ(f.values.ActiveSkin, stored);
      EXPECT_EQ(f.values.SkinData.FName, "Tiny 0");
      EXPECT_TRUE(f.window.calls.empty());
      EXPECT_TRUE(written.empty());
      continue;
    }
    EXPECT_EQ(err.rfind(stored + ": ", 0), 0u) << err;
    if (c.fallsBack) {
      EXPECT_EQ(f.values.ActiveSkin, fallback);
      EXPECT_EQ(f.values.SkinData.FName, "Tiny 1");
      EXPECT_EQ(f.TileBody(stCrate), TileColor(stCrate, 1));
      ASSERT_EQ(f.window.messages.size(), 1u);
      EXPECT_EQ(f.window.messages[0].text, "The skin \"" + stored +
                                               "\" cannot be used; the default skin is "
                                               "used instead.\n\n" +
                                               err);
      EXPECT_EQ(f.window.calls.size(), 1u);  // the message alone: no dialog follows
      EXPECT_EQ(written, std::vector<std::string>{fallback});
    } else {
      ASSERT_EQ(f.window.messages.size(), 1u);
      EXPECT_NE(f.window.messages[0].text.find("error opening a skin"), std::string::npos);
      EXPECT_EQ(f.window.calls.back(), "ChooseFileToOpen Open skin");
      for (const std::string& skin : written) EXPECT_NE(skin, stored);
    }
  }
}

#ifdef BOXHALL_DATA_DIR
// Given the skins we ship, each should load whole: every tile cut, tiles that show something,
// a crate that looks different on a store square, and the default skin where the game looks.
TEST(ShippedSkinsTest, EveryShippedSkinLoadsComplete) {
  const std::filesystem::path skins = std::filesystem::path(BOXHALL_DATA_DIR) / "Skins";
  int count = 0;
  bool layers = false;
  bool background = false;
  bool large = false;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(skins)) {
    if (entry.path().extension() != ".ini") continue;
    SCOPED_TRACE(entry.path().string());
    ++count;
    TSkinFixture f;
    std::string err;
    ASSERT_TRUE(f.loader.LoadSkin(entry.path().string(), &err)) << err;
    const TSkinData& skin = f.values.SkinData;
    EXPECT_FALSE(skin.FName.empty());
    EXPECT_FALSE(skin.FAuthor.empty());
    layers |= skin.FMustUseLayers;
    background |= skin.FHasBackgroundImage;
    large |= skin.FMinHSize >= 64;
    const QRgb key = SkinColorToPixel(skin.FTransparentColor);
    for (const TTileKey& tile : kTileKeys) {
      const QImage& picture = f.Tile(tile.type);
      ASSERT_EQ(picture.size(), QSize(skin.FSizeH, skin.FSizeV)) << tile.key;
      int shown = 0;
      for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
          shown += (picture.pixel(x, y) & 0xFFFFFF) != (key & 0xFFFFFF);
      }
      EXPECT_GE(shown, skin.FMinHSize * skin.FMinVSize / 4) << tile.key << " shows too little";
    }
    EXPECT_NE(f.Tile(stCrate), f.Tile(stCrateStore));
    EXPECT_NE(f.Tile(stEmpty), f.Tile(stStore));
    for (TSkinType a : {stPlayerUp, stPlayerRight, stPlayerDown, stPlayerLeft}) {
      EXPECT_NE(f.Tile(a), f.Tile(static_cast<TSkinType>(a + 1))) << "store variant of " << a;
      for (TSkinType b : {stPlayerUp, stPlayerRight, stPlayerDown, stPlayerLeft}) {
        if (a != b) {
          EXPECT_NE(f.Tile(a), f.Tile(b));
        }
      }
    }
    for (int a = stWall; a <= stWallUpDownLeftRight; ++a) {
      for (int b = a + 1; b <= stWallUpDownLeftRight; ++b) {
        EXPECT_NE(f.Tile(static_cast<TSkinType>(a)), f.Tile(static_cast<TSkinType>(b)))
            << "wall shapes " << a << " and " << b;
      }
    }
  }
  EXPECT_GE(count, 3);
  EXPECT_TRUE(layers);
  EXPECT_TRUE(background);
  EXPECT_TRUE(large);

  TSkinFixture f;
  f.values.ProgramFolder = BOXHALL_DATA_DIR;
  ASSERT_TRUE(f.loader.LoadSkin(f.values.DefaultSkin()));
  EXPECT_EQ(f.values.SkinData.FSizeH, 40);
  EXPECT_EQ(f.values.SkinData.FMinVSize, 40);
}
#endif

}  // namespace
}  // namespace boxhall
