#include "app/frm_main.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QSizeGrip>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QToolBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "app/help_window.h"
#include "app/info_dialogs.h"
#include "app/message_dialog.h"
#include "app/play_assist.h"
#include "app/update_ui.h"
#include "app/window_fit.h"
#include "core/clock.h"
#include "core/file_dialogs.h"
#include "core/text.h"
#include "i18n/translator.h"
#include "levels/level_writer.h"
#include "levels/saved_game.h"
#include "platform/ini_file.h"
#include "platform/outside_file.h"
#include "platform/qt_text.h"
#include "skins/frm_thumbnails.h"
#include "storage/frm_pontos.h"

namespace boxhall::app {

namespace {

// The celebration picture is a strip of frames of this size, shown one after another.
// The window's usual least size; a smaller screen lowers it (FitScreen).
constexpr int kLeastWidth = 1024;
constexpr int kLeastHeight = 768;

// The status bar's panels: the player, the level's three records, the solved light and the
// collection's copyright. A window narrower than their sum narrows them all alike (FitBars).
constexpr int kPanelWidths[6] = {200, 150, 150, 170, 30, 120};

constexpr int kCelebrationWidth = 100;
constexpr int kCelebrationHeight = 32;
constexpr int kCelebrationFrameMs = 125;

// A label whose text, when too long for it, ends in an ellipsis rather than mid-word; the whole
// text, or a longer form of it, is its tool tip.
class TElidedLabel : public QLabel {
 public:
  using QLabel::QLabel;
  void SetWholeText(const QString& text, const QString& toolTip) {
    FWhole = text;
    setToolTip(toolTip);
    Elide();
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QLabel::resizeEvent(event);
    Elide();
  }

 private:
  void Elide() {
    setText(fontMetrics().elidedText(FWhole, Qt::ElideRight, contentsRect().width()));
  }
  QString FWhole;
};

// A text for a caption, a panel or a list entry: it may carry outside text of any length.
QString Line(const std::string& text) {
  return Q(ShownText(text, TShown::Line));
}

// Drops every wheel turn aimed at the object it watches: the level list must never change the
// level in play because the wheel passed over it.
class TNoWheel : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::Wheel; }
};

// The status bar's grip: its own picture, 19 pixels from the bar's right edge and 3 from its
// top, following the bar as it resizes; dragging it resizes the window.
class TGripPicture : public QSizeGrip {
 public:
  explicit TGripPicture(QWidget* bar) : QSizeGrip(bar), FPicture(":/pictures/grip.png") {
    setFixedSize(19, 18);
    bar->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == parentWidget() &&
        (event->type() == QEvent::Resize || event->type() == QEvent::Show)) {
      move(parentWidget()->width() - 19, 3);
      raise();
    }
    return QSizeGrip::eventFilter(watched, event);
  }
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.drawPixmap(0, 0, FPicture);
  }

 private:
  QPixmap FPicture;
};

// The save dialog: the collection in play is never replaced by a saved game; every other file
// that exists is replaced only after the dialog's own question.
class TSaveGameDialog : public QFileDialog {
 public:
  TSaveGameDialog(QWidget* parent, const QString& title, std::function<bool(const QString&)> refuse)
      : QFileDialog(parent, title), FRefuse(std::move(refuse)) {}
  void accept() override {
    const QStringList files = selectedFiles();
    if (!files.isEmpty() && FRefuse(files.front())) return;
    QFileDialog::accept();
  }

 private:
  std::function<bool(const QString&)> FRefuse;
};

// "Description (*.a;*.b)|*.a;*.b" as a Qt file dialog filter.
QString QtFilter(const std::string& filter) {
  QString text = Q(filter.substr(0, filter.find('|')));
  return text.replace(';', ' ');
}

}  // namespace

// The board: paints the level and takes the keys, clicks and wheel turns meant for it.
class TBoardWidget : public QWidget {
 public:
  explicit TBoardWidget(TfrmMain& main) : QWidget(&main), FMain(main) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    TClientArea area = FMain.ClientArea();
    // The frame holds the screen's device pixels, so that the board is drawn sharp on it.
    const double ratio = devicePixelRatioF();
    area.devicePixelRatio = ratio;
    const QSize frame(DevicePixels(area.width, ratio), DevicePixels(area.height, ratio));
    if (FFrame.size() != frame) FFrame = QImage(frame, QImage::Format_RGB32);
    if (ratio != FRatio) {
      FRatio = ratio;
      FMain.FPainter.RedrawAll();
    }
    FFrame.fill(palette().window().color());
    if (FMain.FPainter.FormPaint(FFrame, area)) FMain.BoardPainted();
    QPainter painter(this);
    painter.drawImage(QRectF(0, 0, width(), height()), FFrame,
                      QRectF(0, DevicePixels(FMain.BoardOffsetY(), ratio),
                             DevicePixels(width(), ratio), DevicePixels(height(), ratio)));
    FMain.FAssist->PaintMarks(painter, FMain.BoardOffsetY());
  }
  void resizeEvent(QResizeEvent* event) override {
    FMain.FPainter.FormResize();
    QWidget::resizeEvent(event);
  }
  void keyPressEvent(QKeyEvent* event) override {
    TKey key = TKey::Other;
    switch (event->key()) {
      case Qt::Key_Left:
        key = TKey::Left;
        break;
      case Qt::Key_Up:
        key = TKey::Up;
        break;
      case Qt::Key_Right:
        key = TKey::Right;
        break;
      case Qt::Key_Down:
        key = TKey::Down;
        break;
      case Qt::Key_Pause:
        key = TKey::Pause;
        break;
      case Qt::Key_Escape:
        key = TKey::Escape;
        break;
      case Qt::Key_Shift:
      case Qt::Key_Control:
      case Qt::Key_Alt:
      case Qt::Key_AltGr:
      case Qt::Key_Meta:
        QWidget::keyPressEvent(event);
        return;
      default:
        // Any other key stops a replay, where the player then plays on.
        if (FMain.FGame.Replaying()) {
          FMain.FGame.StopReplay();
          FMain.ActionManagerUpdate();
          event->accept();
          return;
        }
        QWidget::keyPressEvent(event);
        return;
    }
    FMain.FGame.FormKeyDown(key);
    FMain.ActionManagerUpdate();
  }
  void mousePressEvent(QMouseEvent* event) override {
    FPressedCrate = false;
    if (event->button() != Qt::LeftButton) return;
    const TGame& game = FMain.FGame;
    FPressedCrate = SquareUnder(event, FPressX, FPressY) &&
                    game.Field().at(FPressX, FPressY).FPartType == ptCrate;
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) return;
    // Pressed on a crate and released on another square: the crate is dragged there. Released
    // where it was pressed, it is the ordinary click.
    int x = 0;
    int y = 0;
    if (FPressedCrate && SquareUnder(event, x, y) && (x != FPressX || y != FPressY)) {
      FPressedCrate = false;
      FMain.FGame.Window().ClearFocus();
      FMain.FAssist->DragCrate(FPressX, FPressY, x, y);
      FMain.ActionManagerUpdate();
      return;
    }
    FPressedCrate = false;
    const QPoint p = event->position().toPoint();
    FMain.FGame.FormClick(FMain.FPainter.View(), p.x(), p.y() + FMain.BoardOffsetY());
    FMain.ActionManagerUpdate();
  }
  void wheelEvent(QWheelEvent* event) override {
    const int delta = event->angleDelta().y();
    if (delta < 0) FMain.Execute("UndoMoveAction");
    if (delta > 0) FMain.Execute("RedoMoveAction");
  }

 private:
  static int DevicePixels(int length, double ratio) {
    return static_cast<int>(std::floor(length * ratio + 1e-9));
  }

  bool SquareUnder(QMouseEvent* event, int& x, int& y) const {
    const QPoint p = event->position().toPoint();
    const TGame& game = FMain.FGame;
    return game.IsPlaying() &&
           SquareAtWindowPoint(FMain.FPainter.View(), p.x(), p.y() + FMain.BoardOffsetY(),
                               game.Field().Width(), game.Field().Height(), x, y);
  }

  TfrmMain& FMain;
  bool FPressedCrate = false;  // the left button went down on a crate, at FPressX, FPressY
  int FPressX = 0;
  int FPressY = 0;
  QImage FFrame;  // the whole client area, of which the board widget shows its part
  double FRatio = 1.0;
};

