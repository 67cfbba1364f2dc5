/*
 * Edits a level held as a grid of TLevelSquare: reads and writes it as text rows, reshapes it
 * (rows and columns inserted or deleted, resized, shifted, rotated, mirrored), trims it, lists its
 * problems and asks the solver whether it can be solved. Each reshaping function builds a whole
 * new grid with Build from a lambda that reads the old level, which is still intact until the
 * result is assigned over it. TLevelEditor keeps the current level with undo and redo stacks of
 * whole levels; Apply wraps any editing function, and BeginStroke, Paint and EndStroke turn a drag
 * of painted squares into one undo step.
 */
#include "editor/level_editor.h"

#include <algorithm>
#include <deque>
#include <utility>

#include "core/puzzle.h"
#include "core/text.h"
#include "solver/deadlock.h"
#include "solver/solver.h"

namespace boxhall {

namespace {

// Writes the reason only when a place for it was given, and always returns false so callers can
// return its result directly.
bool Fail(std::string* err, const std::string& why) {
  if (err != nullptr) *err = why;
  return false;
}

bool SideAllowed(int side) {
  return side >= kMinEditSide && side <= kMaxEditSide;
}

std::string SideFault(int width, int height) {
  return "the level is " + std::to_string(width) + " x " + std::to_string(height) +
         " squares; each side must be " + std::to_string(kMinEditSide) + " to " +
         std::to_string(kMaxEditSide);
}

std::string Square(int x, int y) {
  return std::to_string(x) + "," + std::to_string(y);
}

// Squares reached from `starts` through squares that are not walls, four ways.
std::vector<bool> Reach(const TEditLevel& level, const std::vector<std::pair<int, int>>& starts) {
  const int w = level.Width();
  // One flag per square, indexed y * width + x; a start square that is a wall or outside the level
  // is not reached.
  std::vector<bool> reached(static_cast<std::size_t>(w) * level.Height(), false);
  std::deque<std::pair<int, int>> queue;
  auto visit = [&](int x, int y) {
    if (!level.Contains(x, y) || level.at(x, y).wall) return;
    const std::size_t i = static_cast<std::size_t>(y) * w + x;
    if (reached[i]) return;
    reached[i] = true;
    queue.emplace_back(x, y);
  };
  for (const auto& [x, y] : starts) visit(x, y);
  while (!queue.empty()) {
    const auto [x, y] = queue.front();
    queue.pop_front();
    visit(x + 1, y);
    visit(x - 1, y);
    visit(x, y + 1);
    visit(x, y - 1);
  }
  return reached;
}

std::vector<std::pair<int, int>> Keepers(const TEditLevel& level) {
  std::vector<std::pair<int, int>> keepers;
  for (int y = 0; y < level.Height(); ++y) {
    for (int x = 0; x < level.Width(); ++x) {
      if (level.at(x, y).keeper) keepers.emplace_back(x, y);
    }
  }
  return keepers;
}

std::vector<std::pair<int, int>> BorderSquares(const TEditLevel& level) {
  std::vector<std::pair<int, int>> border;
  for (int y = 0; y < level.Height(); ++y) {
    for (int x = 0; x < level.Width(); ++x) {
      if (x == 0 || y == 0 || x == level.Width() - 1 || y == level.Height() - 1) {
        border.emplace_back(x, y);
      }
    }
  }
  return border;
}

// A level built from `width` x `height` squares, each given by `source`(x, y).
template <class Source>
TEditLevel Build(int width, int height, Source source) {
  TEditLevel built(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) built.at(x, y) = source(x, y);
  }
  return built;
}

}  // namespace

std::vector<std::string> TEditLevel::Rows() const {
  std::vector<std::string> rows;
  for (int y = 0; y < FHeight; ++y) {
    std::string row;
    for (int x = 0; x < FWidth; ++x) row += LevelChar(at(x, y));
    rows.push_back(std::move(row));
  }
  return rows;
}

