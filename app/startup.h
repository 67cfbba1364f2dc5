// Start-up and shutdown around the windows: waiting for an earlier instance, one copy of the game
// at a time, recovery after a run that ended without closing, the working folder and the
// protected data files, and closing on a termination signal.
#pragma once

#include <QLockFile>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

#include "core/program_values.h"

namespace boxhall::app {

// The process number of a "/pid:" (or "-pid") switch, or 0 when there is none or it is not a
// whole number. The number may follow a colon, follow the name directly, or be the next
// argument.
long PidSwitch(const QStringList& arguments);

// Catches SIGTERM, SIGINT and SIGHUP from now on. Until OnTerminationSignal is called a signal
// is only remembered (TerminationRequested); afterwards it reaches the event loop.
void CatchTerminationSignals();
bool TerminationRequested();
// Calls `close` on the event loop for every termination signal from now on (and at once for one
// that came before). `close` must end the program without asking anything.
void OnTerminationSignal(std::function<void()> close);

// Waits until process `pid` has ended (polling; at once when it is not running). False when a
// termination signal came first.
bool WaitForProcess(long pid);

// Where an installed copy keeps its shipped data (collections, skins, help, the shipped
// database), relative to the folder of the program; the build says where it installs both.
extern const char* const kInstalledDataFolder;

struct TProgramPlace {
  std::string folder;      // the folder of the shipped data, without a trailing separator
  bool installed = false;  // found at `installedData`, apart from the program
};

// Finds the shipped data of the program in `programDir`: at `installedData` (relative to it) when
// the shipped database is there, else beside the program, as in an unpacked or built copy.
TProgramPlace LocateProgramFolder(const std::string& programDir, const std::string& installedData);

// Chooses where the data files live: the program folder when it can be written and the copy is
// not an installed one, else the user's data folder, which gets a copy of the shipped database on
// first use.
void ChooseDataFolder(TProgramValues& values);

// The lock that lets one copy of the game at a time use a data folder: the file "@.lock" beside
// the working folder, held for the whole run. A lock left by a run that was killed is stale and
// taken over; a live one never is.
class TInstanceLock {
 public:
  explicit TInstanceLock(const TProgramValues& values);
  enum class TResult { Taken, HeldByOther, Failed };
  // Tries for up to `waitMs` milliseconds. Failed comes with the file and the reason.
  TResult Take(int waitMs, std::string* err);
  void Release() { FLock.unlock(); }
  // The process that holds the lock, or 0 when unknown.
  long Holder() const;

 private:
  QLockFile FLock;
};

// A name for the running copy's local socket, unique to the data folder and the user.
QString InstanceServerName(const TProgramValues& values);

// What recovery found in a working folder left by a run that ended without closing.
struct TRecovery {
  bool ok = true;  // false: a working copy could not be stored (see err)
  std::string err;
  std::vector<std::string> damaged;  // each damaged working copy with its fault
  std::string keptIn;                // the folder the damaged copies were moved to
};

// Run with the lock held, before OpenDataFiles. A working folder that exists now belongs to a
// run that ended without closing. For each data file, of the intact candidates — the working
// copy (the database passes the integrity check, the settings parse), the protected file and
// the whole temporary files a killed write left beside it — the one with the highest generation
// (kept inside the database) wins, of equal ones the working copy, then the protected file; it
// becomes the protected file. A damaged working copy is moved to a folder "damaged-<date and
// time>" beside the protected files. Temporary files are removed, used or not. A working folder
// that is not a real folder of the player's (a link, another user's) is refused and left
// untouched, as is everything when a copy cannot be stored: `ok` is false then, and the start
// must not go on.
TRecovery RecoverWorkingFolder(const TProgramValues& values);

// The language kept in the protected settings file (1..6), read without writing any file;
// Portuguese when there is none.
int StoredLanguage(const TProgramValues& values);

enum class TOpenResult { Ok, DatabaseMissing, Failed };

// Creates the working folder "@" (private to its owner; a link or a folder of another user in
// its place is refused and left alone) and deciphers the protected files into it. `settingsMissing`
// tells whether there was no protected settings file. Failed comes with a message naming the file
// and the system's reason.
TOpenResult OpenDataFiles(const TProgramValues& values, bool& settingsMissing, std::string* err);

// Enciphers the working copies back over the protected files and removes the working folder.
// A copy that cannot be enciphered is kept, with its folder, for the next run, which recovers
// it.
bool CloseDataFiles(const TProgramValues& values, std::string* err);

}  // namespace boxhall::app
