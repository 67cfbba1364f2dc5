/*
 * Gives the main window help with play on top of TGame and TLevelSelection: clipboard levels and
 * solutions, replays, crates dragged to a square, a hint search on a worker thread behind a modal
 * progress dialog, and red marks on crates in a dead end. Each mark and note is tied to a
 * TMarkedPosition snapshot taken when it was made. Update compares those snapshots with the game
 * as it stands and drops or recomputes what no longer matches, so it has to run after each change
 * of position. RefreshNotice picks the single status-bar note, and PaintMarks reads the same
 * snapshots through DeadCrates and HintShown.
 */
#include "app/play_assist.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPainter>
#include <QPainterPath>
#include <QProgressDialog>
#include <QTimer>
#include <QWidget>
#include <cmath>
#include <thread>

#include "core/text.h"
#include "i18n/translator.h"
#include "levels/shipped_solutions.h"
#include "solver/crate_path.h"
#include "solver/hint.h"

namespace boxhall::app {

namespace {
// Every text below is looked up under this context, so it must equal the literal given to each
// QT_TRANSLATE_NOOP here or the translations are not found.
constexpr const char* kContext = "TfrmMain";

// A dead end's reason in a few words, for the status bar; its tool tip has the whole sentence.
const char* ShortReasonText(solver::TDeadReason reason) {
  // Each reason maps to a short text; RefreshNotice takes the whole sentence from
  // solver::DeadReasonText for the tool tip.
  switch (reason) {
    case solver::TDeadReason::Corner:
      return QT_TRANSLATE_NOOP("TfrmMain", "crate in a corner");
    case solver::TDeadReason::Wall:
      return QT_TRANSLATE_NOOP("TfrmMain", "crate stuck on a wall");
    case solver::TDeadReason::DeadSquare:
      return QT_TRANSLATE_NOOP("TfrmMain", "no way to a store square");
    case solver::TDeadReason::Frozen:
      return QT_TRANSLATE_NOOP("TfrmMain", "crates frozen together");
    case solver::TDeadReason::Stranded:
      return QT_TRANSLATE_NOOP("TfrmMain", "no way behind the crate");
  }
  return "";
}
}  // namespace

TPlayAssist::TPlayAssist(QWidget& window, TProgramValues& values, TGame& game,
                         TLevelSelection& selection)
    : QObject(&window), FWindow(window), FValues(values), FGame(game), FSelection(selection) {}

// Raises the flag the hint search polls through options.cancel, so a search still running is asked
// to stop.
TPlayAssist::~TPlayAssist() {
  FCancelHint = true;
}

QString TPlayAssist::Text(const char* source) const {
  return i18n::Tr(FValues.ActiveLanguage, kContext, source);
}

void TPlayAssist::Tell(const char* source) {
  TMessageBox box;
  box.title = FValues.Msg(21);
  box.text = Text(source).toStdString();
  box.sound = TSound::Oooh;
  FGame.Window().ShowMessage(box);
}

void TPlayAssist::PasteLevel() {
  FGame.FinishWalk();
  const QString text = QGuiApplication::clipboard()->text();
  std::string err;
  const QString name = Text(QT_TRANSLATE_NOOP("TfrmMain", "Clipboard"));
  const std::string utf8 = text.toStdString();
  // The clipboard text goes in as UTF-8 under the translated name "Clipboard"; on failure, program
  // message 14 is shown followed by the error OpenPasted wrote into err.
  switch (FSelection.OpenPasted(utf8, name.toStdString(), &err)) {
    case TLevelSelection::TPasteResult::Opened:
      Tell(QT_TRANSLATE_NOOP("TfrmMain", "A pasted set keeps no records and earns no points."));
      break;
    case TLevelSelection::TPasteResult::NoLevel:
      Tell(QT_TRANSLATE_NOOP("TfrmMain", "The clipboard holds no level."));
      break;
    case TLevelSelection::TPasteResult::Failed: {
      FGame.Window().ShowError(FValues.Msg(14) + "\n\n" + err);
      break;
    }
  }
  // Runs whatever the result, so marks and notes left from the previous level are dropped or
  // recomputed.
  Update();
}

const TKeptSolutions* TPlayAssist::Kept() const {
  if (!FGame.IsPlaying()) return nullptr;
  // Kept solutions are keyed by the level's fingerprint, so the same level opened from another
  // file or number finds them; nullptr when nothing is kept for it.
  const auto found = FGame.Session().FKeptSolutions.find(FGame.LevelFingerprint());
  return found == FGame.Session().FKeptSolutions.end() ? nullptr : &found->second;
}

std::string TPlayAssist::KeptSolution() const {
  const TKeptSolutions* kept = Kept();
  if (kept == nullptr) return {};
  // A non-empty moves solution wins; the pushes solution is used only when the moves one is empty,
  // and both empty give an empty text.
  return kept->FSolutionMoves.empty() ? kept->FSolutionPushes : kept->FSolutionMoves;
}

std::vector<std::string> TPlayAssist::KnownSolutions() const {
  std::vector<std::string> known;
  if (!FGame.IsPlaying()) return known;
  if (const TKeptSolutions* kept = Kept()) {
    // The order matters to the hint search: kept moves solution, then kept pushes solution, then
    // the shipped one, each only when non-empty.
    for (const std::string* solution : {&kept->FSolutionMoves, &kept->FSolutionPushes}) {
      if (!solution->empty()) known.push_back(*solution);
    }
  }
  if (FSelection.Pasted()) return known;
  std::string shipped =
      ShippedSolution(FValues.SolutionsFolder(), FValues.ActiveLevelSet, FValues.ActiveLevel);
  if (!shipped.empty()) known.push_back(std::move(shipped));
  return known;
}

void TPlayAssist::ReplaySolution() {
  // Without a verdict, a kept solution that solves the level replays silently; one that does not
  // still gets its message.
  Replay(KeptSolution(), false);
}

void TPlayAssist::CopySolution() {
  FGame.FinishWalk();
  QGuiApplication::clipboard()->setText(QString::fromStdString(KeptSolution()));
}

void TPlayAssist::PasteSolution() {
  FGame.FinishWalk();
  std::string moves;
  if (!ExtractMoves(QGuiApplication::clipboard()->text().toStdString(), moves)) {
    Tell(QT_TRANSLATE_NOOP("TfrmMain", "The clipboard holds no solution."));
    return;
  }
  Replay(moves, true);
}

void TPlayAssist::Replay(const std::string& moves, bool verdict) {
  FGame.FinishWalk();
  if (!FGame.IsPlaying() || moves.empty()) return;
  // Only the moves the rules allow are played; the verdict names the first one they forbid.
  const TMoveCheck check = CheckMoves(FGame.History().StartField(), FGame.History().StartData(),
                                      FGame.CrateTargetCount(), moves);
  FReplayNote = true;
  RefreshNotice();
  // substr keeps the first validMoves characters: with validMoves 2, "rrUl" plays as "rr". The
  // callback holds its own copies of check and verdict, so it does not depend on this method's
  // locals.
  FGame.Replay(std::string_view(moves).substr(0, check.validMoves), [this, check,
                                                                     verdict](bool finished) {
    FReplayNote = false;
    RefreshNotice();
    // A kept solution that does not solve the level says so too, rather than leaving the crates
    // where its valid moves took them without a word.
    if (!finished || (!verdict && check.solved)) return;
    // Reached for a pasted solution in every case, and for a kept one only when it does not solve
    // the level.
    TMessageBox box;
    box.title = FValues.Msg(21);
    if (check.solved) {
      box.text = Text(QT_TRANSLATE_NOOP("TfrmMain",
                                        "The solution solves the level in %1 moves and %2 pushes."))
                     .arg(check.moves)
                     .arg(check.pushes)
                     .toStdString();
      box.sound = TSound::Yes;
    } else {
      box.text = Text(QT_TRANSLATE_NOOP("TfrmMain", "The solution does not solve the level: %1"))
                     .arg(QString::fromStdString(MoveCheckReason(check, FValues)))
                     .toStdString();
      box.sound = TSound::Oooh;
    }
    FGame.Window().ShowMessage(box);
  });
}

bool TPlayAssist::CanHint() const {
  return FGame.AcceptsInput() && !FGame.IsSolved();
}

// The search works on copies of the current and starting position taken below, so the worker
// thread reads nothing the game may change meanwhile; the game's action is stopped first and its
// clock restarted after every outcome, cancelled ones included.
void TPlayAssist::Hint() {
  FGame.FinishWalk();
  if (!CanHint()) return;
  FGame.StopAction();
  solver::THintOptions options;
  options.timeLimitSeconds = HintSeconds();
  options.memoryLimitBytes = HintMemoryBytes;
  options.cancel = &FCancelHint;
  std::atomic<int> percent{0};
  // Progress is elapsed time over the limit, clamped at 100: with a 10 second limit, 2.5 seconds
  // gives lround(0.25 * 100) = 25. It is written on the search thread, hence the atomic.
  options.progress = [&percent, limit = HintSeconds()](double seconds, std::size_t) {
    percent = static_cast<int>(std::lround(std::min(1.0, seconds / limit) * 100));
  };
  // Cleared before the thread starts, because every earlier call leaves it raised when it ends.
  FCancelHint = false;
  const TPuzzleField field = CopyPuzzleField(FGame.Field());
  const TGameData data = CopyGameData(FGame.Data());
  const TPuzzleField startField = CopyPuzzleField(FGame.History().StartField());
  const TGameData startData = CopyGameData(FGame.History().StartData());
  const std::vector<std::string> known = KnownSolutions();
  solver::THint hint;
  std::atomic<bool> done{false};
  // The lambda captures by reference; each captured local outlives it because the thread is joined
  // before the block below closes. Waypoints are derived inside the thread, so that work also runs
  // behind the dialog.
  std::thread search([&] {
    options.waypoints = solver::WaypointsOf(startField, startData, known);
    hint = solver::FindHint(field, data, options);
    done = true;
  });

  {
    // The window keeps painting while the search runs; only this dialog takes input. It is gone
    // before any answer is shown.
    QProgressDialog dialog(Text(QT_TRANSLATE_NOOP("TfrmMain", "Looking for a hint...")),
                           Text(QT_TRANSLATE_NOOP("TfrmMain", "Cancel")), 0, 100, &FWindow);
    dialog.setWindowTitle(QStringLiteral("Boxhall"));
    // Window-modal keeps input away from the main window; duration 0 shows the dialog at once;
    // with auto close and reset off, reaching 100 neither hides nor resets it, so only done or
    // Cancel ends the loop.
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setMinimumDuration(0);
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    QEventLoop loop;
    QTimer poll;
    // Every 50 ms the timer copies the atomic percent into the dialog and quits the loop once the
    // worker has set done.
    poll.setInterval(50);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
      dialog.setValue(percent);
      if (done) loop.quit();
    });
    QObject::connect(&dialog, &QProgressDialog::canceled, &loop, [&] {
      FCancelHint = true;
      loop.quit();
    });
    dialog.show();
    poll.start();
    loop.exec();
    // Raised whatever ended the loop, so the join below never waits on a search that was not told
    // to stop; after a finished search it changes nothing.
    FCancelHint = true;
    search.join();
  }

  switch (hint.status) {
    case solver::THintStatus::Found:
      FHint = true;
      FHintX = hint.crateX;
      FHintY = hint.crateY;
      FHintDx = hint.dx;
      FHintDy = hint.dy;
      FHintAt = PositionNow();
      if (hint.dx < 0) {
        FHintNote = Text(QT_TRANSLATE_NOOP("TfrmMain", "Hint: push the marked crate to the left."));
      } else if (hint.dx > 0) {
        FHintNote =
            Text(QT_TRANSLATE_NOOP("TfrmMain", "Hint: push the marked crate to the right."));
      } else if (hint.dy < 0) {
        FHintNote = Text(QT_TRANSLATE_NOOP("TfrmMain", "Hint: push the marked crate up."));
      } else {
        FHintNote = Text(QT_TRANSLATE_NOOP("TfrmMain", "Hint: push the marked crate down."));
      }
      RefreshNotice();
      FGame.Window().Invalidate();
      break;
    case solver::THintStatus::Unsolvable:
      Tell(QT_TRANSLATE_NOOP("TfrmMain", "This position can no longer be solved."));
      break;
    case solver::THintStatus::GaveUp:
      Tell(QT_TRANSLATE_NOOP("TfrmMain", "No hint found within the time limit."));
      break;
    case solver::THintStatus::MemoryLimit:
      Tell(QT_TRANSLATE_NOOP("TfrmMain",
                             "No hint found: the search needed more memory than it may take."));
      break;
    case solver::THintStatus::Cancelled:
    case solver::THintStatus::AlreadySolved:
      break;
  }
  FGame.Window().StartClock();
}

