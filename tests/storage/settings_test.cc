#include "storage/settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/recording_window.h"
#include "platform/ini_file.h"
#include "test_util.h"

namespace boxhall {
namespace {

using test::TTempDir;

// A program folder with its working folder, and a main window fresh from construction.
struct TSettingsFixture {
  TTempDir dir;
  TProgramValues values;
  TRecordingWindow window;
  TGame game{values, window};
  TSettingsFile settings{game};

  TSettingsFixture() {
    values.ProgramFolder = dir.path().string();
    std::filesystem::create_directories(dir.path() / "@");
  }
  std::string WriteFile(const std::string& text) { return dir.Write("@/settings.ini", text); }
  std::string FileText() const { return test::ReadFile(settings.Path()); }
};

// Given no settings file, ReadSettings should apply the defaults, switch to Portuguese and
// write all six keys in order.
TEST(SettingsTest, MissingFileGetsTheDefaultsWrittenAtOnce) {
  TSettingsFixture f;
  f.values.ActiveLanguage = langEnglish;
  std::string err;
  ASSERT_TRUE(f.settings.ReadSettings(&err)) << err;
  const std::string folder = f.values.ProgramFolder;
  EXPECT_EQ(f.values.ActiveLevel, 1);
  EXPECT_EQ(f.values.ActiveLanguage, langPortuguese);
  EXPECT_EQ(f.window.language, langPortuguese);
  EXPECT_EQ(f.game.Values().HelpFile, folder + "/Boxhall-Portuguese.html");
  EXPECT_EQ(f.FileText(),
            "[MAINFORM]\n"
            "StatusbarVisible=1\n"
            "StandardBarVisible=1\n"
            "ActiveLevel=1\n"
            "ActiveSkin=" +
                folder +
                "/Skins/Original MS DOS/New_Original MSDOS.ini\n"
                "ActiveLevelSet=" +
                folder +
                "/Sets/Davudevov.xml\n"
                "AL=1\n");
}

// Given a settings file that cannot be read (a pipe, a folder, a device, a huge file), the reading
// should end at once with the defaults in play and a reason naming the file, and the check of a
// left-over copy should refuse it.
TEST(SettingsTest, UnreadableFileGivesTheDefaultsAndTheReason) {
  test::TWatchdog watchdog;
  TTempDir special;
  for (const test::TSpecialFile& file :
       test::SpecialFiles(special, "settings.ini", platform::TIniFile::kMaxBytes)) {
    TSettingsFixture f;
    std::filesystem::create_symlink(file.path, f.settings.Path());
    f.values.ActiveLevel = 9;
    f.values.ActiveLanguage = langEnglish;
    std::string err;
    EXPECT_FALSE(f.settings.ReadSettings(&err)) << file.kind;
    EXPECT_EQ(err.rfind(f.settings.Path() + ": ", 0), 0u) << err;
    EXPECT_NE(err.find(file.fault), std::string::npos) << err;
    EXPECT_EQ(f.values.ActiveLevel, 1);
    EXPECT_EQ(f.values.ActiveLanguage, langPortuguese);
    EXPECT_TRUE(std::filesystem::is_symlink(f.settings.Path()));  // left for the next write

    EXPECT_FALSE(VerifySettingsFile(f.settings.Path(), &err)) << file.kind;
    EXPECT_NE(err.find(file.fault), std::string::npos) << err;
  }
}

// Given hidden bars, a level, a language and paths with blanks and non-ASCII letters, a written
// file should read back into the same settings, hiding both bars through the window.
TEST(SettingsTest, RoundTrip) {
  TSettingsFixture f;
  f.values.StatusBarVisible = false;
  f.values.StandardBarVisible = false;
  f.values.ActiveLevel = 17;
  f.values.ActiveLanguage = langGerman;
  f.values.ActiveSkin = "/home/zoë/Skins/Grüne Kisten/skin.ini";
  f.values.ActiveLevelSet = "/home/zoë/Sets/Überall schön.slc";
  std::string err;
  ASSERT_TRUE(f.settings.WriteSettings(&err)) << err;

  TRecordingWindow window;
  TProgramValues values;
  values.ProgramFolder = f.values.ProgramFolder;
  TGame game(values, window);
  ASSERT_TRUE(TSettingsFile(game).ReadSettings(&err)) << err;
  EXPECT_EQ(window.calls,
            (std::vector<std::string>{"SetBarVisible StatusBar 0", "SetBarVisible StandardBar 0",
                                      "SetLanguage 5"}));
  EXPECT_EQ(values.ActiveLevel, 17);
  EXPECT_EQ(values.ActiveSkin, f.values.ActiveSkin);
  EXPECT_EQ(values.ActiveLevelSet, f.values.ActiveLevelSet);
  EXPECT_EQ(values.ActiveLanguage, langGerman);
  EXPECT_EQ(game.Values().HelpFile, values.ProgramFolder + "/Boxhall-German.html");
}

// Given files with odd values, each key should fall back to its default only when it is missing
// or not a whole number; an empty text value stays empty.
TEST(SettingsTest, ReadsEachKeyWithItsDefault) {
  struct TCase {
    const char* file;
    int level;
    int language;          // the language in use before reading is English
    const char* levelSet;  // relative to the program folder; "" for empty
    bool statusBar;
  };
  const TCase cases[] = {
      {"[MAINFORM]\nAL=3\n", 1, langFrench, "/Sets/Davudevov.xml", true},
      {"[MAINFORM]\nActiveLevel=12\n", 12, langEnglish, "/Sets/Davudevov.xml", true},
      {"[mainform]\nactivelevel = 4 \nal=6\n", 4, langItalian, "/Sets/Davudevov.xml", true},
      {"[MAINFORM]\nActiveLevel=3x\nAL=2.5\n", 1, langEnglish, "/Sets/Davudevov.xml", true},
      {"[MAINFORM]\nActiveLevel=99999999999\n", 1, langEnglish, "/Sets/Davudevov.xml", true},
      {"[MAINFORM]\nAL=9\n", 1, langEnglish, "/Sets/Davudevov.xml", true},
      {"[MAINFORM]\nActiveLevelSet=\n", 1, langEnglish, "", true},
      {"[MAINFORM]\nStatusbarVisible=0\n", 1, langEnglish, "/Sets/Davudevov.xml", false},
      {"[MAINFORM]\nStatusbarVisible=5\n", 1, langEnglish, "/Sets/Davudevov.xml", true},
      {"[MAINFORM]\nStatusbarVisible=\n", 1, langEnglish, "/Sets/Davudevov.xml", true},
      {"[OTHER]\nActiveLevel=8\n", 1, langEnglish, "/Sets/Davudevov.xml", true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.file);
    TSettingsFixture f;
    f.values.ActiveLanguage = langEnglish;
    f.WriteFile(c.file);
    std::string err;
    ASSERT_TRUE(f.settings.ReadSettings(&err)) << err;
    EXPECT_EQ(f.values.ActiveLevel, c.level);
    EXPECT_EQ(f.values.ActiveLanguage, c.language);
    EXPECT_EQ(f.window.language, c.language);
    const std::string levelSet =
        std::string(c.levelSet).empty() ? "" : f.values.ProgramFolder + c.levelSet;
    EXPECT_EQ(f.values.ActiveLevelSet, levelSet);
    EXPECT_EQ(f.window.statusBarVisible, c.statusBar);
    EXPECT_TRUE(f.window.standardBarVisible);
  }
}

// Given a file without them, the Sound and Zoom to fit switches should be written only once the
// player has switched them away from their defaults, and then always; they read back.
TEST(SettingsTest, SwitchesAreWrittenOnlyOnceChanged) {
  struct TCase {
    const char* key;
    bool TProgramValues::*value;
    bool byDefault;
  };
  const TCase cases[] = {
      {"Sound", &TProgramValues::SoundOn, true},
      {"ZoomToFit", &TProgramValues::ZoomToFit, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.key);
    TSettingsFixture f;
    f.WriteFile("[MAINFORM]\nAL=1\n");
    std::string err;
    ASSERT_TRUE(f.settings.WriteSettings(&err)) << err;
    EXPECT_EQ(f.FileText().find(c.key), std::string::npos) << f.FileText();
    for (const bool on : {!c.byDefault, c.byDefault}) {
      f.values.*c.value = on;
      ASSERT_TRUE(f.settings.WriteSettings(&err)) << err;
      const std::string line = std::string(c.key) + "=" + (on ? "1" : "0") + "\n";
      EXPECT_NE(f.FileText().find(line), std::string::npos) << f.FileText();
      f.values.*c.value = !on;
      ASSERT_TRUE(f.settings.ReadSettings(&err)) << err;
      EXPECT_EQ(f.values.*c.value, on);
    }
  }
}

// Given a walk pace in the file, it should be read when it is a whole number from 0 (at once) to
// the longest pace and fall back to the usual pace otherwise; written back, the key should stay
// away from a file that never had it until the pace differs from the usual one, and once there
// it should be kept.
TEST(SettingsTest, TheWalkPaceIsReadWithItsDefaultAndWrittenOnlyOnceItDiffers) {
  const struct {
    const char* file;
    int pace;
  } reads[] = {
      {"[MAINFORM]\nActiveLevel=1\n", kDefaultWalkStepMs},
      {"[MAINFORM]\nWalkStepMs=0\n", 0},
      {"[MAINFORM]\nWalkStepMs=75\n", 75},
      {"[MAINFORM]\nWalkStepMs=1000\n", kMaxWalkStepMs},
      {"[MAINFORM]\nWalkStepMs=1001\n", kDefaultWalkStepMs},
      {"[MAINFORM]\nWalkStepMs=-5\n", kDefaultWalkStepMs},
      {"[MAINFORM]\nWalkStepMs=fast\n", kDefaultWalkStepMs},
  };
  for (const auto& c : reads) {
    SCOPED_TRACE(c.file);
    TSettingsFixture f;
    f.values.WalkStepMs = 12;
    f.WriteFile(c.file);
    std::string err;
    ASSERT_TRUE(f.settings.ReadSettings(&err)) << err;
    EXPECT_EQ(f.values.WalkStepMs, c.pace);
  }

  const struct {
    const char* file;
    int pace;
    const char* written;  // the key's line after the write; "" when absent
  } writes[] = {
      {"[MAINFORM]\nAL=2\n", kDefaultWalkStepMs, ""},
      {"[MAINFORM]\nAL=2\n", 0, "WalkStepMs=0\n"},
      {"[MAINFORM]\nAL=2\nWalkStepMs=0\n", kDefaultWalkStepMs, "WalkStepMs=30\n"},
  };
  for (const auto& c : writes) {
    SCOPED_TRACE(c.file + std::string(" pace ") + std::to_string(c.pace));
    TSettingsFixture f;
    f.WriteFile(c.file);
    f.values.WalkStepMs = c.pace;
    std::string err;
    ASSERT_TRUE(f.settings.WriteSettings(&err)) << err;
    const std::string text = f.FileText();
    const std::string written = c.written;
    if (written.empty()) {
      EXPECT_EQ(text.find("WalkStepMs"), std::string::npos) << text;
    } else {
      EXPECT_NE(text.find(written), std::string::npos) << text;
    }
  }
}

// Given a hint time limit in the file, it should be read from 1 to 600 seconds and fall back to
// 10 otherwise; it is written only once it differs from 10 or the file has it.
TEST(SettingsTest, TheHintLimitIsReadInRangeAndWrittenOnlyOnceChanged) {
  const struct {
    const char* file;
    int seconds;
  } reads[] = {
      {"[MAINFORM]\nActiveLevel=1\n", 10},    {"[MAINFORM]\nHintSeconds=1\n", 1},
      {"[MAINFORM]\nHintSeconds=600\n", 600}, {"[MAINFORM]\nHintSeconds=601\n", 10},
      {"[MAINFORM]\nHintSeconds=0\n", 10},    {"[MAINFORM]\nHintSeconds=soon\n", 10},
  };
  for (const auto& c : reads) {
    SCOPED_TRACE(c.file);
    TSettingsFixture f;
    f.WriteFile(c.file);
    std::string err;
    ASSERT_TRUE(f.settings.ReadSettings(&err)) << err;
    EXPECT_EQ(f.values.HintSeconds, c.seconds);
  }
  TSettingsFixture f;
  f.WriteFile("[MAINFORM]\nAL=2\n");
  std::string err;
  ASSERT_TRUE(f.settings.WriteSettings(&err)) << err;
  EXPECT_EQ(f.FileText().find("HintSeconds"), std::string::npos);
  f.values.HintSeconds = 60;
  ASSERT_TRUE(f.settings.WriteSettings(&err)) << err;
  EXPECT_NE(f.FileText().find("HintSeconds=60\n"), std::string::npos);
}

// Given a file with comments, another section and the keys in another order, WriteSettings
// should change the values in place and keep every other line.
TEST(SettingsTest, WriteUpdatesKeysInPlace) {
  TSettingsFixture f;
  f.WriteFile("; kept\n[Window]\nLeft=10\n\n[MainForm]\nAL=1\nActiveLevel=3\nExtra=yes\n");
  f.values.ActiveLevel = 5;
  f.values.ActiveLanguage = langSpanish;
  f.values.ActiveSkin = "/s.ini";
  f.values.ActiveLevelSet = "/l.slc";
  f.values.StandardBarVisible = false;
  std::string err;
  ASSERT_TRUE(f.settings.WriteSettings(&err)) << err;
  EXPECT_EQ(f.FileText(),
            "; kept\n[Window]\nLeft=10\n\n[MainForm]\nAL=4\nActiveLevel=5\nExtra=yes\n"
            "StatusbarVisible=1\nStandardBarVisible=0\nActiveSkin=/s.ini\nActiveLevelSet=/l.slc\n");
}

// Given a working folder that does not exist, writing should fail naming the file, and the
// hook that level loading calls should show that error to the player.
TEST(SettingsTest, FailedWriteIsReported) {
  TSettingsFixture f;
  std::filesystem::remove_all(f.dir.path() / "@");
  std::string err;
  EXPECT_FALSE(f.settings.WriteSettings(&err));
  EXPECT_NE(err.find("@/settings.ini"), std::string::npos) << err;

  TLevelSelection selection(f.game);
  f.settings.InstallHooks(selection);
  selection.WriteSettings();
  ASSERT_EQ(f.window.messages.size(), 1u);
  EXPECT_NE(f.window.messages[0].text.find("@/settings.ini"), std::string::npos);
}

// Given the hooks in place, loading a level should store it in the file, and a collection that
// cannot be opened should put only the level and collection back to their defaults: the
// language, skin, help and bars stay as the player had them.
TEST(SettingsTest, LevelSelectionHooks) {
  TSettingsFixture f;
  f.values.ActiveLanguage = langEnglish;
  TLevelSelection selection(f.game);
  f.settings.InstallHooks(selection);

  const std::string level = test::LevelXml(5, 3, {"#####", "#@$.#", "#####"});
  const std::string collection =
      f.dir.Write("Sets/Two levels.slc", test::CollectionXml({level, level}));
  f.values.ActiveLevelSet = collection;
  f.values.ActiveLevel = 2;
  std::string err;
  ASSERT_TRUE(selection.LoadPuzzle(collection, &err)) << err;
  EXPECT_NE(f.FileText().find("ActiveLevel=2\n"), std::string::npos);
  EXPECT_NE(f.FileText().find("ActiveLevelSet=" + collection + "\n"), std::string::npos);

  f.values.StatusBarVisible = false;
  f.window.calls.clear();
  const std::string skin = f.values.ActiveSkin = f.dir.File("Skins/mine/mine.ini");
  const std::string help = f.game.Values().HelpFile =
      f.values.ProgramFolder + "/Boxhall-English.html";
  EXPECT_FALSE(selection.OpenCollection(f.dir.File("Sets/missing.slc")));
  EXPECT_EQ(f.values.ActiveLevel, 1);
  EXPECT_EQ(f.values.ActiveLevelSet, f.values.DefaultLevelSet());
  EXPECT_EQ(f.values.ActiveSkin, skin);
  EXPECT_EQ(f.values.ActiveLanguage, langEnglish);
  EXPECT_EQ(f.game.Values().HelpFile, help);
  for (const std::string& call : f.window.calls)
    EXPECT_EQ(call.rfind("SetLanguage", 0), std::string::npos);
  EXPECT_FALSE(f.values.StatusBarVisible);
  // Nothing written: the file still names the level that was loaded.
  EXPECT_NE(f.FileText().find("ActiveLevelSet=" + collection + "\n"), std::string::npos);
}

}  // namespace
}  // namespace boxhall
