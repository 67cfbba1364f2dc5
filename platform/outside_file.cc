/*
 * Opens and reads files from outside the program only after checking them twice: once by path with
 * stat or lstat, so that nothing but a regular file within the size limit is ever opened, and
 * again with fstat on the descriptor that was actually opened. Every refusal goes through Refuse,
 * which writes "<path>: <reason>" into err and the fault's kind into fault, each only when given.
 * CheckOutsideFile and ReadOutsideFile both open through OpenOutsideFile, and the reader also
 * stops when the file turns out longer than the limit while it is being read.
 */
#include "platform/outside_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace boxhall::platform {

namespace {

// Always returns false, so a caller can return or assign its result in one step; err and fault may
// each be null.
bool Refuse(std::string* err, TOutsideFault* fault, const std::string& path, TOutsideFault kind,
            const std::string& why) {
  if (err != nullptr) *err = path + ": " + why;
  if (fault != nullptr) *fault = kind;
  return false;
}

// What a file of this mode is, for a file that is not a regular one.
std::string KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a named pipe (FIFO)";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISLNK(mode)) return "a symbolic link";
  return "a special file";
}

// Checks the status of a file: regular and small enough.
bool CheckStatus(const struct stat& status, const std::string& path, std::uint64_t maxBytes,
                 std::string* err, TOutsideFault* fault) {
  // The kind is tested before the size, so a folder or a device is reported by its kind whatever
  // st_size it shows.
  if (!S_ISREG(status.st_mode)) {
    return Refuse(err, fault, path, TOutsideFault::NotRegular,
                  KindOf(status.st_mode) + ", not a regular file");
  }
  const auto size = static_cast<std::uint64_t>(status.st_size);
  // Compared as unsigned, so kNoSizeLimit, the largest uint64_t, lets every size pass.
  if (size > maxBytes) {
    return Refuse(err, fault, path, TOutsideFault::TooLarge,
                  "the file is too large (" + std::to_string(size) + " bytes; at most " +
                      std::to_string(maxBytes) + ")");
  }
  return true;
}

bool SystemFault(std::string* err, TOutsideFault* fault, const std::string& path, int error) {
  // ENOENT and ENOTDIR both mean nothing usable stands at the path (ENOTDIR when a part of the
  // path is not a folder); TIniFile treats Missing as an absent file rather than an error.
  const TOutsideFault kind =
      error == ENOENT || error == ENOTDIR ? TOutsideFault::Missing : TOutsideFault::Unreadable;
  return Refuse(err, fault, path, kind,
                std::string("the file cannot be read: ") + std::strerror(error));
}

}  // namespace

int OpenOutsideFile(const std::string& path, std::uint64_t maxBytes, std::string* err,
                    TOutsideFault* fault, std::uint64_t* size, bool noFollow) {
  // Reset first, so a success leaves None even when the caller reuses the variable.
  if (fault != nullptr) *fault = TOutsideFault::None;
  // A look before the open, so that opening never waits for a pipe's writer or wakes a device.
  struct stat status {};
  // With noFollow, lstat reports a link as a link, which CheckStatus then refuses as NotRegular.
  if ((noFollow ? ::lstat(path.c_str(), &status) : ::stat(path.c_str(), &status)) != 0) {
    SystemFault(err, fault, path, errno);
    return -1;
  }
  if (!CheckStatus(status, path, maxBytes, err, fault)) return -1;
  // O_NONBLOCK keeps the open from blocking should a pipe be swapped in after the look; O_NOCTTY
  // keeps a terminal from becoming the controlling terminal.
  const int fd = ::open(path.c_str(),
                        O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | (noFollow ? O_NOFOLLOW : 0));
  if (fd < 0) {
    SystemFault(err, fault, path, errno);
    return -1;
  }
  // The file may have been replaced since the look: judge what was opened.
  if (::fstat(fd, &status) != 0) {
    SystemFault(err, fault, path, errno);
    ::close(fd);
    return -1;
  }
  if (!CheckStatus(status, path, maxBytes, err, fault)) {
    ::close(fd);
    return -1;
  }
  // The size comes from fstat on the opened file; the file may still grow or shrink while it is
  // read.
  if (size != nullptr) *size = static_cast<std::uint64_t>(status.st_size);
  return fd;
}

bool CheckOutsideFile(const std::string& path, std::uint64_t maxBytes, std::string* err,
                      TOutsideFault* fault) {
  const int fd = OpenOutsideFile(path, maxBytes, err, fault);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

bool ReadOutsideFile(const std::string& path, std::uint64_t maxBytes, std::string& out,
                     std::string* err, TOutsideFault* fault) {
  out.clear();
  std::uint64_t size = 0;
  const int fd = OpenOutsideFile(path, maxBytes, err, fault, &size);
  if (fd < 0) return false;
  // Only a reservation: reading goes on until read returns 0, so the file is read at its actual
  // length, up to the limit.
  out.reserve(static_cast<std::size_t>(size));
  char buffer[65536];
  bool ok = true;
  while (true) {
    const ssize_t count = ::read(fd, buffer, sizeof buffer);
    // A read interrupted by a signal is retried, not reported.
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) {
      ok = SystemFault(err, fault, path, errno);
      break;
    }
    if (count == 0) break;
    // Checked before appending, so out never holds more than maxBytes: with a limit of 100000 and
    // 98304 bytes already read, a further chunk of 65536 is refused.
    if (out.size() + static_cast<std::uint64_t>(count) > maxBytes) {
      ok = Refuse(err, fault, path, TOutsideFault::TooLarge,
                  "the file grew too large while it was read (at most " + std::to_string(maxBytes) +
                      " bytes)");
      break;
    }
    out.append(buffer, static_cast<std::size_t>(count));
  }
  ::close(fd);
  // Cleared so that a failed read never hands back part of the file.
  if (!ok) out.clear();
  return ok;
}

}  // namespace boxhall::platform
