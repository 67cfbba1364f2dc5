/*
 * Builds the level grid from its rows and derives views of it. BuildPuzzleField reads each
 * character through LevelSquare and numbers the crates in reading order. It then calls FillFloor
 * from the keeper, which turns the reachable outside space into floor, and ShapeWalls, which picks
 * each wall picture. GridRows writes the grid back as text, which LevelFingerprint trims of its
 * outside border and hashes, so the fingerprint follows the built squares rather than how the rows
 * were written.
 */
#include "core/puzzle.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace boxhall {

namespace {

// Crate IDs run 0, 1, 2 in the order the build meets crates, top row first and left to right; each
// ID indexes that crate's entry in FCratesPosX and FCratesPosY.
void AddCrate(TGameData& data, std::int32_t& crateCount, TPuzzlePart& part, int x, int y) {
  part.FPartType = ptCrate;
  part.FCrateID = crateCount;
  data.FCratesPosX.push_back(x);
  data.FCratesPosY.push_back(y);
  ++crateCount;
}

}  // namespace

TBuildError BuildPuzzleField(int width, int height, const std::vector<std::u16string>& rows,
                             TPuzzleField& field, TGameData& data, std::int32_t& crateTargetCount) {
  // Only the crate lists are reset; crateTargetCount and data.FCratesStoredCount are only added to
  // below, so they count on from the values passed in.
  field = TPuzzleField(width, height);
  data.FCratesPosX.clear();
  data.FCratesPosY.clear();
  bool keeperFound = false;
  std::int32_t crateCount = 0;

  // Grid rows with no text in `rows` keep the constructor's ptNone, which FillFloor does not
  // enter.
  const int rowCount = static_cast<int>(std::min<std::size_t>(rows.size(), height));
  for (int y = 0; y < rowCount; ++y) {
    const std::u16string& row = rows[static_cast<std::size_t>(y)];
    const long long n = static_cast<long long>(row.size());
    // The row's last square and everything right of it start as outside space.
    for (long long x = n > 0 ? n - 1 : 0; x < width; ++x) {
      TPuzzlePart& part = field.at(static_cast<int>(x), y);
      part.FPartType = ptEmpty;
      part.FIsCrateTarget = false;
      part.FCrateID = -1;
    }
    const int used = static_cast<int>(std::min<long long>(n, width));
    for (int x = 0; x < used; ++x) {
      TPuzzlePart& part = field.at(x, y);
      part.FIsCrateTarget = false;
      part.FCrateID = -1;
      // Any other character leaves the square the kind it had.
      const std::optional<TLevelSquare> square = LevelSquare(row[static_cast<std::size_t>(x)]);
      // An unread character before the row's last position thus stays ptNone, while one at the
      // last position stays outside space.
      if (!square) continue;
      if (square->store) {
        part.FIsCrateTarget = true;
        ++crateTargetCount;
      }
      // A wall takes precedence over a crate and a crate over a keeper; plain floor becomes
      // outside space until FillFloor reaches it.
      if (square->wall) {
        part.FPartType = ptWall;
      } else if (square->crate) {
        AddCrate(data, crateCount, part, x, y);
        if (square->store) ++data.FCratesStoredCount;
      } else if (square->keeper) {
        if (keeperFound) return TBuildError::SecondKeeper;
        part.FPartType = ptPlayer;
        part.FSkinType = stPlayerUp;
        data.FPlayerPosX = x;
        data.FPlayerPosY = y;
        keeperFound = true;
      } else {
        part.FPartType = ptEmpty;
      }
    }
  }
  if (!keeperFound) return TBuildError::NoKeeper;
  FillFloor(field, data.FPlayerPosX, data.FPlayerPosY);
  ShapeWalls(field);
  return TBuildError::None;
}

void FillFloor(TPuzzleField& field, int x, int y) {
  if (!field.Contains(x, y)) return;
  const int width = field.Width();
  // visited is indexed row by row (y * width + x); it is only a private map of the squares already
  // stacked.
  std::vector<bool> visited(static_cast<std::size_t>(width) * field.Height(), false);
  auto mark = [&](int cx, int cy) { visited[static_cast<std::size_t>(cy) * width + cx] = true; };
  auto seen = [&](int cx, int cy) { return visited[static_cast<std::size_t>(cy) * width + cx]; };

  std::vector<std::pair<int, int>> stack;
  stack.emplace_back(x, y);
  // Squares are marked when stacked, not when popped, so each is stacked at most once.
  mark(x, y);
  static constexpr int kDx[4] = {0, 1, 0, -1};
  static constexpr int kDy[4] = {-1, 0, 1, 0};
  while (!stack.empty()) {
    auto [cx, cy] = stack.back();
    stack.pop_back();
    TPuzzlePart& part = field.at(cx, cy);
    if (part.FPartType == ptEmpty) part.FPartType = ptNone;
    for (int d = 0; d < 4; ++d) {
      const int nx = cx + kDx[d];
      const int ny = cy + kDy[d];
      if (!field.Contains(nx, ny) || seen(nx, ny)) continue;
      const TPartType kind = field.at(nx, ny).FPartType;
      // Crates are passed through and stay ptCrate; walls, the keeper and ptNone squares stop the
      // fill.
      if (kind != ptEmpty && kind != ptCrate) continue;
      mark(nx, ny);
      stack.emplace_back(nx, ny);
    }
  }
}

