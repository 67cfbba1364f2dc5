#include "core/game.h"

#include <cstdlib>

#include "core/clock.h"
#include "core/move_check.h"

namespace boxhall {

void TGame::ClearGameState() {
  CancelWalk();
  FAssisted = false;
  FGameData.FMoves = 0;
  FGameData.FPushes = 0;
  FGameData.FMovesPushes = 0;
  FCrateTargetCount = 0;
  FGameData.FCratesStoredCount = 0;
  FHistoryCount = 0;
  FRedoCount = 0;
  FWindow.LevelListSelect(FValues.ActiveLevel - 1);
  FHistory.Clear();
  FDrawError = false;
  FIsPlaying = false;
}

void TGame::StartHistory() {
  ++FLevelSerial;
  FHistoryCount = 1;
  FRedoCount = 0;
  FHistory.Start(FPuzzleField, FGameData);
}

void TGame::FormKeyDown(TKey key) {
  if (!FIsPlaying || FCelebrating) return;
  if (FReplaying) {
    StopReplay();
    return;
  }
  if (Walking()) {
    if (key != TKey::Other) FWaiting.push_back({false, key, 0, 0});
    return;
  }
  const int x = FGameData.FPlayerPosX;
  const int y = FGameData.FPlayerPosY;
  switch (key) {
    case TKey::Left:
      TryStep(x - 1, y);
      break;
    case TKey::Up:
      TryStep(x, y - 1);
      break;
    case TKey::Right:
      TryStep(x + 1, y);
      break;
    case TKey::Down:
      TryStep(x, y + 1);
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
      if (FWindow.ShowMessage(box) == TMsgResult::Yes) FWindow.CloseWindow();
      break;
    }
    case TKey::Other:
      break;
  }
}

void TGame::TryStep(int x, int y) {
  if (!FPuzzleField.Contains(x, y)) return;
  switch (FPuzzleField.at(x, y).FPartType) {
    case ptNone:
      MovePlayer(x, y, true);
      break;
    case ptCrate:
      PushCrate(x, y);
      break;
    default:
      break;
  }
}

void TGame::MovePlayer(int ANewX, int ANewY, bool AddMoves) {
  if (AddMoves) {
    ++FGameData.FMoves;
    FGameData.FMovesPushes = FGameData.FMoves + FGameData.FPushes;
    FWindow.StartClock();
  }
  FWindow.PlayTone(100, 5);
  FWindow.SpeakerOff();

  const int oldX = FGameData.FPlayerPosX;
  const int oldY = FGameData.FPlayerPosY;
  TStepRecord step;
  step.direction = DirectionOf(ANewX - oldX, ANewY - oldY);
  step.push = FPushing;
  step.beyondIdZero = FPushing && FPushBeyondIdZero;
  FPushing = false;

  TPuzzlePart& old = FPuzzleField.at(oldX, oldY);
  TPuzzlePart& next = FPuzzleField.at(ANewX, ANewY);
  step.freshSquare = next.FSkinType == stBackground;
  old.FPartType = ptNone;
  next.FPartType = ptPlayer;
  old.FSkinType = old.FIsCrateTarget ? stStore : stEmpty;
  next.FSkinType = KeeperPicture(ANewX - oldX, ANewY - oldY, next.FIsCrateTarget);
  FGameData.FPlayerPosX = ANewX;
  FGameData.FPlayerPosY = ANewY;

  FRedoCount = 0;
  ++FHistoryCount;
  FHistory.Truncate(static_cast<std::size_t>(FHistoryCount - 2));
  FHistory.Append(step);

  FWindow.RepaintNow();
}

