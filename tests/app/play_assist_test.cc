// The main window's help with play: levels and solutions through the clipboard, replays, the
// hint and its progress window, dead-end marks and a dragged crate.
#include "app/play_assist.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QProgressDialog>
#include <QResizeEvent>
#include <QStatusBar>
#include <functional>

#include "app/main_fixture.h"
#include "storage/game_database.h"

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

// Runs `act`; the texts of the boxes it opened, in order, each closed at once.
std::vector<std::string> BoxesOf(const std::function<void()>& act, const TGame* game = nullptr) {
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
  act();
  // A replay says its verdict once it has played.
  QElapsedTimer clock;
  clock.start();
  while (game != nullptr && game->Replaying() && clock.elapsed() < 5000) {
    QApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return texts;
}

// The boxes of a command.
std::vector<std::string> Boxes(MainFixture& f, const char* name) {
  return BoxesOf(
      [&f, name] {
        f.main.ActionManagerUpdate();
        Command(f, name)->trigger();
      },
      &f.main.Game());
}

// The status bar's note as a whole: shown cut to the room the bar has, it is whole as the label's
// tool tip.
QString Notice(MainFixture& f) {
  QString text;
  for (QLabel* label : f.main.statusBar()->findChildren<QLabel*>()) {
    const QString whole = label->toolTip();
    if (whole.contains("Dead end") || whole.contains("Hint") || whole.contains("No way")) {
      text = whole;
    }
  }
  return text;
}

// Given a paint that failed, the window should tell the player once the paint is over, then
// offer another collection; cancelled, the level stays out of the picture.
TEST(MainWindowPaint, AFailedPaintIsToldAfterThePaint) {
  MainFixture f(CollectionXml({kRoom}), "Ana", "skin");
  const std::vector<std::string> boxes = BoxesOf([&f] {
    f.main.Painter().PaintFailed("the board is too large");
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 300) QApplication::processEvents(QEventLoop::AllEvents, 10);
  });
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes[0], f.values.Msg(14) + "\n\n" + f.values.Msg(1));
  // The second window is the file dialog that offers another collection.
  EXPECT_GE(boxes.size(), 2u);
  EXPECT_EQ(f.values.ActiveLevelSet, f.dir.File("set.xml"));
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
  ASSERT_EQ(f.main.Assist().DeadCrates().size(), 1u) << f.main.Game().Data().FPlayerPosX;
  EXPECT_EQ(Notice(f), "Dead end: this crate is stuck in a corner away from any store square");
  // In a narrow bar the note ends in an ellipsis, and stays whole in its tool tip.
  for (QLabel* label : f.main.statusBar()->findChildren<QLabel*>()) {
    if (label->toolTip() != Notice(f)) continue;
    label->resize(60, label->height());
    QResizeEvent resized(label->size(), label->size());
    QApplication::sendEvent(label, &resized);
    EXPECT_TRUE(label->text().endsWith(QChar(0x2026))) << label->text().toStdString();
  }
  EXPECT_EQ(Boxes(f, "HintAction"),
            std::vector<std::string>{"This position can no longer be solved."});
  // Undone, the mark goes, even before the window has caught up with the change; switched
  // off, no mark is made.
  f.main.Game().UndoMoveActionExecute();
  EXPECT_TRUE(f.main.Assist().DeadCrates().empty());
  f.main.ActionManagerUpdate();
  EXPECT_TRUE(f.main.Assist().DeadCrates().empty());
  Command(f, "DeadEndAction")->trigger();
  EXPECT_FALSE(f.values.DeadEndWarnings);
  Command(f, "RedoMoveAction")->trigger();
  EXPECT_TRUE(f.main.Assist().DeadCrates().empty());
}

