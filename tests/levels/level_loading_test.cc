#include <gtest/gtest.h>

#include "core/game.h"
#include "core/recording_window.h"
#include "i18n/translator.h"
#include "levels/level_selection.h"
#include "test_util.h"

namespace boxhall {
namespace {

using test::CollectionXml;
using test::LevelXml;
using test::TTempDir;

const std::string kLevel1 = LevelXml(7, 5, {"#######", "#.@ $ #", "#  *  #", "#   $.#", "#######"});
const std::string kLevel2 = LevelXml(5, 3, {"#####", "#@$.#", "#####"});
const std::string kLevel3 = LevelXml(6, 3, {"######", "#@ $.#", "######"});

struct Fixture {
  TTempDir dir;
  TProgramValues values;
  TRecordingWindow window;
  TGame game{values, window};
  TLevelSelection selection{game};
  int settingsWrites = 0;

  Fixture() {
    values.ActiveLanguage = langEnglish;
    values.ProgramFolder = dir.path().string();
    values.SkinData.FName = "Plain";
    selection.WriteSettings = [this] { ++settingsWrites; };
  }
  // Loads level `level` of a collection written from `xml`, as start-up does.
  bool Load(const std::string& xml, int level, std::string* err = nullptr,
            const std::string& name = "Set One.xml") {
    values.ActiveLevelSet = dir.Write(name, xml);
    values.ActiveLevel = level;
    return selection.LoadPuzzle(values.ActiveLevelSet, err);
  }
};

// Given levels with titles of their own (an XML level's Id that is more than its number, a
// plain-text level's "Title:" line) and authors, the caption should name the level's title after
// its number and the game keep the title and author for the details window; a level whose Id is
// only its number has no title.
TEST(LoadPuzzle, ALevelsOwnTitleAndAuthorAreKept) {
  struct TCase {
    std::string file, text;
    int level;
    const char *title, *author;
  };
  const std::string room = "<L>#####</L><L>#@$.#</L><L>#####</L></Level>";
  const TCase cases[] = {
      {"a.xml",
       CollectionXml({"<Level Id=\"Twin rooms\" Author=\"Rui\" Width=\"5\" Height=\"3\">" + room}),
       1, "Twin rooms", "Rui"},
      {"b.xml",
       CollectionXml({"<Level Id=\"1\" Copyright=\"Ana\" Width=\"5\" Height=\"3\">" + room}), 1, "",
       "Ana"},
      {"c.txt", "#####\n#@$.#\n#####\nTitle: First\n\n#####\n#.$@#\n#####\nAuthor: Bo\n", 2, "",
       "Bo"},
      {"d.txt", "#####\n#@$.#\n#####\nTitle: First\nAuthor: Zé\n", 1, "First", "Zé"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.file);
    Fixture f;
    std::string err;
    ASSERT_TRUE(f.Load(c.text, c.level, &err, c.file)) << err;
    EXPECT_EQ(f.game.LevelTitle(), c.title);
    EXPECT_EQ(f.game.LevelAuthor(), c.author);
    const std::string caption = f.game.MainCaption();
    EXPECT_EQ(caption.find(std::string("Level ") + std::to_string(c.level) +
                           (*c.title ? std::string(" \"") + c.title + "\" from" : " from")),
              std::string("Boxhall - ").size())
        << caption;
  }
}

// Given a collection with its description in several languages, the player's should be kept,
// else the one without a language.
TEST(LoadPuzzle, TheDescriptionFollowsThePlayersLanguage) {
  std::string xml = CollectionXml({kLevel1});
  const std::string close = "</Title>\n";
  xml.insert(
      xml.find(close) + close.size(),
      "<Description lang=\"de\">Auf Deutsch</Description>\n<Description>Plain</Description>\n"
      "<Description lang=\"fr\">En français</Description>\n");
  for (const auto& [language, expected] : {std::pair{langFrench, "En français"},
                                           {langGerman, "Auf Deutsch"},
                                           {langItalian, "Plain"}}) {
    Fixture f;
    f.values.ActiveLanguage = language;
    std::string err;
    ASSERT_TRUE(f.Load(xml, 1, &err)) << err;
    EXPECT_EQ(f.game.CollectionData().FDescription, expected) << language;
  }
}

TEST(LoadPuzzle, PutsTheLevelInPlayWithTheWindowCallsInOrder) {
  // Given a fresh start, loading level 1 should clear the state, write the settings, start the
  // clock, fill the level list, show the caption and panels, and ask for a redraw, in that order.
  Fixture f;
  std::string err;
  ASSERT_TRUE(f.Load(CollectionXml({kLevel1, kLevel2}, "Warm-up"), 1, &err)) << err;
  EXPECT_EQ(f.window.calls, (std::vector<std::string>{
                                "LevelListSelect 0",
                                "SetClockPanel TIMER --> 00:00:00",
                                "StartClock",
                                "LevelListAppend Level 1   -   Warm-up",
                                "LevelListAppend Level 2   -   Warm-up",
                                "LevelListSelect 0",
                                "SetStatusPanel 5 Copyright: Boxhall team",
                                "SetCaption Boxhall - Level 1 from Warm-up; Active skin: Plain",
                                "SetStatusPanel 1 Moves(record): ---",
                                "SetStatusPanel 2 Pushes(record): ---",
                                "SetStatusPanel 3 Timer(record): ---",
                                "Invalidate",
                            }));
  EXPECT_EQ(f.settingsWrites, 1);
  EXPECT_TRUE(f.game.IsPlaying());
  EXPECT_NE(f.game.RedrawSerial(), 0u);
  EXPECT_TRUE(f.values.SkinData.FMustRedrawLayer);
  EXPECT_FALSE(f.game.Session().FLevelSolved);
  EXPECT_EQ(f.game.HistoryCount(), 1);
  EXPECT_EQ(f.game.RedoCount(), 0);
  EXPECT_EQ(f.game.CrateTargetCount(), 3);
  EXPECT_EQ(f.game.Data().FCratesStoredCount, 1);
  EXPECT_EQ(f.game.Field().Width(), 7);
  EXPECT_EQ(f.game.History().StartField(), f.game.Field());
  EXPECT_EQ(f.game.CollectionData().FTitle, "Warm-up");
}

TEST(LoadPuzzle, ReadsTheCollectionTextsOnlyWhenItIsOpened) {
  // Given level 2 in play, loading level 3 of the same collection should neither read the texts
  // again nor touch the copyright panel.
  Fixture f;
  ASSERT_TRUE(f.Load(CollectionXml({kLevel1, kLevel2, kLevel3}), 2));
  f.window.calls.clear();
  TPuzzleCollectionData texts = f.game.CollectionData();
  texts.FTitle = "kept";
  f.game.SetCollectionData(texts);
  f.values.ActiveLevel = 3;
  ASSERT_TRUE(f.selection.LoadPuzzle(f.values.ActiveLevelSet, nullptr));
  EXPECT_EQ(f.game.CollectionData().FTitle, "kept");
  EXPECT_EQ(f.window.levelList.size(), 3u);
  for (const std::string& call : f.window.calls) {
    EXPECT_EQ(call.rfind("SetStatusPanel 5", 0), std::string::npos) << call;
    EXPECT_EQ(call.rfind("LevelListAppend", 0), std::string::npos) << call;
  }
  EXPECT_EQ(f.game.Field().Width(), 6);
}

TEST(LoadPuzzle, MissingTitleAndEmptyCopyright) {
  Fixture f;
  ASSERT_TRUE(f.Load(CollectionXml({kLevel2}, /*title=*/"", /*copyright=*/""), 1));
  EXPECT_EQ(f.window.levelList, (std::vector<std::string>{"Level 1   -   "}));
  EXPECT_EQ(f.window.caption, "Boxhall - Level 1 from ; Active skin: Plain");
  EXPECT_EQ(f.window.panels[5], "Copyright: ---");
}

TEST(LoadPuzzle, ReadsTextsFromTheRootOnly) {
  Fixture f;
  const std::string xml =
      "<Any><Title>Outer</Title><Description>Line one\nLine two</Description>"
      "<Email>team@boxhall.example</Email><Url>boxhall.example</Url>"
      "<LevelCollection Copyright=\"C\"><Title>Inner</Title>" +
      kLevel2 + "</LevelCollection></Any>";
  ASSERT_TRUE(f.Load(xml, 2));  // the inner Title is level 1
  const TPuzzleCollectionData& t = f.game.CollectionData();
  EXPECT_EQ(t.FTitle, "Outer");
  EXPECT_EQ(t.FDescription, "Line one\nLine two");
  EXPECT_EQ(t.FEmail, "team@boxhall.example");
  EXPECT_EQ(t.FUrl, "boxhall.example");
  EXPECT_EQ(t.FCopyright, "C");
}

TEST(LoadPuzzle, CountsNodesAsLevelsAndRowsButNotCommentsOrBlanks) {
  // Comments and processing instructions are neither levels nor rows; a row of blanks is a row;
  // a row keeps its leading and trailing blanks; CDATA rows are read as text.
  Fixture f;
  const std::string xml =
      CollectionXml({"<!-- first -->", "<?note level?>",
                     "<Level Width=\"6\" Height=\"5\"><!-- top --><L>  ####</L>"
                     "<L><![CDATA[  #@.#]]></L><L>  #$ #</L><L>  ####  </L><L>   </L></Level>"});
  std::string err;
  ASSERT_TRUE(f.Load(xml, 1, &err)) << err;
  EXPECT_EQ(GridRows(f.game.Field()),
            (std::vector<std::string>{"~~####", "~~#@.#", "~~#$=#", "~~####", "~~~~~~"}));
  EXPECT_EQ(f.window.levelList.size(), 1u);
}

// Given a collection whose LevelCollection holds other things among its Level elements, only the
// Level elements should be levels; up to kMaxOtherElements other elements and texts are read
// past, one more refuses the file with its name; so does a level past kMaxLevels.
TEST(LoadPuzzle, OnlyLevelElementsAreLevelsAndOtherElementsAreBounded) {
  const std::size_t most = TCollectionFile::kMaxOtherElements;
  auto repeated = [](std::size_t times, const std::string& what) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) text += what;
    return text;
  };
  // `others` copies of `other` before, between and after the two levels.
  auto collection = [&](std::size_t others, const std::string& other) {
    return CollectionXml({repeated(others / 3, other) + kLevel2,
                          repeated(others / 3, other) + kLevel3,
                          repeated(others - 2 * (others / 3), other)});
  };
  struct TCase {
    const char* name;
    std::string xml;
    std::string fault;  // empty: loads with levels 2 and 3 as its two levels
  };
  const TCase cases[] = {
      {"none", collection(0, ""), ""},
      // The title and its text count as well.
      {"elements up to the bound", collection(most - 2, "<L/>"), ""},
      {"other names, texts, cdata", collection((most - 2) / 3, "<Level_/>text<![CDATA[c]]>"), ""},
      {"nested level elements", collection(most / 4, "<X><Level/></X>"), ""},
      {"one element past the bound", collection(most - 1, "<L/>"),
       ": more than 10000 elements and texts that are not levels"},
      {"past the bound outside the collection",
       "<C>" + repeated(most + 1, "<b/>") + "<LevelCollection Copyright=\"\">" + kLevel2 + kLevel3 +
           "</LevelCollection></C>",
       ": more than 10000 elements and texts that are not levels"},
      {"too many levels", CollectionXml({repeated(TCollectionFile::kMaxLevels + 1, "<Level/>")}),
       ": more than 100000 levels"},
  };
  for (const TCase& c : cases) {
    Fixture f;
    std::string err;
    const bool ok = f.Load(c.xml, 2, &err);
    if (c.fault.empty()) {
      ASSERT_TRUE(ok) << c.name << ": " << err;
      EXPECT_EQ(f.window.levelList.size(), 2u) << c.name;
      Fixture plain;
      ASSERT_TRUE(plain.Load(CollectionXml({kLevel2, kLevel3}), 2));
      EXPECT_EQ(GridRows(f.game.Field()), GridRows(plain.game.Field())) << c.name;
    } else {
      EXPECT_FALSE(ok) << c.name;
      EXPECT_EQ(err, f.values.ActiveLevelSet + c.fault) << c.name;
      EXPECT_TRUE(f.window.levelList.empty()) << c.name;
    }
  }
}

