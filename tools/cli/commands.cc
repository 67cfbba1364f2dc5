#include "cli/commands.h"

#include <iostream>

namespace boxhall::cli {

// Lives in the library, not beside main, so that tests can run the subcommands in-process.
int Error(const std::string& message, int status) {
  std::cerr << "error: " << message << '\n';
  return status;
}

}  // namespace boxhall::cli