void ShapeWalls(TPuzzleField& field) {
  // Indexed by the set of wall neighbours: bit 0 up, 1 down, 2 left, 3 right.
  static constexpr TSkinType kShapes[16] = {
      stWall,          stWallUp,          stWallDown,          stWallUpDown,
      stWallLeft,      stWallUpLeft,      stWallDownLeft,      stWallUpDownLeft,
      stWallRight,     stWallUpRight,     stWallDownRight,     stWallUpDownRight,
      stWallLeftRight, stWallUpLeftRight, stWallDownLeftRight, stWallUpDownLeftRight,
  };
  auto isWall = [&](int x, int y) {
    return field.Contains(x, y) && field.at(x, y).FPartType == ptWall;
  };
  for (int y = 0; y < field.Height(); ++y) {
    for (int x = 0; x < field.Width(); ++x) {
      if (field.at(x, y).FPartType != ptWall) continue;
      // Squares outside the grid count as no wall; walls above and to the right give 1 | 8 = 9,
      // stWallUpRight.
      const int mask = (isWall(x, y - 1) ? 1 : 0) | (isWall(x, y + 1) ? 2 : 0) |
                       (isWall(x - 1, y) ? 4 : 0) | (isWall(x + 1, y) ? 8 : 0);
      field.at(x, y).FSkinType = kShapes[mask];
    }
  }
}

TPuzzleField CopyPuzzleField(const TPuzzleField& source) {
  return source;
}

TGameData CopyGameData(const TGameData& source) {
  TGameData copy = source;
  // FMovesPushes is recomputed from the two counters, not taken from source.
  copy.FMovesPushes = source.FMoves + source.FPushes;
  return copy;
}

TLevelSquare PartSquare(const TPuzzlePart& part) {
  // Outside space sets none of the four flags, so it reads as floor with its store flag.
  return {.wall = part.FPartType == ptWall,
          .store = part.FIsCrateTarget,
          .crate = part.FPartType == ptCrate,
          .keeper = part.FPartType == ptPlayer};
}

char SquareCharacter(const TPuzzlePart& part) {
  switch (part.FPartType) {
    case ptNone:
      // Floor on a store falls through to LevelChar, as do walls, the keeper and crates.
      if (!part.FIsCrateTarget) return '=';
      break;
    case ptEmpty:
      return part.FIsCrateTarget ? '%' : '~';
    case ptWall:
    case ptPlayer:
    case ptCrate:
      break;
  }
  return LevelChar(PartSquare(part));
}

std::vector<std::string> GridRows(const TPuzzleField& field) {
  std::vector<std::string> rows;
  for (int y = 0; y < field.Height(); ++y) {
    std::string line;
    line.reserve(static_cast<std::size_t>(field.Width()));
    for (int x = 0; x < field.Width(); ++x) line += SquareCharacter(field.at(x, y));
    rows.push_back(std::move(line));
  }
  return rows;
}

std::string LevelFingerprint(const TPuzzleField& field) {
  // The squares outside the level are left out: the rows without their outside ends, and no
  // row or column that is outside only.
  std::vector<std::string> rows = GridRows(field);
  // A row of only '~' gives npos, and npos + 1 wraps to 0, so the row is emptied.
  for (std::string& row : rows) row.erase(row.find_last_not_of('~') + 1);
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  std::size_t first = 0;
  while (first < rows.size() && rows[first].empty()) ++first;
  // indent is the shortest run of leading '~' over the non-empty rows: rows "~~#" and "~#" give 1
  // and become "~#" and "#". When every row is empty, first reaches rows.size() and the text stays
  // empty.
  std::size_t indent = std::string::npos;
  for (std::size_t y = first; y < rows.size(); ++y) {
    if (!rows[y].empty()) indent = std::min(indent, rows[y].find_first_not_of('~'));
  }
  std::string text;
  for (std::size_t y = first; y < rows.size(); ++y) {
    // An empty row inside the level still adds a line break, so the row count stays in the text.
    if (rows[y].size() > indent) text += rows[y].substr(indent);
    text += '\n';
  }
  // Two 64-bit FNV-1a hashes of different starting values: 128 bits, enough that two levels a
  // player meets never share one.
  std::uint64_t a = 0xcbf29ce484222325ULL;
  std::uint64_t b = 0x84222325cbf29ce4ULL;
  for (const char c : text) {
    a = (a ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
    b = (b ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
    // After each character, b also takes an xor with itself shifted right by 29, a step that a
    // lacks.
    b ^= b >> 29;
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex(32, '0');
  for (int i = 0; i < 16; ++i) {
    // Nibble i of each hash, counted from the least significant, goes to position 15 - i of its
    // half, so each half reads most significant first.
    hex[static_cast<std::size_t>(15 - i)] = kHex[(a >> (4 * i)) & 15];
    hex[static_cast<std::size_t>(31 - i)] = kHex[(b >> (4 * i)) & 15];
  }
  return hex;
}

TSkinType KeeperPicture(int dx, int dy, bool onStore) {
  // Up wins over right, and right over down; left is the fallback, also for (0, 0).
  TSkinType plain = stPlayerLeft;
  if (dy < 0) {
    plain = stPlayerUp;
  } else if (dx > 0) {
    plain = stPlayerRight;
  } else if (dy > 0) {
    plain = stPlayerDown;
  }
  // Adding 1 relies on each store picture following its plain one in TSkinType: stPlayerUp + 1 is
  // stPlayerUpStore.
  return onStore ? static_cast<TSkinType>(plain + 1) : plain;
}

}  // namespace boxhall
