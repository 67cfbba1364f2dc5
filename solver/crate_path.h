// Dragging a crate with the mouse: the keeper's moves that bring one crate to a chosen square.
#pragma once

#include <optional>
#include <string>

#include "core/puzzle.h"

namespace boxhall::solver {

// The keeper's moves (l u r d steps, L U R D pushes) that take the crate on (fromX, fromY) to
// (toX, toY), pushing no other crate: of all such move strings one with the fewest pushes, and
// of those one with the fewest moves, pushes included. The walks between pushes go round the
// dragged crate and every other crate. nullopt when there is no crate on the from square, when
// the to square is the from square or not floor of the keeper's area (a wall, outside space,
// another crate; the keeper's own square is floor), or when no such moves exist.
std::optional<std::string> FindCratePath(const TPuzzleField& field, const TGameData& data,
                                         int fromX, int fromY, int toX, int toY);

}  // namespace boxhall::solver
