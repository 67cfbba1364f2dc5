// A collection file from outside: read, its levels built and put in play, and the first levels
// drawn as the thumbnails window draws them.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/game.h"
#include "core/recording_window.h"
#include "fuzz/fuzz_util.h"
#include "levels/level_selection.h"
#include "skins/thumbnails.h"

using namespace boxhall;
using namespace boxhall::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = TScratch::Get("collection").Write("set.xml", Bytes(data, size));
  TProgramValues values;
  values.ProgramFolder = TScratch::Get("collection").File("program");
  TRecordingWindow window(false);
  TGame game(values, window);
  TLevelSelection selection(game);
  // The first two levels and the last one: the list is filled once, then levels are taken from it.
  for (int level : {1, 2, 0}) {
    values.ActiveLevel = level == 0 ? std::max(1, window.LevelListCount()) : level;
    std::string err;
    if (selection.LoadPuzzle(path, &err)) {
      if (game.FIsPlaying) {
        const TPuzzleField& field = game.FPuzzleField;
        if (field.Width() < 1 || field.Height() < 1 ||
            static_cast<long long>(field.Width()) * field.Height() > kMaxLevelSquares) {
          Broken("a level in play of a size that should have been refused");
        }
      }
    } else if (!Names(err, path)) {
      Broken("a refusal that does not name the file: " + err);
    }
  }
  if (selection.Document().IsLoaded()) {
    const TThumbnailIndex index(selection.Document(), path);
    for (std::size_t i = 0; i < std::min<std::size_t>(index.Count(), 3); ++i) index.Draw(i);
  }
  return 0;
}