TEST(PlayAssist, PastedLevelsPlayAsAOneOffSetThatTheSaveCommandWrites) {
  MainFixture f(CollectionXml({kRoom}), "Ana", "skin");
  QApplication::clipboard()->setText("just a message, no level");
  EXPECT_EQ(Boxes(f, "PasteLevelAction"),
            std::vector<std::string>{"The clipboard holds no level."});
  EXPECT_FALSE(f.main.Selection().Pasted());

  QApplication::clipboard()->setText(
      "Title: From a friend\n\n#####\n#@$.#\n#####\n\n#####\n#.$@#\n#####\n");
  EXPECT_EQ(Boxes(f, "PasteLevelAction"),
            std::vector<std::string>{"A pasted set keeps no records and earns no points."});
  ASSERT_TRUE(f.main.Selection().Pasted());
  EXPECT_TRUE(f.main.Game().IsPlaying());
  EXPECT_NE(f.main.windowTitle().indexOf("From a friend"), -1)
      << f.main.windowTitle().toStdString();
  // The settings keep the file in play before, and the level list the pasted levels.
  f.main.WriteSettings();
  const std::string settings = test::ReadFile(f.dir.File("@/settings.ini"));
  EXPECT_NE(settings.find("ActiveLevelSet=" + f.values.ActiveLevelSet), std::string::npos);
  EXPECT_EQ(f.main.Selection().LevelCount(), 2);
  // Unmoved, the pasted set can be saved.
  f.main.ActionManagerUpdate();
  EXPECT_TRUE(Command(f, "SaveLevelAction")->isEnabled());

  // A paste that fails leaves the level in play exactly as it was: in play, with its caption
  // and its level list.
  const QString caption = f.main.windowTitle();
  QApplication::clipboard()->setText("#####\n#$.##\n#####\n");
  const std::vector<std::string> boxes = Boxes(f, "PasteLevelAction");
  ASSERT_FALSE(boxes.empty());
  EXPECT_NE(boxes.back().find("Clipboard:1: level 1"), std::string::npos)
      << testing::PrintToString(boxes);
  EXPECT_TRUE(f.main.Game().IsPlaying());
  EXPECT_FALSE(f.main.Game().BoardHidden());
  EXPECT_EQ(f.main.windowTitle(), caption);
  EXPECT_EQ(f.main.Selection().LevelCount(), 2);
}

