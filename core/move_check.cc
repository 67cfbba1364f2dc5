/*
 * Converts recorded steps to move letters and back, expands run-length move text, replays a move
 * string on copies of a position to find where it fails or solves the level, keeps the best
 * solutions by moves and by pushes, and words a failed check for the player. ExtractMoves builds
 * on ExpandMoves, both rest on ReadMoveLetter, and a CheckMoves result is what MoveCheckReason
 * explains.
 */
#include "core/move_check.h"

#include "core/position.h"
#include "core/text.h"

// Marks a text for Qt's translation tools; the text itself is what the catalogues are keyed by.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, text) text
#endif

namespace boxhall {

namespace {
// Letters in direction order, 0 up, 1 right, 2 down, 3 left, the numbering of the step records.
constexpr char kLetters[] = "urdl";
constexpr const char* kContext = "MoveCheck";
}  // namespace

char MoveLetter(int direction, bool push) {
  const char letter = kLetters[direction & 3];
  // A push shifts the small letter to its capital: direction 3 pushed gives 'l' shifted to 'L'.
  return push ? static_cast<char>(letter - 'a' + 'A') : letter;
}

bool ReadMoveLetter(char letter, int& direction, bool& push) {
  // push is set from the case before the letter is matched, so a failed read of 'X' still leaves
  // it true; direction is written only on success.
  push = letter >= 'A' && letter <= 'Z';
  const char small = push ? static_cast<char>(letter - 'A' + 'a') : letter;
  for (int d = 0; d < 4; ++d) {
    if (kLetters[d] == small) {
      direction = d;
      return true;
    }
  }
  return false;
}

std::string HistoryMoves(const TMoveHistory& history, std::size_t count) {
  std::string moves;
  count = std::min(count, history.StepCount());
  moves.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const TStepRecord step = history.Step(i);
    moves += MoveLetter(step.direction, step.push);
  }
  return moves;
}

bool ExpandMoves(std::string_view text, std::string& moves) {
  moves.clear();
  std::size_t count = 0;
  bool counting = false;
  for (const char c : text) {
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      // A blank between a count and its letter fails the text, so "3 r" is refused while "r r"
      // reads as "rr".
      if (counting) return false;
      continue;
    }
    if (c >= '0' && c <= '9') {
      count = count * 10 + static_cast<std::size_t>(c - '0');
      // Testing after each digit keeps the count at most kMaxMoveString, so the next
      // multiplication by 10 cannot overflow.
      if (count > kMaxMoveString) return false;
      counting = true;
      continue;
    }
    int direction = 0;
    bool push = false;
    // Only a counted character must be a move letter; an uncounted one is copied as it stands, and
    // a count of 0 appends nothing.
    if (counting && !ReadMoveLetter(c, direction, push)) return false;
    const std::size_t times = counting ? count : 1;
    if (moves.size() + times > kMaxMoveString) return false;
    moves.append(times, c);
    count = 0;
    counting = false;
  }
  return !counting;
}

bool ExtractMoves(std::string_view text, std::string& moves) {
  if (!ExpandMoves(text, moves)) {
    moves.clear();
    return false;
  }
  int direction = 0;
  bool push = false;
  for (const char c : moves) {
    if (!ReadMoveLetter(c, direction, push)) {
      moves.clear();
      return false;
    }
  }
  // A text of blanks alone expands to nothing and is refused here.
  return !moves.empty();
}

