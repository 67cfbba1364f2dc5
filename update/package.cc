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

// First path parts that the game itself writes beside the program: the player's data and its
// temporary names, the working folder and its lock, the update log and what the updater
// remembers, and the updater's own folders. Compared without regard to case: a file system that
// ignores case would take "STOWBOX.DLL" for the player's file.
bool IsReservedName(const std::string& first) {
  const std::string name = LowerCase(first);
  for (const char* exact : {"settings.dat", "stowbox.dll", "wupdate.log"}) {
    if (name == exact) return true;
  }
  // "stowbox.dll.tmp-4711", "WUPDATE.SEEN", "@.lock", "damaged-20261213-1530", ".update-old".
  for (const char* prefix :
       {"settings.dat.", "stowbox.dll.", "wupdate.", "damaged-", "@", ".update-"}) {
    if (name.rfind(prefix, 0) == 0) return true;
  }
  return false;
}

// The entry's path without leading "./" and a trailing "/", or false when it is not a plain
// relative path.
bool CleanPath(std::string path, std::string& clean, std::string* err) {
  while (path.rfind("./", 0) == 0) path.erase(0, 2);
  while (!path.empty() && path.back() == '/') path.pop_back();
  const std::string shown = "\"" + path + "\"";
  if (path.empty()) return Fail(err, "the package has an entry without a name");
  if (path.size() > kMaxPathBytes) {
    return Fail(err, "the package has an entry whose path is longer than " +
                         std::to_string(kMaxPathBytes) + " bytes");
  }
  if (static_cast<std::size_t>(std::count(path.begin(), path.end(), '/')) >= kMaxPathParts) {
    return Fail(err, "the package entry " + shown + " is nested more than " +
                         std::to_string(kMaxPathParts) + " folders deep");
  }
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

// The bytes of an ELF header that say which machines run the file: its class (32 or 64 bits),
// its byte order and its machine.
struct TElfKind {
  unsigned char elfClass = 0, byteOrder = 0;
  unsigned machine = 0;
  friend bool operator==(const TElfKind&, const TElfKind&) = default;
};

// The kind of the ELF file whose first bytes are `header`; false when it is no ELF file.
bool ElfKindOf(std::string_view header, TElfKind& kind) {
  if (header.size() < 20 || header.substr(0, 4) !=
                                "\x7f"
                                "ELF")
    return false;
  kind.elfClass = static_cast<unsigned char>(header[4]);
  kind.byteOrder = static_cast<unsigned char>(header[5]);
  const auto low = static_cast<unsigned char>(header[kind.byteOrder == 2 ? 19 : 18]);
  const auto high = static_cast<unsigned char>(header[kind.byteOrder == 2 ? 18 : 19]);
  kind.machine = low | (high << 8);
  return true;
}

// The kind of the running program: what a program installed here must be.
const TElfKind& ThisMachine() {
  static const TElfKind kind = [] {
    TElfKind found;
    std::ifstream self("/proc/self/exe", std::ios::binary);
    char header[20] = {};
    self.read(header, sizeof header);
    ElfKindOf(std::string_view(header, static_cast<std::size_t>(self.gcount())), found);
    return found;
  }();
  return kind;
}

// The names of the game's own programs, which must be programs of this machine.
bool IsProgramName(const std::string& path) {
  const std::string name = LowerCase(path);
  return name == "boxhall" || name == "boxhall-cli";
}

// Reads the entry's data, writing it to `fd` when that is open (a new file of the staging
// folder), and keeps its first bytes in `header`.
bool ReadEntry(archive* a, int fd, const std::string& path, std::string& header,
               std::uint64_t& total, std::string* err) {
  char buffer[64 * 1024];
  for (;;) {
    const la_ssize_t n = archive_read_data(a, buffer, sizeof buffer);
    if (n == 0) return true;
    if (n < 0) return Fail(err, "the package is damaged: " + ArchiveError(a));
    total += static_cast<std::uint64_t>(n);
    if (total > kMaxUnpackedSize) return Fail(err, "the package unpacks to more than allowed");
    if (header.size() < 20) {
      header.append(buffer, std::min<std::size_t>(20 - header.size(), static_cast<std::size_t>(n)));
    }
    if (fd >= 0 && ::write(fd, buffer, static_cast<std::size_t>(n)) != n) {
      return Fail(err, path + ": " + std::strerror(errno));
    }
  }
}

// Reads a file entry, into a new file at `path` when that is not empty, and checks what kind of
// file it is: a program must be one of this machine, and is then made runnable by its owner.
bool TakeFileEntry(archive* a, const std::string& entry, const std::string& path, int mode,
                   std::uint64_t& total, std::string* err) {
  int fd = -1;
  if (!path.empty()) {
    fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return Fail(err, path + ": " + std::strerror(errno));
  }
  std::string header;
  bool ok = ReadEntry(a, fd, path, header, total, err);
  TElfKind kind;
  if (ok && ElfKindOf(header, kind)) {
    if (!(kind == ThisMachine())) {
      ok =
          Fail(err, "the package entry \"" + entry + "\" is a program for another kind of machine");
    }
    mode |= 0700;
  } else if (ok && IsProgramName(entry)) {
    ok = Fail(err, "the package entry \"" + entry + "\" is not a program");
  }
  if (fd >= 0) {
    // On the disk before the journal can call the install complete.
    if (ok && ::fsync(fd) != 0) ok = Fail(err, path + ": " + std::strerror(errno));
    if (::close(fd) != 0 && ok) ok = Fail(err, path + ": " + std::strerror(errno));
    ::chmod(path.c_str(), static_cast<mode_t>(mode));  // the process's umask must not narrow it
  }
  return ok;
}

// The package's paths as a tree of their parts, so that what it keeps grows with the paths'
// length, not with its square.
struct TPathNode {
  bool folder = true;
  std::map<std::string, std::unique_ptr<TPathNode>, std::less<>> children;
};

// Records `path` in the tree; false when it clashes with one seen before (a file and a folder of
// one name, or one file twice).
bool NotePath(TPathNode& root, const std::string& path, bool folder, std::string* err) {
  TPathNode* node = &root;
  std::size_t start = 0;
  for (;;) {
    const std::size_t slash = path.find('/', start);
    const std::string_view part =
        std::string_view(path).substr(start, slash == std::string::npos ? slash : slash - start);
    const bool last = slash == std::string::npos;
    auto found = node->children.find(part);
    if (found == node->children.end()) {
      auto added = std::make_unique<TPathNode>();
      added->folder = !last || folder;
      found = node->children.emplace(std::string(part), std::move(added)).first;
    } else if (last && !(found->second->folder && folder)) {
      return Fail(err, "the package has \"" + path + "\" more than once");
    }
    if (last) return true;
    if (!found->second->folder) {
      return Fail(err, "the package has \"" + path.substr(0, slash) + "\" as a file and a folder");
    }
    node = found->second.get();
    start = slash + 1;
  }
}

bool ReadPackage(std::string_view bytes, const std::string& staging,
                 std::vector<std::string>& files, std::string* err) {
  std::unique_ptr<archive, TArchiveDeleter> a(archive_read_new());
  archive_read_support_filter_gzip(a.get());
  archive_read_support_format_tar(a.get());
  if (archive_read_open_memory(a.get(), bytes.data(), bytes.size()) != ARCHIVE_OK) {
    return Fail(err, "the package is not a .tar.gz: " + ArchiveError(a.get()));
  }
  TPathNode seen;
  std::size_t entries = 0;
  std::uint64_t total = 0;
  archive_entry* entry = nullptr;
  int r = ARCHIVE_OK;
  while ((r = archive_read_next_header(a.get(), &entry)) == ARCHIVE_OK) {
    if (++entries > kMaxPackageEntries) return Fail(err, "the package has too many entries");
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
    const int mode = static_cast<int>((archive_entry_perm(entry) & 0755) | 0600);
    if (staging.empty()) {
      if (!folder && !TakeFileEntry(a.get(), path, "", mode, total, err)) return false;
      continue;
    }
    const fs::path target = fs::path(staging) / path;
    std::error_code ec;
    fs::create_directories(folder ? target : target.parent_path(), ec);
    if (ec) return Fail(err, target.string() + ": " + ec.message());
    if (!folder && !TakeFileEntry(a.get(), path, target.string(), mode, total, err)) return false;
  }
  if (r != ARCHIVE_EOF) {
    return Fail(err, "the package is damaged: " + ArchiveError(a.get()));
  }
  if (files.empty()) return Fail(err, "the package holds no files");
  return true;
}

// --- The journal of an install, in the backup folder. ---

// The journal and the kept files live apart: the kept files in a folder of their own, so that no
// path of a package can land on the journal. Installs by earlier versions kept the files beside
// the journal ("layout 1"); their journals have no layout line.
struct TJournal {
  std::string state;  // installing, installed, started
  std::string oldVersion;
  std::string newVersion;
  int layout = 2;
  std::vector<std::string> folders;   // created in the program folder, in order
  std::vector<std::string> replaced;  // kept in the backup folder
  std::vector<std::string> added;
};

std::string JournalPath(const std::string& programFolder) {
  return BackupFolder(programFolder) + "/journal";
}

// Where the journal's install keeps the previous version of `file`.
fs::path KeptPath(const std::string& programFolder, const TJournal& journal,
                  const std::string& file) {
  const fs::path backup(BackupFolder(programFolder));
  return journal.layout >= 2 ? backup / "files" / file : backup / file;
}

bool WriteJournal(const std::string& programFolder, const TJournal& journal, std::string* err) {
  std::string text = "state " + journal.state + "\nold " + journal.oldVersion + "\nnew " +
                     journal.newVersion + "\nlayout " + std::to_string(journal.layout) + "\n";
  for (const std::string& f : journal.folders) text += "folder " + f + "\n";
  for (const std::string& f : journal.replaced) text += "replace " + f + "\n";
  for (const std::string& f : journal.added) text += "add " + f + "\n";
  return platform::WriteFileAtomically(JournalPath(programFolder), text, err);
}

bool ReadJournal(const std::string& programFolder, TJournal& journal) {
  std::ifstream in(JournalPath(programFolder));
  if (!in) return false;
  journal.layout = 1;
  std::string line;
  while (std::getline(in, line)) {
    const std::size_t blank = line.find(' ');
    const std::string word = line.substr(0, blank);
    const std::string rest = blank == std::string::npos ? "" : line.substr(blank + 1);
    if (word == "state") journal.state = rest;
    if (word == "old") journal.oldVersion = rest;
    if (word == "new") journal.newVersion = rest;
    if (word == "layout") journal.layout = rest == "2" ? 2 : 1;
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

// Flushes a file or folder to the disk: a rename is durable once its folder is.
void Sync(const fs::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Removes the journal, which ends the install's life: what is left of the backup folder is then
// only to be cleared away. Durable before it returns.
bool RemoveJournal(const std::string& programFolder, std::string* err) {
  std::error_code ec;
  fs::remove(JournalPath(programFolder), ec);
  if (ec) return Fail(err, JournalPath(programFolder) + ": " + ec.message());
  Sync(BackupFolder(programFolder));
  return true;
}

// Keeps the file `from` also as `to` without a moment in which `from` is missing: a second name
// for it (a copy, flushed, where the file system has no links).
bool Keep(const fs::path& from, const fs::path& to, std::string* err) {
  std::error_code ec;
  fs::create_directories(to.parent_path(), ec);
  if (ec) return Fail(err, to.parent_path().string() + ": " + ec.message());
  if (::link(from.c_str(), to.c_str()) == 0) return true;
  if (!fs::copy_file(from, to, ec) || ec) {
    return Fail(err, "could not keep " + from.string() + " in " + to.string() + ": " +
                         (ec ? ec.message() : "copy failed"));
  }
  Sync(to);
  return true;
}

// Puts back what the journal says was done, as far as it was done, then ends the install: the
// kept files go back by renames over the new ones (a file is never missing), the journal is
// removed first and the backup folder after it. Run again after a kill, it finishes the work.
bool Undo(const std::string& programFolder, const TJournal& journal, std::string* err) {
  const fs::path program(programFolder);
  bool ok = true;
  std::error_code ec;
  for (const std::string& f : journal.replaced) {
    const fs::path kept = KeptPath(programFolder, journal, f);
    if (Exists(kept) && !MoveFile(kept.string(), (program / f).string(), err)) ok = false;
    Sync((program / f).parent_path());
  }
  for (const std::string& f : journal.added) {
    fs::remove(program / f, ec);
    if (ec) ok = Fail(err, (program / f).string() + ": " + ec.message());
  }
  for (auto it = journal.folders.rbegin(); it != journal.folders.rend(); ++it) {
    fs::remove(program / *it, ec);  // only when empty: the player may have put files there
  }
  Sync(program);
  if (!ok) return false;  // the backup stays for another try
  if (!RemoveJournal(programFolder, err)) return false;
  fs::remove_all(BackupFolder(programFolder), ec);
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
            const TMoveFile& move, const TStep& step);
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
                   const TMoveFile& move, const TStep& step) {
  if (SwapIn(programFolder, files, oldVersion, newVersion, err, move, step)) return true;
  std::error_code ec;
  fs::remove_all(StagingFolder(programFolder), ec);
  return false;
}

namespace {

bool SwapIn(const std::string& programFolder, const std::vector<std::string>& files,
            const std::string& oldVersion, const std::string& newVersion, std::string* err,
            const TMoveFile& move, const TStep& step) {
  auto next = [&step] {
    if (step) step();
  };
  const fs::path program(programFolder), backup(BackupFolder(programFolder)),
      staging(StagingFolder(programFolder));
  TJournal journal;
  if (ReadJournal(programFolder, journal)) {
    return Fail(err, "the update to " + journal.newVersion +
                         " has not been confirmed by a start of the program yet");
  }
  std::error_code ec;
  next();
  fs::remove_all(backup, ec);  // a confirmed install whose removal was cut short
  journal = TJournal{"installing", oldVersion, newVersion, 2, {}, {}, {}};
  if (!PlanFolders(program, files, journal.folders, err)) return false;
  for (const std::string& f : files) {
    (Exists(program / f) ? journal.replaced : journal.added).push_back(f);
  }
  next();
  if (!fs::create_directory(backup, ec) || !WriteJournal(programFolder, journal, err)) {
    if (ec) Fail(err, backup.string() + ": " + ec.message());
    fs::remove_all(backup, ec);
    return false;
  }
  Sync(program);
  bool ok = true;
  for (const std::string& f : journal.folders) {
    next();
    if (!fs::create_directory(program / f, ec) && ec) {
      ok = Fail(err, (program / f).string() + ": " + ec.message());
      break;
    }
  }
  // Each file: the old one is kept under a second name first, then the new one is renamed over
  // it, so the program folder never lacks the file, whenever the install is cut short.
  std::vector<fs::path> touched;
  for (std::size_t i = 0; ok && i < files.size(); ++i) {
    const std::string& f = files[i];
    next();
    if (Exists(program / f) && !Keep(program / f, KeptPath(programFolder, journal, f), err)) {
      ok = false;
    }
    next();
    if (ok && !move((staging / f).string(), (program / f).string(), err)) ok = false;
    touched.push_back((program / f).parent_path());
  }
  if (ok) {
    // Everything on the disk before the journal calls the install complete.
    for (const fs::path& folder : touched) Sync(folder);
    for (auto it = fs::recursive_directory_iterator(backup, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
      if (it->is_directory(ec)) Sync(it->path());
    }
    Sync(backup);
    Sync(program);
    journal.state = "installed";
    next();
    if (!WriteJournal(programFolder, journal, err)) ok = false;
  }
  if (!ok) {
    std::string undoErr;
    if (!Undo(programFolder, journal, &undoErr) && err)
      *err += "; putting it back failed: " + undoErr;
    return false;
  }
  next();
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
    fs::remove_all(StagingFolder(programFolder), ec);  // emptied, but killed before it went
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

bool ConfirmInstall(const std::string& programFolder, std::string* err, const TStep& step) {
  // The journal goes first: killed after it, the next start finds no install to undo and only
  // clears the kept files away; killed before it, the install is still whole.
  std::error_code ec;
  if (step) step();
  if (Exists(JournalPath(programFolder)) && !RemoveJournal(programFolder, err)) return false;
  if (step) step();
  fs::remove_all(BackupFolder(programFolder), ec);
  if (ec) return Fail(err, BackupFolder(programFolder) + ": " + ec.message());
  return true;
}

std::string FolderVersion(const std::string& programFolder) {
  TJournal journal;
  if (ReadJournal(programFolder, journal) && journal.state != "installing") {
    return journal.newVersion;
  }
  std::string text;
  std::ifstream in(fs::path(programFolder) / kVersionFileName);
  std::getline(in, text);
  while (!text.empty() && (text.back() == '\r' || text.back() == ' ')) text.pop_back();
  // A version is digits and dots, short: anything else is no version file of ours.
  if (text.empty() || text.size() > 32 ||
      text.find_first_not_of("0123456789.") != std::string::npos) {
    return {};
  }
  return text;
}

bool RollBackInstall(const std::string& programFolder, std::string* err) {
  TJournal journal;
  if (!ReadJournal(programFolder, journal)) return true;
  return Undo(programFolder, journal, err);
}

}  // namespace boxhall::update
