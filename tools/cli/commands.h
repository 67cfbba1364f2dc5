// The subcommands of boxhall-cli. Each takes the arguments after its name and returns the exit
// status: 0 success, 1 a failure to load or write, 2 a usage or input error.
#pragma once

#include <string>
#include <vector>

namespace boxhall::cli {

using TArgs = std::vector<std::string>;

struct TCommand {
  const char* name;
  const char* usage;  // arguments, after the name
  const char* summary;
  int (*run)(const TArgs& args);
};

int RunShow(const TArgs& args);
int RunPlay(const TArgs& args);
int RunPath(const TArgs& args);
int RunDrag(const TArgs& args);
int RunVerify(const TArgs& args);
int RunCrypt(const TArgs& args);
int RunRender(const TArgs& args);
int RunSolve(const TArgs& args);
int RunDeadlocks(const TArgs& args);
int RunHint(const TArgs& args);
int RunUpdate(const TArgs& args);
int RunEdit(const TArgs& args);
// Prints "boxhall VERSION".
int RunVersion(const TArgs& args);

// Prints "error: MESSAGE" on standard error and returns `status`.
int Error(const std::string& message, int status);

}  // namespace boxhall::cli