void TGame::PushCrate(int x, int y) {
  const int px = FGameData.FPlayerPosX;
  const int py = FGameData.FPlayerPosY;
  const int bx = 2 * x - px;
  const int by = 2 * y - py;
  if (!FPuzzleField.Contains(bx, by) || FPuzzleField.at(bx, by).FPartType != ptNone) return;

  TPuzzlePart& crate = FPuzzleField.at(x, y);
  TPuzzlePart& beyond = FPuzzleField.at(bx, by);
  const std::int32_t id = crate.FCrateID;
  FPushBeyondIdZero = beyond.FCrateID == 0;
  beyond.FPartType = ptCrate;
  FGameData.FCratesPosX[static_cast<std::size_t>(id)] = bx;
  FGameData.FCratesPosY[static_cast<std::size_t>(id)] = by;
  beyond.FCrateID = id;
  crate.FCrateID = -1;
  if (beyond.FIsCrateTarget) ++FGameData.FCratesStoredCount;
  if (crate.FIsCrateTarget) --FGameData.FCratesStoredCount;
  ++FGameData.FPushes;
  FGameData.FMovesPushes = FGameData.FMoves + FGameData.FPushes;

  FPushing = true;
  MovePlayer(x, y, false);
  CheckLevelSolved();
}

TSkinType TGame::StartKeeperPicture() const {
  const TGameData& start = FHistory.StartData();
  return FHistory.StartField().at(start.FPlayerPosX, start.FPlayerPosY).FSkinType;
}

void TGame::UndoMoveActionExecute() {
  FinishWalk();
  if (!CanUndo()) return;
  const TStepRecord step = FHistory.Step(static_cast<std::size_t>(FHistoryCount - 2));
  --FHistoryCount;
  // The keeper goes back one square against the step's direction; its picture there is the one
  // it had in the earlier entry.
  const int backX = FGameData.FPlayerPosX - DirectionDx(step.direction);
  const int backY = FGameData.FPlayerPosY - DirectionDy(step.direction);
  TSkinType picture;
  if (FHistoryCount <= 1) {
    picture = StartKeeperPicture();
  } else {
    const TStepRecord before = FHistory.Step(static_cast<std::size_t>(FHistoryCount - 2));
    picture = KeeperPicture(DirectionDx(before.direction), DirectionDy(before.direction),
                            FPuzzleField.at(backX, backY).FIsCrateTarget);
  }
  ApplyStepBackward(FPuzzleField, FGameData, step, picture);
  ++FRedoCount;
  FWindow.Invalidate();
}

void TGame::RedoMoveActionExecute() {
  FinishWalk();
  if (!CanRedo()) return;
  ++FHistoryCount;
  ApplyStepForward(FPuzzleField, FGameData,
                   FHistory.Step(static_cast<std::size_t>(FHistoryCount - 2)));
  --FRedoCount;
  FMustDrawLevel = true;
  FWindow.Invalidate();
}

void TGame::ResetLevelActionExecute() {
  FinishWalk();
  if (!CanReset()) return;
  RestartClock();
  FPuzzleField = CopyPuzzleField(FHistory.StartField());
  FGameData = CopyGameData(FHistory.StartData());
  FRedoCount = FHistoryCount - 1;
  FHistoryCount = 1;
  FMustDrawLevel = true;
  FWindow.Invalidate();
}

void TGame::CheckLevelSolved() {
  if (!IsSolved()) return;
  if (FAssisted) {
    StopAction();
  } else if (OnLevelSolved) {
    OnLevelSolved();
  }
}

void TGame::FormClick(int mouseX, int mouseY) {
  FWindow.ClearFocus();
  if (!FIsPlaying || FCelebrating) return;
  int column = 0;
  int row = 0;
  if (!SquareAtWindowPoint(BoardView(), mouseX, mouseY, FPuzzleField.Width(), FPuzzleField.Height(),
                           column, row)) {
    return;
  }
  ActOnSquare(column, row);
}

TBoardView TGame::BoardView() const {
  if (FBoardView.placed) return FBoardView;
  const TSkinData& skin = FValues.SkinData;
  return NaturalView(FNewXPos, FNewYPos, skin.FMinHSize, skin.FMinVSize, skin.FSizeH, skin.FSizeV);
}

void TGame::ActOnSquare(int column, int row) {
  if (!FIsPlaying || !FPuzzleField.Contains(column, row)) return;
  if (FReplaying) {
    StopReplay();
    return;
  }
  if (Walking()) {
    FWaiting.push_back({true, TKey::Other, column, row});
    return;
  }
  const int px = FGameData.FPlayerPosX;
  const int py = FGameData.FPlayerPosY;
  if (FPuzzleField.at(column, row).FPartType == ptCrate) {
    const bool beside = (column == px + 1 && row == py) || (column == px - 1 && row == py) ||
                        (column == px && row == py + 1) || (column == px && row == py - 1);
    if (beside) PushCrate(column, row);
    return;
  }
  FindPath(px, py, column, row);
}