bool TEditLevel::FromRows(const std::vector<std::string>& rows, TEditLevel& level,
                          std::string* err) {
  std::size_t width = 0;
  for (const std::string& row : rows) width = std::max(width, row.size());
  // Sides are clamped to one past the largest allowed before the int casts, so a huge input cannot
  // overflow yet still fails SideAllowed; the message clamps to 999999 for the same reason.
  const int height = static_cast<int>(std::min<std::size_t>(rows.size(), kMaxEditSide + 1));
  if (!SideAllowed(static_cast<int>(std::min<std::size_t>(width, kMaxEditSide + 1))) ||
      !SideAllowed(height)) {
    return Fail(err, SideFault(static_cast<int>(std::min<std::size_t>(width, 999999)),
                               static_cast<int>(std::min<std::size_t>(rows.size(), 999999))));
  }
  // Rows shorter than the longest keep, past their end, the squares the new level starts with.
  TEditLevel read(static_cast<int>(width), height);
  for (int y = 0; y < height; ++y) {
    const std::string& row = rows[static_cast<std::size_t>(y)];
    for (std::size_t x = 0; x < row.size(); ++x) {
      const std::optional<TLevelSquare> square =
          TextLevelSquare(static_cast<unsigned char>(row[x]));
      if (!square) {
        // The first unknown character ends the read; `level` is only replaced after every row has
        // parsed.
        return Fail(err, "unknown level character '" + std::string(1, row[x]) + "' at " +
                             Square(static_cast<int>(x), y));
      }
      read.at(static_cast<int>(x), y) = *square;
    }
  }
  level = std::move(read);
  return true;
}

bool TEditLevel::FromField(const TPuzzleField& field, TEditLevel& level) {
  // A field too large is refused; a smaller one is padded up to kMinEditSide on the right and
  // bottom.
  if (field.Width() > kMaxEditSide || field.Height() > kMaxEditSide) return false;
  TEditLevel built(std::max(field.Width(), kMinEditSide), std::max(field.Height(), kMinEditSide));
  for (int y = 0; y < field.Height(); ++y) {
    for (int x = 0; x < field.Width(); ++x) {
      const TPuzzlePart& part = field.at(x, y);
      // Empty parts keep the square the new level starts with.
      if (part.FPartType != ptEmpty) built.at(x, y) = PartSquare(part);
    }
  }
  level = std::move(built);
  return true;
}

bool SetSquare(TEditLevel& level, int x, int y, TLevelSquare square, std::string* err) {
  if (!level.Contains(x, y)) return Fail(err, "square " + Square(x, y) + " is outside the level");
  level.at(x, y) = square;
  return true;
}

bool FillRect(TEditLevel& level, int x1, int y1, int x2, int y2, TLevelSquare square,
              std::string* err) {
  // Both corners must lie inside; they may be given in either order.
  for (auto [x, y] : {std::pair{x1, y1}, std::pair{x2, y2}}) {
    if (!level.Contains(x, y)) {
      return Fail(err, "square " + Square(x, y) + " is outside the level");
    }
  }
  for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y) {
    for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x) level.at(x, y) = square;
  }
  return true;
}

bool InsertRow(TEditLevel& level, int y, std::string* err) {
  // y may equal Height to add a row at the bottom; with 5 rows and y = 2, rows 0-1 stay, row 2 is
  // blank and rows 3-5 are the old rows 2-4.
  if (y < 0 || y > level.Height()) return Fail(err, "there is no row " + std::to_string(y));
  if (!SideAllowed(level.Height() + 1))
    return Fail(err, SideFault(level.Width(), level.Height() + 1));
  level = Build(level.Width(), level.Height() + 1, [&](int sx, int sy) {
    return sy < y ? level.at(sx, sy) : sy == y ? TLevelSquare{} : level.at(sx, sy - 1);
  });
  return true;
}

bool InsertColumn(TEditLevel& level, int x, std::string* err) {
  if (x < 0 || x > level.Width()) return Fail(err, "there is no column " + std::to_string(x));
  if (!SideAllowed(level.Width() + 1))
    return Fail(err, SideFault(level.Width() + 1, level.Height()));
  level = Build(level.Width() + 1, level.Height(), [&](int sx, int sy) {
    return sx < x ? level.at(sx, sy) : sx == x ? TLevelSquare{} : level.at(sx - 1, sy);
  });
  return true;
}

