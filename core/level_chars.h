// The characters levels are written in, one a square, and what each square holds. Every reader
// and writer of level text goes through this one table.
//
//   #  wall          @  keeper           +  keeper on a store square
//   $  crate         *  crate on a store square
//   .  store square  space  floor
//
// Plain-text collections also write floor as "-" or "_", where blanks could be lost.
#pragma once

#include <array>
#include <optional>

namespace boxhall {

// What a square holds: floor when none of the flags is set. A keeper or crate may stand on a
// store square; a wall has nothing else.
struct TLevelSquare {
  bool wall = false;
  bool store = false;
  bool crate = false;
  bool keeper = false;

  // Whether the square holds more than floor.
  constexpr bool IsMarked() const { return wall || store || crate || keeper; }
  friend constexpr bool operator==(const TLevelSquare&, const TLevelSquare&) = default;
};

struct TLevelChar {
  char character;
  TLevelSquare square;
};

// Each square a level can hold and the one character it is written as.
inline constexpr TLevelChar kLevelChars[] = {
    {'#', {.wall = true}},
    {'@', {.keeper = true}},
    {'+', {.store = true, .keeper = true}},
    {'$', {.crate = true}},
    {'*', {.store = true, .crate = true}},
    {'.', {.store = true}},
    {' ', {}},
};

// The other ways a plain-text collection writes floor.
inline constexpr char kOtherFloorChars[] = {'-', '_'};

namespace level_chars_detail {

using TTable = std::array<std::optional<TLevelSquare>, 128>;

constexpr TTable MakeTable(bool otherFloor) {
  TTable table{};
  for (const TLevelChar& entry : kLevelChars) {
    table[static_cast<unsigned char>(entry.character)] = entry.square;
  }
  if (otherFloor) {
    for (const char c : kOtherFloorChars) table[static_cast<unsigned char>(c)] = TLevelSquare{};
  }
  return table;
}

inline constexpr TTable kSquares = MakeTable(false);
inline constexpr TTable kTextSquares = MakeTable(true);

}  // namespace level_chars_detail

// The square a level character stands for: one of kLevelChars; nothing for any other character.
constexpr std::optional<TLevelSquare> LevelSquare(char32_t c) {
  return c < level_chars_detail::kSquares.size() ? level_chars_detail::kSquares[c] : std::nullopt;
}

// The same as a plain-text collection reads it, "-" and "_" being floor too.
constexpr std::optional<TLevelSquare> TextLevelSquare(char32_t c) {
  return c < level_chars_detail::kTextSquares.size() ? level_chars_detail::kTextSquares[c]
                                                     : std::nullopt;
}

// The character a square is written as. A wall is written '#' whatever else it is said to hold,
// and a keeper and crate together as the crate.
constexpr char LevelChar(TLevelSquare square) {
  if (square.wall) return '#';
  if (square.crate) square.keeper = false;
  for (const TLevelChar& entry : kLevelChars) {
    if (entry.square == TLevelSquare{false, square.store, square.crate, square.keeper}) {
      return entry.character;
    }
  }
  return ' ';  // not reached: every other combination is in the table
}

}  // namespace boxhall
