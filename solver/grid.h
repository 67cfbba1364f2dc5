// A level's walls and store squares on a grid with one square of wall added on every side, so
// that every floor square has its four neighbours on the grid and no search has to test the
// edge. Shared by the solver and the dead-end detector.
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

namespace boxhall::solver {

// The push count of a square from which no store square can be reached.
inline constexpr int kNoPushes = std::numeric_limits<int>::max() / 4;
// The same in a table of 16-bit push counts; a grid has fewer squares than that.
inline constexpr std::uint16_t kFarSquare = std::numeric_limits<std::uint16_t>::max();

struct TPushSides;

struct TPaddedGrid {
  int width = 0;  // the level's width + 2
  int height = 0;
  int delta[4] = {};  // the neighbour up, right, down and left of a square
  std::vector<std::uint8_t> wall;
  std::vector<std::uint8_t> store;
  std::vector<int> stores;  // the store squares, in order

  // A grid for a level of `levelWidth` x `levelHeight` squares, every square a wall.
  void Reset(int levelWidth, int levelHeight);
  // Sets the level's square (x, y); store squares must be set in order of their numbers.
  void Set(int x, int y, bool isWall, bool isStore);

  int Square(int x, int y) const { return (y + 1) * width + x + 1; }
  int LevelX(int square) const { return square % width - 1; }
  int LevelY(int square) const { return square / width - 1; }
  int Size() const { return width * height; }

  // Fewest pushes that bring a crate from each square to one of `targets` with no other crate in
  // the way, wherever the keeper has to stand (breadth first backwards: a crate on q reaches
  // p = q + d when the keeper can stand on q - d); kNoPushes where none can.
  std::vector<int> PushDistances(const std::vector<int>& targets) const;
  // The same for the one square `target`, written to Size() entries from `distance` with
  // kFarSquare where no push leads there; `queue` is room to work in, kept between calls.
  void PushDistances(int target, std::uint16_t* distance, std::vector<int>& queue) const;

  // Where a crate alone on the grid can still be pushed to a store square; see TPushSides.
  struct TPushSides PushSides() const;
};

// Whether a crate alone on the grid can still be pushed to a store square, by where the keeper
// stands. Finer than a dead square: a crate whose only pushing sides are cut off from the keeper
// by the crate itself is stuck for good. Other crates can only stand in the keeper's way, so a
// crate stranded alone is stranded whatever they do.
struct TPushSides {
  // Square * 4 + d: the crate on the square with the keeper on its neighbour in direction d (up,
  // right, down, left), or anywhere it can walk to from there without crossing the crate.
  std::vector<std::uint8_t> live;
  // Per square * 4 + d: which part of the floor, cut up by a crate on the square, holds that
  // neighbour; -1 for a wall.
  std::vector<std::int8_t> part;
  // A depth-first walk over the floor: the step at which it came to each square (-1 for walls),
  // the last step within the square's branch, the earliest step an edge of the branch reaches,
  // the square it came from (-1 at the start of a walk) and the step its walk started at (one
  // walk for each stretch of floor).
  std::vector<int> order, last, low, parent, walk;
  int delta[4] = {};  // the grid's

  // Whether the crate on `crate` can never be pushed to a store square again with the keeper on
  // `keeper`, wherever the other crates stand; false when the keeper is not on the crate's floor.
  bool Stranded(int crate, int keeper) const;
};

}  // namespace boxhall::solver