bool DeleteRow(TEditLevel& level, int y, std::string* err) {
  if (y < 0 || y >= level.Height()) return Fail(err, "there is no row " + std::to_string(y));
  // Refused when the level would fall below kMinEditSide rows.
  if (!SideAllowed(level.Height() - 1))
    return Fail(err, SideFault(level.Width(), level.Height() - 1));
  level = Build(level.Width(), level.Height() - 1,
                [&](int sx, int sy) { return level.at(sx, sy < y ? sy : sy + 1); });
  return true;
}

bool DeleteColumn(TEditLevel& level, int x, std::string* err) {
  if (x < 0 || x >= level.Width()) return Fail(err, "there is no column " + std::to_string(x));
  if (!SideAllowed(level.Width() - 1))
    return Fail(err, SideFault(level.Width() - 1, level.Height()));
  level = Build(level.Width() - 1, level.Height(),
                [&](int sx, int sy) { return level.at(sx < x ? sx : sx + 1, sy); });
  return true;
}

bool ResizeLevel(TEditLevel& level, int width, int height, std::string* err) {
  if (!SideAllowed(width) || !SideAllowed(height)) return Fail(err, SideFault(width, height));
  // Keeps the top-left corner, cropping or padding with blank squares on the right and bottom.
  level = Build(width, height, [&](int x, int y) {
    return level.Contains(x, y) ? level.at(x, y) : TLevelSquare{};
  });
  return true;
}

void ShiftLevel(TEditLevel& level, int dx, int dy) {
  // The new square (x, y) takes the old (x - dx, y - dy), so positive dx and dy move the level
  // right and down.
  level = Build(level.Width(), level.Height(), [&](int x, int y) {
    // Far shifts leave nothing; the sum cannot overflow for sides this small.
    const long long sx = static_cast<long long>(x) - dx;
    const long long sy = static_cast<long long>(y) - dy;
    return sx >= 0 && sy >= 0 && sx < level.Width() && sy < level.Height()
               ? level.at(static_cast<int>(sx), static_cast<int>(sy))
               : TLevelSquare{};
  });
}

void RotateLevel(TEditLevel& level) {
  const int h = level.Height();
  // Turns clockwise: width and height swap, and the old bottom-left (0, h - 1) becomes the new
  // top-left (0, 0).
  level = Build(h, level.Width(), [&](int x, int y) { return level.at(y, h - 1 - x); });
}

void MirrorLevel(TEditLevel& level) {
  const int w = level.Width();
  level = Build(w, level.Height(), [&](int x, int y) { return level.at(w - 1 - x, y); });
}

void NormalizeLevel(TEditLevel& level) {
  const int w = level.Width();
  const int h = level.Height();
  // Squares open to the border and squares a keeper can reach, both taken before anything is
  // cleared.
  const std::vector<bool> open = Reach(level, BorderSquares(level));
  const std::vector<bool> keeper = Reach(level, Keepers(level));
  auto index = [w](int x, int y) { return static_cast<std::size_t>(y) * w + x; };
  std::vector<bool> inside(static_cast<std::size_t>(w) * h, false);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (level.at(x, y).wall) continue;
      // Floor open to the border that no keeper reaches is cleared; every other non-wall square,
      // enclosed pockets included, counts as inside.
      if (open[index(x, y)] && !keeper[index(x, y)]) {
        level.at(x, y) = TLevelSquare{};
      } else {
        inside[index(x, y)] = true;
      }
    }
  }
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (!level.at(x, y).wall) continue;
      // A wall stays only when one of its eight neighbours, diagonals included, is inside, so the
      // corner walls of the outline remain.
      bool touches = false;
      for (int ny = y - 1; ny <= y + 1 && !touches; ++ny) {
        for (int nx = x - 1; nx <= x + 1 && !touches; ++nx) {
          touches = level.Contains(nx, ny) && inside[index(nx, ny)];
        }
      }
      if (!touches) level.at(x, y) = TLevelSquare{};
    }
  }
  auto emptyRow = [&level](int y) {
    for (int x = 0; x < level.Width(); ++x) {
      if (level.at(x, y).IsMarked()) return false;
    }
    return true;
  };
  auto emptyColumn = [&level](int x) {
    for (int y = 0; y < level.Height(); ++y) {
      if (level.at(x, y).IsMarked()) return false;
    }
    return true;
  };
  while (level.Height() > kMinEditSide && emptyRow(0)) DeleteRow(level, 0, nullptr);
  while (level.Height() > kMinEditSide && emptyRow(level.Height() - 1)) {
    DeleteRow(level, level.Height() - 1, nullptr);
  }
  while (level.Width() > kMinEditSide && emptyColumn(0)) DeleteColumn(level, 0, nullptr);
  while (level.Width() > kMinEditSide && emptyColumn(level.Width() - 1)) {
    DeleteColumn(level, level.Width() - 1, nullptr);
  }
}

