/*
 * Four commands built on a loaded session: play replays input and prints the state, path asks the
 * game for the keeper's walk to a square, drag asks the solver for the moves that bring a crate
 * from one square to another, and verify runs a whole solution from the start position. Each
 * checks its arguments before loading, with exit status 2 for bad arguments and 1 for a failed
 * load; verify also returns 1 when the solution does not solve the level.
 */
#include <iostream>
#include <memory>

#include "cli/commands.h"
#include "cli/input.h"
#include "cli/session.h"
#include "core/move_check.h"
#include "core/text.h"
#include "solver/crate_path.h"

namespace boxhall::cli {

int RunPlay(const TArgs& args) {
  if (args.size() != 3) return Error("usage: boxhall-cli play COLLECTION LEVEL INPUT", 2);
  std::string err;
  int level = 0;
  if (!ParseLevelArgument(args[1], level, &err)) return Error(err, 2);
  std::string input;
  if (!ReadInputArgument(args[2], input, &err)) return Error(err, 2);
  std::vector<TAction> actions;
  if (!ParseInput(input, actions, &err)) return Error(err, 2);
  auto session = std::make_unique<TSession>();
  if (!session->Load(args[0], level, &err)) return Error(err, 1);
  ApplyActions(session->game, actions);
  PrintState(std::cout, *session);
  return 0;
}

int RunPath(const TArgs& args) {
  if (args.size() != 4) return Error("usage: boxhall-cli path COLLECTION LEVEL X Y", 2);
  std::string err;
  int level = 0;
  int x = 0;
  int y = 0;
  if (!ParseLevelArgument(args[1], level, &err)) return Error(err, 2);
  if (!ParseWholeNumber(args[2], x) || !ParseWholeNumber(args[3], y)) {
    return Error("X and Y must be whole numbers", 2);
  }
  auto session = std::make_unique<TSession>();
  if (!session->Load(args[0], level, &err)) return Error(err, 1);
  // The search starts from the level's start position, as no input is applied here.
  const TPathSearch search = session->game.SearchPath(x, y);
  std::cout << "path:";
  switch (search.result) {
    case TPathResult::Ignored:
      std::cout << " ignored";
      break;
    case TPathResult::Unreachable:
      std::cout << " none";
      break;
    case TPathResult::Path:
      // Each square of the path is printed as x,y on the one line, in the order the search gives
      // them.
      for (const auto& [sx, sy] : search.squares) std::cout << ' ' << sx << ',' << sy;
      break;
  }
  std::cout << '\n';
  return 0;
}

int RunDrag(const TArgs& args) {
  const char* usage = "usage: boxhall-cli drag COLLECTION LEVEL [--input INPUT] X1 Y1 X2 Y2";
  std::vector<std::string> positional;
  std::string input;
  std::string err;
  for (std::size_t i = 0; i < args.size(); ++i) {
    // --input may stand anywhere; every other argument is positional.
    if (args[i] != "--input") {
      positional.push_back(args[i]);
    } else if (i + 1 >= args.size()) {
      return Error(std::string("--input needs a value; ") + usage, 2);
    } else if (!ReadInputArgument(args[++i], input, &err)) {
      return Error(err, 2);
    }
  }
  // Collection, level and the four coordinates, in that order.
  if (positional.size() != 6) return Error(usage, 2);
  int level = 0;
  if (!ParseLevelArgument(positional[1], level, &err)) return Error(err, 2);
  int square[4] = {};
  for (int i = 0; i < 4; ++i) {
    if (!ParseWholeNumber(positional[2 + i], square[i])) {
      return Error("X1, Y1, X2 and Y2 must be whole numbers", 2);
    }
  }
  std::vector<TAction> actions;
  if (!ParseInput(input, actions, &err)) return Error(err, 2);
  auto session = std::make_unique<TSession>();
  if (!session->Load(positional[0], level, &err)) return Error(err, 1);
  ApplyActions(session->game, actions);
  const std::optional<std::string> moves = solver::FindCratePath(
      session->game.Field(), session->game.Data(), square[0], square[1], square[2], square[3]);
  // "none" is printed when FindCratePath finds no way; the exit status is 0 either way.
  std::cout << moves.value_or("none") << '\n';
  return 0;
}

int RunVerify(const TArgs& args) {
  if (args.size() != 3) return Error("usage: boxhall-cli verify COLLECTION LEVEL SOLUTION", 2);
  std::string err;
  int level = 0;
  if (!ParseLevelArgument(args[1], level, &err)) return Error(err, 2);
  std::string text;
  if (!ReadInputArgument(args[2], text, &err)) return Error(err, 2);
  // Blanks and line breaks may split a long solution and counts repeat a move ("3r"); anything
  // else is judged as a move.
  std::string moves;
  // Counts are expanded here, so "3r" becomes "rrr"; a count with no move after it, or a result
  // judged too long, is refused.
  if (!ExpandMoves(text, moves)) {
    return Error("SOLUTION has a count that is not followed by a move, or is too long", 2);
  }
  // Text made only of blanks and line breaks expands to nothing and is refused.
  if (moves.empty()) return Error("SOLUTION holds no move", 2);
  auto session = std::make_unique<TSession>();
  if (!session->Load(args[0], level, &err)) return Error(err, 1);
  const TGame& game = session->game;
  // The moves are checked from the start position of the level just loaded.
  const TMoveCheck check = CheckMoves(game.Field(), game.Data(), game.CrateTargetCount(), moves);
  if (check.solved) {
    std::cout << "solved: moves " << check.moves << " pushes " << check.pushes << '\n';
    // Moves after the solving one are only counted; the exit status stays 0.
    if (check.ignored > 0)
      std::cout << "ignored: " << check.ignored << " moves after the solution\n";
    return 0;
  }
  std::cout << "not solved: " << MoveCheckReason(check, session->values) << '\n';
  // Status 1 tells a caller the solution failed, apart from 2 for bad arguments.
  return 1;
}

}  // namespace boxhall::cli
