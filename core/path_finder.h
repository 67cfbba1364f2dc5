// Shortest walks for click-to-move: an A* search over free floor with four-way steps of cost 10,
// ten times the Manhattan distance as estimate, and a binary heap whose tie rules decide which of
// several shortest paths is walked.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "core/puzzle.h"

namespace boxhall {

enum TList : std::uint8_t { lOnOpenList = 0, lOnClosedList = 1, lUndefined = 2 };

enum class TPathResult {
  Path,         // squares holds the walk
  Unreachable,  // the target is free floor that the keeper cannot reach
  Ignored,      // the target is not free floor
};

struct TPathSearch {
  TPathResult result = TPathResult::Ignored;
  // The squares walked, in order: the start excluded, the target included.
  std::vector<std::pair<int, int>> squares;
};

class TPathFinder {
 public:
  // Sizes the search tables for a grid and starts a fresh search. The tables are kept between
  // searches and invalidated by a stamp, so a short walk on a large level costs little.
  void InitPathSearch(int width, int height);
  TPathSearch FindPath(int startX, int startY, int targetX, int targetY, const TPuzzleField& field);

 private:
  struct TOpenEntry {
    int x = 0;
    int y = 0;
    std::int32_t h = 0;
    std::int32_t f = 0;
  };
  std::size_t Cell(int x, int y) const {
    return static_cast<std::size_t>(x) * static_cast<std::size_t>(FHeight + 1) +
           static_cast<std::size_t>(y);
  }
  TList Membership(std::size_t cell) const {
    return FStamp[cell] == FCurrentStamp ? FList[cell] : lUndefined;
  }
  void SetMembership(std::size_t cell, TList list) {
    FStamp[cell] = FCurrentStamp;
    FList[cell] = list;
  }
  void Rise(std::size_t m, bool onEqual);

  int FWidth = -1;
  int FHeight = -1;
  std::uint32_t FCurrentStamp = 0;
  std::vector<std::uint32_t> FStamp;
  std::vector<TList> FList;
  std::vector<std::int32_t> FParentX;
  std::vector<std::int32_t> FParentY;
  std::vector<std::int32_t> FG;
  std::vector<TOpenEntry> FOpen;  // heap in slots 1..n
  std::size_t FOpenCount = 0;
};

// The square under a mouse position, from the board origin and the grid pitch, rounding down
// also for positions left of or above the board. False when the pitch is not positive or the
// square lies outside a grid of the given size.
bool SquareAtPixel(int mouseX, int mouseY, int originX, int originY, int pitchX, int pitchY,
                   int width, int height, int& column, int& row);

}  // namespace boxhall
