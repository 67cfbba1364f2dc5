// What a player met in the main window: the level list and the wheel, the toolbar band's menu,
// a saved game over the collection in play, the Sound and Zoom to fit switches, the keys after a
// dialog, Copy level, the thumbnails window opening on the level in play, and a walk paced by the
// window's timer.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolBar>
#include <QWheelEvent>

#include "app/main_fixture.h"
#include "app/message_dialog.h"
#include "skins/frm_thumbnails.h"
#include "storage/frm_pontos.h"

namespace boxhall::app {
namespace {

using test::CollectionXml;
using test::LevelXml;
using test::MainFixture;
using test::WhileOpen;

const std::string kRoom = LevelXml(5, 3, {"#####", "#@$.#", "#####"});
const std::string kHall = LevelXml(7, 3, {"#######", "#@    #", "#######"});

// Lets the window run until `done` holds or `ms` milliseconds have passed; whether it held.
bool RunUntil(const std::function<bool()>& done, int ms = 2000) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < ms) {
    QApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return done();
}

TEST(MainWindow, AWheelTurnOverTheLevelListKeepsTheLevelInPlay) {
  // Given level 2 in play, a wheel turn either way over the level list should neither change
  // the list nor load another level.
  MainFixture f(CollectionXml({kRoom, kRoom, kRoom}), "Ana", "skin");
  f.values.ActiveLevel = 2;
  std::string err;
  ASSERT_TRUE(f.main.Selection().LoadPuzzle(f.values.ActiveLevelSet, &err)) << err;
  auto* list = f.main.findChild<QComboBox*>();
  ASSERT_NE(list, nullptr);
  for (const int delta : {-120, 120}) {
    const QPointF at(10, 10);
    QWheelEvent wheel(at, list->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(list, &wheel);
    EXPECT_EQ(list->currentIndex(), 1);
    EXPECT_EQ(f.values.ActiveLevel, 2);
  }
}

TEST(MainWindow, ARightClickAnywhereOnTheToolbarBandOffersTheToolbarCommand) {
  // Given a right click on the level list, on a counter panel and on the bar between them, the
  // bars' menu should open with the toolbar's show/hide command.
  MainFixture f(CollectionXml({kRoom}), "Ana", "skin");
  auto* bar = f.main.findChild<QToolBar*>();
  auto* counters = f.main.findChild<QToolBar*>("CountersBar");
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(counters, nullptr);
  QWidget* places[] = {bar->findChild<QComboBox*>(), counters->findChild<QLabel*>(), bar, counters};
  for (QWidget* place : places) {
    ASSERT_NE(place, nullptr);
    std::vector<QString> offered;
    WhileOpen(
        [&] {
          QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(2, 2),
                                  place->mapToGlobal(QPoint(2, 2)));
          QApplication::sendEvent(place, &click);
        },
        [&](QWidget& menu) {
          for (const QAction* action : menu.actions()) offered.push_back(action->objectName());
        });
    EXPECT_EQ(offered, std::vector<QString>{"ShowHideStandardAction"})
        << place->metaObject()->className();
  }
}

TEST(MainWindow, ASavedGameNeverReplacesTheCollectionInPlay) {
  // Given the collection file in play (named directly or through another path), saving should be
  // refused with a box naming it; any other file is left to the dialog's own question.
  MainFixture f(CollectionXml({kRoom, kRoom}), "Ana", "skin");
  const std::string other = f.dir.Write("other.slc", "old");
  const struct {
    std::string file;
    bool refused;
  } cases[] = {
      {f.values.ActiveLevelSet, true},
      {f.dir.path().string() + "/@/../set.xml", true},
      {other, false},
      {f.dir.File("new.slc"), false},
  };
  for (const auto& c : cases) {
    std::string shown;
    bool refused = false;
    WhileOpen([&] { refused = f.main.IsCollectionInPlay(QString::fromStdString(c.file)); },
              [&](QWidget& box) {
                for (const QLabel* label : box.findChildren<QLabel*>()) {
                  shown += label->text().toStdString();
                }
              });
    EXPECT_EQ(refused, c.refused) << c.file;
    EXPECT_EQ(shown.find("level collection in play") != std::string::npos, c.refused) << shown;
  }
}

TEST(MainWindow, TheViewMenusSwitchesAreCheckedAndStored) {
  // Given sound on, zoom to fit off and dead-end warnings on, each of the View menu's switches
  // should switch its setting, check or uncheck itself and store the choice in the settings; a
  // second time switches it back.
  struct TCase {
    const char* command;
    bool TProgramValues::*value;
    const char* key;
  };
  const TCase cases[] = {
      {"ActionSound", &TProgramValues::SoundOn, "Sound"},
      {"ZoomToFitAction", &TProgramValues::ZoomToFit, "ZoomToFit"},
      {"DeadEndAction", &TProgramValues::DeadEndWarnings, "DeadEnds"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.command);
    MainFixture f(CollectionXml({kRoom}), "Ana", "skin");
    auto* command = f.main.findChild<QAction*>(c.command);
    ASSERT_NE(command, nullptr);
    ASSERT_TRUE(command->isCheckable());
    f.main.SetSoundOn(true);
    f.main.SetZoomToFit(false);
    const bool first = !(f.values.*c.value);
    for (const bool on : {first, !first}) {
      command->trigger();
      EXPECT_EQ(f.values.*c.value, on);
      EXPECT_EQ(command->isChecked(), on);
      const std::string settings = test::ReadFile(f.dir.File("@/settings.ini"));
      EXPECT_NE(settings.find(std::string(c.key) + (on ? "=1" : "=0")), std::string::npos)
          << settings;
    }
  }
}

TEST(MainWindow, CopyLevelPutsTheLevelInPlayOnTheClipboardAsText) {
  MainFixture f(CollectionXml({kRoom}), "Ana", "skin");
  std::string err;
  ASSERT_TRUE(f.main.Selection().LoadPuzzle(f.values.ActiveLevelSet, &err)) << err;
  f.main.ActionManagerUpdate();
  QApplication::clipboard()->clear();
  auto* copy = f.main.findChild<QAction*>("CopyLevelAction");
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->shortcut(), QKeySequence("Ctrl+C"));
  ASSERT_TRUE(copy->isEnabled());
  copy->trigger();
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "#####\n#@$.#\n#####\n");
}

