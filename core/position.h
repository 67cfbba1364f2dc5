// A position and its rules: the grid, the keeper, the crates, the counters and the history of
// one line of play, changed only by the moves the rules allow and by undo, redo and reset.
// Whatever makes or checks moves (keys, walks, drags, replays, the command-line tool, the move
// checks) goes through MoveIn and TryMove, so the rule of a step and a push lives here alone.
#pragma once

#include <cstdint>

#include "core/history.h"
#include "core/puzzle.h"

namespace boxhall {

// What a move of the keeper does.
enum class TMove { Blocked, Step, Push };

// The move of the keeper one square in `direction` (0 up, 1 right, 2 down, 3 left): a step onto
// free floor, a push of the crate there onto free floor beyond it, or nothing.
TMove MoveIn(const TPuzzleField& field, const TGameData& data, int direction);

class TPosition {
 public:
  // Takes `field` and `data` as the start of a new line of play (history entry 1).
  void Start(TPuzzleField field, TGameData data, std::int32_t crateTargets);
  // Counters, history and the crate target count cleared for a level on its way in; grid,
  // keeper and crates stay until Start.
  void Clear();

  const TPuzzleField& Field() const { return FPuzzleField; }
  const TGameData& Data() const { return FGameData; }
  std::int32_t CrateTargetCount() const { return FCrateTargetCount; }
  const TMoveHistory& History() const { return FHistory; }
  // Entries of the present line: 1 for the start, one more per step made.
  std::int32_t HistoryCount() const { return FHistoryCount; }
  // Steps that redo can take again.
  std::int32_t RedoCount() const { return FRedoCount; }
  bool Moved() const { return FGameData.FMoves > 0 || FGameData.FPushes > 0; }
  bool IsSolved() const { return FGameData.FCratesStoredCount == FCrateTargetCount; }

  // Moves the keeper one square in `direction` where the rules allow it; the redo line is
  // dropped. Returns what was done.
  TMove TryMove(int direction);
  // Each returns false, changing nothing, when there is nothing to undo, redo or reset.
  bool Undo();
  bool Redo();
  bool Reset();

 private:
  TSkinType StartKeeperPicture() const;

  TPuzzleField FPuzzleField;
  TGameData FGameData;
  std::int32_t FCrateTargetCount = 0;
  TMoveHistory FHistory;
  std::int32_t FHistoryCount = 0;
  std::int32_t FRedoCount = 0;
};

}  // namespace boxhall
