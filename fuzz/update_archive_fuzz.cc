// An update package from outside: checked, and when accepted unpacked into a folder, where every
// file must lie inside that folder and be one the check listed.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <vector>

#include "update/package.h"

using namespace boxhall::update;
namespace fs = std::filesystem;

namespace {

void Broken(const char* what) {
  std::fprintf(stderr, "broken: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Made once per process and named by its process id, so fuzzing processes running side by side
  // never share a folder.
  static const fs::path folder =
      fs::temp_directory_path() / ("boxhall-fuzz-package-" + std::to_string(::getpid()));
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> checked;
  std::string err;
  // With an empty folder the call only judges the package and lists its files; the second call
  // below must reach the same verdict.
  const bool accepted = UnpackPackage(bytes, "", checked, &err);
  std::error_code ec;
  // Cleared and made anew for every input, so files left by an earlier input are never counted;
  // the error code keeps a missing folder from throwing.
  fs::remove_all(folder, ec);
  fs::create_directories(folder);
  const fs::path staging = folder / "staging";
  std::vector<std::string> files;
  if (UnpackPackage(bytes, staging.string(), files, &err) != accepted) {
    Broken("checking and unpacking judge the package differently");
  }
  if (!accepted) {
    if (fs::exists(staging)) Broken("a refused package left its staging folder");
  } else {
    // Compared before sorting, so unpacking must list the files in the same order as the check.
    if (files != checked) Broken("unpacking listed other files than checking");
    std::vector<std::string> found;
    // The whole folder is walked, not only staging, so a file written beside staging shows up with
    // a path that leaves staging and no longer matches the list.
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      if (entry.is_symlink()) Broken("an unpacked link");
      if (entry.is_regular_file()) found.push_back(fs::relative(entry.path(), staging).string());
    }
    std::sort(found.begin(), found.end());
    std::sort(files.begin(), files.end());
    if (found != files) Broken("the unpacked files are not the listed ones");
  }
  fs::remove_all(folder, ec);
  return 0;
}