TEST(MainWindow, TheKeysGoBackToTheBoardAfterACommand) {
  // Given the level list holding the keyboard focus, a command (here the status bar's, run
  // twice) should leave the focus on the board, where the arrow keys and shortcuts act.
  MainFixture f(CollectionXml({kRoom}), "Ana", "skin");
  f.main.activateWindow();
  auto* list = f.main.findChild<QComboBox*>();
  list->setFocus();
  ASSERT_EQ(f.main.focusWidget(), list);
  auto* bar = f.main.findChild<QAction*>("StatusBarAction");
  bar->trigger();
  bar->trigger();
  EXPECT_EQ(f.main.focusWidget(), f.main.centralWidget());
}

TEST(MainWindow, FitsAScreenSmallerThanItsUsualLeastSize) {
  // Given the test platform's screen (smaller than 1024 x 768), the window should take the
  // screen's available area, its least size lowered to fit it with room left for a title bar.
  MainFixture f(CollectionXml({kRoom}), "Ana", "skin");
  const QRect area = f.main.screen()->availableGeometry();
  f.main.FitScreen();
  const QRect frame = f.main.frameGeometry();
  const QRect inner = f.main.geometry();
  const QMargins margins(inner.left() - frame.left(), inner.top() - frame.top(),
                         frame.right() - inner.right(), frame.bottom() - inner.bottom());
  const QSize least = f.main.minimumSize();
  EXPECT_TRUE(area.contains(frame));
  EXPECT_LE(least.width() + margins.left() + margins.right(), area.width());
  EXPECT_LE(least.height() + margins.top() + margins.bottom(), area.height());
  EXPECT_EQ(least.width(), area.width() - margins.left() - margins.right());
}

