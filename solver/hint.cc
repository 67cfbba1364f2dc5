/*
 * Answers a hint request by finding the first push of a solution from the current position, and
 * records the positions before each push of known solutions so that a later search can stop on
 * them. FindHint first returns early when every crate is on a store square, then runs the
 * dead-crate detector, and only then runs the solver with the time that is left. A found solution
 * is cut down to its first push by TakeFirstPush. The TPuzzleField overloads build and prepare a
 * TProblem first and then hand it on.
 */
#include "solver/hint.h"

#include <algorithm>
#include <chrono>
#include <iterator>

#include "solver/deadlock.h"
#include "solver/directions.h"
#include "solver/position.h"

namespace boxhall::solver {

namespace {

// GaveUp, and any value not listed, falls through to the GaveUp after the switch.
THintStatus StatusOf(TSolveStatus status) {
  switch (status) {
    case TSolveStatus::Solved:
      return THintStatus::Found;
    case TSolveStatus::Unsolvable:
      return THintStatus::Unsolvable;
    case TSolveStatus::Cancelled:
      return THintStatus::Cancelled;
    case TSolveStatus::MemoryLimit:
      return THintStatus::MemoryLimit;
    case TSolveStatus::GaveUp:
      break;
  }
  return THintStatus::GaveUp;
}

// Cuts a solution after its first push and works out which crate that push moves.
void TakeFirstPush(const TProblem& problem, const std::string& solution, THint& hint) {
  // Walk steps are lower case and pushes upper case. The AlreadySolved check in FindHint means a
  // found solution holds at least one push.
  const std::size_t push = solution.find_first_of("LURD");
  hint.moves = solution.substr(0, push + 1);
  int x = problem.keeper % problem.width;
  int y = problem.keeper / problem.width;
  for (char c : hint.moves) {
    // Setting bit 0x20 turns L U R D into l u r d, so walk steps and the push are read alike.
    const char lower = static_cast<char>(c | 0x20);
    // dx and dy are overwritten on every step, so after the loop they hold the push's direction.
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
  auto seconds = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  THint hint;
  // A level with no crates also counts as already solved.
  if (std::all_of(problem.crates.begin(), problem.crates.end(),
                  [&](int c) { return problem.store[c] != 0; })) {
    hint.status = THintStatus::AlreadySolved;
    return hint;
  }
  // A certain dead end needs no search. The detector's tables grow with the squares only, and
  // are gone before the search builds its own.
  bool dead = false;
  {
    TDeadlockDetector detector;
    detector.Prepare(problem);
    // Any result from Check counts as a dead end.
    dead = !detector.Check(problem).empty();
  }
  if (dead) {
    hint.status = THintStatus::Unsolvable;
  } else {
    TSolveOptions search;
    // The search has what is left of the time, and reports the time since the hint began.
    const double before = seconds();
    // For example, a 10 second limit with 0.3 seconds spent on detection leaves 9.7 seconds for
    // the search.
    search.timeLimitSeconds = options.timeLimitSeconds - before;
    search.maxStates = options.maxStates;
    search.memoryLimitBytes = options.memoryLimitBytes;
    search.cancel = options.cancel;
    if (options.progress) {
      // The callback holds references to `before` and `options`, which stay alive until Solve
      // returns.
      search.progress = [&](double spent, std::size_t positions) {
        options.progress(before + spent, positions);
      };
    }
    search.waypoints = options.waypoints;
    const TSolveResult result = Solve(problem, search);
    hint.status = StatusOf(result.status);
    hint.positions = result.statesExplored;
    hint.searched = result.searched;
    if (hint.status == THintStatus::Found) TakeFirstPush(problem, result.solution, hint);
  }
  // This includes the time spent on detection.
  hint.seconds = seconds();
  return hint;
}

std::vector<TWaypoint> WaypointsOf(const TProblem& start, const std::string& solution) {
  std::vector<TWaypoint> waypoints;
  // A waypoint keeps every crate's square, so very long solutions are left out.
  constexpr std::size_t kMaxSquaresKept = 4'000'000;
  // Only upper-case letters count as pushes.
  const auto pushes = static_cast<std::size_t>(
      std::count_if(solution.begin(), solution.end(), [](char c) { return c >= 'A' && c <= 'Z'; }));
  // For example, 1,000 pushes with 3,999 crates gives 4,000,000 squares, which is still kept.
  if (pushes * (start.crates.size() + 1) > kMaxSquaresKept) return waypoints;
  // Moves are replayed below without checks, so they must pass CheckSolution first.
  if (!CheckSolution(start, solution, nullptr)) return waypoints;
  std::vector<int> crates = start.crates;
  int x = start.keeper % start.width;
  int y = start.keeper / start.width;
  for (char c : solution) {
    const auto* step = std::find(std::begin(kStepChars), std::end(kStepChars), c | 0x20);
    const int d = static_cast<int>(step - std::begin(kStepChars));
    x += kDx[d];
    y += kDy[d];
    // After the step, (x, y) is the keeper's new square, which is where the pushed crate stood.
    if (c != kPushChars[d]) continue;
    const int from = y * start.width + x;
    // The waypoint holds the crates before the push, the keeper's square before the step, and the
    // crate's square.
    waypoints.push_back({crates, (y - kDy[d]) * start.width + x - kDx[d], from, d});
    *std::find(crates.begin(), crates.end(), from) = from + kDy[d] * start.width + kDx[d];
  }
  return waypoints;
}

std::vector<TWaypoint> WaypointsOf(const TPuzzleField& startField, const TGameData& startData,
                                   const std::vector<std::string>& solutions) {
  std::vector<TWaypoint> waypoints;
  TProblem start = ProblemOf(startField, startData);
  // A start that fails preparation gives no waypoints for any of the solutions.
  if (!PrepareProblem(start, nullptr)) return waypoints;
  for (const std::string& solution : solutions) {
    std::vector<TWaypoint> more = WaypointsOf(start, solution);
    waypoints.insert(waypoints.end(), std::make_move_iterator(more.begin()),
                     std::make_move_iterator(more.end()));
  }
  return waypoints;
}

THint FindHint(const TPuzzleField& field, const TGameData& data, const THintOptions& options) {
  TProblem problem = ProblemOf(field, data);
  // A default THint has the status GaveUp.
  if (!PrepareProblem(problem, nullptr)) return THint{};
  return FindHint(problem, options);
}

}  // namespace boxhall::solver