// Given a 9.9 MB collection of one level and 1,990,000 empty elements, loading it should be
// refused at once and stay well under 512 MB; the same elements in a text file's place (as the
// clipboard brings them) are no levels either.
TEST(LoadPuzzle, MillionsOfEmptyElementsAreRefusedWithinAFewHundredMegabytes) {
  test::TWatchdog watchdog(60);
  Fixture f;
  std::string xml =
      "<?xml version=\"1.0\"?>\n<C><Title>T</Title><LevelCollection Copyright=\"\">" + kLevel2;
  xml.reserve(xml.size() + 1'990'000 * 5 + 40);
  for (int i = 0; i < 1'990'000; ++i) xml += "<L/>\n";
  xml += "</LevelCollection></C>";
  const std::string path = f.dir.Write("Empty elements.xml", xml);
  xml = std::string();
  const int answer = test::RunWithMemoryLimit(512, [&] {
    Fixture child;
    std::string err;
    child.values.ActiveLevelSet = path;
    child.values.ActiveLevel = 1;
    if (child.selection.LoadPuzzle(path, &err)) return 1;
    if (err != path + ": more than 10000 elements and texts that are not levels") return 2;
    return child.window.levelList.empty() ? 0 : 3;
  });
  EXPECT_EQ(answer, 0);
}