TEST(MainWindow, TheThumbnailsWindowOpensOnTheLevelInPlay) {
  // Given level 3 of 4 in play, the thumbnails window should open with level 3 chosen.
  MainFixture f(CollectionXml({kRoom, kRoom, kRoom, kRoom}), "Ana", "skin");
  f.values.ActiveLevel = 3;
  TfrmThumbnails window(f.values, f.main.Selection(), {}, &f.main);
  ASSERT_TRUE(window.LoadThumbnails());
  const QModelIndex current = window.findChild<QListView*>()->currentIndex();
  EXPECT_EQ(current.row(), 2);
}

TEST(MainWindow, AWalkStepsOnTheWindowsTimerWithTheKeysWaitingForIt) {
  // Given a click far from the keeper, the keeper should take one step at once and the rest on
  // the window's timer; an arrow key pressed meanwhile should act only after the last step.
  MainFixture f(CollectionXml({kHall}), "Ana", "skin");
  f.values.WalkStepMs = 20;
  TGame& game = f.main.Game();
  game.ActOnSquare(5, 1);
  EXPECT_TRUE(game.Walking());
  EXPECT_EQ(game.Data().FPlayerPosX, 2);
  QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
  QApplication::sendEvent(f.main.centralWidget(), &left);
  EXPECT_EQ(game.Data().FPlayerPosX, 2);
  ASSERT_TRUE(RunUntil([&] { return !game.Walking(); }));
  EXPECT_EQ(game.Data().FPlayerPosX, 4);
  EXPECT_EQ(game.Data().FMoves, 5);
  EXPECT_TRUE(f.main.findChild<QAction*>("UndoMoveAction")->isEnabled());
}

TEST(MainWindow, AWalkStopsWhenAnotherLevelIsChosen) {
  // Given a walk under way, loading the next level (whose keeper stands where the walk's next
  // step would start) should stop the walk: no step of it may reach level 2.
  const std::string next = LevelXml(7, 3, {"#######", "# @   #", "#######"});
  MainFixture f(CollectionXml({kHall, next}), "Ana", "skin");
  f.values.WalkStepMs = 20;
  TGame& game = f.main.Game();
  game.ActOnSquare(5, 1);
  ASSERT_TRUE(game.Walking());
  std::string err;
  ASSERT_TRUE(f.main.Selection().NextLevelActionExecute(&err)) << err;
  ASSERT_EQ(f.values.ActiveLevel, 2);
  EXPECT_FALSE(game.Walking());
  RunUntil([] { return false; }, 300);
  EXPECT_EQ(game.Data().FPlayerPosX, 2);
  EXPECT_EQ(game.Data().FMoves, 0);
}

// Given a question whose "Yes" destroys something, Enter should answer "No"; other questions
// keep "Yes" on Enter. In the high-score window Enter is "Close", never "Delete".
TEST(EnterKey, NeverDestroysAnything) {
  for (const bool destructive : {false, true}) {
    TMessageBox box;
    box.title = "Attention";
    box.text = "Are you sure?";
    box.buttons = TMsgButtons::YesNo;
    box.destructive = destructive;
    QTimer::singleShot(0, [] {
      if (QWidget* dialog = QApplication::activeModalWidget()) {
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(dialog->focusWidget() ? dialog->focusWidget() : dialog, &enter);
      }
    });
    EXPECT_EQ(ShowMessageBox(nullptr, box), destructive ? TMsgResult::No : TMsgResult::Yes);
  }

  test::TTempDir dir;
  TGameDatabase database;
  std::string err;
  ASSERT_TRUE(CreateGameDatabase(dir.File("stowbox.mdb"), {"1st"}, &err)) << err;
  ASSERT_TRUE(database.Open(dir.File("stowbox.mdb"), &err)) << err;
  ASSERT_TRUE(database.AppendScoreRow("Ana", 30, QDateTime::currentDateTime(), &err)) << err;
  TfrmPontos scores(database, langEnglish, [](const TMessageBox&) { return TMsgResult::Yes; });
  QPushButton* byDefault = nullptr;
  for (QPushButton* button : scores.findChildren<QPushButton*>()) {
    if (button->isDefault()) byDefault = button;
    if (button->text() == "Delete") {
      EXPECT_FALSE(button->autoDefault());
    }
  }
  ASSERT_NE(byDefault, nullptr);
  EXPECT_EQ(byDefault->text(), "Close");
}

}  // namespace
}  // namespace boxhall::app
