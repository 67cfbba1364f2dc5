#include "update/package.h"

#include <archive.h>
#include <archive_entry.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>

#include "core/text.h"
#include "platform/ini_file.h"

namespace boxhall::update {

namespace fs = std::filesystem;

namespace {

bool Fail(std::string* err, const std::string& reason) {
  if (err) *err = reason;
  return false;
}

// First path parts that belong to the player or to the install itself.
bool IsReservedName(const std::string& first) {
  const std::string name = LowerCase(first);
  return name == "settings.dat" || name == "stowbox.dll" || name == "wupdate.log" ||
         name.front() == '@' || name.rfind("damaged-", 0) == 0 || name == ".update-new" ||
         name == ".update-old";
}

// The entry's path without leading "./" and a trailing "/", or false when it is not a plain
// relative path.
bool CleanPath(std::string path, std::string& clean, std::string* err) {
  while (path.rfind("./", 0) == 0) path.erase(0, 2);
  while (!path.empty() && path.back() == '/') path.pop_back();
  const std::string shown = "\"" + path + "\"";
  if (path.empty()) return Fail(err, "the package has an entry without a name");
  if (path.front() == '/') return Fail(err, "the package entry " + shown + " is an absolute path");
  for (const char c : path) {
    if (static_cast<unsigned char>(c) < 0x20 || c == '\\' || c == 0x7f) {
      return Fail(err, "the package entry " + shown + " has a character not allowed in a path");
    }
  }
  std::string part;
  std::istringstream parts(path);
  bool first = true;
  while (std::getline(parts, part, '/')) {
    if (part == "..") return Fail(err, "the package entry " + shown + " leads out of its folder");
    if (part.empty() || part == ".")
      return Fail(err, "the package entry " + shown + " is not a plain path");
    if (first && IsReservedName(part)) {
      return Fail(err, "the package entry " + shown + " would replace player data");
    }
    first = false;
  }
  clean = path;
  return true;
}

// libarchive's reason for the last failure; it has none for some damaged inputs.
std::string ArchiveError(archive* a) {
  const char* reason = archive_error_string(a);
  return reason ? reason : "unreadable data";
}

struct TArchiveDeleter {
  void operator()(archive* a) const { archive_read_free(a); }
};

// Writes the entry's data to a new file; the file must not exist yet.
bool WriteEntry(archive* a, const std::string& path, int mode, std::uint64_t& total,
                std::string* err) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
  if (fd < 0) return Fail(err, path + ": " + std::strerror(errno));
  char buffer[64 * 1024];
  bool ok = true;
  for (;;) {
    const la_ssize_t n = archive_read_data(a, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      ok = Fail(err, "the package is damaged: " + ArchiveError(a));
      break;
    }
    total += static_cast<std::uint64_t>(n);
    if (total > kMaxUnpackedSize) {
      ok = Fail(err, "the package unpacks to more than allowed");
      break;
    }
    if (::write(fd, buffer, static_cast<std::size_t>(n)) != n) {
      ok = Fail(err, path + ": " + std::strerror(errno));
      break;
    }
  }
  if (::close(fd) != 0 && ok) ok = Fail(err, path + ": " + std::strerror(errno));
  ::chmod(path.c_str(), static_cast<mode_t>(mode));  // the process's umask must not narrow it
  return ok;
}

// Records `path` among the package's paths; false when it clashes with one seen before.
bool NotePath(std::map<std::string, bool>& seen, const std::string& path, bool folder,
              std::string* err) {
  for (std::size_t slash = path.find('/'); slash != std::string::npos;
       slash = path.find('/', slash + 1)) {
    auto [it, added] = seen.emplace(path.substr(0, slash), true);
    if (!it->second)
      return Fail(err, "the package has \"" + it->first + "\" as a file and a folder");
  }
  auto [it, added] = seen.emplace(path, folder);
  if (!added && !(it->second && folder)) {
    return Fail(err, "the package has \"" + path + "\" more than once");
  }
  return true;
}

bool ReadPackage(std::string_view bytes, const std::string& staging,
                 std::vector<std::string>& files, std::string* err) {
  std::unique_ptr<archive, TArchiveDeleter> a(archive_read_new());
  archive_read_support_filter_gzip(a.get());
  archive_read_support_format_tar(a.get());
  if (archive_read_open_memory(a.get(), bytes.data(), bytes.size()) != ARCHIVE_OK) {
    return Fail(err, "the package is not a .tar.gz: " + ArchiveError(a.get()));
  }
  std::map<std::string, bool> seen;
  std::uint64_t total = 0;
  archive_entry* entry = nullptr;
  int r = ARCHIVE_OK;
  while ((r = archive_read_next_header(a.get(), &entry)) == ARCHIVE_OK) {
    if (seen.size() >= kMaxPackageEntries) return Fail(err, "the package has too many entries");
    const char* name = archive_entry_pathname(entry);
    const auto type = archive_entry_filetype(entry);
    if (type == AE_IFDIR && name && (std::strcmp(name, ".") == 0 || std::strcmp(name, "./") == 0)) {
      continue;  // the program folder itself, as "tar -C FOLDER ." writes it
    }
    std::string path;
    if (!CleanPath(name ? name : "", path, err)) return false;
    if (archive_entry_hardlink(entry) != nullptr || (type != AE_IFREG && type != AE_IFDIR)) {
      return Fail(err, "the package entry \"" + path + "\" is not a regular file or folder");
    }
    const bool folder = type == AE_IFDIR;
    if (!NotePath(seen, path, folder, err)) return false;
    if (!folder) files.push_back(path);
    if (staging.empty()) continue;
    const fs::path target = fs::path(staging) / path;
    std::error_code ec;
    fs::create_directories(folder ? target : target.parent_path(), ec);
    if (ec) return Fail(err, target.string() + ": " + ec.message());
    const int mode = static_cast<int>((archive_entry_perm(entry) & 0755) | 0600);
    if (!folder && !WriteEntry(a.get(), target.string(), mode, total, err)) return false;
  }
  if (r != ARCHIVE_EOF) {
    return Fail(err, "the package is damaged: " + ArchiveError(a.get()));
  }
  if (files.empty()) return Fail(err, "the package holds no files");
  return true;
}

// --- The journal of an install, in the backup folder. ---

struct TJournal {
  std::string state;  // installing, installed, started
  std::string oldVersion;
  std::string newVersion;
  std::vector<std::string> folders;   // created in the program folder, in order
  std::vector<std::string> replaced;  // kept in the backup folder
  std::vector<std::string> added;
};

std::string JournalPath(const std::string& programFolder) {
  return BackupFolder(programFolder) + "/journal";
}

bool WriteJournal(const std::string& programFolder, const TJournal& journal, std::string* err) {
  std::string text = "state " + journal.state + "\nold " + journal.oldVersion + "\nnew " +
                     journal.newVersion + "\n";
  for (const std::string& f : journal.folders) text += "folder " + f + "\n";
  for (const std::string& f : journal.replaced) text += "replace " + f + "\n";
  for (const std::string& f : journal.added) text += "add " + f + "\n";
  return platform::WriteFileAtomically(JournalPath(programFolder), text, err);
}

bool ReadJournal(const std::string& programFolder, TJournal& journal) {
  std::ifstream in(JournalPath(programFolder));
  if (!in) return false;
  std::string line;
  while (std::getline(in, line)) {
    const std::size_t blank = line.find(' ');
    const std::string word = line.substr(0, blank);
    const std::string rest = blank == std::string::npos ? "" : line.substr(blank + 1);
    if (word == "state") journal.state = rest;
    if (word == "old") journal.oldVersion = rest;
    if (word == "new") journal.newVersion = rest;
    if (word == "folder") journal.folders.push_back(rest);
    if (word == "replace") journal.replaced.push_back(rest);
    if (word == "add") journal.added.push_back(rest);
  }
  return !journal.state.empty();
}

bool Exists(const fs::path& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

bool MoveMaking(const TMoveFile& move, const fs::path& from, const fs::path& to, std::string* err) {
  std::error_code ec;
  fs::create_directories(to.parent_path(), ec);
  if (ec) return Fail(err, to.parent_path().string() + ": " + ec.message());
  return move(from.string(), to.string(), err);
}

// Puts back what the journal says was done, as far as it was done.
bool Undo(const std::string& programFolder, const TJournal& journal, std::string* err) {
  const fs::path program(programFolder), backup(BackupFolder(programFolder));
  bool ok = true;
  std::error_code ec;
  for (const std::string& f : journal.added) {
    fs::remove(program / f, ec);
    if (ec) ok = Fail(err, (program / f).string() + ": " + ec.message());
  }
  for (const std::string& f : journal.replaced) {
    if (Exists(backup / f) && !MoveFile((backup / f).string(), (program / f).string(), err)) {
      ok = false;
    }
  }
  for (auto it = journal.folders.rbegin(); it != journal.folders.rend(); ++it) {
    fs::remove(program / *it, ec);  // only when empty: the player may have put files there
  }
  if (!ok) return false;  // the backup stays for another try
  fs::remove_all(backup, ec);
  fs::remove_all(StagingFolder(programFolder), ec);
  return true;
}

// The folders a package path needs that the program folder lacks, and whether each path's kind
// matches what is there.
bool PlanFolders(const fs::path& program, const std::vector<std::string>& files,
                 std::vector<std::string>& folders, std::string* err) {
  for (const std::string& f : files) {
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(program / f, ec);
    if (fs::is_directory(status)) {
      return Fail(err, (program / f).string() + " is a folder, the package has a file there");
    }
    std::string prefix;
    for (const fs::path& part : fs::path(f).parent_path()) {
      prefix = prefix.empty() ? part.string() : prefix + "/" + part.string();
      const fs::file_status s = fs::symlink_status(program / prefix, ec);
      if (!fs::exists(s)) {
        if (std::find(folders.begin(), folders.end(), prefix) == folders.end()) {
          folders.push_back(prefix);
        }
      } else if (!fs::is_directory(s)) {
        return Fail(err,
                    (program / prefix).string() + " is not a folder, the package has one there");
      }
    }
  }
  return true;
}

}  // namespace

namespace {
bool SwapIn(const std::string& programFolder, const std::vector<std::string>& files,
            const std::string& oldVersion, const std::string& newVersion, std::string* err,
            const TMoveFile& move);
}  // namespace

std::string StagingFolder(const std::string& programFolder) {
  return programFolder + "/.update-new";
}

std::string BackupFolder(const std::string& programFolder) {
  return programFolder + "/.update-old";
}

bool UnpackPackage(std::string_view archive, const std::string& staging,
                   std::vector<std::string>& files, std::string* err) {
  files.clear();
  if (!staging.empty()) {
    std::error_code ec;
    if (!fs::create_directory(staging, ec)) {
      return Fail(err, staging + ": " + (ec ? ec.message() : "is there already"));
    }
  }
  if (ReadPackage(archive, staging, files, err)) return true;
  files.clear();
  std::error_code ec;
  if (!staging.empty()) fs::remove_all(staging, ec);
  return false;
}

bool MoveFile(const std::string& from, const std::string& to, std::string* err) {
  if (std::rename(from.c_str(), to.c_str()) == 0) return true;
  return Fail(err, "could not move " + from + " to " + to + ": " + std::strerror(errno));
}

bool SwapInPackage(const std::string& programFolder, const std::vector<std::string>& files,
                   const std::string& oldVersion, const std::string& newVersion, std::string* err,
                   const TMoveFile& move) {
  if (SwapIn(programFolder, files, oldVersion, newVersion, err, move)) return true;
  std::error_code ec;
  fs::remove_all(StagingFolder(programFolder), ec);
  return false;
}

namespace {

bool SwapIn(const std::string& programFolder, const std::vector<std::string>& files,
            const std::string& oldVersion, const std::string& newVersion, std::string* err,
            const TMoveFile& move) {
  const fs::path program(programFolder), backup(BackupFolder(programFolder)),
      staging(StagingFolder(programFolder));
  TJournal journal;
  if (ReadJournal(programFolder, journal)) {
    return Fail(err, "the update to " + journal.newVersion +
                         " has not been confirmed by a start of the program yet");
  }
  std::error_code ec;
  fs::remove_all(backup, ec);  // a confirmed install whose removal was cut short
  journal = TJournal{"installing", oldVersion, newVersion, {}, {}, {}};
  if (!PlanFolders(program, files, journal.folders, err)) return false;
  for (const std::string& f : files) {
    (Exists(program / f) ? journal.replaced : journal.added).push_back(f);
  }
  if (!fs::create_directory(backup, ec) || !WriteJournal(programFolder, journal, err)) {
    if (ec) Fail(err, backup.string() + ": " + ec.message());
    fs::remove_all(backup, ec);
    return false;
  }
  bool ok = true;
  for (const std::string& f : journal.folders) {
    if (!fs::create_directory(program / f, ec) && ec) {
      ok = Fail(err, (program / f).string() + ": " + ec.message());
      break;
    }
  }
  for (std::size_t i = 0; ok && i < files.size(); ++i) {
    const std::string& f = files[i];
    if (Exists(program / f) && !MoveMaking(move, program / f, backup / f, err)) ok = false;
    if (ok && !move((staging / f).string(), (program / f).string(), err)) ok = false;
  }
  journal.state = "installed";
  if (ok && !WriteJournal(programFolder, journal, err)) ok = false;
  if (!ok) {
    std::string undoErr;
    if (!Undo(programFolder, journal, &undoErr) && err)
      *err += "; putting it back failed: " + undoErr;
    return false;
  }
  fs::remove_all(staging, ec);
  return true;
}

}  // namespace

TStartCheck CheckInstallAtStart(const std::string& programFolder, std::string* message) {
  std::error_code ec;
  TJournal journal;
  if (!ReadJournal(programFolder, journal)) {
    fs::remove_all(StagingFolder(programFolder), ec);  // an install cut short before its journal
    fs::remove_all(BackupFolder(programFolder), ec);
    if (message) message->clear();
    return TStartCheck::Nothing;
  }
  if (journal.state == "installed") {
    journal.state = "started";
    std::string err;
    if (WriteJournal(programFolder, journal, &err)) {
      if (message) *message = "first start of " + journal.newVersion + ", awaiting confirmation";
      return TStartCheck::NewVersion;
    }
  }
  std::string err;
  if (!Undo(programFolder, journal, &err)) {
    if (message) *message = "the update to " + journal.newVersion + " could not be undone: " + err;
    return TStartCheck::Failed;
  }
  if (message) {
    *message = "the update to " + journal.newVersion + " did not confirm its start; version " +
               journal.oldVersion + " is back in place";
  }
  return TStartCheck::RolledBack;
}

bool ConfirmInstall(const std::string& programFolder, std::string* err) {
  std::error_code ec;
  fs::remove_all(BackupFolder(programFolder), ec);
  if (ec) return Fail(err, BackupFolder(programFolder) + ": " + ec.message());
  return true;
}

bool RollBackInstall(const std::string& programFolder, std::string* err) {
  TJournal journal;
  if (!ReadJournal(programFolder, journal)) return true;
  return Undo(programFolder, journal, err);
}

}  // namespace boxhall::update
