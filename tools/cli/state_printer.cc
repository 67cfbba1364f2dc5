/*
 * Implements loading for TSession, the argument parsers the commands share, and the text format
 * PrintState writes. Load sets the program values for the collection and level and asks the level
 * selection to load the puzzle. It counts success only when a level is actually in play
 * afterwards. PrintState writes header lines for the level, keeper, counters, crates, history and
 * solve count. It then writes three grids: the level rows, each square's skin type and each
 * square's crate id.
 */
#include <cmath>
#include <cstdlib>
#include <string>

#include "cli/session.h"
#include "core/text.h"

namespace boxhall::cli {

bool TSession::Load(const std::string& collection, int level, std::string* err) {
  // The level number is passed on only through values.ActiveLevel, because LoadPuzzle receives
  // just the collection, so these assignments must come before that call.
  values.ProgramFolder = ".";
  values.ActiveLanguage = langEnglish;
  values.ActiveLevelSet = collection;
  values.ActiveLevel = level;
  if (!selection.LoadPuzzle(collection, err)) return false;
  // LoadPuzzle can succeed while no level is in play; the last message the window recorded, if
  // any, is then given as the reason.
  if (!game.IsPlaying()) {
    // The loader reported the level as outside the collection.
    if (err != nullptr) {
      *err = window.messages.empty()
                 ? collection + ": level " + std::to_string(level) + " could not be loaded"
                 : window.messages.back().text;
    }
    return false;
  }
  return true;
}

bool ParseLevelArgument(const std::string& text, int& level, std::string* err) {
  // "0" and negative numbers are rejected along with text that is not a whole number.
  if (!ParseWholeNumber(text, level) || level < 1) {
    if (err != nullptr) *err = "LEVEL must be a whole number from 1, not \"" + text + "\"";
    return false;
  }
  return true;
}

bool ParseSeconds(const std::string& text, double& seconds) {
  char* end = nullptr;
  seconds = std::strtod(text.c_str(), &end);
  // strtod skips leading blanks and reads forms such as "1e3". The explicit empty check is needed
  // because, on empty text, `end` equals the end of the text; isfinite rejects "inf" and "nan".
  return !text.empty() && end == text.c_str() + text.size() && std::isfinite(seconds) &&
         seconds > 0;
}

bool ParseMegabytes(const std::string& text, std::size_t& bytes) {
  char* end = nullptr;
  const double megabytes = std::strtod(text.c_str(), &end);
  if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(megabytes) ||
      megabytes <= 0 || megabytes > 1e6) {
    return false;
  }
  // "0.5" gives 524288 bytes and any fraction of a byte is truncated; the million-megabyte cap
  // keeps the product within range.
  bytes = static_cast<std::size_t>(megabytes * 1024 * 1024);
  return true;
}

namespace {

template <typename Cell>
void PrintGrid(std::ostream& out, const TPuzzleField& field, Cell cell) {
  // Each row becomes one line of the integers `cell` returns for each square, separated by single
  // spaces.
  for (int y = 0; y < field.Height(); ++y) {
    std::string line;
    for (int x = 0; x < field.Width(); ++x) {
      if (x > 0) line += ' ';
      line += std::to_string(cell(field.at(x, y)));
    }
    out << line << '\n';
  }
}

}  // namespace

void PrintState(std::ostream& out, const TSession& session) {
  const TGame& game = session.game;
  const TGameData& data = game.Data();
  const TPuzzleField& field = game.Field();
  out << "level: " << session.values.ActiveLevel << ' ' << field.Width() << ' ' << field.Height()
      << '\n';
  // The third number is the skin type of the keeper's own square.
  out << "keeper: " << data.FPlayerPosX << ' ' << data.FPlayerPosY << ' '
      << static_cast<int>(field.at(data.FPlayerPosX, data.FPlayerPosY).FSkinType) << '\n';
  out << "counters: moves=" << data.FMoves << " pushes=" << data.FPushes
      << " movespushes=" << data.FMovesPushes << " stored=" << data.FCratesStoredCount
      << " targets=" << game.CrateTargetCount() << '\n';
  out << "crates:";
  // Crates print in the order of FCratesPosX, paired by index with FCratesPosY.
  for (std::size_t i = 0; i < data.FCratesPosX.size(); ++i) {
    out << ' ' << data.FCratesPosX[i] << ',' << data.FCratesPosY[i];
  }
  out << '\n';
  out << "history: count=" << game.HistoryCount() << " redo=" << game.RedoCount() << '\n';
  out << "solved: " << session.solvedCount << '\n';
  out << "grid:\n";
  for (const std::string& row : GridRows(field)) out << row << '\n';
  out << "skins:\n";
  PrintGrid(out, field, [](const TPuzzlePart& p) { return static_cast<int>(p.FSkinType); });
  out << "ids:\n";
  PrintGrid(out, field, [](const TPuzzlePart& p) { return p.FCrateID; });
}

}  // namespace boxhall::cli
