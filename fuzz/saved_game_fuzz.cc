// A level from outside put in play, saved as a saved game and the saved game read back: the
// saved game must read back as the very position that was saved.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "core/game.h"
#include "core/recording_window.h"
#include "fuzz/fuzz_util.h"
#include "levels/level_selection.h"
#include "levels/saved_game.h"

using namespace boxhall;
using namespace boxhall::fuzz;

namespace {

struct TPlay {
  TProgramValues values;
  TRecordingWindow window{false};
  TGame game{values, window};
  TLevelSelection selection{game};

  // Puts level 1 of the file in play.
  bool Load(const std::string& path) {
    values.ProgramFolder = TScratch::Get("saved_game").File("program");
    values.ActiveLevel = 1;
    std::string err;
    const bool loaded = selection.LoadPuzzle(path, &err);
    if (!loaded && !Names(err, path)) Broken("a refusal that does not name the file: " + err);
    return loaded && game.IsPlaying();
  }

  std::string Squares() const {
    const TPuzzleField& field = game.Field();
    std::string squares = std::to_string(field.Width()) + "x" + std::to_string(field.Height());
    for (int y = 0; y < field.Height(); ++y) {
      squares += '\n';
      for (int x = 0; x < field.Width(); ++x) squares += SavedSquare(field.at(x, y));
    }
    return squares;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const TScratch& scratch = TScratch::Get("saved_game");
  auto played = std::make_unique<TPlay>();
  if (!played->Load(scratch.Write("level.xml", Bytes(data, size)))) return 0;
  const std::string path = scratch.File("saved.xml");
  std::string err;
  if (!SaveGame(played->game, path, &err)) Broken("the saved game cannot be written: " + err);

  auto restored = std::make_unique<TPlay>();
  if (!restored->Load(path)) Broken("a saved game does not load:\n" + SavedGameXml(played->game));
  if (restored->Squares() != played->Squares()) {
    Broken("the saved game reads back as another position:\n" + played->Squares() + "\n---\n" +
           restored->Squares());
  }
  // From then on saving and reading change nothing (the first reading may still normalise the
  // texts, as XML reading does with line ends).
  const std::string saved = SavedGameXml(restored->game);
  auto again = std::make_unique<TPlay>();
  if (!again->Load(scratch.Write("again.xml", saved)) || SavedGameXml(again->game) != saved) {
    Broken("saving a saved game again changes it:\n" + saved);
  }
  return 0;
}
