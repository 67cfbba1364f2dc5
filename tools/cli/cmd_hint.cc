/*
 * Two commands that load a level, replay optional input on it and ask the solver about the
 * resulting position: deadlocks lists the crates the detector marks dead, and hint searches for
 * the next moves. Both parse their arguments through LoadPlayed, which accepts time and memory
 * limits only when its caller passes somewhere to store them.
 */
#include <filesystem>
#include <iostream>
#include <memory>

#include "cli/commands.h"
#include "cli/input.h"
#include "cli/session.h"
#include "levels/shipped_solutions.h"
#include "solver/deadlock.h"
#include "solver/hint.h"

namespace boxhall::cli {

namespace {

// Reads COLLECTION LEVEL [--input INPUT] (and [--time SECONDS] [--memory MB] when `seconds` and
// `bytes` are given), loads the level and applies the input as play does. Returns 0 with the
// level in play, else the exit status after printing the error.
int LoadPlayed(const TArgs& args, const char* usage, double* seconds, std::size_t* bytes,
               TSession& session) {
  std::vector<std::string> positional;
  std::string input;
  std::string err;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Arguments not starting with "--" are positional, so options may stand before, between or
    // after COLLECTION and LEVEL.
    if (arg.rfind("--", 0) != 0) {
      positional.push_back(arg);
      continue;
    }
    // --time and --memory count as unknown when their output pointer is null, as in deadlocks.
    if (arg != "--input" && (arg != "--time" || seconds == nullptr) &&
        (arg != "--memory" || bytes == nullptr)) {
      return Error("unknown option " + arg + "; " + usage, 2);
    }
    // Every accepted option takes the next argument as its value.
    if (i + 1 >= args.size()) return Error(arg + " needs a value; " + usage, 2);
    const std::string& value = args[++i];
    if (arg == "--input") {
      if (!ReadInputArgument(value, input, &err)) return Error(err, 2);
    } else if (arg == "--time" && !ParseSeconds(value, *seconds)) {
      return Error("SECONDS must be a number above 0, not \"" + value + "\"", 2);
    } else if (arg == "--memory" && !ParseMegabytes(value, *bytes)) {
      return Error("MB must be a number above 0, not \"" + value + "\"", 2);
    }
  }
  if (positional.size() != 2) return Error(usage, 2);
  int level = 0;
  if (!ParseLevelArgument(positional[1], level, &err)) return Error(err, 2);
  std::vector<TAction> actions;
  // The input is parsed before the collection is loaded, so a bad input fails with status 2
  // without opening the file.
  if (!ParseInput(input, actions, &err)) return Error(err, 2);
  if (!session.Load(positional[0], level, &err)) return Error(err, 1);
  ApplyActions(session.game, actions);
  return 0;
}

}  // namespace

int RunDeadlocks(const TArgs& args) {
  auto session = std::make_unique<TSession>();
  const int status =
      LoadPlayed(args, "usage: boxhall-cli deadlocks COLLECTION LEVEL [--input INPUT]", nullptr,
                 nullptr, *session);
  if (status != 0) return status;
  solver::TDeadlockDetector detector;
  // Prepare runs on the same field that Check then inspects.
  detector.Prepare(session->game.Field());
  const std::vector<solver::TDeadCrate> dead = detector.Check(session->game.Field());
  for (const solver::TDeadCrate& crate : dead) {
    std::cout << crate.x << ',' << crate.y << ": " << solver::DeadReasonText(crate.reason) << '\n';
  }
  // The exit status is 0 whether or not dead crates are found.
  if (dead.empty()) std::cout << "none\n";
  return 0;
}

int RunHint(const TArgs& args) {
  auto session = std::make_unique<TSession>();
  solver::THintOptions options;
  const int status = LoadPlayed(
      args,
      "usage: boxhall-cli hint COLLECTION LEVEL [--input INPUT] [--time SECONDS] [--memory MB]",
      &options.timeLimitSeconds, &options.memoryLimitBytes, *session);
  if (status != 0) return status;
  // As in the game, the hint follows the collection's shipped solution where it can; the tool
  // sits in the program folder beside the game.
  std::error_code error;
  // On failure `error` is set, `shipped` stays empty and the search runs without waypoints.
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  const TProgramValues& values = session->values;
  const std::string shipped = error ? std::string()
                                    : ShippedSolution((self.parent_path() / "Solutions").string(),
                                                      values.ActiveLevelSet, values.ActiveLevel);
  if (!shipped.empty()) {
    // Waypoints are worked out from the level's start position, not from the position reached by
    // the input.
    options.waypoints = solver::WaypointsOf(session->game.History().StartField(),
                                            session->game.History().StartData(), {shipped});
  }
  const solver::THint hint = solver::FindHint(session->game.Field(), session->game.Data(), options);
  switch (hint.status) {
    case solver::THintStatus::Found:
      std::cout << "hint: " << hint.moves << '\n';
      break;
    case solver::THintStatus::Unsolvable:
      std::cout << "unsolvable\n";
      break;
    case solver::THintStatus::AlreadySolved:
      std::cout << "solved\n";
      break;
    case solver::THintStatus::GaveUp:
    case solver::THintStatus::Cancelled:
      // `searched` is false when the time ran out before the search itself began.
      std::cout << (hint.searched ? "no hint found\n"
                                  : "no hint found: the time ran out while preparing the search\n");
      break;
    case solver::THintStatus::MemoryLimit:
      std::cout << "no hint found within the memory limit\n";
      break;
  }
  // Every hint outcome, including gave up and memory limit, exits with 0.
  return 0;
}

}  // namespace boxhall::cli
