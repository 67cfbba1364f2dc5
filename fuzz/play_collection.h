// What the game does with a collection file, for the fuzz targets of the collection readers:
// its first two levels and its last put in play, and its first levels drawn as the thumbnails
// window draws them.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>

#include "core/game.h"
#include "core/recording_window.h"
#include "fuzz/fuzz_util.h"
#include "levels/level_selection.h"
#include "skins/thumbnails.h"

namespace boxhall::fuzz {

inline void PlayCollection(const TScratch& scratch, const std::string& path) {
  TProgramValues values;
  values.ProgramFolder = scratch.File("program");
  TRecordingWindow window(false);
  TGame game(values, window);
  TLevelSelection selection(game);
  // The first two levels and the last one: the list is filled once, then levels are taken from it.
  for (int level : {1, 2, 0}) {
    values.ActiveLevel = level == 0 ? std::max(1, window.LevelListCount()) : level;
    std::string err;
    if (selection.LoadPuzzle(path, &err)) {
      if (game.IsPlaying()) {
        const TPuzzleField& field = game.Field();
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
}

}  // namespace boxhall::fuzz
