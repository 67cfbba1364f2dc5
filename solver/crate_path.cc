#include "solver/crate_path.h"

#include <algorithm>
#include <compare>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <queue>
#include <vector>

#include "solver/directions.h"

namespace boxhall::solver {

namespace {

// The parent of a position reached by the first push, straight from the keeper's square.
constexpr std::uint8_t kFromStart = 4;

// Pushes first, then moves: the order in which drags are compared.
struct TCost {
  std::int32_t pushes = std::numeric_limits<std::int32_t>::max();
  std::int64_t moves = 0;

  auto operator<=>(const TCost&) const = default;
};

// The keeper's area on a grid with one square of wall added on every side, so that no
// neighbour of a floor square lies outside it. Squares are numbered y * width + x on that grid.
class TDragBoard {
 public:
  TDragBoard(const TPuzzleField& field, int fromX, int fromY)
      : width(field.Width() + 2),
        size(static_cast<std::size_t>(width) * (field.Height() + 2)),
        free(size, 0),
        FSeen(size, 0),
        FDistance(size, 0),
        FEnteredBy(size, 0) {
    for (int d = 0; d < 4; ++d) delta[d] = kDy[d] * width + kDx[d];
    for (int y = 0; y < field.Height(); ++y) {
      for (int x = 0; x < field.Width(); ++x) {
        const TPartType type = field.at(x, y).FPartType;
        free[Square(x, y)] = type == ptNone || type == ptPlayer || (x == fromX && y == fromY);
      }
    }
    FQueue.reserve(size);
  }

  int Square(int x, int y) const { return (y + 1) * width + x + 1; }

  // A breadth-first walk of the keeper from `start` round the crate on `crate`, until every one
  // of the `count` squares of `targets` is reached or no square is left.
  void Walk(int start, int crate, const int* targets, int count) {
    if (++FStamp == 0) {  // the stamp wrapped: start the table afresh
      std::fill(FSeen.begin(), FSeen.end(), 0);
      FStamp = 1;
    }
    FQueue.clear();
    FQueue.push_back(start);
    FSeen[start] = FStamp;
    FDistance[start] = 0;
    int left = count - static_cast<int>(std::count(targets, targets + count, start));
    for (std::size_t head = 0; head < FQueue.size() && left > 0; ++head) {
      const int square = FQueue[head];
      for (int d = 0; d < 4; ++d) {
        const int next = square + delta[d];
        if (!free[next] || next == crate || FSeen[next] == FStamp) continue;
        FSeen[next] = FStamp;
        FDistance[next] = FDistance[square] + 1;
        FEnteredBy[next] = static_cast<std::uint8_t>(d);
        FQueue.push_back(next);
        left -= static_cast<int>(std::count(targets, targets + count, next));
      }
    }
  }

  // Steps of the last walk to `square`; -1 when it did not reach the square.
  int Distance(int square) const { return FSeen[square] == FStamp ? FDistance[square] : -1; }

  // Appends the steps of the last walk to `target`, which it reached.
  void AppendSteps(int target, std::string& moves) const {
    const std::size_t first = moves.size();
    for (int square = target; FDistance[square] > 0; square -= delta[FEnteredBy[square]]) {
      moves += kStepChars[FEnteredBy[square]];
    }
    std::reverse(moves.begin() + static_cast<std::ptrdiff_t>(first), moves.end());
  }

  int width = 0;
  std::size_t size = 0;
  int delta[4] = {};
  std::vector<std::uint8_t> free;  // floor of the keeper's area, the dragged crate's square too

