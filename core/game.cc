/*
 * Carries out TGame's input: keys and clicks become moves on FPosition, either at once or as walks
 * queued in FWalk and stepped at each tick of the window's walk timer. Input that comes during a
 * walk queues in FWaiting and is acted on in order once the walk ends. A replay is a walk flagged
 * by FReplaying, whose callback WalkEnded calls exactly once. Keys, walks and replays change the
 * position through Move, which sounds, repaints and, after a push, tests for a solve.
 */
#include "core/game.h"

#include <cstdlib>

#include "core/clock.h"
#include "core/move_check.h"

namespace boxhall {

void TGame::ClearGameState() {
  // Dropped first so that no leftover step or waiting input acts on the next level, and a running
  // replay reports false.
  CancelWalk();
  ++FLoadSerial;
  FAssisted = false;
  FPosition.Clear();
  // The level list counts from zero: ActiveLevel 1 selects entry 0.
  FWindow.LevelListSelect(FValues.ActiveLevel - 1);
  FBoardHidden = false;
  FIsPlaying = false;
}

void TGame::StartLevel(TPuzzleField field, TGameData data, std::int32_t crateTargets,
                       std::string title, std::string author) {
  ++FLevelSerial;
  FPosition.Start(std::move(field), std::move(data), crateTargets);
  FLevelTitle = std::move(title);
  FLevelAuthor = std::move(author);
  FLevelFingerprint = boxhall::LevelFingerprint(FPosition.Field());
}

void TGame::HideBoard() {
  FBoardHidden = true;
  FIsPlaying = false;
}

void TGame::FormKeyDown(TKey key) {
  if (!AcceptsInput()) return;
  // During a replay a key only stops it; it is not taken as a move.
  if (FReplaying) {
    StopReplay();
    return;
  }
  if (Walking()) {
    // Other keys would do nothing after the walk either, so they are not kept.
    if (key != TKey::Other) FWaiting.push_back({false, key, 0, 0});
    return;
  }
  switch (key) {
    case TKey::Left:
      // Keys map to TWalkStep's direction numbers: 0 up, 1 right, 2 down, 3 left.
      Move(3);
      break;
    case TKey::Up:
      Move(0);
      break;
    case TKey::Right:
      Move(1);
      break;
    case TKey::Down:
      Move(2);
      break;
    case TKey::Pause:
      StopAction();
      break;
    case TKey::Escape: {
      TMessageBox box;
      box.title = FValues.Msg(26);
      box.text = FValues.Msg(25);
      box.buttons = TMsgButtons::YesNo;
      box.sound = TSound::UhOh;
      // The window closes only on Yes.
      if (FWindow.ShowMessage(box) == TMsgResult::Yes) FWindow.CloseWindow();
      break;
    }
    case TKey::Other:
      break;
  }
}

void TGame::Move(int direction) {
  switch (FPosition.TryMove(direction)) {
    case TMove::Blocked:
      return;
    case TMove::Step:
      FWindow.StartClock();
      FWindow.PlayTone(100, 5);
      FWindow.SpeakerOff();
      FWindow.RepaintNow();
      return;
    case TMove::Push:
      FWindow.PlayTone(100, 5);
      FWindow.SpeakerOff();
      FWindow.RepaintNow();
      // Only a push can change which stores hold crates, so steps skip the solved test.
      CheckLevelSolved();
      return;
  }
}

void TGame::UndoMoveActionExecute() {
  // So that undo acts on the position that every earlier key and click has made.
  FinishWalk();
  if (!CanUndo()) return;
  FPosition.Undo();
  FWindow.Invalidate();
}

void TGame::RedoMoveActionExecute() {
  FinishWalk();
  if (!CanRedo()) return;
  FPosition.Redo();
  RequestRedraw();
  FWindow.Invalidate();
}

void TGame::ResetLevelActionExecute() {
  FinishWalk();
  if (!CanReset()) return;
  RestartClock();
  FPosition.Reset();
  RequestRedraw();
  FWindow.Invalidate();
}

void TGame::CheckLevelSolved() {
  if (!IsSolved()) return;
  // A replayed solve only stops the clock; FOnLevelSolved is not run, so no result is stored.
  if (FAssisted) {
    StopAction();
  } else if (FOnLevelSolved) {
    FOnLevelSolved();
  }
}

void TGame::FormClick(const TBoardView& view, int mouseX, int mouseY) {
  // The focus leaves the controls even when input is refused.
  FWindow.ClearFocus();
  if (!AcceptsInput()) return;
  int column = 0;
  int row = 0;
  if (!SquareAtWindowPoint(view, mouseX, mouseY, Field().Width(), Field().Height(), column, row)) {
    return;
  }
  ActOnSquare(column, row);
}

void TGame::ActOnSquare(int column, int row) {
  if (!FIsPlaying || !Field().Contains(column, row)) return;
  if (FReplaying) {
    StopReplay();
    return;
  }
  if (Walking()) {
    FWaiting.push_back({true, TKey::Other, column, row});
    return;
  }
  const int px = Data().FPlayerPosX;
  const int py = Data().FPlayerPosY;
  // Example: keeper (3,4), crate (4,4) gives dx 1, dy 0, a push right; a crate at (5,4) sums to 2
  // and is ignored.
  if (Field().at(column, row).FPartType == ptCrate) {
    const int dx = column - px;
    const int dy = row - py;
    // Only a crate beside the keeper is pushed, and only where it can go.
    if (std::abs(dx) + std::abs(dy) == 1) Move(DirectionOf(dx, dy));
    return;
  }
  FindPath(px, py, column, row);
}

TPathSearch TGame::SearchPath(int targetX, int targetY) {
  return FPathFinder.FindPath(Data().FPlayerPosX, Data().FPlayerPosY, targetX, targetY, Field());
}

void TGame::FindPath(int startX, int startY, int targetX, int targetY) {
  const TPathSearch search = FPathFinder.FindPath(startX, startY, targetX, targetY, Field());
  switch (search.result) {
    // Ignored makes no sound and starts no walk.
    case TPathResult::Ignored:
      break;
    case TPathResult::Unreachable:
      FWindow.Alert();
      break;
    case TPathResult::Path:
      Walk(search.squares);
      break;
  }
}

// Each square becomes the direction from the one before. Example: keeper (2,2), squares (3,2),
// (3,3) give right, then down. No step is marked a push, so StepAlongWalk drops the walk wherever
// a step would push.
void TGame::Walk(const std::vector<std::pair<int, int>>& squares) {
  std::deque<TWalkStep> steps;
  int x = Data().FPlayerPosX;
  int y = Data().FPlayerPosY;
  for (const auto& [nx, ny] : squares) {
    steps.push_back({DirectionOf(nx - x, ny - y), false});
    x = nx;
    y = ny;
  }
  StartWalk(std::move(steps), FValues.WalkStepMs);
}

void TGame::PlayMoves(std::string_view moves) {
  std::deque<TWalkStep> steps;
  for (const char letter : moves) {
    TWalkStep step;
    // The first letter that is not a move ends the list; the letters after it are ignored.
    if (!ReadMoveLetter(letter, step.direction, step.push)) break;
    steps.push_back(step);
  }
  StartWalk(std::move(steps), FReplaying ? kReplayStepMs : FValues.WalkStepMs);
}

void TGame::Replay(std::string_view moves, std::function<void(bool finished)> done) {
  // A replay already running ends here and reports false before the new one starts.
  CancelWalk();
  if (!AcceptsInput()) return;
  // An untouched level already stands at its start.
  if (CanReset()) ResetLevelActionExecute();
  // Set before the first move, so that a solve during the replay is counted as assisted.
  FAssisted = true;
  FReplaying = true;
  FReplayDone = std::move(done);
  // FReplaying is already set, so PlayMoves paces the moves at kReplayStepMs.
  PlayMoves(moves);
}

void TGame::StopReplay() {
  if (FReplaying) CancelWalk();
}

void TGame::StartWalk(std::deque<TWalkStep> steps, int intervalMs) {
  FWalk = std::move(steps);
  if (Walking()) StepAlongWalk();
  if (Walking()) {
    // With no timer (0 ms, a window that cannot time a walk, or FinishWalk running), every
    // remaining step is taken here.
    if (!FFinishingWalk && intervalMs > 0 && FWindow.StartWalkTimer(intervalMs)) {
      FWalkTimed = true;
      return;
    }
    while (Walking()) StepAlongWalk();
  }
  // When StepAlongWalk has already dropped the walk, FReplaying is cleared and this call does
  // nothing.
  WalkEnded(true);
}

void TGame::StepAlongWalk() {
  const TWalkStep step = FWalk.front();
  FWalk.pop_front();
  const TMove move = MoveIn(Field(), Data(), step.direction);
  // The step must still do what was planned: a planned step that would now push or is blocked ends
  // the walk.
  if (!FIsPlaying || move != (step.push ? TMove::Push : TMove::Step)) {
    CancelWalk();
    return;
  }
  Move(step.direction);
}

void TGame::WalkEnded(bool finished) {
  if (!FReplaying) return;
  FReplaying = false;
  // Cleared before the call, so a callback that starts a new replay keeps its own callback.
  std::function<void(bool)> done = std::move(FReplayDone);
  FReplayDone = nullptr;
  if (done) done(finished);
}

void TGame::WalkTimer() {
  if (Walking()) StepAlongWalk();
  if (Walking()) return;
  StopWalkTimer();
  WalkEnded(true);
  ActOnWaitingInput();
}

void TGame::ActOnWaitingInput() {
  // Stops when an input starts a walk; the rest waits for that walk to end.
  while (!Walking() && !FWaiting.empty()) {
    const TWaitingInput input = FWaiting.front();
    FWaiting.pop_front();
    if (input.click) {
      ActOnSquare(input.column, input.row);
    } else {
      FormKeyDown(input.key);
    }
  }
}

void TGame::FinishWalk() {
  // A replay is not hurried to its end: a command stops it where it stands.
  StopReplay();
  if (!Walking() && FWaiting.empty()) return;
  StopWalkTimer();
  // Saved and restored, so that a nested call leaves the outer value intact; while it is set, a
  // walk started by waiting input runs at once.
  const bool finishing = FFinishingWalk;
  FFinishingWalk = true;
  while (Walking()) StepAlongWalk();
  ActOnWaitingInput();
  FFinishingWalk = finishing;
}

void TGame::CancelWalk() {
  // Cleared before WalkEnded, so a replay callback finds no walk left.
  FWalk.clear();
  FWaiting.clear();
  StopWalkTimer();
  WalkEnded(false);
}

void TGame::StopWalkTimer() {
  // The window's timer is stopped only when this walk started it.
  if (!FWalkTimed) return;
  FWalkTimed = false;
  FWindow.StopWalkTimer();
}

std::string TGame::MainCaption() const {
  return "Boxhall - " + FValues.Msg(3) + " " + std::to_string(FValues.ActiveLevel) + " " +
         (FLevelTitle.empty() ? std::string() : "\"" + FLevelTitle + "\" ") + FValues.Msg(4) + " " +
         FPuzzleCollectionData.FTitle + "; " + FValues.Msg(5) + " " + FValues.SkinData.FName;
}

void TGame::ShowCounters() {
  FWindow.SetCounters(FValues.Msg(11) + " " + std::to_string(Data().FMovesPushes),
                      FValues.Msg(12) + " " + std::to_string(Data().FPushes),
                      FValues.Msg(13) + " " + std::to_string(FSession.iScores));
}

void TGame::RestartClock() {
  FWindow.SetClockPanel(FValues.Msg(2) + " --> 00:00:00");
  startCrono = 0;
  FWindow.StartClock();
}

void TGame::TimerTimer() {
  // Each call adds one second: 3725 calls show 01:02:05.
  ++startCrono;
  FWindow.SetClockPanel(FValues.Msg(2) + " --> " + FormatClockTime(startCrono));
}

}  // namespace boxhall
