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

// The process number in the name of a temporary file of `destination` ("<destination>.tmp-N"),
// or 0 when `name` (a file name without folder) is none.
long AtomicTempOwner(const std::string& destination, const std::string& name);

// Removes the temporary files of `destination` that writers killed before this process started
// left behind: those of a process that has ended, or written before this process started. The
// running process's own and those of a live writer newer than it stay.
void RemoveStaleTemps(const std::string& destination);

class TAtomicFile {
 public:
  TAtomicFile() = default;
  // Removes the temporary file unless Commit succeeded.
  ~TAtomicFile();
  TAtomicFile(const TAtomicFile&) = delete;
  TAtomicFile& operator=(const TAtomicFile&) = delete;

  // Creates the temporary file for `path`, after removing stale ones (RemoveStaleTemps). The
  // temporary file is always a new file: a link or file of its name is removed first, never
  // followed. False with the system's reason on failure.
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