const std::vector<solver::TDeadCrate>& TPlayAssist::DeadCrates() const {
  static const std::vector<solver::TDeadCrate> kNone;
  return SameCrates(FDeadAt) ? FDeadCrates : kNone;
}

bool TPlayAssist::HintShown(int& x, int& y, int& dx, int& dy) const {
  // A keeper step alone hides the hint, since SamePosition also compares the keeper's square; the
  // out-parameters are left untouched when this returns false.
  if (!FHint || !SamePosition(FHintAt)) return false;
  x = FHintX;
  y = FHintY;
  dx = FHintDx;
  dy = FHintDy;
  return true;
}

void TPlayAssist::SetDeadEndWarnings(bool on) {
  FValues.DeadEndWarnings = on;
  // Resetting FDeadAt to its default makes the Update below normally see the marks as out of date
  // and recompute or clear them under the new setting.
  FDeadAt = {};
  Update();
  FGame.Window().Invalidate();
}

TPlayAssist::TMarkedPosition TPlayAssist::PositionNow() const {
  return {FGame.LevelSerial(), FGame.IsPlaying(), FGame.Data()};
}

bool TPlayAssist::SameCrates(const TMarkedPosition& at) const {
  const TGameData& now = FGame.Data();
  return at.level == FGame.LevelSerial() && at.playing == FGame.IsPlaying() &&
         at.data.FCratesPosX == now.FCratesPosX && at.data.FCratesPosY == now.FCratesPosY;
}

