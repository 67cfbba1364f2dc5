/*
 * Creates, checks and removes the game's working folder so that no symbolic link standing in its
 * place or inside it can send a change or a deletion elsewhere. Judge is the one test shared by
 * the three public functions: not a link, a folder, owned by the effective user. Where it can, the
 * test is made with fstat on a descriptor opened with O_NOFOLLOW rather than on the path. Removal
 * empties the folder through EmptyFolder, which works only through openat, fstatat and unlinkat
 * relative to the open parent folder, and only then calls rmdir.
 */
#include "platform/own_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace boxhall::platform {

namespace {

bool Fail(std::string* err, const std::string& path, const std::string& why) {
  if (err != nullptr) *err = path + ": " + why;
  return false;
}

// Reads errno at once, so it must be called straight after the failing system call, before
// anything else can change errno.
bool SystemFail(std::string* err, const std::string& path, const char* what) {
  return Fail(err, path, std::string(what) + ": " + std::strerror(errno));
}

// Whether the status is that of a folder this process's user owns.
bool Judge(const struct stat& status, const std::string& path, std::string* err) {
  // Tested first: lstat reports a link as a link and never also as a folder, so the message names
  // the link.
  if (S_ISLNK(status.st_mode)) {
    return Fail(err, path, "is a symbolic link, not a folder of its own; it is left as it is");
  }
  if (!S_ISDIR(status.st_mode)) return Fail(err, path, "is not a folder; it is left as it is");
  // geteuid, not getuid: ownership is compared with the user the process acts as.
  if (status.st_uid != ::geteuid()) {
    return Fail(err, path, "belongs to another user; it is left as it is");
  }
  return true;
}

// Empties the open folder `dirFd` (which it closes), depth first.
bool EmptyFolder(int dirFd, const std::string& path, std::string* err) {
  // fdopendir takes over dirFd on success, so from here on the descriptor is closed by closedir,
  // not by close.
  DIR* dir = ::fdopendir(dirFd);
  if (dir == nullptr) {
    ::close(dirFd);
    return SystemFail(err, path, "cannot be read");
  }
  // Every name is gathered before any entry is removed, so removals never disturb the readdir
  // pass.
  std::vector<std::string> names;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  bool ok = true;
  for (const std::string& name : names) {
    const std::string inner = path + "/" + name;
    struct stat status {};
    // With AT_SYMLINK_NOFOLLOW a link is seen as a link and removed by the unlinkat below, never
    // entered; an entry whose status cannot be read, such as one removed meanwhile, is skipped
    // without error.
    if (::fstatat(dirFd, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (S_ISDIR(status.st_mode)) {
      // O_DIRECTORY and O_NOFOLLOW make this open fail if the entry was swapped for a link or a
      // file after fstatat.
      const int innerFd =
          ::openat(dirFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      if (innerFd < 0) {
        // Written as "... && ok" so every remaining entry is still tried after a failure; each
        // failure rewrites err.
        ok = SystemFail(err, inner, "cannot be opened") && ok;
        continue;
      }
      ok = EmptyFolder(innerFd, inner, err) && ok;
      // Tried even when emptying failed; rmdir then fails as well if anything remained, and that
      // failure is recorded too.
      if (::unlinkat(dirFd, name.c_str(), AT_REMOVEDIR) != 0) {
        ok = SystemFail(err, inner, "cannot be removed") && ok;
      }
    } else if (::unlinkat(dirFd, name.c_str(), 0) != 0) {
      ok = SystemFail(err, inner, "cannot be removed") && ok;
    }
  }
  ::closedir(dir);
  return ok;
}

}  // namespace

TFolderCheck CheckOwnFolder(const std::string& path, std::string* err) {
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0) {
    // Only ENOENT counts as Missing; any other failure to look, such as a denied permission, is a
    // refusal.
    if (errno == ENOENT) return TFolderCheck::Missing;
    SystemFail(err, path, "cannot be examined");
    return TFolderCheck::Refused;
  }
  return Judge(status, path, err) ? TFolderCheck::Own : TFolderCheck::Refused;
}

bool CreateOwnFolder(const std::string& path, std::string* err) {
  // EEXIST is accepted, and whatever exists is judged below like a new folder; the umask can
  // narrow 0700, which the fchmod below restores.
  if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
    return SystemFail(err, path, "cannot be created");
  }
  // Judged on the open folder, so a link swapped in after the look is refused too.
  const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    // ELOOP is what O_NOFOLLOW gives for a link and ENOTDIR what O_DIRECTORY gives for a file;
    // lstat then lets Judge write the matching reason into err.
    if (errno == ELOOP || errno == ENOTDIR) {
      struct stat status {};
      if (::lstat(path.c_str(), &status) == 0) Judge(status, path, err);
      return false;
    }
    return SystemFail(err, path, "cannot be opened");
  }
  struct stat status {};
  // Judged again on the opened folder, the same one whose mode is changed below.
  bool ok = ::fstat(fd, &status) == 0 ? Judge(status, path, err)
                                      : SystemFail(err, path, "cannot be examined");
  // The nearest thing to a hidden folder: nobody else may look in.
  if (ok && (status.st_mode & 07777) != 0700 && ::fchmod(fd, 0700) != 0) {
    ok = SystemFail(err, path, "cannot be made private");
  }
  ::close(fd);
  return ok;
}

bool RemoveOwnFolder(const std::string& path, std::string* err) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    // Nothing there to remove counts as success.
    if (errno == ENOENT) return true;
    struct stat status {};
    // For a link, a file or a foreign folder Judge's reason is kept; otherwise the failed open is
    // reported.
    if (::lstat(path.c_str(), &status) == 0 && !Judge(status, path, err)) return false;
    return SystemFail(err, path, "cannot be opened");
  }
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !Judge(status, path, err)) {
    ::close(fd);
    return false;
  }
  // EmptyFolder closes fd in every case, so no close follows here.
  if (!EmptyFolder(fd, path, err)) return false;
  // rmdir never follows a link: a link put in the folder's place now makes it fail.
  if (::rmdir(path.c_str()) != 0) return SystemFail(err, path, "cannot be removed");
  return true;
}

}  // namespace boxhall::platform
