#include "platform/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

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

// When this process started, in seconds since the epoch (0 when the system does not say): the
// boot time of /proc/stat plus the start of /proc/self/stat, which counts clock ticks from boot.
std::int64_t ProcessStart() {
  static const std::int64_t started = [] {
    std::ifstream system("/proc/stat");
    std::string word;
    std::int64_t boot = 0;
    while (system >> word) {
      if (word == "btime") {
        system >> boot;
        break;
      }
    }
    std::ifstream self("/proc/self/stat");
    std::string line;
    std::getline(self, line);
    // The command name in parentheses may hold blanks: fields are counted after its end.
    const std::string::size_type close = line.rfind(')');
    if (boot <= 0 || close == std::string::npos) return std::int64_t{0};
    std::istringstream fields(line.substr(close + 1));
    std::string field;
    for (int i = 3; i <= 22 && fields >> field; ++i) {
      if (i == 22) {
        return static_cast<std::int64_t>(boot + std::stoll(field) / ::sysconf(_SC_CLK_TCK));
      }
    }
    return std::int64_t{0};
  }();
  return started;
}

std::pair<std::string, std::string> SplitPath(const std::string& path) {
  const std::string::size_type slash = path.rfind('/');
  if (slash == std::string::npos) return {".", path};
  return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

}  // namespace

long AtomicTempOwner(const std::string& destination, const std::string& name) {
  const std::string base = SplitPath(destination).second + kAtomicTempMark;
  if (name.size() <= base.size() || name.compare(0, base.size(), base) != 0) return 0;
  long pid = 0;
  for (std::size_t i = base.size(); i < name.size(); ++i) {
    if (name[i] < '0' || name[i] > '9' || pid > 100'000'000) return 0;
    pid = pid * 10 + (name[i] - '0');
  }
  return pid;
}

void RemoveStaleTemps(const std::string& destination) {
  const auto [folder, file] = SplitPath(destination);
  const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd < 0) return;
  DIR* dir = ::fdopendir(dirFd);
  if (dir == nullptr) {
    ::close(dirFd);
    return;
  }
  std::vector<std::string> stale;
  while (const dirent* entry = ::readdir(dir)) {
    const long pid = AtomicTempOwner(destination, entry->d_name);
    if (pid <= 0 || pid == ::getpid()) continue;
    struct stat status {};
    if (::fstatat(dirFd, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0) continue;
    const bool ended = ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
    if (ended || static_cast<std::int64_t>(status.st_mtime) < ProcessStart()) {
      stale.emplace_back(entry->d_name);
    }
  }
  for (const std::string& name : stale) ::unlinkat(dirFd, name.c_str(), 0);
  ::closedir(dir);  // closes dirFd too
}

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
  RemoveStaleTemps(path);
  // A new file gets the mode any new file would get (the umask decides); a replaced one keeps
  // its own. Whatever stands at the temporary name is removed, never written through: a link
  // planted there must not lead the write elsewhere.
  ::unlink(temp.c_str());
  FFd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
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
