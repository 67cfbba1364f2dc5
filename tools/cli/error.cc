// In the library rather than beside main(), so that tests can run the subcommands in-process.
#include <iostream>

#include "cli/commands.h"

namespace boxhall::cli {

int Error(const std::string& message, int status) {
  std::cerr << "error: " << message << '\n';
  return status;
}

}  // namespace boxhall::cli
