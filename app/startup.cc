#include "app/startup.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>

#include "storage/crypt_file.h"

namespace boxhall::app {

namespace {

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

int gSignalPipe[2] = {-1, -1};  // written by the signal handler, read by the event loop

void OnSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t n = ::write(gSignalPipe[1], &byte, 1);
}

}  // namespace

void QuitOnTerminationSignals(std::function<void()> quit) {
  if (::pipe2(gSignalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  auto* notifier = new QSocketNotifier(gSignalPipe[0], QSocketNotifier::Read);
  QObject::connect(notifier, &QSocketNotifier::activated, notifier, [quit = std::move(quit)] {
    char buffer[16];
    while (::read(gSignalPipe[0], buffer, sizeof buffer) > 0) {
    }
    quit();
  });
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(signal, &action, nullptr);
}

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

void WaitForProcess(long pid) {
  if (pid <= 0) return;
  while (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM) QThread::msleep(100);
}

void ChooseDataFolder(TProgramValues& values) {
  values.DataFolder.clear();
  const QFileInfo folder(Q(values.ProgramFolder));
  if (folder.isWritable()) return;
  const QString data =
      QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/boxhall";
  QDir().mkpath(data);
  const QString shipped = Q(values.ProgramFolder) + "/stowbox.dll";
  if (!QFileInfo::exists(data + "/stowbox.dll")) QFile::copy(shipped, data + "/stowbox.dll");
  QFile::setPermissions(data + "/stowbox.dll", QFile::ReadOwner | QFile::WriteOwner);
  values.DataFolder = data.toStdString();
}

TOpenResult OpenDataFiles(const TProgramValues& values, bool& settingsMissing, std::string* err) {
  const std::string files = values.DataFiles();
  const std::string working = values.WorkingFolder();
  if (!QDir().mkpath(Q(working))) {
    if (err != nullptr) *err = working + ": the working folder cannot be created";
    return TOpenResult::Failed;
  }
  ::chmod(working.c_str(), 0700);  // the nearest thing to a hidden folder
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
  if (ok) QDir(Q(working)).removeRecursively();
  return ok;
}

}  // namespace boxhall::app
