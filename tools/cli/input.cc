/*
 * Turns the action strings of the play-style commands into TAction lists and replays them on a
 * TGame. ParseInput scans one character at a time and calls ReadNumber for the two coordinates of
 * a click. On failure, Where turns the failing index into a position, line and column for the
 * message. ReadInputArgument takes the text from the argument itself or from an @FILE.
 * ApplyActions then maps each action to the game call the window would make for that key or click.
 */
#include "cli/input.h"

#include <cctype>
#include <fstream>
#include <sstream>

namespace boxhall::cli {

namespace {

std::string Where(std::string_view input, std::size_t index) {
  int line = 1;
  std::size_t lineStart = 0;
  for (std::size_t i = 0; i < index; ++i) {
    if (input[i] == '\n') {
      ++line;
      lineStart = i + 1;
    }
  }
  return "position " + std::to_string(index + 1) + " (line " + std::to_string(line) + ", column " +
         std::to_string(index - lineStart + 1) + ")";
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Reads an optionally signed whole number at `i`, skipping blanks around it.
bool ReadNumber(std::string_view input, std::size_t& i, int& value) {
  while (i < input.size() && IsBlank(input[i])) ++i;
  bool negative = false;
  // A sign with no digits after it still fails at the check on `start`; "-3" gives -3 and "+4"
  // gives 4.
  if (i < input.size() && (input[i] == '-' || input[i] == '+')) negative = input[i++] == '-';
  const std::size_t start = i;
  long long v = 0;
  while (i < input.size() && std::isdigit(static_cast<unsigned char>(input[i])) != 0) {
    v = v * 10 + (input[i] - '0');
    // Capping the value at a billion keeps the later cast to int in range; a longer number fails
    // instead of overflowing.
    if (v > 1'000'000'000) return false;
    ++i;
  }
  if (i == start) return false;
  while (i < input.size() && IsBlank(input[i])) ++i;
  value = static_cast<int>(negative ? -v : v);
  return true;
}

}  // namespace

bool ParseInput(std::string_view input, std::vector<TAction>& actions, std::string* err) {
  // The list is cleared first, so after a failure it holds only the actions parsed before the
  // error.
  actions.clear();
  for (std::size_t i = 0; i < input.size(); ++i) {
    const char c = input[i];
    TAction action;
    switch (c) {
      case 'l':
      case 'L':
        action.key = TKey::Left;
        break;
      case 'u':
      case 'U':
        action.key = TKey::Up;
        break;
      case 'r':
      case 'R':
        action.key = TKey::Right;
        break;
      case 'd':
      case 'D':
        action.key = TKey::Down;
        break;
      case '-':
        action.kind = TAction::TKind::Undo;
        break;
      case '+':
        action.kind = TAction::TKind::Redo;
        break;
      case '=':
        action.kind = TAction::TKind::Reset;
        break;
      // Blanks are allowed around each coordinate, as in "( 2 , 3 )"; after each ReadNumber, j
      // already points past the trailing blanks at the ',' or ')'. `open` keeps the index of '('
      // for the error message.
      case '(': {
        const std::size_t open = i;
        std::size_t j = i + 1;
        action.kind = TAction::TKind::Click;
        if (!ReadNumber(input, j, action.x) || j >= input.size() || input[j] != ',' ||
            !ReadNumber(input, ++j, action.y) || j >= input.size() || input[j] != ')') {
          if (err != nullptr) {
            *err = "input " + Where(input, open) + ": a click is written (X,Y)";
          }
          return false;
        }
        // i lands on ')', and the loop's ++i steps past it.
        i = j;
        break;
      }
      default:
        // Blanks skip the push_back through `continue`, so they add no action.
        if (IsBlank(c)) continue;
        if (err != nullptr) {
          *err = "input " + Where(input, i) + ": \"" + std::string(1, c) + "\" is not an action";
        }
        return false;
    }
    actions.push_back(action);
  }
  return true;
}

bool ReadInputArgument(const std::string& argument, std::string& input, std::string* err) {
  // An empty argument, or one not starting with '@', is the action text itself; "@moves.txt" reads
  // the whole file, and an empty file gives empty input.
  if (argument.empty() || argument[0] != '@') {
    input = argument;
    return true;
  }
  std::ifstream in(argument.substr(1), std::ios::binary);
  if (!in) {
    if (err != nullptr) *err = argument.substr(1) + ": the input file cannot be read";
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  input = text.str();
  return true;
}

void ApplyActions(TGame& game, const std::vector<TAction>& actions) {
  for (const TAction& action : actions) {
    switch (action.kind) {
      case TAction::TKind::Key:
        game.FormKeyDown(action.key);
        break;
      case TAction::TKind::Undo:
        game.UndoMoveActionExecute();
        break;
      case TAction::TKind::Redo:
        game.RedoMoveActionExecute();
        break;
      case TAction::TKind::Reset:
        game.ResetLevelActionExecute();
        break;
      case TAction::TKind::Click:
        game.ActOnSquare(action.x, action.y);
        break;
    }
  }
}

}  // namespace boxhall::cli
