/*
 * Runs the solver on a loaded level and prints the outcome. RunSolve reads --time and --memory
 * into the solve options, loads the level, builds a solver problem from the game's field and data,
 * prepares it and searches. A solution is printed with its push and move counts and returns 0. An
 * unsolvable level, a failed preparation or a stopped search prints a "no solution" line and
 * returns 1. StopReport turns a stopped search into a sentence naming the limit it hit, using
 * Seconds and Megabytes for the figures.
 */
#include <cstdio>
#include <iostream>
#include <memory>

#include "cli/commands.h"
#include "cli/session.h"
#include "solver/position.h"

namespace boxhall::cli {

namespace {

// "1.25 s"
std::string Seconds(double seconds) {
  char text[40];
  std::snprintf(text, sizeof text, "%.2f s", seconds);
  return text;
}

// "1024", or "0.50" for a part of a megabyte.
std::string Megabytes(std::size_t bytes) {
  // Whole megabytes print without decimals, so 1073741824 bytes gives "1024", while 524288 bytes
  // gives "0.50".
  if (bytes % (1 << 20) == 0) return std::to_string(bytes >> 20);
  char text[40];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(bytes) / (1 << 20));
  return text;
}

// What a search that found no solution did before it stopped, and why it stopped.
std::string StopReport(const solver::TSolveResult& result, const solver::TSolveOptions& options) {
  std::string limit;
  switch (result.status) {
    case solver::TSolveStatus::MemoryLimit:
      limit = "the memory limit of " + Megabytes(options.memoryLimitBytes) + " MB";
      break;
    case solver::TSolveStatus::Cancelled:
      limit = "a cancel";
      break;
    default:
      // Any other status, such as GaveUp, blames the position limit only when more positions were
      // generated than maxStates; otherwise it blames the time limit.
      limit = result.statesGenerated > options.maxStates
                  ? "the limit of " + std::to_string(options.maxStates) + " stored positions"
                  : std::string("the time limit");
      break;
  }
  // A result with `searched` false stopped during preparation, so the report gives only the total
  // time and no explored count.
  if (!result.searched) {
    return "no solution found: stopped at " + limit +
           " while preparing the search, before any position was explored (" +
           Seconds(result.seconds) + ")";
  }
  return "no solution found within " + limit + " (" + std::to_string(result.statesExplored) +
         " positions explored in " + Seconds(result.seconds) + ", " +
         Seconds(result.preparationSeconds) + " of it spent preparing)";
}

}  // namespace

int RunSolve(const TArgs& args) {
  const char* usage = "usage: boxhall-cli solve COLLECTION LEVEL [--time SECONDS] [--memory MB]";
  solver::TSolveOptions options;
  std::vector<std::string> positional;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg.rfind("--", 0) != 0) {
      positional.push_back(arg);
      continue;
    }
    // Only --time and --memory are known options; each may appear anywhere among the positional
    // arguments, and a repeated option overwrites the earlier value.
    if (arg != "--time" && arg != "--memory")
      return Error("unknown option " + arg + "; " + usage, 2);
    if (i + 1 >= args.size()) return Error(arg + " needs a value; " + usage, 2);
    const std::string& value = args[++i];
    if (arg == "--time" && !ParseSeconds(value, options.timeLimitSeconds)) {
      return Error("SECONDS must be a number above 0, not \"" + value + "\"", 2);
    }
    if (arg == "--memory" && !ParseMegabytes(value, options.memoryLimitBytes)) {
      return Error("MB must be a number above 0, not \"" + value + "\"", 2);
    }
  }
  if (positional.size() != 2) return Error(usage, 2);
  std::string err;
  int level = 0;
  if (!ParseLevelArgument(positional[1], level, &err)) return Error(err, 2);
  auto session = std::make_unique<TSession>();
  if (!session->Load(positional[0], level, &err)) return Error(err, 1);
  solver::TProblem problem = solver::ProblemOf(session->game.Field(), session->game.Data());
  // A preparation failure is printed on standard output as "no solution" with status 1, not
  // through Error on standard error.
  if (!solver::PrepareProblem(problem, &err)) {
    std::cout << "no solution: " << err << '\n';
    return 1;
  }
  const solver::TSolveResult result = solver::Solve(problem, options);
  const std::string stats =
      std::to_string(result.statesExplored) + " positions explored in " + Seconds(result.seconds);
  // GaveUp, Cancelled and MemoryLimit leave the switch, as does any status not listed here, so all
  // of them end in StopReport.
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
    case solver::TSolveStatus::MemoryLimit:
      break;
  }
  std::cout << StopReport(result, options) << '\n';
  return 1;
}

}  // namespace boxhall::cli
