#include "levels/saved_game.h"

#include <gtest/gtest.h>

#include "core/recording_window.h"
#include "i18n/translator.h"
#include "levels/level_selection.h"
#include "test_util.h"

namespace boxhall {
namespace {

struct SaveFixture {
  test::TTempDir dir;
  TProgramValues values;
  TRecordingWindow window;
  TGame game{values, window};
  TLevelSelection selection{game};

  bool Open(const std::string& xml, const std::string& name = "set.xml") {
    window.levelList.clear();
    values.ActiveLevelSet = dir.Write(name, xml);
    values.ActiveLevel = 1;
    std::string err;
    const bool ok = selection.LoadPuzzle(values.ActiveLevelSet, &err);
    EXPECT_TRUE(ok) << err;
    return ok && game.IsPlaying();
  }
};

TEST(SaveGame, WritesThePresentPositionAsAOneLevelCollection) {
  // The worked example: one step right, then a push to the right, saved in English from a
  // collection without a copyright line.
  SaveFixture f;
  f.values.ActiveLanguage = langEnglish;
  ASSERT_TRUE(f.Open(test::CollectionXml(
      {test::LevelXml(7, 5, {"#######", "#.@ $ #", "#  *  #", "#   $.#", "#######"})},
      "the collection title", "")));
  f.game.FormKeyDown(TKey::Right);
  f.game.FormKeyDown(TKey::Right);
  EXPECT_EQ(SavedGameXml(f.game),
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
            "<StackholdLevels><Title>the collection title</Title>"
            "<Description>Enter your name:</Description>"
            "<LevelCollection Copyright=\"\"><Level Width=\"7\" Height=\"5\">"
            "<L>#######</L><L>#.  @$#</L><L>#  *  #</L><L>#   $.#</L><L>#######</L>"
            "</Level></LevelCollection></StackholdLevels>\n");
}

TEST(SaveGame, TheSavedFileReadsBackAsTheSamePosition) {
  // Given a keeper on a store square, texts that need escaping and an unreachable store square,
  // the file opens as a fresh level: same squares, counters at zero, the outside store lost.
  SaveFixture f;
  f.values.ActiveLanguage = langPortuguese;
  f.values.Translate = i18n::Translations();
  ASSERT_TRUE(f.Open(
      test::CollectionXml({test::LevelXml(8, 4, {"######  ", "#.$@ # .", "# *$ #  ", "######"})},
                          "A &amp; B", "&lt;C&gt;")));
  f.game.FormKeyDown(TKey::Left);  // push the crate onto the store square
  f.game.FormKeyDown(TKey::Right);
  f.game.FormKeyDown(TKey::Right);
  const TPuzzleField before = f.game.Field();
  const std::string saved = f.dir.File("saved.slc");
  std::string err;
  ASSERT_TRUE(SaveGame(f.game, saved, &err)) << err;
  EXPECT_NE(test::ReadFile(saved).find("<Description>Digite o seu nome:</Description>"),
            std::string::npos);

  f.selection.OpenCollection(saved);
  ASSERT_TRUE(f.game.IsPlaying());
  EXPECT_EQ(f.game.CollectionData().FTitle, "A & B");
  EXPECT_EQ(f.game.CollectionData().FCopyright, "<C>");
  EXPECT_EQ(f.game.Data().FMoves, 0);
  EXPECT_EQ(f.game.CrateTargetCount(), 2);  // the store outside the walls was written as a space
  for (int y = 0; y < before.Height(); ++y) {
    for (int x = 0; x < before.Width(); ++x) {
      const TPuzzlePart& a = before.at(x, y);
      const TPuzzlePart& b = f.game.Field().at(x, y);
      EXPECT_EQ(a.FPartType, b.FPartType) << x << "," << y;
      if (a.FPartType != ptEmpty) {
        EXPECT_EQ(a.FIsCrateTarget, b.FIsCrateTarget) << x << "," << y;
      }
    }
  }
}

TEST(LevelText, WritesThePresentPositionThatReadsBackAsTheSameLevel) {
  // Given a level with outside rows above and below and a keeper that has pushed a crate onto a
  // store square, the text should hold the present position with nothing around it, and read
  // back as a text collection it should load as the same board.
  SaveFixture f;
  ASSERT_TRUE(f.Open(test::CollectionXml({test::LevelXml(
      8, 6, {"        ", "  ######", "  #.$@$#", "  # *. #", "  ######  ", "      "})})));
  for (TKey key : {TKey::Left, TKey::Right, TKey::Down}) f.game.FormKeyDown(key);
  const std::string text = LevelText(f.game);
  EXPECT_EQ(text, "  ######\n  #*  $#\n  # *+ #\n  ######\n");
  const std::vector<std::string> board = GridRows(f.game.Field());

  ASSERT_TRUE(f.Open(text, "copied.txt"));
  std::vector<std::string> copied = GridRows(f.game.Field());
  copied.insert(copied.begin(), board.front());
  copied.push_back(board.back());
  for (std::string& row : copied) row.resize(board.front().size(), '~');
  EXPECT_EQ(copied, board);
}

TEST(SaveGame, AFolderThatCannotBeWrittenIsReported) {
  SaveFixture f;
  ASSERT_TRUE(f.Open(test::CollectionXml({test::LevelXml(4, 1, {"#@$."})})));
  std::string err;
  EXPECT_FALSE(SaveGame(f.game, f.dir.File("missing/folder/x.slc"), &err));
  EXPECT_NE(err.find("missing/folder"), std::string::npos) << err;
}

}  // namespace
}  // namespace boxhall