TfrmMain::TfrmMain(TProgramValues& values, TGameDatabase& database)
    : FValues(values),
      FDatabase(database),
      FGame(values, *this),
      FSelection(FGame),
      FSettings(FGame),
      FCompletion(FGame, FSelection, database),
      FPictures(CreateSkinBitmaps()),
      FSkinLoader(FGame, *FPictures),
      FPainter(FGame, *FPictures) {
  // The numbered messages that the game's code composes read in the player's language too.
  if (!FValues.Translate) FValues.Translate = i18n::Translations();
  setWindowTitle("Boxhall");
  setMinimumSize(kLeastWidth, kLeastHeight);
  FBoard = new TBoardWidget(*this);
  setCentralWidget(FBoard);
  Timer.setInterval(1000);
  connect(&Timer, &QTimer::timeout, this, [this] { FGame.TimerTimer(); });
  // Each tick is one step, shown and enabled for as a key press is.
  FWalkTimer.setTimerType(Qt::PreciseTimer);
  connect(&FWalkTimer, &QTimer::timeout, this, [this] {
    FGame.WalkTimer();
    ActionManagerUpdate();
  });
  // A failed paint is reported after the paint event, from the event loop.
  FPainter.PaintFailed = [this](const std::string&) {
    QTimer::singleShot(0, this, [this] { ReportPaintError(); });
  };
  FCompletion.BoardView = [this] { return FPainter.View(); };
  // The celebration of a solved level ends from the event loop; the summary follows.
  FCelebrationStep.setSingleShot(true);
  connect(&FCelebrationStep, &QTimer::timeout, this, [this] {
    FCompletion.CelebrationOver();
    ActionManagerUpdate();
  });
  FUpdates = new TUpdateUi(
      {this, this, [this] { return ReadyForQuestion(); }, [this] { RestartProgram(); }}, values);
  FAssist = new TPlayAssist(*this, values, FGame, FSelection);
  FAssist->BoardView = [this] { return FPainter.View(); };
  CreateCommands();
  CreateMenusAndBars();
  ActionManagerUpdate();
}

TfrmMain::~TfrmMain() {
  FreeSkinBitmaps(FPictures);
}

void TfrmMain::Construct() {
  std::string err;
  if (!FSettings.ReadSettings(&err)) Report(false, err);
  SetSoundOn(FValues.SoundOn);
  SetZoomToFit(FValues.ZoomToFit);
  Command("DeadEndAction")->setChecked(FValues.DeadEndWarnings);
  FSettings.InstallHooks(FSelection);
  FSkinLoader.WriteSettings = [this] { WriteSettings(); };
  FSkinLoader.LoadStartSkin();
  if (!FDatabase.LoadLevelsPlayed(FGame.Session().FLevelsPlayed, &err)) Report(false, err);
  if (!FDatabase.LoadKeptSolutions(FGame.Session().FKeptSolutions, &err)) Report(false, err);
  if (!QFileInfo::exists(Q(FValues.ActiveLevelSet))) {
    const std::optional<std::string> path = ChooseFileToOpen(OpenCollectionDialog(FValues));
    FValues.ActiveLevelSet = path.value_or("");
  }
  if (!FValues.ActiveLevelSet.empty()) {
    Report(FSelection.LoadPuzzle(FValues.ActiveLevelSet, &err), err);
  }
  ActionManagerUpdate();
  // In the background: the question waits until this window is up and idle.
  FUpdates->Configure(FValues.UpdateUrl, FValues.UpdateCheck);
  FUpdates->StartupCheck();
}

void TfrmMain::WriteSettings() {
  std::string err;
  if (!FSettings.WriteSettings(&err)) Report(false, err);
}

TClientArea TfrmMain::ClientArea() const {
  TClientArea area;
  area.width = FBoard->width();
  area.height = height() - (menuBar()->isVisible() ? menuBar()->height() : 0);
  area.toolbarHeight = StandardBar->isVisible() ? StandardBar->height() : 0;
  if (FCountersBar->isVisible() && toolBarBreak(FCountersBar)) {
    area.toolbarHeight += FCountersBar->height();
  }
  area.statusBarHeight = statusBar()->height();
  area.statusBarVisible = statusBar()->isVisible();
  return area;
}

int TfrmMain::BoardOffsetY() const {
  return FBoard->y() - (menuBar()->isVisible() ? menuBar()->height() : 0);
}

struct TfrmMain::TCommand {
  const char* name;
  const char* caption;  // "&" marks the menu access key
  const char* shortcut;
  const char* hint;     // empty: the caption serves as the tool tip
  const char* picture;  // file in :/pictures/, without ".png"; empty for none
  bool checkable;
  void (*run)(TfrmMain&);
};

namespace {
constexpr const char* kNoHint = "";
// The translation context of the main window's own texts.
constexpr const char* kContext = "TfrmMain";
// The Language menu's commands and their languages.
constexpr struct {
  const char* command;
  int language;
} kLanguageCommands[] = {
    {"DeutschAction", langGerman},  {"EnglishAction", langEnglish},
    {"SpanishAction", langSpanish}, {"FrenchAction", langFrench},
    {"ItalianAction", langItalian}, {"PortugueseAction", langPortuguese},
};
}  // namespace

