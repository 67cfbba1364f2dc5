#include "app/frm_main.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QStatusBar>
#include <QToolBar>
#include <QWheelEvent>
#include <algorithm>

#include "app/message_dialog.h"

namespace boxhall::app {

namespace {

// The celebration picture is a strip of frames of this size, shown one after another.
constexpr int kCelebrationWidth = 100;
constexpr int kCelebrationHeight = 32;
constexpr int kCelebrationFrameMs = 125;

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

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
    const TClientArea area = FMain.ClientArea();
    if (FFrame.size() != QSize(area.width, area.height)) {
      FFrame = QImage(area.width, area.height, QImage::Format_RGB32);
    }
    FFrame.fill(palette().window().color());
    FMain.FPainter.FormPaint(FFrame, area);
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), FFrame, QRect(0, FMain.BoardOffsetY(), width(), height()));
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
      default:
        QWidget::keyPressEvent(event);
        return;
    }
    FMain.FGame.FormKeyDown(key);
    FMain.ActionManagerUpdate();
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) return;
    const QPoint p = event->position().toPoint();
    FMain.FGame.FormClick(p.x(), p.y() + FMain.BoardOffsetY());
    FMain.ActionManagerUpdate();
  }
  void wheelEvent(QWheelEvent* event) override {
    const int delta = event->angleDelta().y();
    if (delta < 0) FMain.Execute("UndoMoveAction");
    if (delta > 0) FMain.Execute("RedoMoveAction");
  }

 private:
  TfrmMain& FMain;
  QImage FFrame;  // the whole client area, of which the board widget shows its part
};

TfrmMain::TfrmMain(TProgramValues& values)
    : FValues(values),
      FGame(values, *this),
      FSelection(FGame),
      FPictures(CreateSkinBitmaps()),
      FSkinLoader(FGame, *FPictures),
      FPainter(FGame, FSelection, *FPictures) {
  setWindowTitle("Boxhall");
  setMinimumSize(1024, 768);
  FBoard = new TBoardWidget(*this);
  setCentralWidget(FBoard);
  Timer.setInterval(1000);
  connect(&Timer, &QTimer::timeout, this, [this] { FGame.TimerTimer(); });
  CreateCommands();
  CreateMenusAndBars();
  ActionManagerUpdate();
}

TfrmMain::~TfrmMain() = default;

TClientArea TfrmMain::ClientArea() const {
  TClientArea area;
  area.width = FBoard->width();
  area.height = height() - (menuBar()->isVisible() ? menuBar()->height() : 0);
  area.toolbarHeight = StandardBar->isVisible() ? StandardBar->height() : 0;
  area.statusBarHeight = statusBar()->height();
  area.statusBarVisible = statusBar()->isVisible();
  return area;
}

int TfrmMain::BoardOffsetY() const {
  return FBoard->y() - (menuBar()->isVisible() ? menuBar()->height() : 0);
}

struct TfrmMain::TCommand {
  const char* name;
  const char* captionPt;
  const char* captionEn;
  const char* shortcut;
  const char* hintEn;
  const char* picture;  // file in :/pictures/, without ".png"; empty for none
  std::function<void(TfrmMain&)> run;
};

void TfrmMain::CreateCommands() {
  const TCommand commands[] = {
      {"LoadLevelAction", "&Abrir conjunto...", "Open set...", "Ctrl+L", "open a set level",
       "open-collection", [](TfrmMain& m) { m.FSelection.LoadLevelActionExecute(); }},
      {"LoadSkinAction", "A&brir película...", "Open skin...", "", "select a skin", "open-skin",
       [](TfrmMain& m) { m.FSkinLoader.LoadSkinActionExecute(); }},
      {"ExitAction", "&Sair", "Exit", "Alt+F4", "", "exit", [](TfrmMain& m) { m.close(); }},
      {"PrevLevelAction", "&Anterior", "Previous", "P", "load previous level", "previous-level",
       [](TfrmMain& m) {
         std::string err;
         m.Report(m.FSelection.PrevLevelActionExecute(&err), err);
       }},
      {"NextLevelAction", "&Seguinte", "Next", "N", "load next level", "next-level",
       [](TfrmMain& m) {
         std::string err;
         m.Report(m.FSelection.NextLevelActionExecute(&err), err);
       }},
      {"UndoMoveAction", "&Desfazer", "Undo", "U", "undo a move", "undo",
       [](TfrmMain& m) { m.FGame.UndoMoveActionExecute(); }},
      {"RedoMoveAction", "&Refazer", "Redo", "R", "redo a move", "redo",
       [](TfrmMain& m) { m.FGame.RedoMoveActionExecute(); }},
      {"StopAction", "&Tempo", "Timer", "F3", "stop the timer", "stop-clock",
       [](TfrmMain& m) { m.FGame.StopAction(); }},
      {"ResetLevelAction", "R&einiciar", "Reset level", "F2", "reset the level", "reset-level",
       [](TfrmMain& m) { m.FGame.ResetLevelActionExecute(); }},
  };
  const bool portuguese = FValues.ActiveLanguage == langPortuguese;
  for (const TCommand& c : commands) {
    auto* action = new QAction(QString::fromUtf8(portuguese ? c.captionPt : c.captionEn), this);
    action->setObjectName(c.name);
    action->setShortcut(QKeySequence(c.shortcut));
    action->setToolTip(c.hintEn);
    if (*c.picture != '\0') {
      QIcon icon(QString(":/pictures/%1.png").arg(c.picture));
      icon.addFile(QString(":/pictures/%1-disabled.png").arg(c.picture), QSize(), QIcon::Disabled);
      action->setIcon(icon);
    }
    const auto run = c.run;
    connect(action, &QAction::triggered, this, [this, run, name = QString(c.name)] {
      // The celebration of a solved level waits with the window responsive; no command may
      // change the level under it.
      if (FGame.FCelebrating) return;
      ActionManagerUpdate();
      if (!FCommands.at(name)->isEnabled()) return;
      run(*this);
      ActionManagerUpdate();
    });
    FCommands[c.name] = action;
  }
}

