// Installing an update package: a .tar.gz of regular files and folders whose paths are relative
// to the program folder. It is unpacked into a staging folder, then its files are swapped into
// the program folder one by one with every replaced file kept in a backup folder, so that a
// failure at any step, or a new version that never confirms its start, puts the previous version
// back. Nothing but the package's own paths is touched, and player data never.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace boxhall::update {

// The places beside the program files that an install uses.
std::string StagingFolder(const std::string& programFolder);  // the unpacked package
std::string BackupFolder(const std::string& programFolder);   // the replaced files, a journal

// The largest unpacked package and the most entries it may have; the longest path of an entry,
// in bytes and in parts.
inline constexpr std::uint64_t kMaxUnpackedSize = 1024ull * 1024 * 1024;
inline constexpr std::size_t kMaxPackageEntries = 100000;
inline constexpr std::size_t kMaxPathBytes = 1024;
inline constexpr std::size_t kMaxPathParts = 32;

// Reads a .tar.gz held in memory and checks every entry: a regular file or a folder, a relative
// path without "..", no player data (the protected data files, the working folder "@" and what
// lives beside it) and no path twice. With a non-empty `staging` (a folder that must not exist
// yet) the entries are written there, with owners and set-id bits dropped; `files` receives the
// paths of the regular files. False with the reason for the first refused entry; the staging
// folder is then removed.
bool UnpackPackage(std::string_view archive, const std::string& staging,
                   std::vector<std::string>& files, std::string* err);

// Moves a file or folder; false with the system's reason. Tests pass one that fails on purpose.
using TMoveFile =
    std::function<bool(const std::string& from, const std::string& to, std::string* err)>;
bool MoveFile(const std::string& from, const std::string& to, std::string* err);

// Swaps the unpacked `files` from the staging folder into the program folder. Before the first
// change the backup folder receives a journal of the whole plan; each replaced file is first
// kept under a second name in the backup folder's "files", then the new one is renamed over it,
// so no file of the program is ever missing. Once everything is on the disk the journal says
// "installed" (awaiting the new version's start) and the staging folder is gone. On failure
// everything is moved back, the staging folder and the backup folder of this install are removed
// and false comes with the reason. Refused before anything moves: a backup folder of an install
// that has not been confirmed, and a package path that is a folder in the program folder where the
// package has a file (or the reverse). `step`, when given, is called before each change on the disk
// (tests stop the process there).
using TStep = std::function<void()>;
bool SwapInPackage(const std::string& programFolder, const std::vector<std::string>& files,
                   const std::string& oldVersion, const std::string& newVersion, std::string* err,
                   const TMoveFile& move = MoveFile, const TStep& step = {});

// What the start of the program found of an install.
enum class TStartCheck {
  Nothing,     // no install awaiting confirmation
  NewVersion,  // this is the first start of an installed version: confirm it once it is up
  RolledBack,  // an install was never confirmed and the previous version is back in place:
               // the running program is the one that was rolled back, so restart
  Failed,      // an unconfirmed install could not be rolled back (see the message)
};

// The file beside the programs that names their version; the build writes it and packages carry
// it.
inline constexpr const char* kVersionFileName = "VERSION";
// The version of the game in `programFolder`: the one an install awaiting its first start (or
// its confirmation) put there, else the one its VERSION file names; empty for a folder with
// neither, which is no game folder. Never found by running a program of that folder.
std::string FolderVersion(const std::string& programFolder);

// To be called at start-up before anything else touches the program folder. `message` says what
// was done (for the log and, after a roll-back, for the player).
TStartCheck CheckInstallAtStart(const std::string& programFolder, std::string* message);

// Called by a new version once it is up: removes the kept previous version, the journal first.
// True when there was nothing to confirm.
bool ConfirmInstall(const std::string& programFolder, std::string* err, const TStep& step = {});

// Puts the kept previous version back, whatever the journal's state. True when there was nothing
// to roll back.
bool RollBackInstall(const std::string& programFolder, std::string* err);

}  // namespace boxhall::update