// Every command of the main window, in menu order.
const TfrmMain::TCommand TfrmMain::kCommands[] = {
    {"LoadLevelAction", QT_TRANSLATE_NOOP("TfrmMain", "Open set..."), "Ctrl+L",
     QT_TRANSLATE_NOOP("TfrmMain", "open a set level"), "open-collection", false,
     [](TfrmMain& m) { m.FSelection.LoadLevelActionExecute(); }},
    {"LoadSkinAction", QT_TRANSLATE_NOOP("TfrmMain", "Open skin..."), "",
     QT_TRANSLATE_NOOP("TfrmMain", "select a skin"), "open-skin", false,
     [](TfrmMain& m) { m.FSkinLoader.LoadSkinActionExecute(); }},
    {"SaveLevelAction", QT_TRANSLATE_NOOP("TfrmMain", "Save the game..."), "Ctrl+S", kNoHint,
     "save-game", false, [](TfrmMain& m) { m.SaveLevelActionExecute(); }},
    {"ExitAction", QT_TRANSLATE_NOOP("TfrmMain", "Exit"), "Alt+F4", kNoHint, "exit", false,
     [](TfrmMain& m) { m.close(); }},
    {"PrevLevelAction", QT_TRANSLATE_NOOP("TfrmMain", "Previous"), "P",
     QT_TRANSLATE_NOOP("TfrmMain", "load previous level"), "previous-level", false,
     [](TfrmMain& m) {
       std::string err;
       m.Report(m.FSelection.PrevLevelActionExecute(&err), err);
     }},
    {"NextLevelAction", QT_TRANSLATE_NOOP("TfrmMain", "Next"), "N",
     QT_TRANSLATE_NOOP("TfrmMain", "load next level"), "next-level", false,
     [](TfrmMain& m) {
       std::string err;
       m.Report(m.FSelection.NextLevelActionExecute(&err), err);
     }},
    {"CopyLevelAction", QT_TRANSLATE_NOOP("TfrmMain", "Copy level"), "Ctrl+C",
     QT_TRANSLATE_NOOP("TfrmMain", "copy the level as it stands, as text"), "", false,
     [](TfrmMain& m) {
       m.FGame.FinishWalk();
       QGuiApplication::clipboard()->setText(QString::fromStdString(LevelText(m.FGame)));
     }},
    {"PasteLevelAction", QT_TRANSLATE_NOOP("TfrmMain", "Paste level"), "Ctrl+V",
     QT_TRANSLATE_NOOP("TfrmMain", "open a level or a set from the clipboard"), "", false,
     [](TfrmMain& m) { m.FAssist->PasteLevel(); }},
    {"EditLevelAction", QT_TRANSLATE_NOOP("TfrmMain", "Edit level"), "Ctrl+E",
     QT_TRANSLATE_NOOP("TfrmMain", "edit the start of the level in play in the level editor"), "",
     false, [](TfrmMain& m) { m.EditLevel(false); }},
    {"NewLevelAction", QT_TRANSLATE_NOOP("TfrmMain", "New level"), "",
     QT_TRANSLATE_NOOP("TfrmMain", "draw a new level in the level editor"), "", false,
     [](TfrmMain& m) { m.EditLevel(true); }},
    {"ReplaySolutionAction", QT_TRANSLATE_NOOP("TfrmMain", "Replay solution"), "",
     QT_TRANSLATE_NOOP("TfrmMain", "replay the best solution kept for this level"), "", false,
     [](TfrmMain& m) { m.FAssist->ReplaySolution(); }},
    {"CopySolutionAction", QT_TRANSLATE_NOOP("TfrmMain", "Copy solution"), "",
     QT_TRANSLATE_NOOP("TfrmMain", "copy the best solution kept for this level"), "", false,
     [](TfrmMain& m) { m.FAssist->CopySolution(); }},
    {"PasteSolutionAction", QT_TRANSLATE_NOOP("TfrmMain", "Paste solution"), "",
     QT_TRANSLATE_NOOP("TfrmMain", "replay a solution from the clipboard"), "", false,
     [](TfrmMain& m) { m.FAssist->PasteSolution(); }},
    {"HintAction", QT_TRANSLATE_NOOP("TfrmMain", "Hint"), "H",
     QT_TRANSLATE_NOOP("TfrmMain", "show the next push towards a solution"), "", false,
     [](TfrmMain& m) { m.FAssist->Hint(); }},
    {"UndoMoveAction", QT_TRANSLATE_NOOP("TfrmMain", "Undo"), "U",
     QT_TRANSLATE_NOOP("TfrmMain", "undo a move"), "undo", false,
     [](TfrmMain& m) { m.FGame.UndoMoveActionExecute(); }},
    {"RedoMoveAction", QT_TRANSLATE_NOOP("TfrmMain", "Redo"), "R",
     QT_TRANSLATE_NOOP("TfrmMain", "redo a move"), "redo", false,
     [](TfrmMain& m) { m.FGame.RedoMoveActionExecute(); }},
    {"StopAction", QT_TRANSLATE_NOOP("TfrmMain", "Timer"), "F3",
     QT_TRANSLATE_NOOP("TfrmMain", "stop the timer"), "stop-clock", false,
     [](TfrmMain& m) { m.FGame.StopAction(); }},
    {"ResetLevelAction", QT_TRANSLATE_NOOP("TfrmMain", "Reset level"), "F2",
     QT_TRANSLATE_NOOP("TfrmMain", "reset the level"), "reset-level", false,
     [](TfrmMain& m) { m.FGame.ResetLevelActionExecute(); }},
    {"SkinInfoAction", QT_TRANSLATE_NOOP("TfrmMain", "Skin details..."), "", kNoHint, "", false,
     [](TfrmMain& m) { m.ShowInformation("SkinInfoAction"); }},
    {"LevInfoAction", QT_TRANSLATE_NOOP("TfrmMain", "Details of the set levels..."), "", kNoHint,
     "", false, [](TfrmMain& m) { m.ShowInformation("LevInfoAction"); }},
    {"LoadThumbNailsAction", QT_TRANSLATE_NOOP("TfrmMain", "'Thumbnail' mode..."), "", kNoHint, "",
     false, [](TfrmMain& m) { m.LoadThumbNailsActionExecute(); }},
    {"ShowHideStandardAction", QT_TRANSLATE_NOOP("TfrmMain", "Show/Hide Toolbars"), "", kNoHint, "",
     true,
     [](TfrmMain& m) {
       m.FValues.StandardBarVisible = !m.FValues.StandardBarVisible;
       m.SetBarVisible(TBar::StandardBar, m.FValues.StandardBarVisible);
       m.FPainter.RedrawAll();
       m.RepaintNow();
     }},
    {"StatusBarAction", QT_TRANSLATE_NOOP("TfrmMain", "Show/Hide Statusbar"), "", kNoHint, "", true,
     [](TfrmMain& m) {
       m.FValues.StatusBarVisible = !m.FValues.StatusBarVisible;
       m.SetBarVisible(TBar::StatusBar, m.FValues.StatusBarVisible);
       m.RepaintNow();
     }},
    {"ActionSound", QT_TRANSLATE_NOOP("TfrmMain", "Sound"), "", kNoHint, "", true,
     [](TfrmMain& m) {
       m.SetSoundOn(!m.FValues.SoundOn);
       m.WriteSettings();
     }},
    {"ZoomToFitAction", QT_TRANSLATE_NOOP("TfrmMain", "Zoom to fit"), "", kNoHint, "", true,
     [](TfrmMain& m) {
       m.SetZoomToFit(!m.FValues.ZoomToFit);
       m.WriteSettings();
     }},
    {"DeadEndAction", QT_TRANSLATE_NOOP("TfrmMain", "Dead-end warnings"), "",
     QT_TRANSLATE_NOOP("TfrmMain", "mark crates that can no longer reach a store square"), "", true,
     [](TfrmMain& m) {
       m.FAssist->SetDeadEndWarnings(!m.FValues.DeadEndWarnings);
       m.Command("DeadEndAction")->setChecked(m.FValues.DeadEndWarnings);
       m.WriteSettings();
     }},
    {"UpdateStatisticsAction", QT_TRANSLATE_NOOP("TfrmMain", "Game details..."), "", kNoHint, "",
     false, [](TfrmMain& m) { m.ShowInformation("UpdateStatisticsAction"); }},
    {"ScoreAction", QT_TRANSLATE_NOOP("TfrmMain", "Top score..."), "", kNoHint, "", false,
     [](TfrmMain& m) {
       m.FGame.StopAction();
       TfrmPontos window(
           m.FDatabase, m.FValues.ActiveLanguage,
           [&m](const TMessageBox& box) {
             return ShowMessageBox(&m, box, Q(m.FValues.Msg(31)), Q(m.FValues.Msg(32)));
           },
           &m);
       FitOnScreen(window);
       window.exec();
     }},
    {"DeutschAction", QT_TRANSLATE_NOOP("TfrmMain", "Deutsch"), "", kNoHint, "flag-german", false,
     [](TfrmMain& m) { m.ChangeLanguage(langGerman); }},
    {"EnglishAction", QT_TRANSLATE_NOOP("TfrmMain", "English"), "", kNoHint, "flag-british", false,
     [](TfrmMain& m) { m.ChangeLanguage(langEnglish); }},
    {"SpanishAction", QT_TRANSLATE_NOOP("TfrmMain", "Español"), "", kNoHint, "flag-spanish", false,
     [](TfrmMain& m) { m.ChangeLanguage(langSpanish); }},
    {"FrenchAction", QT_TRANSLATE_NOOP("TfrmMain", "Français"), "", kNoHint, "flag-french", false,
     [](TfrmMain& m) { m.ChangeLanguage(langFrench); }},
    {"ItalianAction", QT_TRANSLATE_NOOP("TfrmMain", "Italiano"), "", kNoHint, "flag-italian", false,
     [](TfrmMain& m) { m.ChangeLanguage(langItalian); }},
    {"PortugueseAction", QT_TRANSLATE_NOOP("TfrmMain", "Português"), "", kNoHint, "flag-portuguese",
     false, [](TfrmMain& m) { m.ChangeLanguage(langPortuguese); }},
    {"HelpFileAction", QT_TRANSLATE_NOOP("TfrmMain", "Help Topics..."), "F1", kNoHint, "help",
     false, [](TfrmMain& m) { m.HelpFileActionExecute(); }},
    {"ActionUpdates", QT_TRANSLATE_NOOP("TfrmMain", "Check Update…"), "", kNoHint, "check-updates",
     false, [](TfrmMain& m) { m.FUpdates->CheckCommand(); }},
    {"AboutBoxAction", QT_TRANSLATE_NOOP("TfrmMain", "About Boxhall..."), "", kNoHint, "about",
     false, [](TfrmMain& m) { m.ShowInformation("AboutBoxAction"); }},
};

