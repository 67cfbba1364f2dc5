// The shipped collections with their stored solutions, and the game with one of them open as at
// start-up: for tests that play every shipped level.
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/recording_window.h"
#include "levels/level_selection.h"

namespace boxhall::test {

struct TShipped {
  const char* collection;  // under data/Sets
  const char* solutions;   // under data/Solutions: one line per level, in order
  int minLevels;
};

inline const TShipped kShipped[] = {
    {"Davudevov.xml", "Davudevov.solutions", 60},
    {"Boxhall Expert.xml", "Boxhall Expert.solutions", 20},
};

inline std::string SetPath(const TShipped& s) {
  return std::string(BOXHALL_SOURCE_DIR) + "/data/Sets/" + s.collection;
}

inline std::vector<std::string> ReadSolutions(const TShipped& s) {
  std::ifstream in(std::string(BOXHALL_SOURCE_DIR) + "/data/Solutions/" + s.solutions);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The game with one collection open, as at start-up.
struct TPlayer {
  TProgramValues values;
  TRecordingWindow window{/*record=*/false};
  TGame game{values, window};
  TLevelSelection selection{game};
  int solved = 0;

  explicit TPlayer(const std::string& path) {
    values.ActiveLanguage = langEnglish;
    values.ActiveLevelSet = path;
    game.SetOnLevelSolved([this] { ++solved; });
  }
  bool Load(int level, std::string* err) {
    values.ActiveLevel = level;
    solved = 0;
    return selection.LoadPuzzle(values.ActiveLevelSet, err) && game.IsPlaying();
  }
};

// The arrow key of a move in l u r d notation, either case.
inline TKey KeyOf(char move) {
  switch (move) {
    case 'l':
    case 'L':
      return TKey::Left;
    case 'u':
    case 'U':
      return TKey::Up;
    case 'r':
    case 'R':
      return TKey::Right;
    default:
      return TKey::Down;
  }
}

}  // namespace boxhall::test
