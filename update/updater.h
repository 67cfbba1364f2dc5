// The updater: asks the update server whether a newer version is offered, fetches the texts to
// show before installing, and downloads and installs the package, all without blocking the
// event loop (results come through callbacks, called from the event loop, never from inside the
// call that started the work). Each step appends dated lines to the update log. The *Now
// functions do the same and wait, for the command line.
#pragma once

#include <QList>
#include <QSslCertificate>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "update/control_file.h"
#include "update/minisign.h"
#include "update/transport.h"

class QNetworkAccessManager;
class QNetworkReply;

namespace boxhall::update {

// Where the control file lives below the update address.
inline constexpr char kControlFilePath[] = "/wuTestWU/TestWU.INF";
// The environment variable that overrides the update address.
inline constexpr char kUpdateUrlVariable[] = "BOXHALL_UPDATE_URL";
// The update log's name, in the folder of the data files.
inline constexpr char kUpdateLogName[] = "WUPDATE.LOG";
// Beside the update log: the newest version and date verified so far for each program folder,
// so that an older control file (replayed, or held back by someone between us and the server)
// is refused. Without a log it is kept in the program folder. A package must never hold it.
inline constexpr char kSeenFileName[] = "WUPDATE.SEEN";

// The update address: the environment variable when set, else `settingsValue` (the settings key
// UpdateUrl) when not empty, else the address the build was made with.
std::string UpdateBaseUrl(const std::string& settingsValue);

struct TUpdateOptions {
  std::string baseUrl;  // without the control file's path
  TPublicKey trustedKey = ReleaseKey();
  QList<QSslCertificate> extraCertificates;  // trusted besides the system's
  std::string programFolder;                 // where an install goes
  std::string logFile;                       // empty: no log
  std::string seenFile;        // empty: kSeenFileName beside the log, else in the program folder
  std::string programVersion;  // empty: this program's version
  std::string programArch;     // empty: this program's processor architecture
  int timeoutMs = 30000;       // the longest wait for the next bytes
  // However slowly a server answers, a check (control file and signature together) ends after
  // checkDeadlineMs, and the download of a listed file after fileDeadlineMs plus msPerQuarterMiB
  // for every 256 KiB of its listed size.
  int checkDeadlineMs = 60000;
  int fileDeadlineMs = 60000;
  int msPerQuarterMiB = 1000;
};

// How long the download of a listed file of `size` bytes may take, in milliseconds.
qint64 DownloadDeadlineMs(const TUpdateOptions& options, std::uint64_t size);

enum class TCheckStatus { Newer, NothingNewer, Failed };

struct TCheckResult {
  TCheckStatus status = TCheckStatus::Failed;
  std::string version;                        // the version offered (Newer, NothingNewer)
  std::string error;                          // why the check could not be completed (Failed)
  TNetworkFault fault = TNetworkFault::None;  // Failed because the server could not be reached
  bool noReleaseKey = false;  // Failed because this copy trusts no key (see kNoReleaseKeyMessage)
  TControlFile control;       // the verified control file (Newer, NothingNewer)
};

struct TTextResult {
  bool ok = false;
  std::string text;   // empty with ok: the control file offers no such text
  std::string error;  // !ok
  TNetworkFault fault = TNetworkFault::None;
};

enum class TInstallStatus { Installed, Failed, Cancelled };

struct TInstallResult {
  TInstallStatus status = TInstallStatus::Failed;
  std::string version;  // installed
  std::string error;    // Failed: the reason; the program folder is as it was
  TNetworkFault fault = TNetworkFault::None;
};

class TUpdater {
 public:
  explicit TUpdater(TUpdateOptions options);
  ~TUpdater();  // stops what is running; its callback is not called
  TUpdater(const TUpdater&) = delete;
  TUpdater& operator=(const TUpdater&) = delete;

  // Whether an install can write the program folder. A copy that the system installed cannot;
  // the check still works for it, and Install fails with kSystemCopyMessage.
  bool CanInstall() const;
  // Whether a check, text fetch or install is running (only one at a time).
  bool Busy() const;
  const TCheckResult& LastCheck() const { return FLastCheck; }

  // Fetches the control file and its signature, verifies them and compares the versions. A check
  // asked for while another runs gets that check's result. Without a trusted key it fails at
  // once, asking nothing of the server.
  void Check(std::function<void(const TCheckResult&)> done);
  // Fetches the what's-new or licence text for a language code (falling back to EN), after a
  // check that found something newer, and checks its size and SHA-256.
  void FetchText(TTextKind kind, const std::string& languageCode,
                 std::function<void(const TTextResult&)> done);
  // Downloads the package of the last check (which must have found something newer), checks it,
  // unpacks it and swaps it into the program folder. `progress` (may be empty) receives the
  // bytes received and the package's size.
  void Install(std::function<void(qint64, qint64)> progress,
               std::function<void(const TInstallResult&)> done);
  // Stops a running download: Install's callback then reports Cancelled, a check or text fetch
  // reports a failure. Nothing is changed in the program folder.
  void Cancel();

  TCheckResult CheckNow();
  TTextResult FetchTextNow(TTextKind kind, const std::string& languageCode);
  TInstallResult InstallNow(std::function<void(qint64, qint64)> progress = {});

 private:
  void Log(const std::string& line) const;
  QUrl FileUrl(const std::string& name) const;
  // Fetches a listed file and checks its size and hash; a file that fails them is refused as a
  // fetch that failed.
  void FetchListed(const TListedFile& file, std::function<void(qint64, qint64)> progress,
                   std::function<void(const TFetchResult&)> done);
  void VerifyControlFile(const QByteArray& control, const QByteArray& signature);
  // Refuses a control file older than the newest one verified before for this program folder,
  // else remembers this one. False with the reason when refused.
  bool NotOlderThanSeen(const TControlFile& control, std::string* err) const;
  void RememberSeen(const TControlFile& control) const;
  void FinishCheck(TCheckResult result);
  void FinishInstall(TInstallResult result);
  void InstallPackage(const QByteArray& package);

  TUpdateOptions FOptions;
  std::unique_ptr<QNetworkAccessManager> FNetwork;
  QNetworkReply* FReply = nullptr;  // the running fetch
  bool FBusy = false;
  TCheckResult FLastCheck;
  std::vector<std::function<void(const TCheckResult&)>> FCheckDone;
  bool FChecking = false;
  std::function<void(const TInstallResult&)> FInstallDone;
  std::shared_ptr<bool> FAlive;  // false once destroyed, for callbacks still queued
};

// Why a copy built without a release key (and given none) does not check.
inline constexpr char kNoReleaseKeyMessage[] =
    "this copy has no release key and cannot update itself";

// What installing into a copy the system installed says.
inline constexpr char kSystemCopyMessage[] =
    "this copy of the game was installed by the system: the system's package manager updates it";

// Appends "dd/mm/yyyy hh:mm:ss LINE" to the update log `logFile`, as the updater does for each
// step (for the start-up's roll-back message, say).
void AppendToLog(const std::string& logFile, const std::string& line);

// Starts the program file `program` so that it waits for process `pid` to end ("/pid:PID"), in
// the program's folder. False with the reason when it cannot be started.
bool StartProgram(const std::string& program, long pid, std::string* err);

}  // namespace boxhall::update
