/*
 * Handles what surrounds the main window's life: termination signals turned into event-loop calls
 * through a pipe, a pid switch to wait for an earlier process, the program and data folders, a
 * lock per data folder, and the enciphered data files. OpenDataFiles deciphers the protected files
 * into a private working folder and CloseDataFiles enciphers them back, removing that folder only
 * when both were saved. RecoverWorkingFolder deals with a working folder left behind, putting back
 * the newest intact copy of each file and removing the folder. The signal flag and pipe are
 * file-level state shared by the handler and the event loop.
 */
#include "app/startup.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/atomic_file.h"
#include "platform/ini_file.h"
#include "platform/outside_file.h"
#include "platform/own_folder.h"
#include "platform/qt_text.h"
#include "storage/crypt_file.h"
#include "storage/game_database.h"
#include "storage/settings.h"

namespace boxhall::app {

namespace {

// What a signal handler may touch: a flag and the writing end of a pipe the event loop watches.
volatile sig_atomic_t gSignalled = 0;
// Both ends stay -1 until CatchTerminationSignals creates the pipe; the functions below test the
// reading end for that.
int gSignalPipe[2] = {-1, -1};

// Only the flag and one write(2), both allowed in a signal handler; the result is ignored, and the
// pipe is non-blocking so a full pipe cannot hang the handler.
void OnSignal(int) {
  gSignalled = 1;
  const char byte = 1;
  [[maybe_unused]] const ssize_t n = ::write(gSignalPipe[1], &byte, 1);
}

}  // namespace

void CatchTerminationSignals() {
  // Created once, close-on-exec and non-blocking; if pipe2 fails no handler is installed and the
  // signals keep their default action.
  if (gSignalPipe[0] < 0 && ::pipe2(gSignalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  // SA_RESTART makes system calls interrupted by these signals resume instead of failing with
  // EINTR.
  action.sa_flags = SA_RESTART;
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(signal, &action, nullptr);
}

bool TerminationRequested() {
  return gSignalled != 0;
}

void OnTerminationSignal(std::function<void()> close) {
  if (gSignalPipe[0] < 0) CatchTerminationSignals();
  if (gSignalPipe[0] < 0) return;
  auto* notifier = new QSocketNotifier(gSignalPipe[0], QSocketNotifier::Read);
  auto run = [close = std::move(close)] {
    char buffer[16];
    // Drains every byte the signals wrote, so the notifier does not fire again for ones already
    // handled; the non-blocking read ends the loop once the pipe is empty.
    while (::read(gSignalPipe[0], buffer, sizeof buffer) > 0) {
    }
    close();
  };
  QObject::connect(notifier, &QSocketNotifier::activated, notifier, run);
  // A signal that came before the notifier existed is handled on the next turn of the event loop.
  if (TerminationRequested()) QTimer::singleShot(0, notifier, run);
}

// Index 0, the program, is skipped. For {"boxhall", "-pid", "42"}, "-pid" matches with an empty
// number and the next argument starts with neither sign, so 42 is returned; "/PID:7" gives 7 and
// "/pid:x" gives 0. Only the first matching switch counts.
long PidSwitch(const QStringList& arguments) {
  for (int i = 1; i < arguments.size(); ++i) {
    const QString& a = arguments[i];
    if (a.size() < 4 || (a[0] != '/' && a[0] != '-') ||
        a.mid(1, 3).compare("pid", Qt::CaseInsensitive) != 0) {
      continue;
    }
    QString number = a.mid(4);
    if (number.startsWith(':')) number.remove(0, 1);
    if (number.isEmpty() && i + 1 < arguments.size() && !arguments[i + 1].startsWith('/') &&
        !arguments[i + 1].startsWith('-')) {
      number = arguments[i + 1];
    }
    bool ok = false;
    const long pid = number.toLong(&ok);
    return ok && pid > 0 ? pid : 0;
  }
  return 0;
}

bool WaitForProcess(long pid) {
  if (pid <= 0 || pid == ::getpid()) return !TerminationRequested();
  // Signal 0 sends nothing and only probes: success, or EPERM for a process of another user, keeps
  // the wait going at 50 ms steps; any other error ends it.
  while (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM) {
    if (TerminationRequested()) return false;
    QThread::msleep(50);
  }
  return !TerminationRequested();
}

const char* const kInstalledDataFolder = BOXHALL_INSTALLED_DATA_FOLDER;

// QDir::filePath keeps an absolute installedData as it is and resolves a relative one against the
// program folder; the shared folder counts only when stowbox.dll is a file there.
TProgramPlace LocateProgramFolder(const std::string& programDir, const std::string& installedData) {
  const QString own = QDir::cleanPath(Q(programDir));
  if (!installedData.empty()) {
    const QString shared = QDir::cleanPath(QDir(own).filePath(Q(installedData)));
    if (QFileInfo(shared + "/stowbox.dll").isFile()) return {shared.toStdString(), true};
  }
  return {own.toStdString(), false};
}

void ChooseDataFolder(TProgramValues& values) {
  values.DataFolder.clear();
  const QFileInfo folder(Q(values.ProgramFolder));
  if (!values.Installed && folder.isWritable()) return;
  const QString data =
      QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/boxhall";
  QDir().mkpath(data);
  const QString shipped = Q(values.ProgramFolder) + "/stowbox.dll";
  // The shipped database is copied into the user's data location only when no copy is there, so an
  // existing one is never overwritten.
  if (!QFileInfo::exists(data + "/stowbox.dll")) QFile::copy(shipped, data + "/stowbox.dll");
  // Owner read and write only, set on every run whatever mode the copy took from the installed
  // file.
  QFile::setPermissions(data + "/stowbox.dll", QFile::ReadOwner | QFile::WriteOwner);
  values.DataFolder = data.toStdString();
}

TInstanceLock::TInstanceLock(const TProgramValues& values)
    : FLock(Q(values.DataFiles() + "/@.lock")) {
  // Never stale by age: only a lock whose process has gone is taken over.
  FLock.setStaleLockTime(0);
}

// tryLock waits up to waitMs; LockFailedError means another process holds the lock, and any other
// error is reported as Failed with err filled when given.
TInstanceLock::TResult TInstanceLock::Take(int waitMs, std::string* err) {
  if (FLock.tryLock(waitMs)) return TResult::Taken;
  if (FLock.error() == QLockFile::LockFailedError) return TResult::HeldByOther;
  if (err != nullptr) {
    *err = FLock.fileName().toStdString() + ": the lock of the data folder cannot be taken (" +
           (FLock.error() == QLockFile::PermissionError ? "permission denied" : "unknown error") +
           ")";
  }
  return TResult::Failed;
}

long TInstanceLock::Holder() const {
  qint64 pid = 0;
  QString host;
  QString app;
  return FLock.getLockInfo(&pid, &host, &app) ? static_cast<long>(pid) : 0;
}

// The user id and the first 16 hex digits of the SHA-1 of the data folder's absolute path give
// each user and data folder its own server name, such as "boxhall-1000-" followed by 16 hex
// digits.
QString InstanceServerName(const TProgramValues& values) {
  const QByteArray folder = QFileInfo(Q(values.DataFiles())).absoluteFilePath().toUtf8();
  return QStringLiteral("boxhall-%1-%2")
      .arg(::getuid())
      .arg(QString::fromLatin1(
          QCryptographicHash::hash(folder, QCryptographicHash::Sha1).toHex().left(16)));
}

namespace {

// The names of the temporary files killed writes of `protectedPath` left beside it.
QStringList LeftoverTemps(const std::string& protectedPath) {
  const QFileInfo file(Q(protectedPath));
  // Matches the protected file's name followed by the atomic writer's temp mark and anything after
  // it, hidden files included.
  const QString mark = file.fileName() + QLatin1String(platform::kAtomicTempMark);
  QStringList found;
  for (const QFileInfo& entry :
       QDir(file.absolutePath()).entryInfoList({mark + "*"}, QDir::Files | QDir::Hidden)) {
    found << entry.absoluteFilePath();
  }
  return found;
}

void RemoveFiles(const QStringList& files) {
  for (const QString& file : files) QFile::remove(file);
}

// Whether `path` is a regular file, judged without following a link.
bool IsPlainFile(const std::string& path) {
  struct stat status {};
  return ::lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

bool VerifyDatabase(const std::string& path, std::string* err, std::int64_t* generation) {
  return VerifyGameDatabase(path, err, generation);
}

// The settings carry no generation: of two whole copies the one written through the usual
// path (working copy, then protected file) is the one to trust.
bool VerifySettings(const std::string& path, std::string* err, std::int64_t* generation) {
  *generation = 0;
  return VerifySettingsFile(path, err);
}

struct TFilePair {
  const char* plain;       // in the working folder
  const char* protected_;  // in the data folder
  std::u16string_view passPhrase;
  bool (*verify)(const std::string& path, std::string* err, std::int64_t* generation);
};

// Recovery handles the database pair first and the settings pair second, stopping at the first
// pair that fails.
constexpr TFilePair kPairs[] = {
    {"stowbox.mdb", "stowbox.dll", kDatabasePassPhrase, VerifyDatabase},
    {"settings.ini", "settings.dat", kSettingsPassPhrase, VerifySettings},
};

// The generation of a protected (enciphered) file, deciphered into `check` to be verified; -1
// when it is missing or not whole.
std::int64_t ProtectedGeneration(const TFilePair& pair, const std::string& file,
                                 const std::string& check) {
  // The deciphered copy is removed whatever the outcome; a link, a missing file, a failed decipher
  // or a failed check all give -1.
  std::string ignored;
  std::int64_t generation = -1;
  if (!IsPlainFile(file) || !CryptFile(file, check, pair.passPhrase, false, &ignored) ||
      !pair.verify(check, &ignored, &generation)) {
    generation = -1;
  }
  QFile::remove(Q(check));
  return generation;
}

// One pair of a left-over working folder; see RecoverWorkingFolder.
void RecoverPair(const TProgramValues& values, const TFilePair& pair, TRecovery& result) {
  const std::string working = values.WorkingFolder() + "/" + pair.plain;
  const std::string protectedPath = values.DataFiles() + "/" + pair.protected_;
  const std::string check = values.WorkingFolder() + "/check-" + pair.plain;
  const QStringList temps = LeftoverTemps(protectedPath);
  struct stat status {};
  // Without a working copy there is nothing to recover, and only left-over temporary files are
  // removed.
  if (::lstat(working.c_str(), &status) != 0) {
    RemoveFiles(temps);
    return;
  }
  // The intact candidates, the best first: the highest generation, and of equal ones the working
  // copy (written first), then the protected file, then a whole write a kill interrupted before
  // its rename.
  std::string fault;
  std::int64_t workingGeneration = -1;
  if (!S_ISREG(status.st_mode)) {
    fault = working + ": not a regular file";
  } else if (!pair.verify(working, &fault, &workingGeneration)) {
    workingGeneration = -1;
  }
  const std::int64_t protectedGeneration = ProtectedGeneration(pair, protectedPath, check);
  std::int64_t bestTempGeneration = -1;
  QString bestTemp;
  // Only a strictly higher generation replaces the best so far, so of equal ones the first listed
  // stays.
  for (const QString& temp : temps) {
    const std::int64_t generation = ProtectedGeneration(pair, temp.toStdString(), check);
    if (generation > bestTempGeneration) {
      bestTempGeneration = generation;
      bestTemp = temp;
    }
  }

  // Working 7, protected 6, temp 7: the working copy is enciphered over the protected file.
  // Working -1, protected 5, temp 6: the temp is renamed into place. Working -1, protected 6, temp
  // 5: the protected file stays. Intact settings always report 0, so an intact settings.ini wins
  // every tie.
  if (workingGeneration >= 0 && workingGeneration >= protectedGeneration &&
      workingGeneration >= bestTempGeneration) {
    if (!CryptFile(working, protectedPath, pair.passPhrase, true, &result.err)) {
      result.ok = false;
      return;
    }
  } else if (bestTempGeneration > protectedGeneration &&
             std::rename(bestTemp.toLocal8Bit().constData(), protectedPath.c_str()) != 0) {
    result.ok = false;
    result.err = protectedPath + ": the newest whole copy cannot be put in place";
    return;
  }
  // Listed afresh: after a rename the chosen temp is gone, and the rest are removed either way.
  RemoveFiles(LeftoverTemps(protectedPath));
  // An intact working copy stays where it is; RecoverWorkingFolder removes the whole folder once
  // both pairs are done.
  if (workingGeneration >= 0) return;

  // The working copy is damaged: keep it for inspection.
  if (result.keptIn.empty()) {
    // One timestamped folder is shared by both pairs when both working copies are damaged.
    result.keptIn = values.DataFiles() + "/damaged-" +
                    QDateTime::currentDateTime().toString("yyyyMMdd-hhmmss").toStdString();
  }
  if (!QDir().mkpath(Q(result.keptIn)) ||
      !QFile::rename(Q(working), Q(result.keptIn + "/" + pair.plain))) {
    result.ok = false;
    result.err = working + ": the damaged copy cannot be moved to " + result.keptIn;
    return;
  }
  result.damaged.push_back(fault);
}

}  // namespace

TRecovery RecoverWorkingFolder(const TProgramValues& values) {
  TRecovery result;
  // Refused keeps the error CheckOwnFolder wrote; Missing means no working folder, so only
  // temporary files are cleared.
  switch (platform::CheckOwnFolder(values.WorkingFolder(), &result.err)) {
    case platform::TFolderCheck::Refused:
      result.ok = false;
      return result;
    case platform::TFolderCheck::Missing:
      // Nothing was left: whatever temporary files there are belong to no run.
      for (const TFilePair& pair : kPairs) {
        RemoveFiles(LeftoverTemps(values.DataFiles() + "/" + pair.protected_));
      }
      return result;
    case platform::TFolderCheck::Own:
      break;
  }
  for (const TFilePair& pair : kPairs) {
    RecoverPair(values, pair, result);
    if (!result.ok) return result;
  }
  if (!platform::RemoveOwnFolder(values.WorkingFolder(), &result.err)) result.ok = false;
  return result;
}

int StoredLanguage(const TProgramValues& values) {
  // At most 1 MiB is read, and a missing or unreadable file gives the default; the bytes are
  // deciphered with RC4 under the key derived from the settings pass phrase.
  constexpr std::uint64_t kMostBytes = 1 << 20;
  std::string bytes;
  if (!platform::ReadOutsideFile(values.DataFiles() + "/settings.dat", kMostBytes, bytes,
                                 nullptr)) {
    return langPortuguese;
  }
  TRc4(DeriveCipherKey(kSettingsPassPhrase))
      .Apply(reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size());
  // Read in memory, so no plain copy ever reaches the disk.
  const int language =
      platform::TIniFile::FromText(bytes).ReadInteger(kSettingsSection, "AL", langPortuguese);
  // A stored value outside 1 to kLanguageCount, such as 0, falls back to the default too.
  return language >= 1 && language <= kLanguageCount ? language : langPortuguese;
}

TOpenResult OpenDataFiles(const TProgramValues& values, bool& settingsMissing, std::string* err) {
  const std::string files = values.DataFiles();
  const std::string working = values.WorkingFolder();
  // Private to the player, and never a link that would lead the game's files elsewhere.
  if (!platform::CreateOwnFolder(working, err)) return TOpenResult::Failed;
  // Settings are deciphered before the database is looked for, so they are already in the working
  // folder when DatabaseMissing is returned.
  settingsMissing = !QFileInfo::exists(Q(files + "/settings.dat"));
  if (!settingsMissing && !CryptFile(files + "/settings.dat", working + "/settings.ini",
                                     kSettingsPassPhrase, false, err)) {
    return TOpenResult::Failed;
  }
  if (!QFileInfo::exists(Q(files + "/stowbox.dll"))) return TOpenResult::DatabaseMissing;
  const bool ok =
      CryptFile(files + "/stowbox.dll", working + "/stowbox.mdb", kDatabasePassPhrase, false, err);
  return ok ? TOpenResult::Ok : TOpenResult::Failed;
}

bool CloseDataFiles(const TProgramValues& values, std::string* err) {
  const std::string files = values.DataFiles();
  const std::string working = values.WorkingFolder();
  bool ok = true;
  if (QFileInfo::exists(Q(working + "/settings.ini"))) {
    // CryptFile comes first in each && so the database is still saved when the settings failed.
    ok = CryptFile(working + "/settings.ini", files + "/settings.dat", kSettingsPassPhrase, true,
                   err) &&
         ok;
  }
  if (QFileInfo::exists(Q(working + "/stowbox.mdb"))) {
    ok = CryptFile(working + "/stowbox.mdb", files + "/stowbox.dll", kDatabasePassPhrase, true,
                   err) &&
         ok;
  }
  // Keep the working copies when they could not be saved: nothing the player did is lost.
  return ok && platform::RemoveOwnFolder(working, err);
}

}  // namespace boxhall::app