TEST(LoadPuzzle, SizesTheCrateListsByTheCrates) {
  // More crates than store squares: every crate is kept; the level is solved when every store
  // square holds a crate.
  Fixture f;
  ASSERT_TRUE(f.Load(CollectionXml({LevelXml(6, 3, {"######", "#@$$.#", "######"})}), 1));
  EXPECT_EQ(f.game.Data().FCratesPosX.size(), 2u);
  EXPECT_EQ(f.game.CrateTargetCount(), 1);
}

TEST(LoadPuzzle, FindsTheRecordIgnoringCaseAndFolder) {
  Fixture f;
  f.game.Session().FLevelsPlayed = {{1, 10, 2, 30, "other.xml", {}, {}},
                                    {2, 99, 9, 3725, "SET ONE.XML", {}, {}}};
  ASSERT_TRUE(f.Load(CollectionXml({kLevel1, kLevel2}), 2));
  EXPECT_TRUE(f.game.Session().FLevelSolved);
  EXPECT_EQ(f.game.Session().FNumberInLevelsPlayed, 1);
  EXPECT_EQ(f.window.panels[1], "Moves(record): 99");
  EXPECT_EQ(f.window.panels[2], "Pushes(record): 9");
  EXPECT_EQ(f.window.panels[3], "Timer(record): 01:02:05");
}

