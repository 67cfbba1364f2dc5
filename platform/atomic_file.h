// Files that are replaced whole: the new content goes to a temporary file beside the
// destination, which is flushed to disk and renamed over it only when everything was written.
// A destination therefore holds either its old or its new content, never part of the new, and
// the folder is synced after the rename so the new name survives a power cut.
#pragma once

#include <cstddef>
#include <string>

namespace boxhall::platform {

// The temporary file of a destination is its name followed by this mark and the writer's
// process number ("stowbox.dll.tmp-4711"); one left by a killed run can be found by it.
inline constexpr const char* kAtomicTempMark = ".tmp-";

class TAtomicFile {
 public:
  TAtomicFile() = default;
  // Removes the temporary file unless Commit succeeded.
  ~TAtomicFile();
  TAtomicFile(const TAtomicFile&) = delete;
  TAtomicFile& operator=(const TAtomicFile&) = delete;

  // Creates the temporary file for `path`. False with the system's reason on failure.
  bool Create(const std::string& path, std::string* err);
  bool Write(const void* data, std::size_t size, std::string* err);
  // Flushes and closes the temporary file and renames it over the destination.
  bool Commit(std::string* err);

 private:
  void Discard();

  std::string FPath;
  std::string FTemp;
  int FFd = -1;
};

}  // namespace boxhall::platform