TPathSearch TGame::SearchPath(int targetX, int targetY) {
  return FPathFinder.FindPath(FGameData.FPlayerPosX, FGameData.FPlayerPosY, targetX, targetY,
                              FPuzzleField);
}

void TGame::FindPath(int startX, int startY, int targetX, int targetY) {
  const TPathSearch search = FPathFinder.FindPath(startX, startY, targetX, targetY, FPuzzleField);
  switch (search.result) {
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

void TGame::Walk(const std::vector<std::pair<int, int>>& squares) {
  std::deque<TWalkStep> steps;
  int x = FGameData.FPlayerPosX;
  int y = FGameData.FPlayerPosY;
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
    if (!ReadMoveLetter(letter, step.direction, step.push)) break;
    steps.push_back(step);
  }
  StartWalk(std::move(steps), FReplaying ? kReplayStepMs : FValues.WalkStepMs);
}

void TGame::Replay(std::string_view moves, std::function<void(bool finished)> done) {
  CancelWalk();
  if (!FIsPlaying || FCelebrating) return;
  if (CanReset()) ResetLevelActionExecute();
  FAssisted = true;
  FReplaying = true;
  FReplayDone = std::move(done);
  PlayMoves(moves);
}

void TGame::StopReplay() {
  if (FReplaying) CancelWalk();
}

void TGame::StartWalk(std::deque<TWalkStep> steps, int intervalMs) {
  FWalk = std::move(steps);
  if (Walking()) StepAlongWalk();
  if (Walking()) {
    if (!FFinishingWalk && intervalMs > 0 && FWindow.StartWalkTimer(intervalMs)) {
      FWalkTimed = true;
      return;
    }
    while (Walking()) StepAlongWalk();
  }
  WalkEnded(true);
}

void TGame::StepAlongWalk() {
  const TWalkStep step = FWalk.front();
  FWalk.pop_front();
  const int dx = DirectionDx(step.direction);
  const int dy = DirectionDy(step.direction);
  const int x = FGameData.FPlayerPosX + dx;
  const int y = FGameData.FPlayerPosY + dy;
  auto free = [this](int sx, int sy) {
    return FPuzzleField.Contains(sx, sy) && FPuzzleField.at(sx, sy).FPartType == ptNone;
  };
  const bool allowed = FIsPlaying && (step.push ? FPuzzleField.Contains(x, y) &&
                                                      FPuzzleField.at(x, y).FPartType == ptCrate &&
                                                      free(x + dx, y + dy)
                                                : free(x, y));
  if (!allowed) {
    CancelWalk();
    return;
  }
  if (step.push) {
    PushCrate(x, y);
  } else {
    MovePlayer(x, y, true);
  }
}

void TGame::WalkEnded(bool finished) {
  if (!FReplaying) return;
  FReplaying = false;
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
  const bool finishing = FFinishingWalk;
  FFinishingWalk = true;
  while (Walking()) StepAlongWalk();
  ActOnWaitingInput();
  FFinishingWalk = finishing;
}

void TGame::CancelWalk() {
  FWalk.clear();
  FWaiting.clear();
  StopWalkTimer();
  WalkEnded(false);
}

void TGame::StopWalkTimer() {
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
  FWindow.SetCounters(FValues.Msg(11) + " " + std::to_string(FGameData.FMovesPushes),
                      FValues.Msg(12) + " " + std::to_string(FGameData.FPushes),
                      FValues.Msg(13) + " " + std::to_string(iScores));
}

void TGame::RestartClock() {
  FWindow.SetClockPanel(FValues.Msg(2) + " --> 00:00:00");
  startCrono = 0;
  FWindow.StartClock();
}

void TGame::TimerTimer() {
  ++startCrono;
  FWindow.SetClockPanel(FValues.Msg(2) + " --> " + FormatClockTime(startCrono));
}

}  // namespace boxhall
