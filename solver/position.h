// The level in play as the solver sees it.
#pragma once

#include "core/puzzle.h"
#include "solver/solver.h"

namespace boxhall::solver {

// The position of `field` and `data` as a problem: only the keeper's area can be entered, the
// crates stand where they stand now and the keeper at its present square. The problem has not
// been through PrepareProblem yet.
TProblem ProblemOf(const TPuzzleField& field, const TGameData& data);

}  // namespace boxhall::solver
