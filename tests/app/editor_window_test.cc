#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>

#include "app/frm_editor.h"
#include "app/main_fixture.h"
#include "levels/collection.h"
#include "levels/level_selection.h"

namespace boxhall::app {
namespace {

using test::CollectionXml;
using test::LevelXml;
using test::MainFixture;

const std::string kRoom = LevelXml(7, 4, {"#######", "#@ $ .#", "#     #", "#######"});

// Given a new level drawn in the editor, painting, undo and the check should act on it; it
// should save as a collection that reads back; Play should put it in the main window as a
// one-off level, Edit level bring the editor back with its history, and closing the editor the
// level in play before.
TEST(EditorWindow, DrawsSavesPlaysAndComesBack) {
  MainFixture f(CollectionXml({kRoom}), "Ana", "skin");
  test::TTempDir home;  // the player's own folder, apart from the program's
  const std::string saved = home.File("mine.txt");
  bool acted = false;
  test::WhileOpen([&f] { f.main.EditLevel(true); },
                  [&](QWidget& shown) {
                    auto* editor = dynamic_cast<TfrmEditor*>(&shown);
                    ASSERT_NE(editor, nullptr);
                    acted = true;
                    // The new room: walls around, the keeper inside, no crate, no store.
                    EXPECT_EQ(editor->Session().editor.Level().Rows()[1], "#@       #");
                    EXPECT_TRUE(editor->ProblemTexts().join("\n").contains("No store square"));
                    editor->SetKind(3);  // a crate
                    editor->PaintAt(3, 2, false, true);
                    editor->EndStroke();
                    editor->SetKind(2);  // a store
                    editor->PaintAt(4, 2, false, true);
                    editor->PaintAt(5, 2, false, false);  // the same stroke
                    editor->EndStroke();
                    EXPECT_EQ(editor->Session().editor.Level().Rows()[2], "#  $..   #");
                    editor->Execute("UndoAction");
                    EXPECT_EQ(editor->Session().editor.Level().Rows()[2], "#  $     #");
                    editor->SetKind(2);
                    editor->PaintAt(5, 2, false, true);
                    editor->EndStroke();
                    EXPECT_TRUE(editor->ProblemTexts().isEmpty());
                    std::string err;
                    EXPECT_TRUE(editor->SaveNew(saved, &err)) << err;
                    // The game's own folder is never written.
                    EXPECT_FALSE(editor->SaveNew(f.values.ProgramFolder + "/x.slc", &err));
                    editor->Execute("PlayAction");
                  });
  ASSERT_TRUE(acted);
  TCollectionFile written;
  std::string err;
  ASSERT_TRUE(written.Load(saved, &err)) << err;
  EXPECT_EQ(written.LevelCount(), 1u);

  // Played in the main window as a one-off level.
  EXPECT_TRUE(f.main.PlayingEditedLevel());
  EXPECT_TRUE(f.main.Selection().Pasted());
  EXPECT_TRUE(f.main.Game().IsPlaying());
  EXPECT_EQ(f.main.Game().Field().Width(), 10);

  // Edit level brings back the editor with the level and its history; closing it returns to
  // the level in play before.
  acted = false;
  test::WhileOpen([&f] { f.main.EditLevel(false); },
                  [&](QWidget& shown) {
                    auto* editor = dynamic_cast<TfrmEditor*>(&shown);
                    ASSERT_NE(editor, nullptr);
                    acted = true;
                    EXPECT_EQ(editor->Session().editor.Level().Rows()[2], "#  $ .   #");
                    EXPECT_TRUE(editor->Session().editor.CanUndo());
                  });
  ASSERT_TRUE(acted);
  EXPECT_FALSE(f.main.PlayingEditedLevel());
  EXPECT_FALSE(f.main.Selection().Pasted());
  EXPECT_EQ(f.main.Game().Field().Width(), 7);
}

// Given the level in play, Edit level should open its start position, whatever was played.
TEST(EditorWindow, EditsTheStartOfTheLevelInPlay) {
  MainFixture f(CollectionXml({kRoom}), "Ana", "skin");
  f.main.Game().FormKeyDown(TKey::Right);
  bool acted = false;
  test::WhileOpen([&f] { f.main.EditLevel(false); },
                  [&](QWidget& shown) {
                    auto* editor = dynamic_cast<TfrmEditor*>(&shown);
                    ASSERT_NE(editor, nullptr);
                    acted = true;
                    EXPECT_EQ(
                        editor->Session().editor.Level().Rows(),
                        (std::vector<std::string>{"#######", "#@ $ .#", "#     #", "#######"}));
                    // Its collection lies in the game's own folder: never replaced.
                    EXPECT_EQ(editor->Session().originLevel, 1);
                    EXPECT_FALSE(editor->findChild<QAction*>("ReplaceAction")->isEnabled());
                    std::string err;
                    EXPECT_FALSE(editor->Replace(&err));
                    EXPECT_NE(err.find("never written"), std::string::npos) << err;
                  });
  ASSERT_TRUE(acted);
  EXPECT_EQ(f.main.Game().Data().FMoves, 1);  // the level in play as it was
}

}  // namespace
}  // namespace boxhall::app
