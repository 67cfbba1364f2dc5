// Dead ends: crates that can never reach a store square again, whatever the player does. Only
// certain dead ends are reported, never likely ones, so the game can mark them after each push.
#pragma once

#include <vector>

#include "core/puzzle.h"
#include "solver/grid.h"
#include "solver/solver.h"

namespace boxhall::solver {

enum class TDeadReason {
  Corner,      // on a square walled on two sides that meet, not a store square
  Wall,        // against a wall it can never leave, with no store square along it
  DeadSquare,  // on another square from which no push leads to a store square
  Frozen,      // held for good by walls and other crates that cannot move either
  Stranded,    // the keeper can never again reach a side it could be pushed home from
};

// The English text of a reason, marked for translation in the context "Deadlocks".
const char* DeadReasonText(TDeadReason reason);

struct TDeadCrate {
  int x = 0;  // the crate's square, from 0 at the top-left
  int y = 0;
  TDeadReason reason = TDeadReason::DeadSquare;

  friend bool operator==(const TDeadCrate&, const TDeadCrate&) = default;
};

// Prepared once per level from its walls and store squares; then Check answers for any position
// of that level. Check does not change the detector, so one detector may serve several threads.
class TDeadlockDetector {
 public:
  // Takes the walls, the squares outside the keeper's area (as walls) and the store squares.
  void Prepare(const TPuzzleField& field);
  // The same from a problem of the solver.
  void Prepare(const TProblem& problem);

  // Every dead crate of the position, in order of rows, then columns, each with the first reason
  // that applies in the order of TDeadReason. Precondition: the field
  // has the walls and store squares the detector was prepared with; a field of another size
  // gives no dead crates.
  std::vector<TDeadCrate> Check(const TPuzzleField& field) const;
  // The same for the crates of a problem of the prepared level.
  std::vector<TDeadCrate> Check(const TProblem& problem) const;

  // Whether no push can ever bring a crate from square (x, y) to a store square; false for walls
  // and squares outside the level.
  bool IsDeadSquare(int x, int y) const;

 private:
  void Classify();
  // `crates` and `keeper` are squares of the padded grid (keeper -1 when there is none); sorts
  // the crates.
  std::vector<TDeadCrate> CheckCrates(std::vector<int>& crates, int keeper) const;

  TPaddedGrid FGrid;
  // Per square of the padded grid: 0 for a wall or a live square, else the reason + 1 for a
  // crate standing there.
  std::vector<std::uint8_t> FDead;
  TPushSides FPushSides;
};

}  // namespace boxhall::solver
