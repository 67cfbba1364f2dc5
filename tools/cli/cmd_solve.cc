#include <cstdio>
#include <iostream>
#include <memory>

#include "cli/commands.h"
#include "cli/session.h"
#include "solver/position.h"

namespace boxhall::cli {

int RunSolve(const TArgs& args) {
  const char* usage = "usage: boxhall-cli solve COLLECTION LEVEL [--time SECONDS]";
  solver::TSolveOptions options;
  if (args.size() == 4 && args[2] == "--time") {
    if (!ParseSeconds(args[3], options.timeLimitSeconds)) {
      return Error("SECONDS must be a number above 0, not \"" + args[3] + "\"", 2);
    }
  } else if (args.size() != 2) {
    return Error(usage, 2);
  }
  std::string err;
  int level = 0;
  if (!ParseLevelArgument(args[1], level, &err)) return Error(err, 2);
  auto session = std::make_unique<TSession>();
  if (!session->Load(args[0], level, &err)) return Error(err, 1);
  solver::TProblem problem = solver::ProblemOf(session->game.FPuzzleField, session->game.FGameData);
  if (!solver::PrepareProblem(problem, &err)) {
    std::cout << "no solution: " << err << '\n';
    return 1;
  }
  const solver::TSolveResult result = solver::Solve(problem, options);
  char stats[160];
  std::snprintf(stats, sizeof stats, "%zu positions explored in %.2f s", result.statesExplored,
                result.seconds);
  switch (result.status) {
    case solver::TSolveStatus::Solved:
      std::cout << result.solution << '\n'
                << result.pushes << " pushes, " << result.moves << " moves; " << stats << '\n';
      return 0;
    case solver::TSolveStatus::Unsolvable:
      std::cout << "no solution: the level cannot be solved (" << stats << ")\n";
      return 1;
    case solver::TSolveStatus::GaveUp:
    case solver::TSolveStatus::Cancelled:
      break;
  }
  std::cout << "no solution found within the time limit (" << stats << ")\n";
  return 1;
}

}  // namespace boxhall::cli