bool TPlayAssist::SamePosition(const TMarkedPosition& at) const {
  const TGameData& now = FGame.Data();
  return SameCrates(at) && at.data.FPlayerPosX == now.FPlayerPosX &&
         at.data.FPlayerPosY == now.FPlayerPosY;
}

// The hint and the no-way note drop on any move, keeper steps included. A repaint is asked only
// when a hint was dropped or dead marks appeared or went away.
void TPlayAssist::Update() {
  bool repaint = false;
  if (FHint && !SamePosition(FHintAt)) {
    FHint = false;
    FHintNote.clear();
    repaint = true;
  }
  if (FNoDragWay && !SamePosition(FNoDragWayAt)) FNoDragWay = false;
  // Dead ends depend on the crates only; the keeper's walks leave them as they are.
  if (!SameCrates(FDeadAt)) {
    const bool hadMarks = !FDeadCrates.empty();
    FDeadCrates.clear();
    // The snapshot is taken even with warnings off or nothing in play, so no check runs again
    // until the crates move.
    FDeadAt = PositionNow();
    if (FValues.DeadEndWarnings && FGame.IsPlaying()) {
      if (FDetectorLevel != FGame.LevelSerial()) {
        FDetector.Prepare(FGame.History().StartField());
        FDetectorLevel = FGame.LevelSerial();
      }
      FDeadCrates = FDetector.Check(FGame.Field());
    }
    repaint = repaint || hadMarks || !FDeadCrates.empty();
  }
  RefreshNotice();
  if (repaint) FGame.Window().Invalidate();
}

