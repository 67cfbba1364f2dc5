// A solver for crate-pushing levels, used to prove levels solvable, to grade them and to offer a
// solution. It searches over pushes: a state is the set of crate squares plus the area the keeper
// can walk to, so every walk between two pushes is one edge of the search.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace boxhall::solver {

// A level as the solver sees it. Squares are numbered y * width + x.
struct TProblem {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> wall;   // width * height; squares neither keeper nor crate may enter
  std::vector<std::uint8_t> store;  // width * height; store squares
  std::vector<int> crates;          // squares of the crates
  int keeper = -1;                  // square of the keeper
};

// Reads a level written as rows of "#" wall, "@" keeper, "+" keeper on a store square, "$" crate,
// "*" crate on a store square, "." store square, anything else floor. Squares the keeper cannot
// reach (outside the walls, closed pockets) become walls. Fails with a message when there is not
// exactly one keeper, when the number of crates differs from the number of store squares, or when
// a crate or store square lies outside the keeper's area.
bool ParseLevel(const std::vector<std::string>& rows, TProblem& problem, std::string* err);

// Checks a problem filled by hand in the same way as ParseLevel; squares the keeper cannot reach
// become walls.
bool PrepareProblem(TProblem& problem, std::string* err);

// Told now and then how long a search has run and how many positions it has expanded; called
// on the searching thread.
using TSearchProgress = std::function<void(double seconds, std::size_t positions)>;

// A position on a way to the solution that is already known (a solution kept from an earlier
// game, say): the crates, any square the keeper stands on, and the push that way makes next.
struct TWaypoint {
  std::vector<int> crates;
  int keeper = -1;
  int pushFrom = -1;  // square of the crate the next push moves
  int direction = 0;  // of that push: 0 up, 1 right, 2 down, 3 left
};

// The memory a search may take unless told otherwise: 1 GiB.
inline constexpr std::size_t kDefaultMemoryLimit = std::size_t{1} << 30;

struct TSolveOptions {
  // Counted from the call of Solve, so the tables built before the search count too.
  double timeLimitSeconds = 10.0;
  std::size_t maxStates = 20'000'000;  // states kept in memory before the search gives up
  // Bytes the solver's tables and stored positions may take together. Work that would need more
  // is refused before it is allocated: the push-distance tables of every store square are left
  // out when they would take more than half of it (the search then bounds each crate by its
  // nearest store square), and the search stops with MemoryLimit when the next position would
  // not fit.
  std::size_t memoryLimitBytes = kDefaultMemoryLimit;
  // When set, the search stops soon after the flag turns true: it is looked at between any two
  // steps of work, the building of the tables included, that take more than a few milliseconds
  // on the largest levels.
  const std::atomic<bool>* cancel = nullptr;
  // When set, called about every tenth of a second.
  TSearchProgress progress;
  // Positions from which the way on is known. The search also stops when it reaches one of them
  // and ends its solution with that position's next push, so the solution is then only the
  // beginning of a solution and need not have the fewest pushes. Of several waypoints at one
  // position, the one given last is followed (a way that passes a position twice is followed
  // from its second visit).
  std::vector<TWaypoint> waypoints;
};

enum class TSolveStatus {
  Solved,       // `solution` holds a solution with the fewest pushes
  Unsolvable,   // every reachable position was searched: there is no solution
  GaveUp,       // the time or state limit ran out first
  Cancelled,    // the cancel flag was raised
  MemoryLimit,  // the next table or position would not have fitted in memoryLimitBytes
};

struct TSolveResult {
  TSolveStatus status = TSolveStatus::GaveUp;
  // Moves in the usual notation: l u r d for steps, L U R D for pushes.
  std::string solution;
  bool viaWaypoint = false;  // the solution ends with a waypoint's next push
  int pushes = 0;
  int moves = 0;                    // all keeper steps, pushes included
  std::size_t statesExplored = 0;   // positions expanded
  std::size_t statesGenerated = 0;  // positions stored
  double seconds = 0.0;             // in all, the building of the tables included
  // Whether the search began: its tables were built and the start position weighed. False when
  // it stopped before (statesExplored is 0 then).
  bool searched = false;
  double preparationSeconds = 0.0;  // spent on the tables and the start position
  std::size_t peakBytes = 0;        // the most memory the tables and positions took at once
  // Whether the search had the push distances to every store square (false when they would
  // not fit, or the search stopped before they were complete).
  bool fullDistances = false;
};

// Searches for a solution with the fewest pushes (A* with an admissible bound, so the push count
// is optimal; the walks between pushes are shortest walks but the total of moves is not
// minimised). Keeps no state between calls, so searches may run on several threads at once.
// Precondition: the problem went through ParseLevel or PrepareProblem.
TSolveResult Solve(const TProblem& problem, const TSolveOptions& options = {});

// The smallest of the eight turned and mirrored copies of a width x height layout given square by
// square, one line per row: layouts that differ only by turning or mirroring give the same text.
std::string CanonicalForm(int width, int height, const std::function<char(int, int)>& at);

// Applies a move string to the problem's start. Returns true when every move is legal (a
// lower-case letter a step onto free floor, an upper-case letter a push of a crate onto free
// floor) and the last move leaves every crate on a store square; otherwise false with a message
// that names the first faulty move.
bool CheckSolution(const TProblem& problem, const std::string& moves, std::string* err);

}  // namespace boxhall::solver
