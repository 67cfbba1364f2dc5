#include "solver/hint.h"

#include <algorithm>
#include <chrono>

#include "solver/deadlock.h"
#include "solver/position.h"

namespace boxhall::solver {

namespace {

THintStatus StatusOf(TSolveStatus status) {
  switch (status) {
    case TSolveStatus::Solved:
      return THintStatus::Found;
    case TSolveStatus::Unsolvable:
      return THintStatus::Unsolvable;
    case TSolveStatus::Cancelled:
      return THintStatus::Cancelled;
    case TSolveStatus::GaveUp:
      break;
  }
  return THintStatus::GaveUp;
}

// Cuts a solution after its first push and works out which crate that push moves.
void TakeFirstPush(const TProblem& problem, const std::string& solution, THint& hint) {
  const std::size_t push = solution.find_first_of("LURD");
  hint.moves = solution.substr(0, push + 1);
  int x = problem.keeper % problem.width;
  int y = problem.keeper / problem.width;
  for (char c : hint.moves) {
    const char lower = static_cast<char>(c | 0x20);
    hint.dx = lower == 'l' ? -1 : lower == 'r' ? 1 : 0;
    hint.dy = lower == 'u' ? -1 : lower == 'd' ? 1 : 0;
    x += hint.dx;
    y += hint.dy;
  }
  // The keeper now stands where the crate stood.
  hint.crateX = x;
  hint.crateY = y;
}

}  // namespace

THint FindHint(const TProblem& problem, const THintOptions& options) {
  const auto start = std::chrono::steady_clock::now();
  THint hint;
  if (std::all_of(problem.crates.begin(), problem.crates.end(),
                  [&](int c) { return problem.store[c] != 0; })) {
    hint.status = THintStatus::AlreadySolved;
    return hint;
  }
  // A certain dead end needs no search.
  TDeadlockDetector detector;
  detector.Prepare(problem);
  if (!detector.Check(problem).empty()) {
    hint.status = THintStatus::Unsolvable;
  } else {
    TSolveOptions search;
    search.timeLimitSeconds = options.timeLimitSeconds;
    search.maxStates = options.maxStates;
    search.cancel = options.cancel;
    search.progress = options.progress;
    const TSolveResult result = Solve(problem, search);
    hint.status = StatusOf(result.status);
    hint.positions = result.statesExplored;
    if (hint.status == THintStatus::Found) TakeFirstPush(problem, result.solution, hint);
  }
  hint.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return hint;
}

THint FindHint(const TPuzzleField& field, const TGameData& data, const THintOptions& options) {
  TProblem problem = ProblemOf(field, data);
  if (!PrepareProblem(problem, nullptr)) return THint{};
  return FindHint(problem, options);
}

}  // namespace boxhall::solver
