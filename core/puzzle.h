// The level grid and the records shared by the whole game: squares, the keeper and crates,
// the texts of the open collection and the records of solved levels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/level_chars.h"

namespace boxhall {

// What occupies a square.
enum TPartType : std::uint8_t {
  ptNone = 0,    // floor of the keeper's area with nothing on it
  ptWall = 1,    // wall
  ptPlayer = 2,  // the keeper
  ptCrate = 3,   // a crate
  ptEmpty = 4,   // space outside the keeper's area: never entered
};

// The pictures of a skin; stored per square as the wall shape or keeper picture.
enum TSkinType : std::uint8_t {
  stBackground = 0,
  stEmpty,
  stPlayerUp,
  stPlayerUpStore,
  stPlayerRight,
  stPlayerRightStore,
  stPlayerDown,
  stPlayerDownStore,
  stPlayerLeft,
  stPlayerLeftStore,
  stStore,
  stCrate,
  stCrateStore,
  stWall,
  stWallUp,
  stWallDown,
  stWallLeft,
  stWallRight,
  stWallUpDown,
  stWallUpLeft,
  stWallUpRight,
  stWallDownLeft,
  stWallDownRight,
  stWallLeftRight,
  stWallUpDownLeft,
  stWallUpDownRight,
  stWallUpLeftRight,
  stWallDownLeftRight,
  stWallUpDownLeftRight,
};
inline constexpr int kSkinTypeCount = stWallUpDownLeftRight + 1;

// One square.
struct TPuzzlePart {
  TPartType FPartType = ptNone;
  TSkinType FSkinType = stBackground;
  bool FIsCrateTarget = false;
  std::int32_t FCrateID = 0;  // index into the crate lists, -1 when no crate stands here

  friend bool operator==(const TPuzzlePart&, const TPuzzlePart&) = default;
};

// The grid, indexed [x][y] as (x, y): x the column, y the row, both from 0 at the top-left.
class TPuzzleField {
 public:
  TPuzzleField() = default;
  TPuzzleField(int width, int height)
      : FWidth(width), FHeight(height), FParts(static_cast<std::size_t>(width) * height) {}

  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < FWidth && y < FHeight; }
  TPuzzlePart& at(int x, int y) { return FParts[Index(x, y)]; }
  const TPuzzlePart& at(int x, int y) const { return FParts[Index(x, y)]; }

  friend bool operator==(const TPuzzleField&, const TPuzzleField&) = default;

 private:
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(x) * static_cast<std::size_t>(FHeight) +
           static_cast<std::size_t>(y);
  }
  int FWidth = 0;
  int FHeight = 0;
  std::vector<TPuzzlePart> FParts;
};

// The keeper, the counters and the crates. Counters are kept 32 bits wide so that a very long
// game never wraps them to negative numbers.
struct TGameData {
  std::int32_t FPlayerPosX = 0;
  std::int32_t FPlayerPosY = 0;
  std::int32_t FMoves = 0;        // plain steps
  std::int32_t FPushes = 0;       // pushes
  std::int32_t FMovesPushes = 0;  // always FMoves + FPushes
  std::int32_t FCratesStoredCount = 0;
  std::vector<std::int32_t> FCratesPosX;
  std::vector<std::int32_t> FCratesPosY;

  friend bool operator==(const TGameData&, const TGameData&) = default;
};

// Texts of the open collection.
struct TPuzzleCollectionData {
  std::string FTitle;
  std::string FDescription;
  std::string FEmail;
  std::string FCopyright;
  std::string FUrl;
  std::int32_t FMaxWidth = 0;
  std::int32_t FMaxHeight = 0;
  std::int32_t FNumberOfLevels = 0;
};

// Best results of one solved level, identified by (level number, file name in lower case).
struct TLevelsPlayed {
  std::int32_t FLevelNumberPlayed = 0;
  std::int32_t FBestMoves = 0;
  std::int32_t FBestPushes = 0;
  std::int32_t FBestCrono = 0;
  std::string FDataFileName;
  // Solutions that earlier versions kept with the record, where records of other levels of the
  // same file name could mix them up. Loading the level moves those that solve it into the
  // kept solutions of its fingerprint (TKeptSolutions) and clears them here; the others stay,
  // unused.
  std::string FSolutionMoves;
  std::string FSolutionPushes;

  friend bool operator==(const TLevelsPlayed&, const TLevelsPlayed&) = default;
};

// The best solutions found so far of one level in move notation (l u r d a step, L U R D a
// push): the one with the fewest moves and the one with the fewest pushes. They belong to the
// level itself, found by its fingerprint, not to a file name and a number.
struct TKeptSolutions {
  std::string FSolutionMoves;
  std::string FSolutionPushes;

  bool empty() const { return FSolutionMoves.empty() && FSolutionPushes.empty(); }
  friend bool operator==(const TKeptSolutions&, const TKeptSolutions&) = default;
};

// Result of building a grid from the rows of a level.
enum class TBuildError { None, NoKeeper, SecondKeeper };

// Builds `field`, `data` and `crateTargetCount` from the level's size and rows (top row first;
// one UTF-16 code unit is one square), then fills the keeper's floor and shapes the walls.
// Characters beyond `width` and rows beyond `height` are ignored. On a missing or second keeper
// the build stops there and leaves the grid partly built.
TBuildError BuildPuzzleField(int width, int height, const std::vector<std::u16string>& rows,
                             TPuzzleField& field, TGameData& data, std::int32_t& crateTargetCount);

// Turns the `ptEmpty` squares of the keeper's area into floor, starting at (x, y). Passes over
// crates; stops at walls, the keeper and floor squares that no row character set.
void FillFloor(TPuzzleField& field, int x, int y);

// Sets the wall shape of every wall square from its wall neighbours.
void ShapeWalls(TPuzzleField& field);

TPuzzleField CopyPuzzleField(const TPuzzleField& source);
TGameData CopyGameData(const TGameData& source);

// What the square holds in the terms of the level characters: outside space as floor (keeping its
// store flag).
TLevelSquare PartSquare(const TPuzzlePart& part);

// One character per square, as the command-line tool prints the grid: '#' wall, '@' / '+' the
// keeper, '$' / '*' a crate, '=' / '.' floor, '~' / '%' outside (the second of each pair on a
// store square). All but '=', '~' and '%' are the level characters.
char SquareCharacter(const TPuzzlePart& part);
// The grid's rows in that notation.
std::vector<std::string> GridRows(const TPuzzleField& field);

// A fingerprint of a level as built (32 hexadecimal digits): the same for the same walls, floor,
// store squares, crates and keeper, however the level was written (trailing blanks, the empty
// border around it, a Width larger than its rows); different for any other level.
std::string LevelFingerprint(const TPuzzleField& field);

// The keeper picture for a step in direction `dx`, `dy` onto a square with the given store flag.
TSkinType KeeperPicture(int dx, int dy, bool onStore);

}  // namespace boxhall