TEST(LoadPuzzle, ReportsALevelOutsideTheCollection) {
  // Given a level number one past the last, the player is told which level of which file could
  // not be loaded, the board is switched off, and the filled level list stays.
  Fixture f;
  ASSERT_TRUE(f.Load(CollectionXml({kLevel1, kLevel2}), 3));
  EXPECT_FALSE(f.game.IsPlaying());
  EXPECT_TRUE(f.game.BoardHidden());
  EXPECT_FALSE(f.window.clockRunning);
  ASSERT_EQ(f.window.messages.size(), 1u);
  EXPECT_EQ(f.window.messages[0].title, "Attention");
  EXPECT_EQ(f.window.messages[0].text,
            "The level 3 in Set One.xml\ncould not be loaded!\n\n"
            "Please, send an e-mail to support@boxhall.example.");
  EXPECT_EQ(f.window.levelList.size(), 2u);

  Fixture empty;
  ASSERT_TRUE(empty.Load(CollectionXml({}), 1));
  ASSERT_EQ(empty.window.messages.size(), 1u);
  EXPECT_EQ(empty.window.messages[0].text.rfind("The level 1 in Set One.xml", 0), 0u);
}

TEST(LoadPuzzle, OpensACollectionChosenAfterTheOutOfRangeMessage) {
  Fixture f;
  const std::string other = f.dir.Write("other.xml", CollectionXml({kLevel3}, "Other"));
  f.window.fileChoices.push_back(other);
  ASSERT_TRUE(f.Load(CollectionXml({kLevel1}), 5));
  EXPECT_TRUE(f.game.IsPlaying());
  EXPECT_EQ(f.values.ActiveLevelSet, other);
  EXPECT_EQ(f.values.ActiveLevel, 1);
  EXPECT_EQ(f.window.levelList, (std::vector<std::string>{"Level 1   -   Other"}));
}

