// Text from the clipboard: pasted as levels (Paste level), its levels played and saved as a file
// that reads back, and pasted as a solution of the level in play (Paste solution).
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/game.h"
#include "core/move_check.h"
#include "core/recording_window.h"
#include "fuzz/fuzz_util.h"
#include "levels/level_selection.h"
#include "levels/saved_game.h"

using namespace boxhall;
using namespace boxhall::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = Bytes(data, size);
  TProgramValues values;
  TRecordingWindow window(false);
  TGame game(values, window);
  TLevelSelection selection(game);
  std::string err;
  using TResult = TLevelSelection::TPasteResult;
  const TResult result = selection.OpenPasted(text, "Clipboard", &err);
  if (result == TResult::Failed && !Names(err, "Clipboard")) {
    Broken("a refusal that does not name the clipboard: " + err);
  }
  if (result != TResult::Opened || !game.IsPlaying()) return 0;
  if (!selection.Pasted() || window.LevelListCount() < 1) Broken("a paste not in play as such");

  // The same text as moves on the level in play: the check and the game's own walk agree.
  std::string moves(text);
  const TMoveCheck check = CheckMoves(game.Field(), game.Data(), game.CrateTargetCount(), moves);
  if (check.validMoves > moves.size() ||
      check.moves != static_cast<std::int32_t>(check.validMoves)) {
    Broken("a move check that counts moves it did not make");
  }
  // The check stops at a forbidden move, and at the move that solves the level; the walk is
  // given the moves the check made.
  game.PlayMoves(std::string_view(moves).substr(0, check.validMoves));
  if (game.Data().FMovesPushes != check.moves || game.Data().FPushes != check.pushes) {
    Broken("a walk that differs from the move check");
  }
  (void)MoveCheckReason(check, values);

  // Saved as a file, the pasted collection reads back with as many levels.
  TCollectionFile saved;
  const std::string xml = SavedCollectionXml(game, selection.Document(), values.ActiveLevel);
  if (!saved.Parse(xml, "saved.xml", &err)) Broken("a saved paste that does not read: " + err);
  if (saved.Levels().size() != selection.Document().Levels().size()) {
    Broken("a saved paste with another number of levels");
  }
  // The last level, then the first again, taken from memory.
  values.ActiveLevel = window.LevelListCount();
  if (!selection.LoadActiveLevel(&err) && !Names(err, "Clipboard")) {
    Broken("a refusal that does not name the clipboard: " + err);
  }
  return 0;
}