void TfrmMain::CreateCommands() {
  for (const TCommand& c : kCommands) {
    auto* action = new QAction(this);
    action->setObjectName(c.name);
    action->setShortcut(QKeySequence(c.shortcut));
    if (*c.picture != '\0') {
      QIcon icon(QString(":/pictures/%1.png").arg(c.picture));
      icon.addFile(QString(":/pictures/%1-disabled.png").arg(c.picture), QSize(), QIcon::Disabled);
      action->setIcon(icon);
    }
    // Check marks follow the bars themselves (SetBarVisible), not the clicks.
    if (c.checkable) {
      action->setCheckable(true);
      action->setChecked(true);
    }
    const auto run = c.run;
    connect(action, &QAction::triggered, this, [this, run, action] {
      // The celebration of a solved level waits with the window responsive; no command may
      // change the level under it.
      if (FGame.Celebrating()) return;
      ActionManagerUpdate();
      if (!action->isEnabled()) return;
      run(*this);
      ActionManagerUpdate();
      // Whatever dialog the command opened, the keys go to the board again.
      if (isVisible() && QApplication::activeModalWidget() == nullptr) FBoard->setFocus();
    });
    FCommands[c.name] = action;
  }
}

void TfrmMain::RetranslateUi() {
  const int language = FValues.ActiveLanguage;
  auto text = [language](const char* source) { return i18n::Tr(language, kContext, source); };
  for (const TCommand& c : kCommands) {
    QAction* action = FCommands.at(c.name);
    action->setText(text(c.caption));
    QString hint = text(c.hint);
    if (hint.isEmpty()) hint = action->text().remove('&');
    action->setToolTip(hint);
  }
  static constexpr const char* kMenus[6] = {
      QT_TRANSLATE_NOOP("TfrmMain", "&File"),     QT_TRANSLATE_NOOP("TfrmMain", "&Levels"),
      QT_TRANSLATE_NOOP("TfrmMain", "&Moves"),    QT_TRANSLATE_NOOP("TfrmMain", "&View"),
      QT_TRANSLATE_NOOP("TfrmMain", "&Language"), QT_TRANSLATE_NOOP("TfrmMain", "&Help"),
  };
  for (int i = 0; i < 6; ++i) FMenus[i]->setTitle(text(kMenus[i]));
  TickLanguage();
  LevelCB->setToolTip(text(QT_TRANSLATE_NOOP("TfrmMain", "choose a level")));
  // The counters read in the language from the start, not only from the first paint on.
  FGame.ShowCounters();
  pCrono->setText(Q(FValues.Msg(2) + " --> " + FormatClockTime(FGame.ClockSeconds())));
  if (FGame.Session().sUser.empty()) {
    FPanels[0]->setText(text(QT_TRANSLATE_NOOP("TfrmMain", "Name")));
  }
}

QAction* TfrmMain::Command(const char* name) const {
  return FCommands.at(name);
}