std::vector<TEditProblem> CheckLevel(const TEditLevel& level) {
  std::vector<TEditProblem> problems;
  const int w = level.Width();
  const int h = level.Height();
  const bool sidesAllowed = SideAllowed(w) && SideAllowed(h);
  // The first value of an entry is true for side, keeper and too-few-crates problems, and false
  // for no store, extra crates, an open board and dead crates.
  if (!sidesAllowed) {
    problems.push_back({true, -1, -1, SideFault(w, h), TProblemKind::Sides, w, h});
  }
  const std::vector<std::pair<int, int>> keepers = Keepers(level);
  if (keepers.empty()) problems.push_back({true, -1, -1, "no keeper", TProblemKind::NoKeeper});
  // Every keeper after the first is reported at its own square.
  for (std::size_t i = 1; i < keepers.size(); ++i) {
    problems.push_back(
        {true, keepers[i].first, keepers[i].second, "a second keeper", TProblemKind::SecondKeeper});
  }
  int crates = 0;
  int stores = 0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      crates += level.at(x, y).crate ? 1 : 0;
      stores += level.at(x, y).store ? 1 : 0;
    }
  }
  const std::string counts =
      std::to_string(crates) + " crates but " + std::to_string(stores) + " store squares";
  // 3 crates and 4 store squares give "3 crates but 4 store squares" as a FewerCrates entry.
  if (crates < stores) {
    problems.push_back({true, -1, -1, counts, TProblemKind::FewerCrates, crates, stores});
  }
  if (stores == 0) problems.push_back({false, -1, -1, "no store square", TProblemKind::NoStore});
  if (crates > stores) {
    problems.push_back({false, -1, -1, counts, TProblemKind::MoreCrates, crates, stores});
  }
  if (!keepers.empty()) {
    // Only the first keeper is walked; one reached border square is enough, and the first found in
    // row order is the one reported.
    const std::vector<bool> reached = Reach(level, {keepers[0]});
    for (const auto& [x, y] : BorderSquares(level)) {
      if (reached[static_cast<std::size_t>(y) * w + x]) {
        problems.push_back({false, x, y,
                            "the keeper can walk off the board: the walls do not close the level",
                            TProblemKind::OpenBoard});
        break;
      }
    }
  }
  // Dead squares are looked for only with one keeper and allowed sides, and only when
  // BuildPuzzleField accepts the rows; the rows go through UTF-16 because BuildPuzzleField takes
  // them in that form.
  if (keepers.size() == 1 && sidesAllowed) {
    // Dead squares as the game knows them: the level built as the loader builds it.
    std::vector<std::u16string> rows;
    for (const std::string& row : level.Rows()) rows.push_back(Utf8ToUtf16(row));
    TPuzzleField field;
    TGameData data;
    std::int32_t targets = 0;
    if (BuildPuzzleField(w, h, rows, field, data, targets) == TBuildError::None) {
      solver::TDeadlockDetector detector;
      detector.Prepare(field);
      for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
          const TLevelSquare& square = level.at(x, y);
          // Crates already on a store square are not reported.
          if (square.crate && !square.store && detector.IsDeadSquare(x, y)) {
            problems.push_back({false, x, y, "a crate on a dead square: no push brings it home",
                                TProblemKind::DeadCrate});
          }
        }
      }
    }
  }
  return problems;
}

bool HasError(const std::vector<TEditProblem>& problems) {
  return std::any_of(problems.begin(), problems.end(),
                     [](const TEditProblem& p) { return p.error; });
}