void TPlayAssist::RefreshNotice() {
  if (!ShowNotice) return;
  // One note at a time, by priority: replay, failed drag, dead end, then the hint note, which is
  // empty when there is none and so clears the bar.
  if (FReplayNote) {
    const QString note =
        Text(QT_TRANSLATE_NOOP("TfrmMain", "Replaying the solution: press any key to stop."));
    ShowNotice(note, note);
  } else if (FNoDragWay) {
    const QString note = Text(QT_TRANSLATE_NOOP("TfrmMain", "No way to push this crate there."));
    ShowNotice(note, note);
  } else if (!FDeadCrates.empty()) {
    // Only the first marked crate's reason is named: the short text in the bar, the whole sentence
    // from the Deadlocks context as the tool tip.
    const solver::TDeadReason reason = FDeadCrates.front().reason;
    const QString note = Text(QT_TRANSLATE_NOOP("TfrmMain", "Dead end: %1"));
    ShowNotice(
        note.arg(Text(ShortReasonText(reason))),
        note.arg(i18n::Tr(FValues.ActiveLanguage, "Deadlocks", solver::DeadReasonText(reason))));
  } else {
    ShowNotice(FHintNote, FHintNote);
  }
}

void TPlayAssist::PaintMarks(QPainter& painter, int boardTop) const {
  const std::vector<solver::TDeadCrate>& dead = DeadCrates();
  int hintX = 0;
  int hintY = 0;
  int hintDx = 0;
  int hintDy = 0;
  const bool hint = HintShown(hintX, hintY, hintDx, hintDy);
  if (dead.empty() && !hint) return;
  const TBoardView view = BoardView ? BoardView() : TBoardView{};
  // A ratio of zero or less counts as 1. Tile sizes are divided by it to get logical pixels: a 64
  // pixel tile at ratio 2 is drawn 32 wide.
  const double ratio = view.devicePixelRatio > 0 ? view.devicePixelRatio : 1.0;
  const double width = view.tileH / ratio;
  const double height = view.tileV / ratio;
  auto square = [&](int x, int y) {
    int wx = 0;
    int wy = 0;
    SquareWindowOrigin(view, x, y, wx, wy);
    return QRectF(wx, wy - boardTop, width, height);
  };
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // The pen is a tenth of a tile but at least 2, so a 32 wide tile gets 3.2; each square is inset
  // by half a pen so the stroke stays inside it.
  const double pen = std::max(2.0, width / 10);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(220, 30, 30), pen));
  for (const solver::TDeadCrate& crate : dead) {
    const QRectF r = square(crate.x, crate.y).adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2);
    painter.drawRect(r);
    painter.drawLine(r.topLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomLeft());
  }
  if (hint) {
    const QColor green(30, 170, 60);
    painter.setPen(QPen(green, pen));
    const QRectF r = square(hintX, hintY).adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2);
    painter.drawRect(r);
    // An arrow from the crate's centre into the square it is to be pushed onto.
    const QPointF from = r.center();
    const QPointF to = from + QPointF(hintDx * width, hintDy * height);
    painter.drawLine(from, to);
    // For dx 1, dy 0 and 32 by 32 tiles, back is (-8, 0) and side (0, 6.4), so the head is a
    // triangle with its tip at the arrow's end, 8 deep and 12.8 wide.
    const QPointF back(-hintDx * width / 4, -hintDy * height / 4);
    const QPointF side(-hintDy * width / 5, hintDx * height / 5);
    QPainterPath head;
    head.moveTo(to);
    head.lineTo(to + back + side);
    head.lineTo(to + back - side);
    head.closeSubpath();
    painter.fillPath(head, green);
  }
  painter.restore();
}

void TPlayAssist::DragCrate(int fromX, int fromY, int toX, int toY) {
  FGame.FinishWalk();
  if (!FGame.AcceptsInput()) return;
  const std::optional<std::string> moves =
      solver::FindCratePath(FGame.Field(), FGame.Data(), fromX, fromY, toX, toY);
  if (!moves) {
    FGame.Window().Alert();
    FNoDragWay = true;
    FNoDragWayAt = PositionNow();
    RefreshNotice();
    return;
  }
  FGame.PlayMoves(*moves);
}

}  // namespace boxhall::app