 private:
  std::uint32_t FStamp = 0;
  std::vector<std::uint32_t> FSeen;
  std::vector<std::int32_t> FDistance;
  std::vector<std::uint8_t> FEnteredBy;  // the direction of the step onto the square
  std::vector<int> FQueue;
};

}  // namespace

std::optional<std::string> FindCratePath(const TPuzzleField& field, const TGameData& data,
                                         int fromX, int fromY, int toX, int toY) {
  if (!field.Contains(fromX, fromY) || field.at(fromX, fromY).FPartType != ptCrate ||
      !field.Contains(toX, toY) || (fromX == toX && fromY == toY) ||
      !field.Contains(data.FPlayerPosX, data.FPlayerPosY)) {
    return std::nullopt;
  }
  const TPartType target = field.at(toX, toY).FPartType;
  if (target != ptNone && target != ptPlayer) return std::nullopt;

  TDragBoard board(field, fromX, fromY);
  const int from = board.Square(fromX, fromY);
  const int to = board.Square(toX, toY);
  const int keeper = board.Square(data.FPlayerPosX, data.FPlayerPosY);
  const int* delta = board.delta;

  // A position is the crate's square and the direction of the push that brought it there (the
  // keeper stands behind the crate): number crate * 4 + direction. An A* search over these
  // positions, each walk between two pushes a shortest walk round the crate. The estimate is the
  // crate's distance to the target, in pushes and in moves alike: it never overestimates, and
  // it falls by at most one with a push that costs one push and at least one move, so the first
  // position taken with the crate on the target was reached the cheapest way.
  std::vector<TCost> best(board.size * 4);
  std::vector<std::uint8_t> parent(board.size * 4, kFromStart);
  struct TEntry {
    TCost estimate;  // the cost so far and the estimate of the rest
    TCost cost;
    int position = 0;
    bool operator>(const TEntry& other) const { return estimate > other.estimate; }
  };
  auto estimate = [&](int crate, TCost cost) {
    const int distance = std::abs(crate % board.width - to % board.width) +
                         std::abs(crate / board.width - to / board.width);
    return TCost{cost.pushes + distance, cost.moves + distance};
  };
  std::priority_queue<TEntry, std::vector<TEntry>, std::greater<>> open;

  // Walks the keeper from `start` to the squares behind the crate on `crate` and offers each
  // push that these squares allow.
  auto pushFrom = [&](int start, int crate, TCost cost, std::uint8_t lastPush) {
    int sides[4];
    int count = 0;
    for (int d = 0; d < 4; ++d) {
      if (board.free[crate - delta[d]] && board.free[crate + delta[d]]) {
        sides[count++] = crate - delta[d];
      }
    }
    board.Walk(start, crate, sides, count);
    for (int d = 0; d < 4; ++d) {
      const int steps = board.Distance(crate - delta[d]);
      if (!board.free[crate + delta[d]] || steps < 0) continue;
      const TCost next{cost.pushes + 1, cost.moves + steps + 1};
      const int position = (crate + delta[d]) * 4 + d;
      if (next < best[position]) {
        best[position] = next;
        parent[position] = lastPush;
        open.push({estimate(crate + delta[d], next), next, position});
      }
    }
  };

  pushFrom(keeper, from, TCost{0, 0}, kFromStart);
  while (!open.empty()) {
    const TEntry entry = open.top();
    open.pop();
    if (entry.cost != best[entry.position]) continue;  // superseded by a cheaper way
    const int crate = entry.position / 4;
    const int direction = entry.position % 4;
    if (crate != to) {
      pushFrom(crate - delta[direction], crate, entry.cost, static_cast<std::uint8_t>(direction));
      continue;
    }

    // The pushes back to the start, then the walks before them again in order.
    std::vector<int> pushes;
    for (int position = entry.position;;) {
      const int d = position % 4;
      pushes.push_back(d);
      if (parent[position] == kFromStart) break;
      position = (position / 4 - delta[d]) * 4 + parent[position];
    }
    std::string moves;
    moves.reserve(static_cast<std::size_t>(entry.cost.moves));
    int at = keeper;
    int crateAt = from;
    for (auto d = pushes.rbegin(); d != pushes.rend(); ++d) {
      const int behind = crateAt - delta[*d];
      board.Walk(at, crateAt, &behind, 1);
      board.AppendSteps(behind, moves);
      moves += kPushChars[*d];
      at = crateAt;
      crateAt += delta[*d];
    }
    return moves;
  }
  return std::nullopt;
}

}  // namespace boxhall::solver
