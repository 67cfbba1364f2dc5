// The level editor without its window: a level being drawn, square by square, with every
// operation undoable, a check of what would keep the level from loading or playing well, and
// the level as rows of level characters, exactly as the readers read them back.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "core/level_chars.h"
#include "core/puzzle.h"

namespace boxhall {

// The sides a level being edited may have, in squares.
inline constexpr int kMinEditSide = 3;
inline constexpr int kMaxEditSide = 100;

// A rectangle of squares, each one of wall, floor, store, crate, crate on a store, keeper or
// keeper on a store (TLevelSquare; no flag set is floor). (x, y) from 0 at the top-left.
class TEditLevel {
 public:
  TEditLevel() = default;
  // `width` x `height` squares of floor.
  TEditLevel(int width, int height)
      : FWidth(width), FHeight(height), FSquares(static_cast<std::size_t>(width) * height) {}

  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < FWidth && y < FHeight; }
  const TLevelSquare& at(int x, int y) const { return FSquares[Index(x, y)]; }
  TLevelSquare& at(int x, int y) { return FSquares[Index(x, y)]; }

  // The level as rows of level characters, each as wide as the level.
  std::vector<std::string> Rows() const;
  // Reads rows of level characters (as a plain-text collection writes them: "-" and "_" are
  // floor too); the level is as wide as the longest row, shorter rows filled with floor. False
  // with the reason for an unknown character or a side outside kMinEditSide..kMaxEditSide.
  static bool FromRows(const std::vector<std::string>& rows, TEditLevel& level, std::string* err);
  // The squares of a level as built for play (its start position): the outside as floor, a
  // level smaller than the least side framed in floor. False when a side is longer than
  // kMaxEditSide: the level is too large to edit.
  static bool FromField(const TPuzzleField& field, TEditLevel& level);

  friend bool operator==(const TEditLevel&, const TEditLevel&) = default;

 private:
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(FWidth) +
           static_cast<std::size_t>(x);
  }
  int FWidth = 0;
  int FHeight = 0;
  std::vector<TLevelSquare> FSquares;
};

// --- Operations: each gives the changed level, or false with the reason (the level unchanged).
// Squares given by position must lie inside the level; sizes stay within the sides allowed.

// Puts `square` on (x, y); a second keeper is allowed here and reported by the check.
bool SetSquare(TEditLevel& level, int x, int y, TLevelSquare square, std::string* err);
// Fills the rectangle between the two corners (either order) with `square`.
bool FillRect(TEditLevel& level, int x1, int y1, int x2, int y2, TLevelSquare square,
              std::string* err);
// A row of floor before row `y` (y = Height() adds one at the bottom); a column before `x`.
bool InsertRow(TEditLevel& level, int y, std::string* err);
bool InsertColumn(TEditLevel& level, int x, std::string* err);
bool DeleteRow(TEditLevel& level, int y, std::string* err);
bool DeleteColumn(TEditLevel& level, int x, std::string* err);
// The level at `width` x `height`, its top-left kept; new squares are floor.
bool ResizeLevel(TEditLevel& level, int width, int height, std::string* err);
// Every square moved by (dx, dy); squares moved off the edge are lost, new ones are floor.
void ShiftLevel(TEditLevel& level, int dx, int dy);
// Turned a quarter clockwise.
void RotateLevel(TEditLevel& level);
// Mirrored left to right.
void MirrorLevel(TEditLevel& level);
// The outside (floor the keeper cannot reach and that no wall encloses) emptied of crates and
// stores, walls that touch no inside square dropped, and empty rows and columns around the
// level trimmed, down to the smallest side allowed.
void NormalizeLevel(TEditLevel& level);

// --- The check.
enum class TProblemKind {
  Sides,         // a side outside kMinEditSide..kMaxEditSide
  NoKeeper,      //
  SecondKeeper,  // at the square of each keeper after the first
  FewerCrates,   // fewer crates than store squares
  NoStore,       //
  MoreCrates,    // more crates than store squares
  OpenBoard,     // at a square on the edge the keeper can walk to
  DeadCrate,     // at a crate on a square no push brings home from
};
struct TEditProblem {
  bool error = false;  // the loader refuses the level; otherwise a warning
  int x = -1;          // the square concerned, -1 when the problem is the whole level's
  int y = -1;
  std::string reason;  // English, for the command line and the tests
  TProblemKind kind = TProblemKind::NoKeeper;
  int first = 0;   // Sides: the width; FewerCrates, MoreCrates: the crates
  int second = 0;  // Sides: the height; FewerCrates, MoreCrates: the store squares
  friend bool operator==(const TEditProblem&, const TEditProblem&) = default;
};
// Errors first (no keeper, a second keeper, fewer crates than stores, sides out of range), then
// warnings (no store, more crates than stores, a keeper that can walk off the board, a crate on
// a dead square), each in order of rows, then columns.
std::vector<TEditProblem> CheckLevel(const TEditLevel& level);
// Whether any of them is an error.
bool HasError(const std::vector<TEditProblem>& problems);

// --- The proof: the solver on the level as it stands.
struct TProof {
  enum class TAnswer {
    Solvable,     // a solution with the fewest pushes was found
    Unsolvable,   // every position was searched: there is none
    NotFound,     // the time or memory ran out first
    Cancelled,    // the editor cancelled it
    NotPlayable,  // the level cannot be searched as it stands (see `reason`)
  };
  TAnswer answer = TAnswer::NotFound;
  int pushes = 0;
  int moves = 0;
  std::string solution;  // moves in move notation, when solvable
  double seconds = 0.0;  // the time limit, for NotFound
  std::string reason;    // why the level cannot be searched, for NotPlayable
};
// Searches the level for a solution within `seconds` (and the solver's memory limit); stops soon
// after `cancel` turns true. `progress` is called now and then with the seconds spent and the
// positions searched, on the searching thread.
TProof ProveLevel(const TEditLevel& level, double seconds, const std::atomic<bool>* cancel,
                  const std::function<void(double seconds, std::size_t positions)>& progress);
// The answer in English: "solvable: P pushes, M moves", "not solvable (proved)", "no solution
// found within T s", "cancelled", or the reason.
std::string ProofText(const TProof& proof);

// --- A level with its undo history: every operation one step, unlimited.
class TLevelEditor {
 public:
  explicit TLevelEditor(TEditLevel level) : FLevel(std::move(level)) {}

  const TEditLevel& Level() const { return FLevel; }
  // Applies `change` to a copy of the level; when it succeeds and changes something, the copy
  // becomes the level and the old one the step undo goes back to. False with the reason when
  // the change fails.
  bool Apply(const std::function<bool(TEditLevel&, std::string*)>& change, std::string* err);
  // A drag-paint: the squares it paints are one step, from BeginStroke to EndStroke.
  void BeginStroke();
  bool Paint(int x, int y, TLevelSquare square);
  void EndStroke();

  bool CanUndo() const { return !FUndo.empty(); }
  bool CanRedo() const { return !FRedo.empty(); }
  void Undo();
  void Redo();

 private:
  TEditLevel FLevel;
  std::vector<TEditLevel> FUndo;
  std::vector<TEditLevel> FRedo;
  bool FStroke = false;
  bool FStrokeChanged = false;
};

}  // namespace boxhall
