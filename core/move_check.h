// Move strings in the usual notation: l u r d a step of the keeper, L U R D a push. A solution
// kept with a record, copied to the clipboard or given on the command line is such a string.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/history.h"
#include "core/program_values.h"
#include "core/puzzle.h"

namespace boxhall {

// The letter of a step in `direction` (0 up, 1 right, 2 down, 3 left); a capital for a push.
char MoveLetter(int direction, bool push);
// The direction of a move letter and whether it is a push; false for any other character.
bool ReadMoveLetter(char letter, int& direction, bool& push);

// The first `count` steps of a history as a move string.
std::string HistoryMoves(const TMoveHistory& history, std::size_t count);

// The longest move string read from a text: a few megabytes of moves, far beyond any solution.
inline constexpr std::size_t kMaxMoveString = 4'000'000;

// Writes out the run lengths of a text ("3r2U" is "rrrUU"; a count applies to the letter after
// it) and drops blanks and line breaks; any other character is kept where it stands, for the
// check to name. False when a count is not followed by a letter or the moves would run past
// kMaxMoveString.
bool ExpandMoves(std::string_view text, std::string& moves);
// ExpandMoves, then false too when anything but move letters is left (a text that is not a move
// string), or when it holds no move at all.
bool ExtractMoves(std::string_view text, std::string& moves);

enum class TMoveFault {
  None,
  NotAMove,     // a character that is no move letter
  IntoWall,     // a step onto a wall or outside the keeper's area
  OntoCrate,    // a small letter onto a crate
  NoCrate,      // a capital with no crate to push
  CrateBlocked  // the crate would go onto a wall, outside or onto another crate
};

struct TMoveCheck {
  bool solved = false;  // every store square holds a crate after the last move checked
  TMoveFault fault = TMoveFault::None;
  std::size_t faultIndex = 0;  // the faulty move, from 0
  char faultLetter = 0;
  std::int32_t moves = 0;   // steps made before the end or the fault, pushes included
  std::int32_t pushes = 0;  // pushes among them
  std::int32_t storesFilled = 0;
  std::int32_t storeCount = 0;
  std::size_t validMoves = 0;  // the moves that could be made, from the start of the string
  std::size_t ignored = 0;     // moves after the one that solved the level, not checked
};

// Plays `moves` on copies of a position until the end, the first move the rules forbid, or the
// move that solves the level (the rest then counts as `ignored`).
TMoveCheck CheckMoves(const TPuzzleField& field, const TGameData& data, std::int32_t storeCount,
                      std::string_view moves);

// Takes `solution` (with `movesPushes` moves, pushes included, and `pushes` pushes) as the best
// by moves and the best by pushes where it beats the one kept, or none is kept; ties go by the
// other count, then to the solution kept first. Solutions longer than kMaxMoveString are not
// kept.
void KeepBestSolutions(TKeptSolutions& kept, const std::string& solution, std::int32_t movesPushes,
                       std::int32_t pushes);

// Why a move string fails, in the active language of `values` (English without a translation
// look-up); empty when the string solves the level.
std::string MoveCheckReason(const TMoveCheck& check, const TProgramValues& values);

}  // namespace boxhall
