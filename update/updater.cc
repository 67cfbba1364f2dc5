/*
 * Checks for a newer release and installs it. Check fetches the control file and then its minisign
 * signature within one shared deadline. It verifies the signature with the trusted key, parses and
 * accepts the file, and refuses one older than a control file already seen for this program
 * folder. It then remembers the file and compares versions. Install needs a Newer check result: it
 * downloads the listed package, checks its size and SHA-256, unpacks it into the staging folder
 * and swaps it in. FBusy allows one step at a time, FReply holds the running fetch for Cancel, and
 * the shared FAlive flag lets callbacks that outlive the updater return without touching it.
 */
#include "update/updater.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDateTime>
#include <QEventLoop>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QSysInfo>
#include <filesystem>
#include <fstream>

#include "core/version.h"
#include "platform/ini_file.h"
#include "platform/qt_text.h"
#include "update/package.h"
#include "update/transport.h"

namespace boxhall::update {

namespace {

TCheckResult CheckFailure(const std::string& error, TNetworkFault fault = TNetworkFault::None) {
  TCheckResult result;
  result.error = error;
  result.fault = fault;
  return result;
}

TInstallResult InstallFailure(const std::string& error, TNetworkFault fault = TNetworkFault::None) {
  TInstallResult result;
  result.error = error;
  result.fault = fault;
  return result;
}

// Starts the work with a callback that stores the result, and runs the event loop until then.
template <typename TResult, typename TStart>
TResult Wait(TStart start) {
  // The flag covers a start that calls back at once: quit() before exec() has no effect, so exec()
  // would otherwise never return.
  QEventLoop loop;
  TResult result;
  bool finished = false;
  start([&](const TResult& r) {
    result = r;
    finished = true;
    loop.quit();
  });
  if (!finished) loop.exec();
  return result;
}

constexpr char kBusy[] = "another update step is still running";
// 262144 bytes, the unit by which a download's deadline grows.
constexpr std::uint64_t kQuarterMiB = 256 * 1024;

// The section of the seen file for a program folder: its absolute path, with the characters that
// would end a section name read as '_' (two such folders then share one memory, which only ever
// refuses more).
std::string SeenSection(const std::string& programFolder) {
  // lexically_normal drops "." parts and trailing slashes are stripped, so "/games/box/" and
  // "/games/box" share a section; the size check keeps the root "/".
  if (programFolder.empty()) return "(no program folder)";
  std::string name = std::filesystem::absolute(programFolder).lexically_normal().string();
  while (name.size() > 1 && name.back() == '/') name.pop_back();
  for (char& c : name) {
    if (c == ']' || c == '\n' || c == '\r') c = '_';
  }
  return name;
}
constexpr char kNothingNewer[] = "no newer version has been found";

}  // namespace

qint64 DownloadDeadlineMs(const TUpdateOptions& options, std::uint64_t size) {
  // Rounded-up division: a size of 300000 bytes is one full quarter plus a rest, so 2 quarters,
  // giving fileDeadlineMs + 2 * msPerQuarterMiB. A size of 0 gets only fileDeadlineMs.
  const std::uint64_t quarters = size / kQuarterMiB + (size % kQuarterMiB != 0 ? 1 : 0);
  return options.fileDeadlineMs + static_cast<qint64>(quarters) * options.msPerQuarterMiB;
}

std::string UpdateBaseUrl(const std::string& settingsValue) {
  // The environment variable wins over the settings value, and the settings value wins over the
  // build's default.
  const QByteArray variable = qgetenv(kUpdateUrlVariable);
  if (!variable.isEmpty()) return variable.toStdString();
  if (!settingsValue.empty()) return settingsValue;
  return BOXHALL_UPDATE_URL;
}

TUpdater::TUpdater(TUpdateOptions options)
    : FOptions(std::move(options)),
      FNetwork(std::make_unique<QNetworkAccessManager>()),
      FAlive(std::make_shared<bool>(true)) {
  if (FOptions.programVersion.empty()) FOptions.programVersion = kProgramVersion;
  if (FOptions.programArch.empty()) {
    FOptions.programArch = QSysInfo::buildCpuArchitecture().toStdString();
  }
  while (!FOptions.baseUrl.empty() && FOptions.baseUrl.back() == '/') FOptions.baseUrl.pop_back();
  // The seen file defaults to the log file's folder, then the program folder; if both are empty it
  // stays empty, and the seen checks are skipped.
  if (FOptions.seenFile.empty()) {
    if (!FOptions.logFile.empty()) {
      FOptions.seenFile =
          (std::filesystem::path(FOptions.logFile).parent_path() / kSeenFileName).string();
    } else if (!FOptions.programFolder.empty()) {
      FOptions.seenFile = (std::filesystem::path(FOptions.programFolder) / kSeenFileName).string();
    }
  }
}

TUpdater::~TUpdater() {
  *FAlive = false;
  CancelFetch(FReply);
}

bool TUpdater::CanInstall() const {
  return !FOptions.programFolder.empty() && QFileInfo(Q(FOptions.programFolder)).isWritable();
}

bool TUpdater::Busy() const {
  return FBusy;
}

void TUpdater::Log(const std::string& line) const {
  AppendToLog(FOptions.logFile, line);
}

QUrl TUpdater::FileUrl(const std::string& name) const {
  // Listed files sit beside the control file: for a control path "a/b/control", "a/b/" is kept and
  // the name is appended. A path without '/' gives rfind npos, plus one is 0, so everything is
  // erased.
  std::string folder = kControlFilePath;
  folder.erase(folder.rfind('/') + 1);
  return QUrl(Q(FOptions.baseUrl + folder + name));
}

void TUpdater::Check(std::function<void(const TCheckResult&)> done) {
  // A call during a running check joins it and later gets the same result. A call during another
  // step is refused through a queued call.
  if (FChecking) {
    FCheckDone.push_back(std::move(done));
    return;
  }
  if (FBusy) {
    QMetaObject::invokeMethod(
        FNetwork.get(), [done] { done(CheckFailure(kBusy)); }, Qt::QueuedConnection);
    return;
  }
  FBusy = true;
  FChecking = true;
  FCheckDone.push_back(std::move(done));
  auto alive = FAlive;
  // Without a trusted key nothing is fetched; the failure still arrives through the event loop,
  // and FinishCheck clears the busy flags.
  if (!FOptions.trustedKey.IsSet()) {
    QMetaObject::invokeMethod(
        FNetwork.get(),
        [this, alive] {
          if (!*alive) return;
          TCheckResult result = CheckFailure(kNoReleaseKeyMessage);
          result.noReleaseKey = true;
          FinishCheck(result);
        },
        Qt::QueuedConnection);
    return;
  }
  const QUrl control(Q(FOptions.baseUrl + kControlFilePath));
  Log("check " + control.toString().toStdString() + " for a version newer than " +
      FOptions.programVersion);
  // One deadline for the control file and its signature together.
  const TTransport transport{FOptions.extraCertificates, FOptions.timeoutMs,
                             QDeadlineTimer(FOptions.checkDeadlineMs)};
  FReply = Fetch(*FNetwork, control, kMaxControlFileSize, transport, {},
                 [this, alive, control, transport](const TFetchResult& file) {
                   if (!*alive) return;
                   FReply = nullptr;
                   if (!file.ok) {
                     return FinishCheck(CheckFailure(file.error.toStdString(), file.fault));
                   }
                   // The signature is fetched after the control file, from the same address with
                   // ".minisig" appended; `transport` carries the same deadline, so it gets only
                   // the time that is left.
                   const QUrl signature(control.toString() + ".minisig");
                   FReply = Fetch(
                       *FNetwork, signature, kMaxSignatureFileSize, transport, {},
                       [this, alive, body = file.body](const TFetchResult& sig) {
                         if (!*alive) return;
                         FReply = nullptr;
                         if (!sig.ok) {
                           return FinishCheck(CheckFailure(sig.error.toStdString(), sig.fault));
                         }
                         VerifyControlFile(body, sig.body);
                       });
                 });
}

void TUpdater::VerifyControlFile(const QByteArray& control, const QByteArray& signature) {
  const std::string_view text(control.constData(), static_cast<std::size_t>(control.size()));
  std::string comment;
  std::string err;
  // The signature covers the exact downloaded bytes and is checked before anything parses them;
  // its trusted comment is passed on to AcceptControlFile.
  if (!VerifySignature(text, signature.toStdString(), FOptions.trustedKey, comment, &err)) {
    return FinishCheck(CheckFailure("the control file's signature is refused: " + err));
  }
  TCheckResult result;
  if (!ParseControlFile(text, result.control, &err) ||
      !AcceptControlFile(result.control, comment, TodayUtc(), FOptions.programArch, &err) ||
      !NotOlderThanSeen(result.control, &err)) {
    return FinishCheck(CheckFailure("the control file is refused: " + err));
  }
  bool ok = false;
  const int order = CompareVersions(result.control.version, FOptions.programVersion, ok);
  // A failed comparison ends the check before anything is remembered.
  if (!ok) return FinishCheck(CheckFailure("this program's version is not comparable"));
  RememberSeen(result.control);
  result.status = order > 0 ? TCheckStatus::Newer : TCheckStatus::NothingNewer;
  result.version = result.control.version;
  FinishCheck(result);
}

bool TUpdater::NotOlderThanSeen(const TControlFile& control, std::string* err) const {
  if (FOptions.seenFile.empty()) return true;
  const platform::TIniFile seen(FOptions.seenFile);
  if (!seen.Error().empty()) Log("the control files seen before are not known: " + seen.Error());
  const std::string section = SeenSection(FOptions.programFolder);
  const std::string version = seen.ReadString(section, "Version", "");
  bool ok = false;
  // A comparison that fails refuses nothing, and a stored date refuses only if it parses.
  if (CompareVersions(control.version, version, ok) < 0 && ok) {
    *err = "it offers version " + control.version + ", older than version " + version +
           " offered before";
    return false;
  }
  TDate date;
  if (ParseDate(seen.ReadString(section, "Date", ""), date) && control.date < date) {
    *err = "it is dated " + FormatDate(control.date) + ", before the control file of " +
           FormatDate(date) + " read before";
    return false;
  }
  return true;
}

void TUpdater::RememberSeen(const TControlFile& control) const {
  if (FOptions.seenFile.empty()) return;
  platform::TIniFile seen(FOptions.seenFile);
  const std::string section = SeenSection(FOptions.programFolder);
  bool changed = false;
  bool ok = false;
  // Version and date are raised independently, so each holds the highest seen. A failed
  // comparison, such as one with no stored version, writes the offered one; the file is saved only
  // when something changed.
  if (CompareVersions(control.version, seen.ReadString(section, "Version", ""), ok) > 0 || !ok) {
    seen.WriteString(section, "Version", control.version);
    changed = true;
  }
  TDate date;
  if (!ParseDate(seen.ReadString(section, "Date", ""), date) || control.date > date) {
    seen.WriteString(section, "Date", FormatDate(control.date));
    changed = true;
  }
  std::string err;
  if (changed && !seen.Save(&err)) Log("the newest control file could not be remembered: " + err);
}

void TUpdater::FinishCheck(TCheckResult result) {
  FBusy = false;
  FChecking = false;
  FLastCheck = result;
  switch (result.status) {
    case TCheckStatus::Newer:
      Log("found version " + result.version + ", newer than " + FOptions.programVersion);
      break;
    case TCheckStatus::NothingNewer:
      Log("nothing newer: version " + result.version + " is offered, this is " +
          FOptions.programVersion);
      break;
    case TCheckStatus::Failed:
      Log("check failed: " + result.error);
      break;
  }
  // Moved out before the calls so that a callback starting a new Check queues for that check
  // instead of getting this result; clear() leaves the moved-from vector in a known empty state.
  const auto waiting = std::move(FCheckDone);
  FCheckDone.clear();
  for (const auto& done : waiting) done(result);
}

void TUpdater::FetchListed(const TListedFile& file, std::function<void(qint64, qint64)> progress,
                           std::function<void(const TFetchResult&)> done) {
  const QUrl url = FileUrl(file.name);
  Log("download " + url.toString().toStdString() + " (" + std::to_string(file.size) + " bytes)");
  auto alive = FAlive;
  const TTransport transport{FOptions.extraCertificates, FOptions.timeoutMs,
                             QDeadlineTimer(DownloadDeadlineMs(FOptions, file.size))};
  // The listed size is the fetch limit, so a longer body is cut off while downloading. A shorter
  // one, or one whose lowercase hex SHA-256 differs from the listed string, is refused afterwards
  // with fault Other.
  FReply = Fetch(
      *FNetwork, url, static_cast<qint64>(file.size), transport, progress,
      [this, alive, file, done](const TFetchResult& fetched) {
        if (!*alive) return;
        FReply = nullptr;
        if (!fetched.ok) return done(fetched);
        auto refuse = [&done](const std::string& why) {
          TFetchResult refused;
          refused.error = Q(why);
          refused.fault = TNetworkFault::Other;
          done(refused);
        };
        if (static_cast<std::uint64_t>(fetched.body.size()) != file.size) {
          return refuse(file.name + " has " + std::to_string(fetched.body.size()) +
                        " bytes, not the " + std::to_string(file.size) + " the control file lists");
        }
        const QByteArray hash =
            QCryptographicHash::hash(fetched.body, QCryptographicHash::Sha256).toHex();
        if (hash.toStdString() != file.sha256) {
          return refuse(file.name + " does not match the SHA-256 the control file lists");
        }
        done(fetched);
      });
}

void TUpdater::FetchText(TTextKind kind, const std::string& languageCode,
                         std::function<void(const TTextResult&)> done) {
  const TListedFile* file = FLastCheck.status == TCheckStatus::Newer
                                ? FLastCheck.control.Text(kind, languageCode)
                                : nullptr;
  if (FBusy || !file) {
    TTextResult result;
    // When the last check found something newer but lists no such text, the result is ok with an
    // empty text. A busy updater or a check that found nothing newer gives an error.
    result.ok = !FBusy && FLastCheck.status == TCheckStatus::Newer;  // no such text offered
    if (!result.ok) result.error = FBusy ? kBusy : kNothingNewer;
    QMetaObject::invokeMethod(
        FNetwork.get(), [done, result] { done(result); }, Qt::QueuedConnection);
    return;
  }
  FBusy = true;
  FetchListed(*file, {}, [this, done](const TFetchResult& fetched) {
    FBusy = false;
    const std::string error = fetched.error.toStdString();
    if (!fetched.ok) Log("download failed: " + error);
    done(TTextResult{fetched.ok, fetched.ok ? fetched.body.toStdString() : std::string(), error,
                     fetched.ok ? TNetworkFault::None : fetched.fault});
  });
}

void TUpdater::Install(std::function<void(qint64, qint64)> progress,
                       std::function<void(const TInstallResult&)> done) {
  std::string refusal;
  // Refusals are checked in order: busy, no newer version found, program folder not writable. Each
  // is reported through the event loop.
  if (FBusy) {
    refusal = kBusy;
  } else if (FLastCheck.status != TCheckStatus::Newer) {
    refusal = kNothingNewer;
  } else if (!CanInstall()) {
    refusal = kSystemCopyMessage;
  }
  if (!refusal.empty()) {
    Log("install refused: " + refusal);
    QMetaObject::invokeMethod(
        FNetwork.get(), [done, refusal] { done(InstallFailure(refusal)); }, Qt::QueuedConnection);
    return;
  }
  FBusy = true;
  // Kept as a member so FinishInstall can reach it from every ending path.
  FInstallDone = std::move(done);
  Log("install version " + FLastCheck.version + " into " + FOptions.programFolder);
  FetchListed(FLastCheck.control.package, std::move(progress), [this](const TFetchResult& fetched) {
    // Only a fetch stopped by CancelFetch is marked cancelled; every other failure becomes Failed.
    if (fetched.cancelled) {
      TInstallResult result;
      result.status = TInstallStatus::Cancelled;
      return FinishInstall(result);
    }
    if (!fetched.ok) {
      return FinishInstall(
          InstallFailure("the download is refused: " + fetched.error.toStdString(), fetched.fault));
    }
    InstallPackage(fetched.body);
  });
}

void TUpdater::InstallPackage(const QByteArray& package) {
  const std::string& folder = FOptions.programFolder;
  const std::string staging = StagingFolder(folder);
  std::error_code ec;
  // UnpackPackage needs a staging folder that does not exist yet; errors while removing are
  // ignored, and unpacking then reports them.
  std::filesystem::remove_all(staging, ec);  // left by an install that was cut short
  std::vector<std::string> files;
  std::string err;
  if (!UnpackPackage({package.constData(), static_cast<std::size_t>(package.size())}, staging,
                     files, &err)) {
    return FinishInstall(InstallFailure("the package is refused: " + err));
  }
  if (!SwapInPackage(folder, files, FOptions.programVersion, FLastCheck.version, &err)) {
    return FinishInstall(InstallFailure("installing failed, the program is as it was: " + err));
  }
  TInstallResult result;
  result.status = TInstallStatus::Installed;
  result.version = FLastCheck.version;
  FinishInstall(result);
}

void TUpdater::FinishInstall(TInstallResult result) {
  FBusy = false;
  switch (result.status) {
    case TInstallStatus::Installed:
      Log("installed version " + result.version + "; the previous version is kept until it starts");
      break;
    case TInstallStatus::Cancelled:
      Log("install cancelled");
      break;
    case TInstallStatus::Failed:
      Log("install failed: " + result.error);
      break;
  }
  // Moved out and reset before the call, so a callback that starts another Install keeps its own
  // `done`.
  auto done = std::move(FInstallDone);
  FInstallDone = nullptr;
  done(result);
}

void TUpdater::Cancel() {
  // This stops only a running fetch, whether a check, a text or a package download; unpacking and
  // swapping are not interrupted.
  CancelFetch(FReply);
}

TCheckResult TUpdater::CheckNow() {
  // These run a nested event loop, so other events are handled while they wait.
  return Wait<TCheckResult>([this](auto done) { Check(done); });
}

TTextResult TUpdater::FetchTextNow(TTextKind kind, const std::string& languageCode) {
  return Wait<TTextResult>([&](auto done) { FetchText(kind, languageCode, done); });
}

TInstallResult TUpdater::InstallNow(std::function<void(qint64, qint64)> progress) {
  return Wait<TInstallResult>([&](auto done) { Install(progress, done); });
}

void AppendToLog(const std::string& logFile, const std::string& line) {
  // Each line is appended with the local date and time; if the file cannot be opened, nothing is
  // written.
  if (logFile.empty()) return;
  std::ofstream log(logFile, std::ios::app);
  log << QDateTime::currentDateTime().toString("dd/MM/yyyy hh:mm:ss ").toStdString() << line
      << '\n';
}

bool StartProgram(const std::string& program, long pid, std::string* err) {
  const QFileInfo file(Q(program));
  // The program is started detached from its absolute path, in its own folder, with the single
  // argument "/pid:<pid>". `err` may be null.
  if (QProcess::startDetached(file.absoluteFilePath(), {QString("/pid:%1").arg(pid)},
                              file.absolutePath())) {
    return true;
  }
  if (err) *err = program + " could not be started";
  return false;
}

}  // namespace boxhall::update
