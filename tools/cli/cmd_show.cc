/*
 * Prints a level as it loads: it needs exactly COLLECTION and LEVEL, rejects a bad level number
 * with status 2, returns status 1 when loading fails, and otherwise prints the level's state with
 * PrintState.
 */
#include <iostream>
#include <memory>

#include "cli/commands.h"
#include "cli/session.h"

namespace boxhall::cli {

int RunShow(const TArgs& args) {
  if (args.size() != 2) return Error("usage: boxhall-cli show COLLECTION LEVEL", 2);
  std::string err;
  int level = 0;
  if (!ParseLevelArgument(args[1], level, &err)) return Error(err, 2);
  auto session = std::make_unique<TSession>();
  if (!session->Load(args[0], level, &err)) return Error(err, 1);
  PrintState(std::cout, *session);
  return 0;
}

}  // namespace boxhall::cli
