// A saved game: the level in play, in its present position, written as a collection file of one
// level that the open-collection command reads back as a fresh level.
#pragma once

#include <string>

#include "core/game.h"
#include "levels/collection.h"

namespace boxhall {

// The square as the saved file writes it: ' ' outside (whatever its store flag) and plain floor,
// '#' wall, '.' '+' '*' on store squares, '@' '$' elsewhere.
char SavedSquare(const TPuzzlePart& part);

// The saved file's text for the level in play (UTF-8, no indentation).
std::string SavedGameXml(const TGame& game);

// The level in play in its present position as a plain-text collection of one level: a row of
// text per row of squares, blanks at the ends of rows and rows of outside squares at the top
// and bottom left out.
std::string LevelText(const TGame& game);

// A pasted collection's saved file: every level as it was pasted, the level in play (`level`,
// from 1) in its present position, and the collection's own texts.
std::string SavedCollectionXml(const TGame& game, const TCollectionFile& collection, int level);

// Writes the saved file to `path`, replacing it whole or leaving it untouched. False with the
// file and the system's reason.
bool SaveGame(const TGame& game, const std::string& path, std::string* err);

}  // namespace boxhall