QAction* TfrmMain::Command(const char* name) const {
  return FCommands.at(name);
}

void TfrmMain::CreateMenusAndBars() {
  QMenu* file = menuBar()->addMenu(tr("&File"));
  file->addAction(Command("LoadLevelAction"));
  file->addSeparator();
  file->addAction(Command("LoadSkinAction"));
  file->addSeparator();
  file->addAction(Command("ExitAction"));
  QMenu* levels = menuBar()->addMenu(tr("&Levels"));
  levels->addAction(Command("PrevLevelAction"));
  levels->addAction(Command("NextLevelAction"));
  QMenu* moves = menuBar()->addMenu(tr("&Moves"));
  moves->addAction(Command("UndoMoveAction"));
  moves->addAction(Command("RedoMoveAction"));
  moves->addSeparator();
  moves->addAction(Command("StopAction"));
  moves->addSeparator();
  moves->addAction(Command("ResetLevelAction"));

  StandardBar = addToolBar("StandardBar");
  StandardBar->setMovable(false);
  StandardBar->addAction(Command("LoadLevelAction"));
  StandardBar->addAction(Command("LoadSkinAction"));
  StandardBar->addSeparator();
  StandardBar->addAction(Command("PrevLevelAction"));
  StandardBar->addAction(Command("NextLevelAction"));
  StandardBar->addSeparator();
  StandardBar->addAction(Command("UndoMoveAction"));
  StandardBar->addAction(Command("RedoMoveAction"));
  StandardBar->addSeparator();
  StandardBar->addAction(Command("ResetLevelAction"));
  StandardBar->addSeparator();
  StandardBar->addAction(Command("StopAction"));
  StandardBar->addSeparator();
  LevelCB = new QComboBox(StandardBar);
  LevelCB->setFixedWidth(220);
  LevelCB->setFocusPolicy(Qt::ClickFocus);
  LevelCB->setToolTip(FValues.ActiveLanguage == langPortuguese
                          ? QString::fromUtf8("seleccione um nível")
                          : QString("choose a level"));
  StandardBar->addWidget(LevelCB);
  connect(LevelCB, qOverload<int>(&QComboBox::activated), this, [this](int index) {
    if (FUpdatingList || FGame.FCelebrating) return;
    std::string err;
    Report(FSelection.LevelCBSelect(index, &err), err);
    ActionManagerUpdate();
  });
  auto panel = [this](int width) {
    auto* label = new QLabel(StandardBar);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setMinimumWidth(width);  // wider where the font needs it
    StandardBar->addSeparator();
    StandardBar->addWidget(label);
    return label;
  };
  pPeao = panel(110);
  pCaixas = panel(110);
  pCrono = panel(118);
  pPontos = panel(110);
  SetCounters(FValues.Msg(11) + " ", FValues.Msg(12) + " ", FValues.Msg(13) + " ");
  pCrono->setText(Q(FValues.Msg(2) + " --> "));

  const int widths[6] = {200, 150, 150, 170, 30, 120};
  for (int i = 0; i < 6; ++i) {
    FPanels[i] = new QLabel(statusBar());
    FPanels[i]->setFixedWidth(widths[i]);
    statusBar()->addWidget(FPanels[i]);
  }
}

