// The history of the level in play, one byte per step.
//
// Every position of the present line of play follows from the starting position and the steps
// made since, and every step can be taken back exactly from the position after it and one byte
// that says what the step changed. So the history keeps the starting position once and one byte
// per step, whatever the size of the level; undo and redo cost a handful of square updates.
#pragma once

#include <cstdint>
#include <vector>

#include "core/puzzle.h"

namespace boxhall {

// What one step changed, packed in a byte.
struct TStepRecord {
  int direction = 0;          // 0 up, 1 right, 2 down, 3 left
  bool push = false;          // the step pushed a crate
  bool freshSquare = false;   // the square entered had never been left by the keeper
  bool beyondIdZero = false;  // the square the crate was pushed onto carried crate number 0

  std::uint8_t Encode() const;
  static TStepRecord Decode(std::uint8_t byte);
};

int DirectionOf(int dx, int dy);
int DirectionDx(int direction);
int DirectionDy(int direction);

// Applies a recorded step to the position it was made from: the crate moves (for a push), the
// keeper moves and turns, the counters grow.
void ApplyStepForward(TPuzzleField& field, TGameData& data, TStepRecord step);

// Takes a recorded step back from the position it led to. `keeperPicture` is the keeper's
// picture in the earlier position.
void ApplyStepBackward(TPuzzleField& field, TGameData& data, TStepRecord step,
                       TSkinType keeperPicture);

class TMoveHistory {
 public:
  void Clear();
  // Entry 1: the starting position.
  void Start(const TPuzzleField& field, const TGameData& data);
  const TPuzzleField& StartField() const { return FStartField; }
  const TGameData& StartData() const { return FStartData; }

  // Steps of the present line followed by the redo line.
  std::size_t StepCount() const { return FSteps.size(); }
  TStepRecord Step(std::size_t index) const { return TStepRecord::Decode(FSteps[index]); }
  void Truncate(std::size_t steps) {
    if (steps < FSteps.size()) FSteps.resize(steps);
  }
  void Append(TStepRecord step) { FSteps.push_back(step.Encode()); }

 private:
  TPuzzleField FStartField;
  TGameData FStartData;
  std::vector<std::uint8_t> FSteps;
};

}  // namespace boxhall
