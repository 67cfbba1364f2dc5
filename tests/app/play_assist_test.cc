// The main window's help with play: levels and solutions through the clipboard, replays, the
// hint and its progress window, dead-end marks and a dragged crate.
#include "app/play_assist.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QProgressDialog>
#include <QStatusBar>

#include "app/main_fixture.h"

namespace boxhall::app {
namespace {

using test::CollectionXml;
using test::LevelXml;
using test::MainFixture;
using test::WhileOpen;

// One crate two pushes from its store square; the top-left corner lies away from it.
const std::string kRoom = LevelXml(7, 4, {"#######", "#@ $ .#", "#     #", "#######"});

QAction* Command(MainFixture& f, const char* name) {
  auto* action = f.main.findChild<QAction*>(name);
  EXPECT_NE(action, nullptr) << name;
  return action;
}

// Runs the command; the texts of the boxes it opened, in order, each closed at once.
std::vector<std::string> Boxes(MainFixture& f, const char* name) {
  std::vector<std::string> texts;
  QTimer timer;
  timer.setInterval(5);
  QObject::connect(&timer, &QTimer::timeout, [&texts] {
    // The hint's progress window is left to run.
    auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (box != nullptr && qobject_cast<QProgressDialog*>(box) == nullptr) {
      for (QLabel* label : box->findChildren<QLabel*>()) {
        if (label->text().size() > 3) texts.push_back(label->text().toStdString());
      }
      box->close();
    }
  });
  timer.start();
  f.main.ActionManagerUpdate();
  Command(f, name)->trigger();
  return texts;
}

QString Notice(MainFixture& f) {
  QString text;
  for (QLabel* label : f.main.statusBar()->findChildren<QLabel*>()) {
    if (label->text().contains("Dead end") || label->text().contains("Hint")) text = label->text();
  }
  return text;
}

TEST(PlayAssist, AHintMarksThePushAndAProvedDeadEndIsSaid) {
  MainFixture f(CollectionXml({kRoom}), "Ana", "skin");
  EXPECT_TRUE(Boxes(f, "HintAction").empty());
  int x = 0, y = 0, dx = 0, dy = 0;
  ASSERT_TRUE(f.main.Assist().HintShown(x, y, dx, dy));
  EXPECT_EQ((std::vector<int>{x, y, dx, dy}), (std::vector<int>{3, 1, 1, 0}));
  EXPECT_EQ(Notice(f), "Hint: push the marked crate to the right.");
  // A step takes the mark away.
  f.main.Game().FormKeyDown(TKey::Down);
  f.main.ActionManagerUpdate();
  EXPECT_FALSE(f.main.Assist().HintShown(x, y, dx, dy));

  // Pushed left into the corner, the crate is marked with its reason, and a hint says the
  // position cannot be solved.
  for (TKey key : {TKey::Right, TKey::Right, TKey::Right, TKey::Up, TKey::Left, TKey::Left}) {
    f.main.Game().FormKeyDown(key);
  }
  f.main.ActionManagerUpdate();
  ASSERT_EQ(f.main.Assist().DeadCrates().size(), 1u) << f.main.Game().FGameData.FPlayerPosX;
  EXPECT_EQ(Notice(f), "Dead end: this crate is stuck in a corner away from any store square");
  EXPECT_EQ(Boxes(f, "HintAction"),
            std::vector<std::string>{"This position can no longer be solved."});
  // Undone, the mark goes; switched off, no mark is made.
  Command(f, "UndoMoveAction")->trigger();
  EXPECT_TRUE(f.main.Assist().DeadCrates().empty());
  Command(f, "DeadEndAction")->trigger();
  EXPECT_FALSE(f.values.DeadEndWarnings);
  Command(f, "RedoMoveAction")->trigger();
  EXPECT_TRUE(f.main.Assist().DeadCrates().empty());
}

}  // namespace
}  // namespace boxhall::app