TEST(PlayAssist, ASolutionIsKeptReplayedCopiedAndPasted) {
  MainFixture f(CollectionXml({kRoom, kRoom}), "Ana", "skin");
  std::string err;
  ASSERT_TRUE(CreateGameDatabase(f.dir.File("stowbox.mdb"), {"1st"}, &err)) << err;
  ASSERT_TRUE(f.database.Open(f.dir.File("stowbox.mdb"), &err)) << err;
  f.main.ActionManagerUpdate();
  EXPECT_FALSE(Command(f, "ReplaySolutionAction")->isEnabled());
  EXPECT_FALSE(Command(f, "CopySolutionAction")->isEnabled());
  // A pasted solution that fails says where; one that solves says so and stores nothing.
  QApplication::clipboard()->setText("rRu");
  EXPECT_EQ(Boxes(f, "PasteSolutionAction"),
            std::vector<std::string>{
                "The solution does not solve the level: move 3 (u): a step into a wall"});
  QApplication::clipboard()->setText("r R\nR");
  EXPECT_EQ(Boxes(f, "PasteSolutionAction"),
            std::vector<std::string>{"The solution solves the level in 3 moves and 2 pushes."});
  EXPECT_TRUE(f.main.Game().IsSolved());
  EXPECT_TRUE(f.main.Game().Session().FLevelsPlayed.empty());
  QApplication::clipboard()->setText("Solution: rRR");
  EXPECT_EQ(Boxes(f, "PasteSolutionAction"),
            std::vector<std::string>{"The clipboard holds no solution."});

  // Solved by the player after loading the level anew, the solution is kept with the record;
  // back on the level it can be copied and replayed.
  ASSERT_TRUE(f.main.Selection().LoadActiveLevel(&err)) << err;
  BoxesOf([&f] {
    for (TKey key : {TKey::Down, TKey::Up, TKey::Right, TKey::Right, TKey::Right}) {
      f.main.Game().FormKeyDown(key);
    }
    // The celebration plays out from the event loop; the summary follows it.
    while (f.main.Game().Celebrating()) QApplication::processEvents(QEventLoop::AllEvents, 10);
  });
  ASSERT_EQ(f.main.Game().Session().FLevelsPlayed.size(), 1u);
  EXPECT_EQ(f.main.Game().Session().FKeptSolutions[f.main.Game().LevelFingerprint()].FSolutionMoves,
            "durRR");
  f.main.ActionManagerUpdate();
  Command(f, "PrevLevelAction")->trigger();
  ASSERT_TRUE(Command(f, "CopySolutionAction")->isEnabled());
  Command(f, "CopySolutionAction")->trigger();
  EXPECT_EQ(QApplication::clipboard()->text(), "durRR");
  Command(f, "ReplaySolutionAction")->trigger();
  EXPECT_TRUE(f.main.Game().Replaying());
  QElapsedTimer clock;
  clock.start();
  while (f.main.Game().Replaying() && clock.elapsed() < 3000) {
    QApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  EXPECT_TRUE(f.main.Game().IsSolved());
  EXPECT_EQ(f.main.Game().Session().iScores, 203);  // the player's own solve only

  // Any key stops a replay where it stands, not only the arrows.
  for (const int key : {int(Qt::Key_Space), int(Qt::Key_Return), int(Qt::Key_X)}) {
    Command(f, "ReplaySolutionAction")->trigger();
    ASSERT_TRUE(f.main.Game().Replaying());
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(f.main.centralWidget(), &press);
    EXPECT_FALSE(f.main.Game().Replaying()) << key;
    EXPECT_FALSE(f.main.Game().IsSolved()) << key;
  }

  // A kept solution that does not solve the level (planted here) says so when its replay ends.
  f.main.Game().Session().FKeptSolutions[f.main.Game().LevelFingerprint()] = {"dr", ""};
  EXPECT_EQ(Boxes(f, "ReplaySolutionAction"),
            std::vector<std::string>{"The solution does not solve the level: after the last move "
                                     "only 0 of 1 store squares hold a crate"});
}

TEST(PlayAssist, ACrateDraggedWithTheMouseGoesToTheSquareReleasedOn) {
  MainFixture f(CollectionXml({kRoom}), "Ana", "skin");
  f.values.WalkStepMs = 0;
  // Squares of 30 pixels, where the painter has the board.
  f.values.SkinData.FMinHSize = f.values.SkinData.FMinVSize = 30;
  f.values.SkinData.FSizeH = f.values.SkinData.FSizeV = 30;
  QWidget* board = f.main.centralWidget();
  const TBoardView view = f.main.Painter().View();
  auto centre = [&](int x, int y) {
    int wx = 0;
    int wy = 0;
    SquareWindowOrigin(view, x, y, wx, wy);
    return QPointF(wx + view.pitchH / 2,
                   wy + view.pitchV / 2 - (board->y() - f.main.menuWidget()->height()));
  };
  auto press = [&](QEvent::Type type, QPointF at) {
    QMouseEvent event(type, at, board->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(board, &event);
  };
  // The crate on (3,1) to (3,2): a push down needs the keeper above it, on the wall, so
  // there is no way; to (4,1) it is one push right after a step.
  press(QEvent::MouseButtonPress, centre(3, 1));
  press(QEvent::MouseButtonRelease, centre(3, 2));
  EXPECT_EQ(f.main.Game().Data().FMovesPushes, 0);
  // Said in the status bar too, since with the sound off the alert says nothing.
  EXPECT_EQ(Notice(f), "No way to push this crate there.");
  press(QEvent::MouseButtonPress, centre(3, 1));
  press(QEvent::MouseButtonRelease, centre(4, 1));
  EXPECT_EQ(f.main.Game().Data().FMovesPushes, 2);
  EXPECT_EQ(f.main.Game().Data().FPushes, 1);
  EXPECT_EQ(f.main.Game().Field().at(4, 1).FPartType, ptCrate);
  EXPECT_EQ(Notice(f), "") << "the note goes with the position it was made for";
  // Each step is undone on its own.
  Command(f, "UndoMoveAction")->trigger();
  EXPECT_EQ(f.main.Game().Data().FMovesPushes, 1);
}

}  // namespace
}  // namespace boxhall::app