void TfrmMain::CreateMenusAndBars() {
  auto menu = [this](int index, std::initializer_list<const char*> names) {
    FMenus[index] = menuBar()->addMenu(QString());
    for (const char* name : names) {
      if (*name == '\0') {
        FMenus[index]->addSeparator();
      } else {
        FMenus[index]->addAction(Command(name));
      }
    }
  };
  menu(0, {"LoadLevelAction", "", "LoadSkinAction", "", "SaveLevelAction", "", "ExitAction"});
  menu(1, {"PrevLevelAction", "NextLevelAction", "", "CopyLevelAction", "PasteLevelAction", "",
           "EditLevelAction", "NewLevelAction", "", "ReplaySolutionAction", "CopySolutionAction",
           "PasteSolutionAction", "", "HintAction"});
  menu(2, {"UndoMoveAction", "RedoMoveAction", "", "StopAction", "", "ResetLevelAction"});
  menu(3, {"SkinInfoAction", "LevInfoAction", "LoadThumbNailsAction", "ShowHideStandardAction",
           "StatusBarAction", "ActionSound", "ZoomToFitAction", "DeadEndAction",
           "UpdateStatisticsAction", "ScoreAction"});
  menu(4, {"DeutschAction", "", "EnglishAction", "", "SpanishAction", "", "FrenchAction", "",
           "ItalianAction", "", "PortugueseAction"});
  menu(5, {"HelpFileAction", "", "ActionUpdates", "", "AboutBoxAction"});
  auto* languages = new QActionGroup(this);
  languages->setExclusive(true);
  for (const auto& l : kLanguageCommands) {
    QAction* action = Command(l.command);
    action->setCheckable(true);
    languages->addAction(action);
  }

  StandardBar = addToolBar("StandardBar");
  StandardBar->setMovable(false);
  // A right click anywhere on the toolbar band (buttons, list, panels) opens the bars' menu.
  StandardBar->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(StandardBar, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { ShowBarMenu(StandardBar->mapToGlobal(at)); });
  for (const char* name :
       {"LoadLevelAction", "LoadSkinAction", "", "PrevLevelAction", "NextLevelAction", "",
        "UndoMoveAction", "RedoMoveAction", "", "ResetLevelAction", "", "StopAction", ""}) {
    if (*name == '\0') {
      StandardBar->addSeparator();
    } else {
      StandardBar->addAction(Command(name));
    }
  }
  // The menu and toolbar area's own menu: one entry, the toolbar's show/hide command.
  setContextMenuPolicy(Qt::CustomContextMenu);
  connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    if (childAt(at) == FBoard || FBoard->isAncestorOf(childAt(at))) {
      FBoardMenu->popup(mapToGlobal(at));
    } else if (at.y() < FBoard->y()) {
      ShowBarMenu(mapToGlobal(at));
    }
  });
  FBoardMenu = new QMenu(this);
  for (const char* name : {"LoadLevelAction", "", "LoadSkinAction", "", "PrevLevelAction",
                           "NextLevelAction", "", "UndoMoveAction", "RedoMoveAction", "",
                           "ResetLevelAction", "", "StopAction", "", "ExitAction"}) {
    if (*name == '\0') {
      FBoardMenu->addSeparator();
    } else {
      FBoardMenu->addAction(Command(name));
    }
  }

  LevelCB = new QComboBox(StandardBar);
  LevelCB->setFixedWidth(220);
  LevelCB->setFocusPolicy(Qt::ClickFocus);
  LevelCB->installEventFilter(new TNoWheel(LevelCB));
  LevelCB->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(LevelCB, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { ShowBarMenu(LevelCB->mapToGlobal(at)); });
  StandardBar->addWidget(LevelCB);
  connect(LevelCB, qOverload<int>(&QComboBox::activated), this, [this](int index) {
    if (FUpdatingList || FGame.Celebrating()) return;
    std::string err;
    Report(FSelection.LevelCBSelect(index, &err), err);
    ActionManagerUpdate();
  });
  // The counters have a bar of their own: beside the toolbar where the window is wide enough,
  // on a second row below it where it is not (FitBars), so they never go into the toolbar's
  // overflow menu. The toolbar commands show and hide both bars together.
  FCountersBar = new QToolBar("CountersBar", this);
  FCountersBar->setObjectName("CountersBar");
  FCountersBar->setMovable(false);
  FCountersBar->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(FCountersBar, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { ShowBarMenu(FCountersBar->mapToGlobal(at)); });
  addToolBar(FCountersBar);
  auto panel = [this](int width) {
    auto* label = new QLabel(FCountersBar);
    label->setTextFormat(Qt::PlainText);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setMinimumWidth(width);  // wider where the font needs it
    if (!FCountersBar->actions().isEmpty()) FCountersBar->addSeparator();
    FCountersBar->addWidget(label);
    return label;
  };
  pPeao = panel(110);
  pCaixas = panel(110);
  pCrono = panel(118);
  pPontos = panel(110);

  statusBar()->setSizeGripEnabled(false);
  new TGripPicture(statusBar());
  for (int i = 0; i < 6; ++i) {
    FPanels[i] = new QLabel(statusBar());
    FPanels[i]->setTextFormat(Qt::PlainText);  // the player's name, the collection's copyright
    FPanels[i]->setMinimumWidth(kPanelWidths[i]);
    statusBar()->addWidget(FPanels[i]);
  }
  // The solved light: a picture 3 pixels from the panel's left and 2 from its top.
  FPanels[4]->setFixedWidth(kPanelWidths[4]);
  FPanels[4]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  FPanels[4]->setContentsMargins(3, 2, 0, 0);
  // The note on the state of play takes what room is left; cut, it shows whole as a tool tip.
  auto* notice = new TElidedLabel(statusBar());
  FNotice = notice;
  FNotice->setTextFormat(Qt::PlainText);
  FNotice->setMinimumWidth(0);
  FNotice->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  statusBar()->addWidget(FNotice, 1);
  FAssist->ShowNotice = [notice](const QString& shown, const QString& whole) {
    notice->SetWholeText(shown, whole);
  };
  RetranslateUi();
}

void TfrmMain::TickLanguage() {
  // The language in use is the one ticked, also after a change the player did not confirm.
  for (const auto& l : kLanguageCommands) {
    Command(l.command)->setChecked(l.language == FValues.ActiveLanguage);
  }
}

void TfrmMain::ActionManagerUpdate() {
  TickLanguage();
  const bool moved = FGame.Position().Moved();
  Command("PrevLevelAction")->setEnabled(FSelection.CanPrevLevel());
  Command("UndoMoveAction")->setEnabled(moved);
  Command("NextLevelAction")->setEnabled(FSelection.CanNextLevel());
  Command("ResetLevelAction")->setEnabled(moved);
  // A pasted collection can be saved as it stands, moved or not.
  Command("SaveLevelAction")->setEnabled(moved || (FSelection.Pasted() && FGame.IsPlaying()));
  Command("CopyLevelAction")->setEnabled(FGame.IsPlaying());
  Command("EditLevelAction")->setEnabled(FGame.IsPlaying() || PlayingEditedLevel());
  const bool kept = !FAssist->KeptSolution().empty();
  Command("ReplaySolutionAction")->setEnabled(kept);
  Command("CopySolutionAction")->setEnabled(kept);
  Command("PasteSolutionAction")->setEnabled(FGame.IsPlaying());
  Command("HintAction")->setEnabled(FAssist->CanHint());
  FAssist->Update();
  Command("RedoMoveAction")->setEnabled(FGame.Position().RedoCount() > 0);
  // The solved light of the status bar follows the level's record.
  if (FSolvedLight != static_cast<int>(FGame.Session().FLevelSolved)) {
    FSolvedLight = static_cast<int>(FGame.Session().FLevelSolved);
    FPanels[4]->setPixmap(QPixmap(FGame.Session().FLevelSolved ? ":/pictures/light-solved.png"
                                                               : ":/pictures/light-unsolved.png"));
  }
}

