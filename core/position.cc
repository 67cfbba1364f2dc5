/*
 * Applies the rules of one line of play. MoveIn judges a direction from the grid alone, and
 * TryMove records the resulting step and applies it. The history entry FHistoryCount is reached by
 * the step stored at index FHistoryCount - 2, so TryMove, Undo and Redo all read or trim the step
 * list at that index. Undo and Redo move FHistoryCount and FRedoCount in opposite directions over
 * the same stored steps. Reset goes back to the start copies the history keeps.
 */
#include "core/position.h"

#include <utility>

namespace boxhall {

TMove MoveIn(const TPuzzleField& field, const TGameData& data, int direction) {
  const int dx = DirectionDx(direction);
  const int dy = DirectionDy(direction);
  const int x = data.FPlayerPosX + dx;
  const int y = data.FPlayerPosY + dy;
  if (!field.Contains(x, y)) return TMove::Blocked;
  switch (field.at(x, y).FPartType) {
    case ptNone:
      return TMove::Step;
    case ptCrate:
      // A crate moves only onto plain floor inside the grid; a wall, another crate, outside space
      // or the grid's edge blocks the push.
      return field.Contains(x + dx, y + dy) && field.at(x + dx, y + dy).FPartType == ptNone
                 ? TMove::Push
                 : TMove::Blocked;
    default:
      return TMove::Blocked;
  }
}

void TPosition::Start(TPuzzleField field, TGameData data, std::int32_t crateTargets) {
  FPuzzleField = std::move(field);
  FGameData = std::move(data);
  FCrateTargetCount = crateTargets;
  FHistoryCount = 1;
  FRedoCount = 0;
  FHistory.Start(FPuzzleField, FGameData);
}

void TPosition::Clear() {
  FGameData.FMoves = 0;
  FGameData.FPushes = 0;
  FGameData.FMovesPushes = 0;
  FGameData.FCratesStoredCount = 0;
  FCrateTargetCount = 0;
  FHistoryCount = 0;
  FRedoCount = 0;
  FHistory.Clear();
}

TMove TPosition::TryMove(int direction) {
  const TMove move = MoveIn(FPuzzleField, FGameData, direction);
  if (move == TMove::Blocked) return move;
  const int x = FGameData.FPlayerPosX + DirectionDx(direction);
  const int y = FGameData.FPlayerPosY + DirectionDy(direction);
  TStepRecord step;
  step.direction = direction & 3;
  step.push = move == TMove::Push;
  // Both flags are read before ApplyStepForward changes the grid, so they describe the squares as
  // they were before the step.
  step.freshSquare = FPuzzleField.at(x, y).FSkinType == stBackground;
  step.beyondIdZero =
      step.push &&
      FPuzzleField.at(x + DirectionDx(direction), y + DirectionDy(direction)).FCrateID == 0;
  ApplyStepForward(FPuzzleField, FGameData, step);
  FRedoCount = 0;
  ++FHistoryCount;
  // Cuts the stored steps to those of the present line before appending, which drops the redo
  // steps: at FHistoryCount 5 with two steps to redo, the count becomes 6, the list is cut to 4
  // steps and the new step becomes the fifth.
  FHistory.Truncate(static_cast<std::size_t>(FHistoryCount - 2));
  FHistory.Append(step);
  return move;
}

TSkinType TPosition::StartKeeperPicture() const {
  const TGameData& start = FHistory.StartData();
  return FHistory.StartField().at(start.FPlayerPosX, start.FPlayerPosY).FSkinType;
}

bool TPosition::Undo() {
  // Whether anything was done is read from the move and push counters, not from FHistoryCount.
  if (!Moved()) return false;
  const TStepRecord step = FHistory.Step(static_cast<std::size_t>(FHistoryCount - 2));
  --FHistoryCount;
  // The keeper goes back one square against the step's direction; its picture there is the one
  // it had in the earlier entry.
  const int backX = FGameData.FPlayerPosX - DirectionDx(step.direction);
  const int backY = FGameData.FPlayerPosY - DirectionDy(step.direction);
  TSkinType picture;
  // Back at the start, the keeper takes its picture from the start grid; otherwise it faces the
  // direction of the step that had brought it to that square.
  if (FHistoryCount <= 1) {
    picture = StartKeeperPicture();
  } else {
    const TStepRecord before = FHistory.Step(static_cast<std::size_t>(FHistoryCount - 2));
    picture = KeeperPicture(DirectionDx(before.direction), DirectionDy(before.direction),
                            FPuzzleField.at(backX, backY).FIsCrateTarget);
  }
  ApplyStepBackward(FPuzzleField, FGameData, step, picture);
  ++FRedoCount;
  return true;
}

bool TPosition::Redo() {
  if (FRedoCount <= 0) return false;
  ++FHistoryCount;
  ApplyStepForward(FPuzzleField, FGameData,
                   FHistory.Step(static_cast<std::size_t>(FHistoryCount - 2)));
  --FRedoCount;
  return true;
}

bool TPosition::Reset() {
  if (!Moved()) return false;
  FPuzzleField = CopyPuzzleField(FHistory.StartField());
  FGameData = CopyGameData(FHistory.StartData());
  // Every step of the line becomes redoable: from entry 7, six steps can be redone.
  FRedoCount = FHistoryCount - 1;
  FHistoryCount = 1;
  return true;
}

}  // namespace boxhall
