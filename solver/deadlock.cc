#include "solver/deadlock.h"

#include <algorithm>
#include <cstddef>

// Marks a text for Qt's translation tools; the text itself is what the catalogues are keyed by.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, text) text
#endif

namespace boxhall::solver {

const char* DeadReasonText(TDeadReason reason) {
  switch (reason) {
    case TDeadReason::Corner:
      return QT_TRANSLATE_NOOP("Deadlocks",
                               "this crate is stuck in a corner away from any store square");
    case TDeadReason::Wall:
      return QT_TRANSLATE_NOOP("Deadlocks",
                               "this crate is stuck against a wall with no store square along it");
    case TDeadReason::DeadSquare:
      return QT_TRANSLATE_NOOP("Deadlocks",
                               "no push can bring this crate to a store square from here");
    case TDeadReason::Frozen:
      return QT_TRANSLATE_NOOP("Deadlocks",
                               "this crate is frozen together with other crates against the "
                               "walls, away from store squares");
    case TDeadReason::Stranded:
      return QT_TRANSLATE_NOOP("Deadlocks",
                               "the keeper can no longer get behind this crate to push it towards "
                               "a store square");
  }
  return "";
}

void TDeadlockDetector::Prepare(const TPuzzleField& field) {
  FGrid.Reset(field.Width(), field.Height());
  for (int y = 0; y < field.Height(); ++y) {
    for (int x = 0; x < field.Width(); ++x) {
      const TPuzzlePart& part = field.at(x, y);
      const bool wall = part.FPartType == ptWall || part.FPartType == ptEmpty;
      FGrid.Set(x, y, wall, part.FIsCrateTarget && !wall);
    }
  }
  Classify();
}

void TDeadlockDetector::Prepare(const TProblem& problem) {
  FGrid.Reset(problem.width, problem.height);
  for (int y = 0; y < problem.height; ++y) {
    for (int x = 0; x < problem.width; ++x) {
      const int square = y * problem.width + x;
      FGrid.Set(x, y, problem.wall[square] != 0, problem.store[square] && !problem.wall[square]);
    }
  }
  Classify();
}

// A square is dead when no store square can be reached from it by pushes alone, found by
// pulling a crate back from every store square. A dead square walled on two sides that meet is
// a corner; one in a stretch along a wall that ends in walls at both ends, where a crate can
// only slide to and fro, is a wall square; any other is named by the general reason.
void TDeadlockDetector::Classify() {
  const TPaddedGrid& g = FGrid;
  const std::vector<int> distance = g.PushDistances(g.stores);
  FPushSides = g.PushSides();
  FDead.assign(g.wall.size(), 0);
  auto mark = [&](int square, TDeadReason reason) {
    FDead[square] = static_cast<std::uint8_t>(static_cast<int>(reason) + 1);
  };
  for (int p = 0; p < g.Size(); ++p) {
    if (!g.wall[p] && distance[p] == kNoPushes) mark(p, TDeadReason::DeadSquare);
  }
  // Per side of the wall: walk each stretch of floor that has a wall on that side from its first
  // square, so that every square is visited once a side.
  for (int side = 0; side < 4; ++side) {
    const int w = g.delta[side];
    const int step = g.delta[side % 2 == 0 ? 1 : 2];
    auto along = [&](int p) { return !g.wall[p] && g.wall[p + w]; };
    for (int first = 0; first < g.Size(); ++first) {
      if (!along(first) || along(first - step)) continue;
      int last = first;
      bool store = g.store[first] != 0;
      while (along(last + step)) {
        last += step;
        store = store || g.store[last] != 0;
      }
      if (store || !g.wall[first - step] || !g.wall[last + step]) continue;
      for (int p = first; p <= last; p += step) {
        if (FDead[p]) mark(p, TDeadReason::Wall);
      }
    }
  }
  // Dead squares are floor, never on the grid's wall border, so their neighbours are on the grid.
  for (int p = 0; p < g.Size(); ++p) {
    if (!FDead[p]) continue;
    const bool vertical = g.wall[p + g.delta[0]] || g.wall[p + g.delta[2]];
    const bool horizontal = g.wall[p + g.delta[1]] || g.wall[p + g.delta[3]];
    if (vertical && horizontal) mark(p, TDeadReason::Corner);
  }
}

bool TDeadlockDetector::IsDeadSquare(int x, int y) const {
  if (x < 0 || y < 0 || x >= FGrid.width - 2 || y >= FGrid.height - 2) return false;
  return FDead[FGrid.Square(x, y)] != 0;
}

std::vector<TDeadCrate> TDeadlockDetector::Check(const TPuzzleField& field) const {
  std::vector<int> crates;
  int keeper = -1;
  if (field.Width() != FGrid.width - 2 || field.Height() != FGrid.height - 2) return {};
  // Column by column, as the field lies in memory.
  for (int x = 0; x < field.Width(); ++x) {
    for (int y = 0; y < field.Height(); ++y) {
      const TPartType type = field.at(x, y).FPartType;
      if (type == ptCrate) crates.push_back(FGrid.Square(x, y));
      if (type == ptPlayer) keeper = FGrid.Square(x, y);
    }
  }
  return CheckCrates(crates, keeper);
}

std::vector<TDeadCrate> TDeadlockDetector::Check(const TProblem& problem) const {
  if (problem.width != FGrid.width - 2 || problem.height != FGrid.height - 2) return {};
  std::vector<int> crates;
  auto padded = [&](int c) { return FGrid.Square(c % problem.width, c / problem.width); };
  for (int c : problem.crates) crates.push_back(padded(c));
  const bool inside = problem.keeper >= 0 && problem.keeper < problem.width * problem.height;
  return CheckCrates(crates, inside ? padded(problem.keeper) : -1);
}

// Frozen crates: every crate starts in the held set; a crate leaves it when it could move along
// some axis, that is when neither neighbour on the axis is a wall or a held crate and not both
// are dead squares (a push onto a dead square loses the crate anyway). Each crate that leaves
// gives its held neighbours another look. What stays is the largest set of crates of which none
// can ever make a push that does not lose a crate: the first of them to move would need a free
// axis. A held crate off a store square therefore dooms the position; held crates on store
// squares are fine by themselves.
//
// Stranded crates: a crate that even alone on the level could not be pushed home from any side
// the keeper can walk to without crossing the crate's square (TPushSides). Other crates can only
// stand in the keeper's way, so the answer holds whatever they do, and whether they shut the
// keeper off from the crate now does not matter.
std::vector<TDeadCrate> TDeadlockDetector::CheckCrates(std::vector<int>& crates, int keeper) const {
  const TPaddedGrid& g = FGrid;
  std::sort(crates.begin(), crates.end());
  std::vector<std::uint8_t> held(g.wall.size(), 0);
  for (int c : crates) held[c] = 1;
  auto stops = [&](int p) { return g.wall[p] || held[p]; };
  auto axisHeld = [&](int c, int axis) {
    const int a = c + g.delta[axis];
    const int b = c + g.delta[axis + 2];
    return stops(a) || stops(b) || (FDead[a] && FDead[b]);
  };
  std::vector<int> work(crates.rbegin(), crates.rend());
  while (!work.empty()) {
    const int c = work.back();
    work.pop_back();
    if (!held[c] || (axisHeld(c, 0) && axisHeld(c, 1))) continue;
    held[c] = 0;
    for (int d = 0; d < 4; ++d) {
      if (held[c + g.delta[d]]) work.push_back(c + g.delta[d]);
    }
  }
  auto stranded = [&](int c) { return keeper >= 0 && FPushSides.Stranded(c, keeper); };
  std::vector<TDeadCrate> dead;
  for (int c : crates) {
    if (FDead[c]) {
      dead.push_back({g.LevelX(c), g.LevelY(c), static_cast<TDeadReason>(FDead[c] - 1)});
    } else if (held[c] && !g.store[c]) {
      dead.push_back({g.LevelX(c), g.LevelY(c), TDeadReason::Frozen});
    } else if (stranded(c)) {
      dead.push_back({g.LevelX(c), g.LevelY(c), TDeadReason::Stranded});
    }
  }
  return dead;
}

}  // namespace boxhall::solver
