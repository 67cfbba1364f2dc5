/*
 * Turns the game's field and keeper position into a solver problem, square by square, in row-major
 * order.
 */
#include "solver/position.h"

namespace boxhall::solver {

TProblem ProblemOf(const TPuzzleField& field, const TGameData& data) {
  TProblem problem;
  problem.width = field.Width();
  problem.height = field.Height();
  const std::size_t size = static_cast<std::size_t>(problem.width) * problem.height;
  // Every square starts as a wall, and only ptNone, ptPlayer and ptCrate squares are opened.
  problem.wall.assign(size, 1);
  problem.store.assign(size, 0);
  for (int y = 0; y < field.Height(); ++y) {
    for (int x = 0; x < field.Width(); ++x) {
      const TPuzzlePart& part = field.at(x, y);
      const int square = y * problem.width + x;
      // A store square is recorded even when the square stays a wall.
      problem.store[square] = part.FIsCrateTarget;
      if (part.FPartType == ptNone || part.FPartType == ptPlayer || part.FPartType == ptCrate) {
        problem.wall[square] = 0;
      }
      if (part.FPartType == ptCrate) problem.crates.push_back(square);
    }
  }
  // The keeper comes from the game data, not from a ptPlayer part of the field.
  problem.keeper = data.FPlayerPosY * problem.width + data.FPlayerPosX;
  return problem;
}

}  // namespace boxhall::solver