void TfrmMain::Execute(const QString& name) {
  auto it = FCommands.find(name);
  if (it != FCommands.end()) it->second->trigger();
}

void TfrmMain::ShowInformation(const QString& which) {
  if (FInfoLanguage != FValues.ActiveLanguage) {
    for (auto& [name, window] : FInfoWindows) delete window;
    FInfoWindows.clear();
    FInfoLanguage = FValues.ActiveLanguage;
    const int language = FValues.ActiveLanguage;
    auto* levels = new TfrmLevInfo(this, language);
    auto* skin = new TfrmSkinInfo(this, language);
    auto* details = new TfrmGameDetails(this, language);
    auto* about = new TAboutBox(this, language, Q(FValues.Msg(30)) + " " + VersionText());
    for (TInfoWindow* w : std::initializer_list<TInfoWindow*>{levels, skin, details}) {
      w->OnOk = [this] { StartClock(); };
    }
    about->OnClosed = [this] { StartClock(); };
    FInfoWindows = {{"LevInfoAction", levels},
                    {"SkinInfoAction", skin},
                    {"UpdateStatisticsAction", details},
                    {"AboutBoxAction", about}};
    FRefreshGameDetails = [this, details] {
      if (details->isVisible()) details->Fill(FGame);
    };
  }
  FGame.StopAction();
  QDialog* window = FInfoWindows.at(which);
  if (which == "LevInfoAction") {
    static_cast<TfrmLevInfo*>(window)->Fill(FGame.CollectionData());
    window->exec();
  } else if (which == "SkinInfoAction") {
    static_cast<TfrmSkinInfo*>(window)->Fill(FValues.SkinData);
    window->exec();
  } else if (which == "UpdateStatisticsAction") {
    static_cast<TfrmGameDetails*>(window)->Fill(FGame);
    window->show();
    window->raise();
  } else {
    static_cast<TAboutBox*>(window)->Open(FValues.SkinData, FGame.CollectionData());
  }
}

void TfrmMain::ChangeLanguage(int language) {
  if (FValues.ActiveLanguage == language) return;
  // Each question is written in the language it offers.
  static const char* const kQuestions[kLanguageCount] = {
      "Quer mudar o idioma para Português?\n\n"
      "Se clicar em \"Sim\", o programa será fechado e reiniciado.",
      "Do you want to change the language to English?\n\n"
      "If you click \"Yes\" the program will close and restart.",
      "Voulez-vous changer la langue en Français?\n\n"
      "Si vous cliquez sur \"Oui\", le programme se fermera et redémarrera.",
      "¿Quieres cambiar el idioma al Español?\n\n"
      "Si hace clic en \"Sí\", el programa se cerrará y reiniciará.",
      "Möchten Sie die Sprache auf Deutsch ändern?\n\n"
      "Wenn Sie auf \"Ja\" klicken, wird das Programm geschlossen und neu gestartet.",
      "Vuoi cambiare la lingua in Italiano?\n\n"
      "Se fai clic su \"Sì\", il programma verrà chiuso e riavviato.",
  };
  TMessageBox box;
  box.title = FValues.Msg(26);
  box.text = kQuestions[language - 1];
  box.buttons = TMsgButtons::YesNo;
  box.sound = TSound::Applause;
  if (ShowMessage(box) != TMsgResult::Yes) return;
  FValues.HelpFile = FValues.ProgramFolder + "/" + HelpFileName(language);
  SetLanguage(language);
  RestartProgram();
}

void TfrmMain::RestartProgram() {
  // The new copy waits for this one to store its files before it reads them.
  std::string err;
  const std::string program = QApplication::applicationFilePath().toStdString();
  const bool started = StartNewCopy
                           ? StartNewCopy(program, &err)
                           : update::StartProgram(program, QApplication::applicationPid(), &err);
  if (!started) {
    Report(false, err);
    return;
  }
  FRestarting = true;
  close();
}

bool TfrmMain::ReadyForQuestion() const {
  if (!isVisible() || FGame.Celebrating() || QApplication::activePopupWidget() != nullptr) {
    return false;
  }
  const QWidget* modal = QApplication::activeModalWidget();
  return modal == nullptr || modal == this;
}

void TfrmMain::HelpFileActionExecute() {
  FGame.StopAction();
  const QString path = Q(FGame.Values().HelpFile);
  if (QFileInfo::exists(path)) {
    ShowHelp(this, path, "202");
  } else {
    ShowError(FValues.Msg(29));
  }
  RepaintNow();
}

void TfrmMain::LoadThumbNailsActionExecute() {
  FGame.StopAction();
  TfrmThumbnails window(
      FValues, FSelection,
      [this](const TMessageBox& box) {
        return ShowMessageBox(this, box, Q(FValues.Msg(31)), Q(FValues.Msg(32)));
      },
      this);
  window.OnClosed = [this] { StartClock(); };
  window.OnLoadError = [this](const std::string& err) { Report(false, err); };
  window.LoadThumbnails();
  FitOnScreen(window);
  window.exec();
}

