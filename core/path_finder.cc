/*
 * Finds a shortest path over free squares with an A* search: a binary min-heap on F, used from
 * index 1, holds the open squares, and per-cell tables hold cost, parent and list membership.
 * InitPathSearch resizes the tables only when the board size changes and takes a new stamp for
 * each search, so they are zeroed only when the stamp wraps. SquareAtPixel turns a mouse position
 * into the board square under it.
 */
#include "core/path_finder.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace boxhall {

void TPathFinder::InitPathSearch(int width, int height) {
  if (width != FWidth || height != FHeight) {
    FWidth = width;
    FHeight = height;
    // Cell tables get (width+1)*(height+1) entries; the heap gets width*height+2 slots, slot 0
    // staying unused.
    const std::size_t cells = static_cast<std::size_t>(width + 1) * (height + 1);
    FStamp.assign(cells, 0);
    FList.assign(cells, lUndefined);
    FParentX.assign(cells, 0);
    FParentY.assign(cells, 0);
    FG.assign(cells, 0);
    FOpen.assign(static_cast<std::size_t>(width) * height + 2, TOpenEntry{});
    FCurrentStamp = 0;
  }
  if (++FCurrentStamp == 0) {  // the stamp wrapped: start the tables afresh
    std::fill(FStamp.begin(), FStamp.end(), 0);
    FCurrentStamp = 1;
  }
  FOpenCount = 0;
}

void TPathFinder::Rise(std::size_t m, bool onEqual) {
  while (m != 1) {
    const std::int32_t f = FOpen[m].f;
    const std::int32_t parentF = FOpen[m / 2].f;
    // With onEqual an entry also climbs past a parent of equal F, so a newly added square goes
    // ahead of older ones just as good; a lowered cost uses the strict test.
    if (!(onEqual ? f <= parentF : f < parentF)) break;
    std::swap(FOpen[m], FOpen[m / 2]);
    m /= 2;
  }
}

TPathSearch TPathFinder::FindPath(int startX, int startY, int targetX, int targetY,
                                  const TPuzzleField& field) {
  TPathSearch out;
  // Only the target must lie in the field and hold nothing; the start square is not tested.
  if (!field.Contains(targetX, targetY) || field.at(targetX, targetY).FPartType != ptNone) {
    out.result = TPathResult::Ignored;
    return out;
  }
  InitPathSearch(field.Width(), field.Height());
  auto heuristic = [&](int x, int y) {
    // Manhattan distance at 10 a square, the cost of one step; from (2, 3) to (5, 1) it is 10 * (3
    // + 2) = 50.
    return 10 * (std::abs(x - targetX) + std::abs(y - targetY));
  };

  const std::size_t startCell = Cell(startX, startY);
  FG[startCell] = 0;
  SetMembership(startCell, lOnOpenList);
  FOpen[1] = TOpenEntry{startX, startY, heuristic(startX, startY), heuristic(startX, startY)};
  FOpenCount = 1;
  const std::size_t targetCell = Cell(targetX, targetY);

  static constexpr int kDx[4] = {0, -1, 1, 0};  // up, left, right, down
  static constexpr int kDy[4] = {-1, 0, 0, 1};
  while (FOpenCount > 0 && Membership(targetCell) != lOnClosedList) {
    const int qx = FOpen[1].x;
    const int qy = FOpen[1].y;
    const std::size_t qCell = Cell(qx, qy);
    SetMembership(qCell, lOnClosedList);
    FOpen[1] = FOpen[FOpenCount];
    --FOpenCount;
    // Sink: on equal F the entry moves down; of two equal children the right one is taken.
    std::size_t u = 1;
    for (;;) {
      std::size_t v = u;
      if (2 * u + 1 <= FOpenCount) {
        if (FOpen[u].f >= FOpen[2 * u].f) v = 2 * u;
        if (FOpen[v].f >= FOpen[2 * u + 1].f) v = 2 * u + 1;
      } else if (2 * u <= FOpenCount) {
        if (FOpen[u].f >= FOpen[2 * u].f) v = 2 * u;
      }
      if (v == u) break;
      std::swap(FOpen[u], FOpen[v]);
      u = v;
    }

    for (int d = 0; d < 4; ++d) {
      const int nx = qx + kDx[d];
      const int ny = qy + kDy[d];
      if (!field.Contains(nx, ny)) continue;
      const std::size_t nCell = Cell(nx, ny);
      const TList list = Membership(nCell);
      if (list == lOnClosedList || field.at(nx, ny).FPartType != ptNone) continue;
      const std::int32_t g = FG[qCell] + 10;
      if (list == lUndefined) {
        // The new entry is written one past the end and risen before the count grows; Rise only
        // reads parents, which lie inside the heap.
        const std::size_t slot = FOpenCount + 1;
        const std::int32_t h = heuristic(nx, ny);
        FOpen[slot] = TOpenEntry{nx, ny, h, g + h};
        FG[nCell] = g;
        FParentX[nCell] = qx;
        FParentY[nCell] = qy;
        Rise(slot, /*onEqual=*/true);
        ++FOpenCount;
        SetMembership(nCell, lOnOpenList);
      } else if (g < FG[nCell]) {
        FParentX[nCell] = qx;
        FParentY[nCell] = qy;
        FG[nCell] = g;
        // The heap has no index by square, so the entry is found by a linear scan before its F is
        // lowered.
        for (std::size_t m = 1; m <= FOpenCount; ++m) {
          if (FOpen[m].x == nx && FOpen[m].y == ny) {
            FOpen[m].f = g + FOpen[m].h;
            Rise(m, /*onEqual=*/false);
            break;
          }
        }
      }
    }
  }

  if (Membership(targetCell) != lOnClosedList) {
    out.result = TPathResult::Unreachable;
    return out;
  }
  out.result = TPathResult::Path;
  int x = targetX;
  int y = targetY;
  // Following parents back from the target lists the path without the start square; reversed, it
  // runs from the first step to the target.
  while (x != startX || y != startY) {
    out.squares.emplace_back(x, y);
    const std::size_t cell = Cell(x, y);
    x = FParentX[cell];
    y = FParentY[cell];
  }
  std::reverse(out.squares.begin(), out.squares.end());
  return out;
}

bool SquareAtPixel(int mouseX, int mouseY, int originX, int originY, int pitchX, int pitchY,
                   int width, int height, int& column, int& row) {
  if (pitchX <= 0 || pitchY <= 0) return false;
  auto floorDiv = [](long long a, long long b) {
    long long q = a / b;
    // C++ division truncates toward zero; this rounds down instead, so a pixel 5 left of the
    // origin with pitch 32 gives column -1 and is refused rather than read as column 0.
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
  };
  const long long c = floorDiv(static_cast<long long>(mouseX) - originX, pitchX);
  const long long r = floorDiv(static_cast<long long>(mouseY) - originY, pitchY);
  if (c < 0 || r < 0 || c >= width || r >= height) return false;
  column = static_cast<int>(c);
  row = static_cast<int>(r);
  return true;
}

}  // namespace boxhall
