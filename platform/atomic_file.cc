#include "platform/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace boxhall::platform {

namespace {

bool SystemError(std::string* err, const std::string& what, const std::string& path) {
  if (err != nullptr) *err = what + " " + path + ": " + std::strerror(errno);
  return false;
}

// Makes the rename itself durable: without it a power cut can bring back the old name.
void SyncFolderOf(const std::string& path) {
  const std::string::size_type slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "."
                             : slash == 0               ? "/"
                                                        : path.substr(0, slash);
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);  // some file systems cannot sync a folder; the rename has happened all the same
  ::close(fd);
}

}  // namespace

TAtomicFile::~TAtomicFile() {
  Discard();
}

void TAtomicFile::Discard() {
  if (FFd >= 0) ::close(FFd);
  FFd = -1;
  if (!FTemp.empty()) ::unlink(FTemp.c_str());
  FTemp.clear();
}

bool TAtomicFile::Create(const std::string& path, std::string* err) {
  Discard();
  FPath = path;
  // Beside the destination, so the rename stays on one file system.
  std::string temp = path + kAtomicTempMark + std::to_string(::getpid());
  // A new file gets the mode any new file would get (the umask decides); a replaced one keeps
  // its own.
  FFd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (FFd < 0) return SystemError(err, "cannot create", path);
  struct stat existing {};
  if (::stat(path.c_str(), &existing) == 0) ::fchmod(FFd, existing.st_mode & 07777);
  FTemp = std::move(temp);
  return true;
}

bool TAtomicFile::Write(const void* data, std::size_t size, std::string* err) {
  if (FFd < 0) {
    if (err != nullptr) *err = "cannot write " + FPath + ": the file is not open";
    return false;
  }
  const char* bytes = static_cast<const char*>(data);
  std::size_t written = 0;
  while (written < size) {
    const ssize_t n = ::write(FFd, bytes + written, size - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      SystemError(err, "cannot write", FPath);
      Discard();
      return false;
    }
    written += static_cast<std::size_t>(n);
  }
  return true;
}

bool TAtomicFile::Commit(std::string* err) {
  if (FFd < 0) {
    if (err != nullptr) *err = "cannot write " + FPath + ": the file is not open";
    return false;
  }
  if (::fsync(FFd) != 0) {
    SystemError(err, "cannot flush", FPath);
    Discard();
    return false;
  }
  const int fd = FFd;
  FFd = -1;
  if (::close(fd) != 0) {
    SystemError(err, "cannot close", FPath);
    Discard();
    return false;
  }
  if (std::rename(FTemp.c_str(), FPath.c_str()) != 0) {
    SystemError(err, "cannot replace", FPath);
    Discard();
    return false;
  }
  FTemp.clear();
  SyncFolderOf(FPath);
  return true;
}

}  // namespace boxhall::platform