void TfrmMain::SaveLevelActionExecute() {
  // The saved position is the one every key and click so far has made.
  FGame.FinishWalk();
  const int language = FValues.ActiveLanguage;
  static constexpr const char* kTitle = QT_TRANSLATE_NOOP("TfrmMain", "Save Level");
  static constexpr const char* kFilter =
      QT_TRANSLATE_NOOP("TfrmMain", "Boxhall Level files (*.slc)");
  TSaveGameDialog dialog(this, i18n::Tr(language, kContext, kTitle),
                         [this](const QString& file) { return IsCollectionInPlay(file); });
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilter(i18n::Tr(language, kContext, kFilter));
  dialog.setDefaultSuffix("slc");
  const QDir levels(QDir::current().filePath("Levels"));
  dialog.setDirectory(levels.exists() ? levels.path() : QDir::currentPath());
  FitFileDialog(dialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  FGame.StopAction();
  const QString chosen = dialog.selectedFiles().front();
  std::string err;
  const std::string text =
      FSelection.Pasted() ? SavedCollectionXml(FGame, FSelection.Document(), FValues.ActiveLevel)
                          : SavedGameXml(FGame);
  if (!platform::WriteFileAtomically(chosen.toStdString(), text, &err)) {
    static constexpr const char* kNotSaved =
        QT_TRANSLATE_NOOP("TfrmMain", "The game could not be saved in \"%1\".");
    Report(false, i18n::Tr(language, kContext, kNotSaved).arg(chosen).toStdString() + "\n\n" + err);
  }
  StartClock();
}

void TfrmMain::ShowBarMenu(const QPoint& global) {
  QMenu menu(this);
  menu.addAction(Command("ShowHideStandardAction"));
  menu.exec(global);
}

bool TfrmMain::IsCollectionInPlay(const QString& file) {
  const QString inPlay = QFileInfo(Q(FValues.ActiveLevelSet)).canonicalFilePath();
  if (inPlay.isEmpty() || QFileInfo(file).canonicalFilePath() != inPlay) return false;
  static constexpr const char* kInPlay = QT_TRANSLATE_NOOP(
      "TfrmMain",
      "\"%1\" is the level collection in play: a saved game cannot replace it. Choose another "
      "file name.");
  ShowError(i18n::Tr(FValues.ActiveLanguage, kContext, kInPlay).arg(file).toStdString());
  return true;
}

void TfrmMain::Report(bool ok, const std::string& err) {
  if (ok) return;
  ShowError(err);
}

void TfrmMain::showEvent(QShowEvent* event) {
  FShownOnce = true;
  StopClock();
  if (!FGame.Session().sUser.empty()) {
    SetStatusPanel(0, FGame.Session().sUser);
  } else {
    FGame.Session().ForgetPointsOfNewPlayer();
  }
  FBoard->setFocus();
  QMainWindow::showEvent(event);
  // Once the window manager has framed the window, its frame is known: a window that does not
  // fit with it is fitted again.
  QTimer::singleShot(0, this, [this] {
    if (!isVisible() || isMaximized() || isFullScreen()) return;
    if (!AvailableArea(*this).contains(frameGeometry())) FitScreen();
  });
}

void TfrmMain::StoreWithoutAsking() {
  std::string err;
  if (FShownOnce) {
    StopClock();
    const QDateTime now = QDateTime::currentDateTime();
    FCompletion.StorePending(now, &err);
    StorePlayerScore(FGame, FDatabase, now, &err);
  }
  FSettings.WriteSettings(&err);
}

void TfrmMain::closeEvent(QCloseEvent* event) {
  FGame.CancelWalk();
  // A celebration still playing ends here, without its summary: the result is stored already.
  FCelebrationStep.stop();
  StopClock();
  const QDateTime now = QDateTime::currentDateTime();
  std::string err;
  // A result a failed store left pending is tried once more; whether it made it is what the
  // close tells the player at the end.
  FCompletion.StorePending(now, &err);
  if (!FGame.Session().sUser.empty()) {
    Report(StorePlayerScore(FGame, FDatabase, now, &err), err);
  } else if (FGame.Session().iScores > 0) {
    // The points are already kept under a provisional name: the name given replaces it, and no
    // name removes the row, as if it had never been stored.
    const QString name = AskForName(this, Q(FValues.Msg(27)), Q(FValues.Msg(28)), kMaxUserLength);
    if (!name.isEmpty()) {
      Report(FDatabase.NamePlayerRow(name.toStdString(), FGame.Session().iScores, now, &err), err);
    } else if (FRestarting) {
      // Closing only to restart (a new language, a new version): the player did not choose
      // to leave, so the points stay under their provisional name.
      Report(StorePlayerScore(FGame, FDatabase, now, &err), err);
    } else {
      Report(FDatabase.DeletePlayerRow(&err), err);
    }
  }
  WriteSettings();
  event->accept();
  if (OnClosed) OnClosed();
}

void TfrmMain::LevelListClear() {
  FUpdatingList = true;
  LevelCB->clear();
  FUpdatingList = false;
}
void TfrmMain::LevelListAppend(const std::string& text) {
  FUpdatingList = true;
  LevelCB->addItem(Line(text));
  FUpdatingList = false;
}
void TfrmMain::LevelListSelect(int index) {
  FUpdatingList = true;
  LevelCB->setCurrentIndex(index >= 0 && index < LevelCB->count() ? index : -1);
  FUpdatingList = false;
}
void TfrmMain::ClearFocus() {
  FBoard->setFocus(Qt::OtherFocusReason);
}
void TfrmMain::SetCaption(const std::string& text) {
  setWindowTitle(Line(text));
}
void TfrmMain::SetStatusPanel(int panel, const std::string& text) {
  if (panel >= 0 && panel < 6) FPanels[panel]->setText(Line(text));
}
void TfrmMain::SetClockPanel(const std::string& text) {
  pCrono->setText(Line(text));
}
void TfrmMain::SetCounters(const std::string& keeper, const std::string& boxes,
                           const std::string& points) {
  pPeao->setText(Line(keeper));
  pCaixas->setText(Line(boxes));
  pPontos->setText(Line(points));
}
void TfrmMain::StartClock() {
  if (!Timer.isActive()) Timer.start(1000);
}
void TfrmMain::StopClock() {
  Timer.stop();
}
bool TfrmMain::StartWalkTimer(int intervalMs) {
  FWalkTimer.start(intervalMs);
  return true;
}
void TfrmMain::StopWalkTimer() {
  FWalkTimer.stop();
}
void TfrmMain::ShowError(const std::string& text) {
  TMessageBox box;
  box.title = FValues.Msg(26);
  box.text = text;
  box.sound = TSound::Oooh;
  ShowMessage(box);
}
TMsgResult TfrmMain::ShowMessage(const TMessageBox& box) {
  if (FValues.SoundOn) FSounds.Play(box.sound);
  return ShowMessageBox(this, box, Q(FValues.Msg(31)), Q(FValues.Msg(32)));
}
std::optional<std::string> TfrmMain::ChooseFileToOpen(const TFileDialog& dialog) {
  // Qt's own dialog, so that its texts follow the player's language.
  QFileDialog chooser(this, Q(dialog.title), Q(dialog.folder), QtFilter(dialog.filter));
  chooser.setFileMode(QFileDialog::ExistingFile);
  FitFileDialog(chooser);
  if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty()) {
    return std::nullopt;
  }
  return chooser.selectedFiles().front().toStdString();
}
void TfrmMain::Invalidate() {
  FBoard->update();
}
void TfrmMain::RepaintNow() {
  FBoard->repaint();
}
void TfrmMain::PlayTone(int, int) {
  if (FValues.SoundOn) FSounds.Step();
}
void TfrmMain::SpeakerOff() {}
void TfrmMain::Alert() {
  if (FValues.SoundOn) QApplication::beep();
}
void TfrmMain::FitScreen() {
  // The least size leaves room for a frame even before the window manager has said how large
  // its frame is; a maximizing window manager then fits the window, frame and all.
  const QRect area = AvailableArea(*this);
  const QSize room = RoomOnScreen(*this);
  setMinimumSize(std::min(kLeastWidth, room.width()), std::min(kLeastHeight, room.height()));
  FitBars(room.width());
  setGeometry(area.marginsRemoved(FrameMargins(*this)));
}