TProof ProveLevel(const TEditLevel& level, double seconds, const std::atomic<bool>* cancel,
                  const std::function<void(double seconds, std::size_t positions)>& progress) {
  TProof proof;
  proof.seconds = seconds;
  solver::TProblem problem;
  std::string err;
  // When CheckLevel finds an error, ParseLevel never runs, err stays empty and the generic reason
  // is given; a ParseLevel failure gives its own message when it wrote one.
  if (HasError(CheckLevel(level)) || !solver::ParseLevel(level.Rows(), problem, &err)) {
    proof.answer = TProof::TAnswer::NotPlayable;
    proof.reason = err.empty() ? "the level has errors" : err;
    return proof;
  }
  solver::TSolveOptions options;
  options.timeLimitSeconds = seconds;
  options.cancel = cancel;
  options.progress = progress;
  const solver::TSolveResult result = solver::Solve(problem, options);
  switch (result.status) {
    case solver::TSolveStatus::Solved:
      proof.answer = TProof::TAnswer::Solvable;
      proof.pushes = result.pushes;
      proof.moves = result.moves;
      proof.solution = result.solution;
      break;
    case solver::TSolveStatus::Unsolvable:
      proof.answer = TProof::TAnswer::Unsolvable;
      break;
    case solver::TSolveStatus::Cancelled:
      proof.answer = TProof::TAnswer::Cancelled;
      break;
    // Running out of time and running out of memory both count as no solution found.
    case solver::TSolveStatus::GaveUp:
    case solver::TSolveStatus::MemoryLimit:
      proof.answer = TProof::TAnswer::NotFound;
      break;
  }
  return proof;
}

std::string ProofText(const TProof& proof) {
  switch (proof.answer) {
    case TProof::TAnswer::Solvable:
      return "solvable: " + std::to_string(proof.pushes) + " pushes, " +
             std::to_string(proof.moves) + " moves";
    case TProof::TAnswer::Unsolvable:
      return "not solvable (proved)";
    case TProof::TAnswer::NotFound: {
      // std::to_string prints six decimals: 2.5 gives "2.500000", trimmed to "2.5"; 10 gives
      // "10.000000", then "10.", then "10".
      std::string limit = std::to_string(proof.seconds);
      limit.erase(limit.find_last_not_of('0') + 1);
      if (!limit.empty() && limit.back() == '.') limit.pop_back();
      return "no solution found within " + limit + " s";
    }
    case TProof::TAnswer::Cancelled:
      return "cancelled";
    case TProof::TAnswer::NotPlayable:
      return proof.reason;
  }
  // Reached only for a value outside the listed answers.
  return proof.reason;
}

bool TLevelEditor::Apply(const std::function<bool(TEditLevel&, std::string*)>& change,
                         std::string* err) {
  // The change works on a copy, so a failing change leaves FLevel as it was; a change that alters
  // nothing adds no undo step, and a real one clears redo.
  TEditLevel changed = FLevel;
  if (!change(changed, err)) return false;
  if (changed == FLevel) return true;
  FUndo.push_back(std::move(FLevel));
  FLevel = std::move(changed);
  FRedo.clear();
  return true;
}

void TLevelEditor::BeginStroke() {
  FStroke = true;
  FStrokeChanged = false;
}

bool TLevelEditor::Paint(int x, int y, TLevelSquare square) {
  if (!FLevel.Contains(x, y)) return false;
  // Painting a square with what it already holds is accepted and adds no undo step.
  if (FLevel.at(x, y) == square) return true;
  // Outside a stroke every change is its own undo step; inside one, only the first change pushes,
  // since FStrokeChanged then stays true, so a drag over five squares is undone at once.
  if (!FStroke || !FStrokeChanged) {
    FUndo.push_back(FLevel);
    FRedo.clear();
    FStrokeChanged = FStroke;
  }
  FLevel.at(x, y) = square;
  return true;
}

void TLevelEditor::EndStroke() {
  FStroke = false;
  FStrokeChanged = false;
}

void TLevelEditor::Undo() {
  if (FUndo.empty()) return;
  // The level and the two stacks swap in step, so Undo followed by Redo gives the same level back.
  FRedo.push_back(std::move(FLevel));
  FLevel = std::move(FUndo.back());
  FUndo.pop_back();
}

void TLevelEditor::Redo() {
  if (FRedo.empty()) return;
  FUndo.push_back(std::move(FLevel));
  FLevel = std::move(FRedo.back());
  FRedo.pop_back();
}

}  // namespace boxhall