TMoveCheck CheckMoves(const TPuzzleField& field, const TGameData& data, std::int32_t storeCount,
                      std::string_view moves) {
  TPuzzleField board = CopyPuzzleField(field);
  TGameData position = CopyGameData(data);
  TMoveCheck check;
  check.storeCount = storeCount;
  // The counts are taken as differences from the starting counters, so a part-played position is
  // measured from where it stands.
  const std::int32_t startMoves = position.FMovesPushes;
  const std::int32_t startPushes = position.FPushes;
  for (std::size_t i = 0; i < moves.size() && check.fault == TMoveFault::None; ++i) {
    int direction = 0;
    bool push = false;
    TMoveFault fault = TMoveFault::None;
    if (!ReadMoveLetter(moves[i], direction, push)) {
      fault = TMoveFault::NotAMove;
    } else {
      const TMove move = MoveIn(board, position, direction);
      const int x = position.FPlayerPosX + DirectionDx(direction);
      const int y = position.FPlayerPosY + DirectionDy(direction);
      // The crate flag only picks the fault's name; Contains is tested first so a square off the
      // board reads as no crate.
      const bool crate = board.Contains(x, y) && board.at(x, y).FPartType == ptCrate;
      if (push && move != TMove::Push) {
        fault = move == TMove::Step ? TMoveFault::NoCrate
                : crate             ? TMoveFault::CrateBlocked
                                    : TMoveFault::IntoWall;
      } else if (!push && move != TMove::Step) {
        fault = crate ? TMoveFault::OntoCrate : TMoveFault::IntoWall;
      }
    }
    if (fault != TMoveFault::None) {
      check.fault = fault;
      check.faultIndex = i;
      check.faultLetter = moves[i];
      break;
    }
    // The record's other flags stay false: ApplyStepForward does not read them, and the check
    // never steps back.
    TStepRecord step;
    step.direction = direction;
    step.push = push;
    ApplyStepForward(board, position, step);
    check.validMoves = i + 1;
    if (storeCount > 0 && position.FCratesStoredCount >= storeCount) {
      // Ten letters that solve at the seventh give validMoves 7 and ignored 3; with storeCount 0
      // the level never counts as solved.
      check.ignored = moves.size() - check.validMoves;
      break;
    }
  }
  check.moves = position.FMovesPushes - startMoves;
  check.pushes = position.FPushes - startPushes;
  check.storesFilled = position.FCratesStoredCount;
  check.solved = check.fault == TMoveFault::None && storeCount > 0 &&
                 position.FCratesStoredCount >= storeCount;
  return check;
}

void KeepBestSolutions(TKeptSolutions& record, const std::string& solution,
                       std::int32_t movesPushes, std::int32_t pushes) {
  if (solution.size() > kMaxMoveString) return;
  // A kept solution is measured again from its letters.
  struct TCounts {
    std::int32_t moves = 0;
    std::int32_t pushes = 0;
  };
  // Moves are the string's length and pushes its capitals, one letter being one step.
  auto measure = [](const std::string& moves) {
    TCounts counts{static_cast<std::int32_t>(moves.size()), 0};
    for (const char c : moves) counts.pushes += (c >= 'A' && c <= 'Z') ? 1 : 0;
    return counts;
  };
  const TCounts byMoves = measure(record.FSolutionMoves);
  if (record.FSolutionMoves.empty() ||
      std::pair{movesPushes, pushes} < std::pair{byMoves.moves, byMoves.pushes}) {
    record.FSolutionMoves = solution;
  }
  const TCounts byPushes = measure(record.FSolutionPushes);
  if (record.FSolutionPushes.empty() ||
      std::pair{pushes, movesPushes} < std::pair{byPushes.pushes, byPushes.moves}) {
    record.FSolutionPushes = solution;
  }
}

std::string MoveCheckReason(const TMoveCheck& check, const TProgramValues& values) {
  if (check.solved) return {};
  const char* text = nullptr;
  switch (check.fault) {
    case TMoveFault::None:
      // With no fault but the level unsolved, the reason given is how many store squares hold a
      // crate.
      return FormatArgs(values.Text(kContext, QT_TRANSLATE_NOOP("MoveCheck",
                                                                "after the last move only %1 of "
                                                                "%2 store squares hold a crate")),
                        {std::to_string(check.storesFilled), std::to_string(check.storeCount)});
    case TMoveFault::NotAMove:
      text = QT_TRANSLATE_NOOP("MoveCheck", "move %1 (%2): not a move (only l u r d and L U R D)");
      break;
    case TMoveFault::IntoWall:
      text = QT_TRANSLATE_NOOP("MoveCheck", "move %1 (%2): a step into a wall");
      break;
    case TMoveFault::OntoCrate:
      text = QT_TRANSLATE_NOOP(
          "MoveCheck", "move %1 (%2): a step onto a crate, which needs a push (a capital letter)");
      break;
    case TMoveFault::NoCrate:
      text = QT_TRANSLATE_NOOP("MoveCheck", "move %1 (%2): a push with no crate to push");
      break;
    case TMoveFault::CrateBlocked:
      text = QT_TRANSLATE_NOOP("MoveCheck",
                               "move %1 (%2): the crate cannot be pushed into a wall or another "
                               "crate");
      break;
  }
  return FormatArgs(values.Text(kContext, text),
                    {std::to_string(check.faultIndex + 1), std::string(1, check.faultLetter)});
}

}  // namespace boxhall