void TfrmMain::FitBars(int width) {
  // The counters go on a row of their own when the toolbar and they do not fit side by side.
  const int both = StandardBar->sizeHint().width() + FCountersBar->sizeHint().width();
  const bool ownRow = width < both;
  if (ownRow != toolBarBreak(FCountersBar)) {
    if (ownRow) {
      insertToolBarBreak(FCountersBar);
    } else {
      removeToolBarBreak(FCountersBar);
    }
    FPainter.RedrawAll();
  }
  // The status bar's panels share out a narrow window alike; the note beside them takes what
  // is left, and the grip its corner.
  int sum = 0;
  for (const int w : kPanelWidths) sum += w;
  const int spare = width - 19 - 6 * statusBar()->layout()->spacing() - 8;
  for (int i = 0; i < 6; ++i) {
    if (i == 4) continue;  // the solved light keeps its size
    const int panel =
        spare >= sum
            ? kPanelWidths[i]
            : std::max(0, (spare - kPanelWidths[4]) * kPanelWidths[i] / (sum - kPanelWidths[4]));
    FPanels[i]->setMinimumWidth(panel);
  }
}

void TfrmMain::resizeEvent(QResizeEvent* event) {
  FitBars(event->size().width());
  QMainWindow::resizeEvent(event);
}

void TfrmMain::SetSoundOn(bool on) {
  FValues.SoundOn = on;
  Command("ActionSound")->setChecked(on);
}
void TfrmMain::SetZoomToFit(bool on) {
  FValues.ZoomToFit = on;
  Command("ZoomToFitAction")->setChecked(on);
  FBoard->update();
}
void TfrmMain::CloseWindow() {
  close();
}
void TfrmMain::SetBarVisible(TBar bar, bool visible) {
  if (bar == TBar::StatusBar) {
    statusBar()->setVisible(visible);
    Command("StatusBarAction")->setChecked(visible);
  } else {
    StandardBar->setVisible(visible);
    FCountersBar->setVisible(visible);
    Command("ShowHideStandardAction")->setChecked(visible);
  }
}
void TfrmMain::SetLanguage(int language) {
  FValues.ActiveLanguage = language;
  RetranslateUi();
}
void TfrmMain::ShowCelebrationFrame(int frame) {
  const int frames = std::max(1, FCelebrationStrip.width() / kCelebrationWidth);
  FCelebrationFrame = frame % frames;
  FCelebration->setPixmap(FCelebrationStrip.copy(FCelebrationFrame * kCelebrationWidth, 0,
                                                 kCelebrationWidth, kCelebrationHeight));
}
void TfrmMain::ShowCelebration(int x, int y) {
  if (FCelebration == nullptr) {
    FCelebrationStrip.load(":/pictures/celebration.png");
    FCelebration = new QLabel(FBoard);
    FCelebration->setFixedSize(kCelebrationWidth, kCelebrationHeight);
    FCelebration->setAlignment(Qt::AlignCenter);
    FCelebration->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(&FCelebrationTimer, &QTimer::timeout, this,
            [this] { ShowCelebrationFrame(FCelebrationFrame + 1); });
  }
  FCelebration->move(x, y - BoardOffsetY());
  ShowCelebrationFrame(0);
  FCelebration->show();
  FCelebration->raise();
  FCelebrationTimer.start(kCelebrationFrameMs);
}
void TfrmMain::HideCelebration() {
  FCelebrationTimer.stop();
  if (FCelebration != nullptr) FCelebration->hide();
}
void TfrmMain::StartCelebrationTimer(int seconds) {
  FCelebrationStep.start(seconds * 1000);
}

bool TfrmMain::PlayingEditedLevel() const {
  return FEditSession != nullptr && FSelection.Pasted() &&
         FSelection.CollectionName() == FEditedName;
}

void TfrmMain::EditLevel(bool fresh) {
  FGame.FinishWalk();
  FGame.StopAction();
  if (fresh || !PlayingEditedLevel()) {
    TEditLevel level;
    if (fresh) {
      // A room of 10 x 8: walls around, floor inside, the keeper in the top-left corner.
      level = TEditLevel(10, 8);
      std::string err;
      FillRect(level, 0, 0, 9, 7, TLevelSquare{.wall = true}, &err);
      FillRect(level, 1, 1, 8, 6, TLevelSquare{}, &err);
      level.at(1, 1) = TLevelSquare{.keeper = true};
    } else {
      if (!TEditLevel::FromField(FGame.History().StartField(), level)) {
        ShowError(i18n::Tr(FValues.ActiveLanguage, kContext,
                           QT_TRANSLATE_NOOP("TfrmMain",
                                             "This level is too large to edit: each side may "
                                             "have at most 100 squares."))
                      .toStdString());
        StartClock();
        return;
      }
    }
    FEditSession = std::make_unique<TEditSession>(std::move(level));
    // A new collection gets a title of its own (the file's name unless one is given).
    if (!fresh) {
      FEditSession->levelTitle = FGame.LevelTitle();
      FEditSession->author = FGame.LevelAuthor();
      // A level of a collection file may be written back in its place.
      std::string bytes;
      std::string err;
      if (!FSelection.Pasted() &&
          platform::ReadOutsideFile(FValues.ActiveLevelSet, TCollectionFile::kMaxBytes, bytes,
                                    &err)) {
        FEditSession->originPath = FValues.ActiveLevelSet;
        FEditSession->originLevel = FValues.ActiveLevel;
        FEditSession->originDigest = std::hash<std::string>{}(bytes);
      }
    }
  }
  TfrmEditor editor(this, FValues, *FPictures, *this, *FEditSession);
  FitOnScreen(editor);
  if (editor.exec() == TfrmEditor::kPlay) {
    // The level is tried as a one-off level; Edit level comes back to the editor.
    FEditedName = i18n::Tr(FValues.ActiveLanguage, "TfrmEditor",
                           QT_TRANSLATE_NOOP("TfrmEditor", "Level editor"))
                      .toStdString();
    const std::string text =
        PlainTextLevel({FEditSession->editor.Level().Rows(), FEditSession->levelTitle});
    std::string err;
    if (FSelection.OpenPasted(text, FEditedName, &err) != TLevelSelection::TPasteResult::Opened) {
      Report(false, err);
    }
    ActionManagerUpdate();
    return;
  }
  // Closed: back to the level in play as it was before any try.
  if (PlayingEditedLevel()) {
    std::string err;
    Report(FSelection.LeavePasted(&err), err);
    ActionManagerUpdate();
  }
  FEditSession.reset();
  StartClock();
}

void TfrmMain::BoardPainted() {
  FGame.ShowCounters();
  if (FRefreshGameDetails) FRefreshGameDetails();
}

void TfrmMain::ReportPaintError() {
  ShowError(FValues.Msg(14) + "\n\n" + FValues.Msg(1));
  // Offer another collection; one chosen here is opened as the open-collection command would.
  if (std::optional<std::string> path = ChooseFileToOpen(OpenCollectionDialog(FValues))) {
    FSelection.OpenCollection(*path);
  }
  ActionManagerUpdate();
}

}  // namespace boxhall::app