// Given a broken collection or level, the load should fail with a message naming the file and
// the fault, and leave the game out of play.
struct TFailureCase {
  const char* name;
  std::string xml;
  int level;
  std::string message;  // expected after "<file>"
  friend std::ostream& operator<<(std::ostream& out, const TFailureCase& c) {
    return out << c.name;
  }
};

class LoadFailureTest : public testing::TestWithParam<TFailureCase> {};

TEST_P(LoadFailureTest, FailsWithAClearMessage) {
  const TFailureCase& c = GetParam();
  Fixture f;
  std::string err;
  EXPECT_FALSE(f.Load(c.xml, c.level, &err));
  EXPECT_EQ(err, f.values.ActiveLevelSet + c.message);
  EXPECT_FALSE(f.game.IsPlaying());
  EXPECT_FALSE(f.game.BoardHidden());
  EXPECT_TRUE(f.window.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Collections, LoadFailureTest,
    testing::Values(
        TFailureCase{"NotXml", "<Collection><Title>x</Collection>", 1,
                     ":1:23: not a well-formed XML file (Start-end tags mismatch)"},
        TFailureCase{"NoLevelCollection", "<Collection><Title>x</Title></Collection>", 1,
                     ": there is no LevelCollection element"},
        TFailureCase{"NoCopyright", "<C><LevelCollection>" + kLevel2 + "</LevelCollection></C>", 1,
                     ": the LevelCollection element has no Copyright attribute"},
        TFailureCase{"NoWidth", CollectionXml({"<Level Height=\"3\"><L>#@#</L></Level>"}), 1,
                     ": level 1 has no Width attribute"},
        TFailureCase{"HeightNotANumber",
                     CollectionXml({kLevel2, "<Level Width=\"3\" Height=\"3x\"><L>@</L></Level>"}),
                     2, ": level 2: Height \"3x\" is not a whole number"},
        TFailureCase{"ZeroWidth", CollectionXml({LevelXml(0, 3, {"@"})}), 1,
                     ": level 1: Width must be at least 1"},
        TFailureCase{"TooLarge", CollectionXml({LevelXml(2000, 1000, {"@"})}), 1,
                     ": level 1 is too large (2000 x 1000 squares; at most 1000000)"},
        TFailureCase{"NoKeeper", CollectionXml({LevelXml(3, 1, {"#$."})}), 1,
                     ": level 1 has no keeper"},
        TFailureCase{"SecondKeeper", CollectionXml({LevelXml(3, 1, {"@+."})}), 1,
                     ": level 1 has more than one keeper"},
        TFailureCase{"FewerCratesThanStores", CollectionXml({LevelXml(5, 1, {"@$..#"})}), 1,
                     ": level 1 has 1 crates but 2 store squares"}),
    [](const testing::TestParamInfo<TFailureCase>& info) { return std::string(info.param.name); });

// Given a plain-text collection, the game should load its levels as it loads the same levels
// from XML: the same window calls, board, texts and records (kept under the file's name).
TEST(LoadPuzzle, LoadsATextCollectionAsItsXmlTwin) {
  const std::string text =
      "; two of the test levels\nTitle: Warm-up\nAuthor: Boxhall team\n\n"
      "7#\n#.@ $ #\n#  *  #\n#   $.#\n7#\nTitle: First\n\n#####|#@$.#|#####\n";
  // The text level's title is the XML level's Id.
  const std::string first = "<Level Id=\"First\"" + kLevel1.substr(std::string("<Level").size());
  Fixture xml;
  Fixture txt;
  xml.game.Session().FLevelsPlayed = {{2, 99, 9, 3725, "Set One.xml", {}, {}}};
  txt.game.Session().FLevelsPlayed = {{2, 99, 9, 3725, "Set One.txt", {}, {}}};
  for (int level : {1, 2}) {
    std::string err;
    ASSERT_TRUE(xml.Load(CollectionXml({first, kLevel2}, "Warm-up"), level, &err)) << err;
    ASSERT_TRUE(txt.Load(text, level, &err, "Set One.txt")) << err;
    EXPECT_EQ(txt.window.calls, xml.window.calls);
    EXPECT_EQ(GridRows(txt.game.Field()), GridRows(xml.game.Field()));
    EXPECT_EQ(txt.game.CrateTargetCount(), xml.game.CrateTargetCount());
    EXPECT_EQ(txt.game.Session().FLevelSolved, level == 2);
    EXPECT_TRUE(txt.game.IsPlaying());
  }
  EXPECT_EQ(txt.window.panels[1], "Moves(record): 99");
  EXPECT_EQ(txt.game.CollectionData().FTitle, "Warm-up");
  EXPECT_EQ(txt.game.CollectionData().FCopyright, "Boxhall team");
}

// Given a text level that breaks the rules XML levels load under, the load should fail with the
// same fault, named by the line the level begins on.
TEST(LoadPuzzle, TextLevelFaultsNameTheLine) {
  struct TCase {
    std::string text;
    int level;
    const char* message;  // after the file's path
  };
  std::string large = "; wide\n2000#";
  for (int row = 1; row < 1000; ++row) large += "|@";
  const TCase cases[] = {
      {"Title: x\n\n#####\n#$. #\n#####\n", 1, ":3: level 1 has no keeper"},
      {"#####\n#@$.#\n#####\n\n; second\n#@+.#\n", 2, ":6: level 2 has more than one keeper"},
      {"#####|#@$..#|#####\n", 1, ":1: level 1 has 1 crates but 2 store squares"},
      {large, 1, ":2: level 1 is too large (2000 x 1000 squares; at most 1000000)"},
  };
  for (const TCase& c : cases) {
    Fixture f;
    std::string err;
    EXPECT_FALSE(f.Load(c.text, c.level, &err, "Rooms.xsb")) << c.message;
    EXPECT_EQ(err, f.values.ActiveLevelSet + c.message);
    EXPECT_FALSE(f.game.IsPlaying());
  }
}

// Given the player's language, a collection's fault should read in it after the file's name and
// line: the reader's own faults, the level's, and those of a pasted text, whose name is the one
// the window gives it. The copyright panel reads in the language too.
TEST(LoadPuzzle, FaultsReadInThePlayersLanguage) {
  struct TCase {
    TLanguage language;
    std::string text;
    const char* file;     // empty: pasted under the name "Appunti"
    const char* message;  // after the file's path or the pasted text's name
  };
  const TCase cases[] = {
      {langGerman, CollectionXml({LevelXml(3, 1, {"@+."})}), "Set.xml",
       ": Level 1 hat mehr als einen Lageristen"},
      {langFrench, "<Collection><Title>x</Collection>", "Set.xml",
       ":1:23: ce n'est pas un fichier XML bien formé (Start-end tags mismatch)"},
      {langSpanish, "<Collection><Title>x</Title></Collection>", "Set.xml",
       ": no hay ningún elemento LevelCollection"},
      {langPortuguese, "#####|#@$..#|#####\n", "Rooms.xsb",
       ":1: o nível 1 tem 1 caixas mas 2 lugares de arrumação"},
      {langItalian, "Title: x\n\n#####\n#$. #\n#####\n", "",
       ":3: il livello 1 non ha il guardiano"},
      {langEnglish, CollectionXml({LevelXml(0, 3, {"@"})}), "Set.xml",
       ": level 1: Width must be at least 1"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.message);
    Fixture f;
    f.values.Translate = i18n::Translations();
    f.values.ActiveLanguage = c.language;
    std::string err;
    if (*c.file == '\0') {
      EXPECT_EQ(f.selection.OpenPasted(c.text, "Appunti", &err),
                TLevelSelection::TPasteResult::Failed);
      EXPECT_EQ(err, std::string("Appunti") + c.message);
    } else {
      EXPECT_FALSE(f.Load(c.text, 1, &err, c.file));
      EXPECT_EQ(err, f.values.ActiveLevelSet + c.message);
    }
  }

  Fixture f;
  f.values.Translate = i18n::Translations();
  f.values.ActiveLanguage = langFrench;
  ASSERT_TRUE(f.Load(CollectionXml({kLevel2}), 1));
  EXPECT_EQ(f.window.panels[5], "Copyright : Boxhall team");
}

TEST(OpenCollection, OpensATextCollectionAndReportsOneWithoutLevels) {
  Fixture f;
  f.window.fileChoices.push_back(f.dir.Write("Rooms.sok", "#####\n#@$.#\n#####\n"));
  f.selection.LoadLevelActionExecute();
  EXPECT_TRUE(f.game.IsPlaying());
  EXPECT_EQ(f.window.levelList, (std::vector<std::string>{"Level 1   -   Rooms"}));

  f.window.fileChoices.push_back(f.dir.Write("notes.txt", "Nothing to play here.\n"));
  f.selection.LoadLevelActionExecute();
  EXPECT_FALSE(f.game.IsPlaying());
  ASSERT_EQ(f.window.messages.size(), 1u);
  EXPECT_NE(f.window.messages[0].text.find("notes.txt: the file holds no level"), std::string::npos)
      << f.window.messages[0].text;
}

TEST(LoadPuzzle, MissingFileFails) {
  Fixture f;
  f.values.ActiveLevelSet = f.dir.File("gone.xml");
  std::string err;
  EXPECT_FALSE(f.selection.LoadPuzzle(f.values.ActiveLevelSet, &err));
  EXPECT_EQ(err, f.values.ActiveLevelSet + ": the file cannot be read: No such file or directory");
}

TEST(LevelChoice, ListPrevAndNextLoadTheChosenLevel) {
  Fixture f;
  ASSERT_TRUE(f.Load(CollectionXml({kLevel1, kLevel2, kLevel3}), 1));
  EXPECT_FALSE(f.selection.CanPrevLevel());
  ASSERT_TRUE(f.selection.LevelCBSelect(2, nullptr));
  EXPECT_EQ(f.values.ActiveLevel, 3);
  EXPECT_EQ(f.window.calls.back(), "ClearFocus");
  EXPECT_FALSE(f.selection.CanNextLevel());
  ASSERT_TRUE(f.selection.PrevLevelActionExecute(nullptr));
  EXPECT_EQ(f.values.ActiveLevel, 2);
  EXPECT_EQ(f.game.Field().Width(), 5);
  ASSERT_TRUE(f.selection.NextLevelActionExecute(nullptr));
  EXPECT_EQ(f.values.ActiveLevel, 3);
}

TEST(OpenCollection, OpensTheChosenFileAtItsFirstLevel) {
  Fixture f;
  ASSERT_TRUE(f.Load(CollectionXml({kLevel1, kLevel2}), 2));
  const std::string other = f.dir.Write("other.xml", CollectionXml({kLevel3}, "Other"));
  f.window.fileChoices.push_back(other);
  f.settingsWrites = 0;
  f.selection.LoadLevelActionExecute();
  EXPECT_TRUE(f.game.IsPlaying());
  EXPECT_EQ(f.values.ActiveLevel, 1);
  EXPECT_EQ(f.values.ActiveLevelSet, other);
  EXPECT_EQ(f.window.levelList, (std::vector<std::string>{"Level 1   -   Other"}));
  EXPECT_EQ(f.settingsWrites, 2);  // by the load, then by the command
}

TEST(OpenCollection, CancelStopsTheClockAndChangesNothingElse) {
  Fixture f;
  ASSERT_TRUE(f.Load(CollectionXml({kLevel1}), 1));
  f.selection.LoadLevelActionExecute();
  EXPECT_FALSE(f.window.clockRunning);
  EXPECT_TRUE(f.game.IsPlaying());
}

// Given a file that cannot be loaded, the command should report it and put only the level and
// collection back to their defaults: the player's language, skin and help stay as they were.
TEST(OpenCollection, ReportsAFileThatCannotBeLoadedAndResetsOnlyTheCollection) {
  Fixture f;
  ASSERT_TRUE(f.Load(CollectionXml({kLevel1}), 1));
  f.values.ActiveSkin = "/skins/mine.ini";
  f.game.Values().HelpFile = "/help/Boxhall-English.html";
  f.values.ActiveLevel = 7;
  f.window.fileChoices.push_back(f.dir.Write("broken.slc", "<x><LevelCollection>"));
  f.selection.LoadLevelActionExecute();
  EXPECT_FALSE(f.game.IsPlaying());
  EXPECT_TRUE(f.game.BoardHidden());
  EXPECT_TRUE(f.window.clockRunning);
  EXPECT_EQ(f.values.ActiveLevel, 1);
  EXPECT_EQ(f.values.ActiveLevelSet, f.values.DefaultLevelSet());
  EXPECT_EQ(f.values.ActiveLanguage, langEnglish);  // not the default Portuguese
  EXPECT_EQ(f.values.ActiveSkin, "/skins/mine.ini");
  EXPECT_EQ(f.game.Values().HelpFile, "/help/Boxhall-English.html");
  ASSERT_EQ(f.window.messages.size(), 1u);
  const std::string& text = f.window.messages[0].text;
  EXPECT_EQ(text.rfind("\"broken.slc\"\ncould not be loaded!\n\n", 0), 0u) << text;
  EXPECT_NE(text.find("not a well-formed XML file"), std::string::npos) << text;
}

// Given a pipe, a folder, a device or a file over the size limit chosen as a collection, the
// command should report the file and what it is at once, and the game go on without a level.
TEST(OpenCollection, RefusesSpecialFilesAtOnceWithTheirReason) {
  test::TWatchdog watchdog;
  Fixture f;
  for (const test::TSpecialFile& file :
       test::SpecialFiles(f.dir, "set.xml", TCollectionFile::kMaxBytes)) {
    f.window.messages.clear();
    EXPECT_FALSE(f.selection.OpenCollection(file.path)) << file.kind;
    ASSERT_EQ(f.window.messages.size(), 1u);
    const std::string& text = f.window.messages[0].text;
    EXPECT_NE(text.find(file.path + ": "), std::string::npos) << text;
    EXPECT_NE(text.find(file.fault), std::string::npos) << text;
    EXPECT_TRUE(f.game.BoardHidden());

    std::string err;
    EXPECT_FALSE(f.selection.LoadPuzzle(file.path, &err));
    EXPECT_NE(err.find(file.fault), std::string::npos) << err;
  }
}

// Given hostile XML (deep nesting, entity definitions that would multiply if expanded, a row with
// a huge size), the load should end quickly with the file's name and the fault.
TEST(LoadPuzzle, HostileXmlFailsQuicklyNamingTheFile) {
  test::TWatchdog watchdog;
  std::string nested;
  for (int i = 0; i < 200000; ++i) nested += "<a>";
  std::string closed = nested;
  for (int i = 0; i < 200000; ++i) closed += "</a>";
  struct TCase {
    const char* name;
    std::string xml;
    const char* fault;
  };
  const TCase cases[] = {
      {"nesting", "<Set><LevelCollection Copyright=\"\">" + nested, "not a well-formed XML"},
      {"closed nesting", "<Set><LevelCollection>" + closed + "</LevelCollection></Set>",
       "that are not levels"},
      {"entities",
       "<!DOCTYPE s [<!ENTITY a \"aaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">"
       "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;\">]><Set><LevelCollection Copyright=\"\">"
       "<Level Width=\"3\" Height=\"1\"><L>&c;&c;&c;</L></Level></LevelCollection></Set>",
       "level 1"},
      {"size", CollectionXml({LevelXml(2147483647, 2147483647, {"@$."})}), "too large"},
      {"markup",
       "<Set>" +
           [] {
             std::string many;
             for (std::size_t i = 0; i <= TCollectionFile::kMaxMarkup; ++i) many += "<a/>";
             return many;
           }() +
           "</Set>",
       "too many XML elements"},
  };
  for (const TCase& c : cases) {
    Fixture f;
    std::string err;
    EXPECT_FALSE(f.Load(c.xml, 1, &err)) << c.name;
    EXPECT_EQ(err.rfind(f.values.ActiveLevelSet + ":", 0), 0u) << err;
    EXPECT_NE(err.find(c.fault), std::string::npos) << c.name << ": " << err;
  }
}

}  // namespace
}  // namespace boxhall

namespace boxhall {
namespace {

TEST(LoadPuzzle, ReadsRowTextThroughNestedElementsAndSurvivesDeepNesting) {
  Fixture f;
  std::string row = "<L><b>#</b>@<i>$.</i>#";
  for (int i = 0; i < 100000; ++i) row += "<x>";
  for (int i = 0; i < 100000; ++i) row += "</x>";
  row += "</L>";
  std::string err;
  const bool ok =
      f.Load(test::CollectionXml({"<Level Width=\"5\" Height=\"1\">" + row + "</Level>"}), 1, &err);
  ASSERT_TRUE(ok) << err;
  EXPECT_EQ(GridRows(f.game.Field()), (std::vector<std::string>{"#@$.#"}));
}

}  // namespace
}  // namespace boxhall
