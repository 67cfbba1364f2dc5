// Solutions that ship with the collections, for the hints: a line per level, in order, in
// "Solutions/NAME.solutions" of the program folder, NAME being the collection file's name without
// its extension.
#pragma once

#include <string>

namespace boxhall {

// The shipped solution of level `level` (from 1) of `collection` (a file path), read from the
// folder `solutionsFolder`, run lengths written out; empty when there is none or the line is no
// move string. Nothing here checks that the moves solve the level: whoever uses them must.
std::string ShippedSolution(const std::string& solutionsFolder, const std::string& collection,
                            int level);

}  // namespace boxhall
