// The next push towards a solution from the position in play, for the game's hint. Meant to run
// on a thread of its own: it shares nothing with other searches, answers a cancel flag within a
// few milliseconds and reports its progress on the way.
#pragma once

#include <atomic>
#include <cstddef>
#include <string>
#include <vector>

#include "core/puzzle.h"
#include "solver/solver.h"

namespace boxhall::solver {

struct THintOptions {
  // Counted from the call of FindHint, the look for dead crates included.
  double timeLimitSeconds = 10.0;
  std::size_t maxStates = 8'000'000;  // positions kept in memory before the search gives up
  // Bytes the search's tables and positions may take (see TSolveOptions).
  std::size_t memoryLimitBytes = kDefaultMemoryLimit;
  // When set, the search stops soon after the flag turns true, while it builds its tables too.
  const std::atomic<bool>* cancel = nullptr;
  // When set, called about every tenth of a second on the searching thread.
  TSearchProgress progress;
  // Positions on solutions already known (see WaypointsOf): the search stops at the first one it
  // meets and takes the known way on from there.
  std::vector<TWaypoint> waypoints;
};

enum class THintStatus {
  Found,          // `moves` leads to a position from which the level can still be solved
  Unsolvable,     // proved: a crate is in a dead end, or every reachable position was searched
  GaveUp,         // the time limit ran out, or the level is too large to search
  Cancelled,      // the cancel flag was raised
  AlreadySolved,  // every crate stands on a store square
  MemoryLimit,    // the search needed more memory than memoryLimitBytes allows
};

struct THint {
  THintStatus status = THintStatus::GaveUp;
  // With Found: the keeper's walk from its square in l u r d and the push in L U R D, last.
  std::string moves;
  int crateX = -1;  // the square of the crate to push, before the push
  int crateY = -1;
  int dx = 0;  // the direction of the push
  int dy = 0;
  std::size_t positions = 0;  // positions expanded by the search
  double seconds = 0.0;
  bool searched = false;  // the search began: it did not stop while building its tables
};

// Searches from the problem's position for a solution and gives its first push. The search is
// the solver's own, so the hint lies on a way with the fewest pushes: on the shipped levels the
// bound that makes it optimal also leads it to a solution sooner than searches that trust the
// bound more and give up optimality. Precondition: the problem went through PrepareProblem.
THint FindHint(const TProblem& problem, const THintOptions& options = {});

// The positions before each push of `solution` played from the problem's position; none when the
// moves are not a solution of it.
std::vector<TWaypoint> WaypointsOf(const TProblem& start, const std::string& solution);

// The same for solutions of the game's level played from its start, so that a hint from a
// position on or near one of them is found at once. Moves that do not solve the level are left
// out.
std::vector<TWaypoint> WaypointsOf(const TPuzzleField& startField, const TGameData& startData,
                                   const std::vector<std::string>& solutions);

// The same for the position of the game: GaveUp when the solver cannot take the level (too large
// for it, or crates and store squares that do not pair up).
THint FindHint(const TPuzzleField& field, const TGameData& data, const THintOptions& options = {});

}  // namespace boxhall::solver