void TfrmMain::ActionManagerUpdate() {
  const bool moved = FGame.FGameData.FMoves > 0 || FGame.FGameData.FPushes > 0;
  Command("PrevLevelAction")->setEnabled(FValues.ActiveLevel > 1);
  Command("UndoMoveAction")->setEnabled(moved);
  Command("NextLevelAction")->setEnabled(FValues.ActiveLevel < LevelListCount());
  Command("ResetLevelAction")->setEnabled(moved);
  Command("RedoMoveAction")->setEnabled(FGame.FRedoCount > 0);
}

void TfrmMain::Execute(const QString& name) {
  auto it = FCommands.find(name);
  if (it != FCommands.end()) it->second->trigger();
}

void TfrmMain::Report(bool ok, const std::string& err) {
  if (ok) return;
  TMessageBox box;
  box.title = FValues.Msg(26);
  box.text = err;
  box.sound = TSound::Oooh;
  ShowMessage(box);
}

void TfrmMain::closeEvent(QCloseEvent* event) {
  StopClock();
  event->accept();
}

int TfrmMain::LevelListCount() const {
  return LevelCB->count();
}
void TfrmMain::LevelListClear() {
  FUpdatingList = true;
  LevelCB->clear();
  FUpdatingList = false;
}
void TfrmMain::LevelListAppend(const std::string& text) {
  FUpdatingList = true;
  LevelCB->addItem(Q(text));
  FUpdatingList = false;
}
void TfrmMain::LevelListSelect(int index) {
  FUpdatingList = true;
  LevelCB->setCurrentIndex(index >= 0 && index < LevelCB->count() ? index : -1);
  FUpdatingList = false;
}
int TfrmMain::LevelListSelected() const {
  return LevelCB->currentIndex();
}
void TfrmMain::ClearFocus() {
  FBoard->setFocus(Qt::OtherFocusReason);
}
void TfrmMain::SetCaption(const std::string& text) {
  setWindowTitle(Q(text));
}
void TfrmMain::SetStatusPanel(int panel, const std::string& text) {
  if (panel >= 0 && panel < 6) FPanels[panel]->setText(Q(text));
}
void TfrmMain::SetClockPanel(const std::string& text) {
  pCrono->setText(Q(text));
}
void TfrmMain::SetCounters(const std::string& keeper, const std::string& boxes,
                           const std::string& points) {
  pPeao->setText(Q(keeper));
  pCaixas->setText(Q(boxes));
  pPontos->setText(Q(points));
}
void TfrmMain::StartClock() {
  if (!Timer.isActive()) Timer.start(1000);
}
void TfrmMain::StopClock() {
  Timer.stop();
}
bool TfrmMain::ClockRunning() const {
  return Timer.isActive();
}
TMsgResult TfrmMain::ShowMessage(const TMessageBox& box) {
  return ShowMessageBox(this, box);
}
std::optional<std::string> TfrmMain::ChooseFileToOpen(const TFileDialog& dialog) {
  const QString path = QFileDialog::getOpenFileName(this, Q(dialog.title), Q(dialog.folder),
                                                    QtFilter(dialog.filter));
  if (path.isEmpty()) return std::nullopt;
  return path.toStdString();
}
void TfrmMain::Invalidate() {
  FBoard->update();
}
void TfrmMain::RepaintNow() {
  FBoard->repaint();
}
void TfrmMain::PlayTone(int, int) {}
void TfrmMain::SpeakerOff() {}
void TfrmMain::Alert() {
  QApplication::beep();
}
void TfrmMain::CloseWindow() {
  close();
}
bool TfrmMain::BarVisible(TBar bar) const {
  return bar == TBar::StatusBar ? !statusBar()->isHidden() : !StandardBar->isHidden();
}
void TfrmMain::SetBarVisible(TBar bar, bool visible) {
  if (bar == TBar::StatusBar) {
    statusBar()->setVisible(visible);
  } else {
    StandardBar->setVisible(visible);
  }
}
void TfrmMain::SetLanguage(int language) {
  // The texts are taken from the active language when the window is built; switching them at
  // run time comes with the translation tables.
  FValues.ActiveLanguage = language;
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
  FCelebration->move(x, y);
  ShowCelebrationFrame(0);
  FCelebration->show();
  FCelebration->raise();
  FCelebrationTimer.start(kCelebrationFrameMs);
}
void TfrmMain::HideCelebration() {
  FCelebrationTimer.stop();
  if (FCelebration != nullptr) FCelebration->hide();
}
void TfrmMain::Pause(int seconds) {
  // Waits in an event loop of its own, so the window keeps painting and animating.
  QEventLoop loop;
  QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
  loop.exec();
}

}  // namespace boxhall::app
