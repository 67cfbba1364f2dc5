// The action strings of `boxhall-cli play`: l u r d (either case) the arrow keys, '-' undo,
// '+' redo, '=' reset, "(X,Y)" a click on square X, Y; blanks and line breaks are ignored.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/game.h"

namespace boxhall::cli {

struct TAction {
  enum class TKind { Key, Undo, Redo, Reset, Click } kind = TKind::Key;
  TKey key = TKey::Other;
  int x = 0;
  int y = 0;
};

// Parses a whole action string. On a character that is not an action, returns false with a
// message naming its position.
bool ParseInput(std::string_view input, std::vector<TAction>& actions, std::string* err);

// Reads INPUT as given on the command line: the text itself, or "@FILE" for a file's content.
bool ReadInputArgument(const std::string& argument, std::string& input, std::string* err);

// Applies the actions to the level in play, as the window would on those keys and clicks.
void ApplyActions(TGame& game, const std::vector<TAction>& actions);

}  // namespace boxhall::cli
