// One level loaded for the command-line tool: the same game objects the window uses, driven
// through a window without a screen.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>

#include "core/game.h"
#include "core/recording_window.h"
#include "levels/level_selection.h"

namespace boxhall::cli {

struct TSession {
  TProgramValues values;
  TRecordingWindow window{/*record=*/false};
  TGame game{values, window};
  TLevelSelection selection{game};
  int solvedCount = 0;  // how often the completion check found the level solved

  TSession() {
    game.SetOnLevelSolved([this] { ++solvedCount; });
  }

  // Loads level `level` (from 1) of a collection as the game does, with no records. False with
  // a message when the level is not in play afterwards.
  bool Load(const std::string& collection, int level, std::string* err);
};

// Prints the state of the level in play in the tool's text format.
void PrintState(std::ostream& out, const TSession& session);

// Parses a level number argument (1-based).
bool ParseLevelArgument(const std::string& text, int& level, std::string* err);

// Parses a time limit in seconds: a number above 0.
bool ParseSeconds(const std::string& text, double& seconds);

// Parses a memory limit in megabytes (of 1,048,576 bytes): a number above 0 and at most a
// million, given back in bytes.
bool ParseMegabytes(const std::string& text, std::size_t& bytes);

}  // namespace boxhall::cli
