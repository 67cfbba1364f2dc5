// Boxhall: start-up, the start dialog, and shutdown.
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLocalServer>
#include <QLocalSocket>
#include <cstdio>
#include <exception>
#include <functional>
#include <memory>

#include "app/fade_in.h"
#include "app/frm_begin.h"
#include "app/frm_main.h"
#include "app/message_dialog.h"
#include "app/startup.h"
#include "core/version.h"
#include "i18n/translator.h"
#include "storage/game_database.h"
#include "update/package.h"
#include "update/updater.h"

namespace {

using namespace boxhall;

void ShowBox(const std::string& title, const std::string& text) {
  TMessageBox box;
  box.title = title;
  box.text = text;
  app::ShowMessageBox(nullptr, box);
}

// A text of the start-up and shutdown messages in `language`.
std::string Text(int language, const char* source) {
  return i18n::Tr(language, "Startup", source).toStdString();
}

constexpr const char* kAttention = QT_TRANSLATE_NOOP("Startup", "Attention");

constexpr const char* kAlreadyRunning = QT_TRANSLATE_NOOP("Startup", "Boxhall is already running.");

constexpr const char* kDamagedCopies = QT_TRANSLATE_NOOP(
    "Startup",
    "The last run of Boxhall ended without closing the program, and its working copy of the "
    "data was damaged. The records stored before are used; the damaged copy was kept for "
    "inspection in:");

constexpr const char* kUnexpectedError = QT_TRANSLATE_NOOP(
    "Startup",
    "An unexpected error occurred. Your records, points and settings have been stored, and the "
    "program will close.");

void ShowSettingsWarning() {
  ShowBox("ATTENTION",
          "File \"settings.ini\" was not founded on computer.\n"
          "The default settings will be used.\n"
          "The file will be created when you close the program.\n"
          "Please, do not change neither delete the file!");
}

constexpr const char* kKeptInWorkingFolder = QT_TRANSLATE_NOOP(
    "Startup",
    "The protected data files could not be written. Your records and points are kept in the "
    "working folder and are stored at the next start:");

constexpr const char* kResultsLost = QT_TRANSLATE_NOOP(
    "Startup",
    "Your latest results could not be stored, neither in the protected data files nor in the "
    "working folder:");

constexpr const char* kRolledBack = QT_TRANSLATE_NOOP(
    "Startup",
    "The new version of Boxhall did not start; the previous version has been put back and "
    "starts now.");

constexpr const char* kRollBackFailed = QT_TRANSLATE_NOOP(
    "Startup", "The previous version of Boxhall could not be put back after a failed update:");

// What a run has opened so far, so that it can be closed from any state.
struct TRun {
  TProgramValues values;
  std::unique_ptr<app::TInstanceLock> lock;
  std::unique_ptr<QLocalServer> server;
  bool filesOpen = false;
  TGameDatabase* database = nullptr;
  app::TfrmMain* main = nullptr;
  bool closing = false;
};

// Stores what the run has opened — the player's points (a new player's under a provisional
// name), the settings and the protected files — and lets go of the data folder. Never asks.
void StoreAndRelease(TRun& run) {
  run.closing = true;
  if (run.main != nullptr) run.main->StoreWithoutAsking();
  if (run.database != nullptr) run.database->Close();
  std::string err;
  if (run.filesOpen) app::CloseDataFiles(run.values, &err);
  run.server.reset();
  if (run.lock) run.lock->Release();
}

// Closes the run at once from whatever state it is in — during play, in the start dialog, in
// any dialog or box — and ends the process.
[[noreturn]] void CloseNow(TRun& run, int status) {
  if (!run.closing) {
    ::alarm(10);  // never hang on a stuck disk: the next start recovers the working folder
    StoreAndRelease(run);
  }
  std::fflush(nullptr);
  ::_exit(status);
}

// An error that nothing handled: store what can be stored, tell the player, end cleanly.
[[noreturn]] void CloseOnError(TRun& run, const std::string& what) {
  if (!run.closing) {
    ::alarm(10);
    StoreAndRelease(run);
    ::alarm(0);
    ShowBox("Error",
            std::string(Text(run.values.ActiveLanguage, kUnexpectedError)) + "\n\n" + what);
  }
  std::fflush(nullptr);
  ::_exit(1);
}

// The application with a last resort for errors that escape an event handler.
class TApplication : public QApplication {
 public:
  using QApplication::QApplication;
  std::function<void(const std::string&)> OnUnhandledError;

  bool notify(QObject* receiver, QEvent* event) override {
    try {
      return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
      if (OnUnhandledError) OnUnhandledError(error.what());
    } catch (...) {
      if (OnUnhandledError) OnUnhandledError("unknown error");
    }
    return false;
  }
};

// Lets a second copy bring this one's window to the front.
void ListenForSecondCopies(TRun& run) {
  const QString name = app::InstanceServerName(run.values);
  QLocalServer::removeServer(name);  // one left by a killed run; the lock says it is ours
  run.server = std::make_unique<QLocalServer>();
  run.server->setSocketOptions(QLocalServer::UserAccessOption);
  if (!run.server->listen(name)) return;
  QObject::connect(run.server.get(), &QLocalServer::newConnection, run.server.get(), [&run] {
    while (QLocalSocket* socket = run.server->nextPendingConnection()) {
      socket->deleteLater();
      QWidget* window = QApplication::activeModalWidget();
      if (window == nullptr && run.main != nullptr && run.main->isVisible()) window = run.main;
      if (window == nullptr) continue;
      if (window->isMinimized()) window->showNormal();
      window->raise();
      window->activateWindow();
    }
  });
}

void AskRunningCopyToShow(const TProgramValues& values) {
  QLocalSocket socket;
  socket.connectToServer(app::InstanceServerName(values));
  socket.waitForConnected(1000);
}

int Run(TRun& run) {
  app::OnTerminationSignal([&run] { CloseNow(run, 0); });
  if (!app::WaitForProcess(app::PidSwitch(QApplication::arguments()))) return 0;
  const bool restarted = app::PidSwitch(QApplication::arguments()) != 0;

  TProgramValues& values = run.values;
  const app::TProgramPlace place = app::LocateProgramFolder(
      QApplication::applicationDirPath().toStdString(), app::kInstalledDataFolder);
  values.ProgramFolder = place.folder;
  values.Installed = place.installed;
  app::ChooseDataFolder(values);
  // Until the settings are read, Qt's own texts (the buttons of the first boxes) follow the
  // stored language.
  i18n::UseStockTexts(app::StoredLanguage(values));

  std::string err;
  run.lock = std::make_unique<app::TInstanceLock>(values);
  switch (run.lock->Take(restarted ? 10000 : 0, &err)) {
    case app::TInstanceLock::TResult::Taken:
      break;
    case app::TInstanceLock::TResult::HeldByOther: {
      run.lock.reset();
      AskRunningCopyToShow(values);
      const int language = app::StoredLanguage(values);
      ShowBox(Text(language, kAttention), Text(language, kAlreadyRunning));
      return 0;
    }
    case app::TInstanceLock::TResult::Failed:
      run.lock.reset();
      ShowBox("Error", err + "\nThe program will close.");
      return 1;
  }
  ListenForSecondCopies(run);

  // An update that was installed but never confirmed its start is undone before anything reads
  // the program folder; the previous version then starts in this one's place. An installed copy
  // is never updated by the game.
  std::string installNote;
  const update::TStartCheck install =
      values.Installed ? update::TStartCheck::Nothing
                       : update::CheckInstallAtStart(values.ProgramFolder, &installNote);
  if (install == update::TStartCheck::RolledBack || install == update::TStartCheck::Failed) {
    const int language = app::StoredLanguage(values);
    ShowBox(Text(language, kAttention), std::string(install == update::TStartCheck::RolledBack
                                                        ? Text(language, kRolledBack)
                                                        : Text(language, kRollBackFailed)) +
                                            "\n" + installNote);
  }
  if (install == update::TStartCheck::RolledBack) {
    run.server.reset();
    run.lock->Release();
    update::StartProgram(QApplication::applicationFilePath().toStdString(),
                         QApplication::applicationPid(), &err);
    return 0;
  }

  const app::TRecovery recovery = app::RecoverWorkingFolder(values);
  if (!recovery.ok) {
    ShowBox("Error", recovery.err + "\nThe program will close.");
    return 1;
  }
  if (!recovery.keptIn.empty()) {
    const int language = app::StoredLanguage(values);
    std::string text = std::string(Text(language, kDamagedCopies)) + "\n" + recovery.keptIn;
    for (const std::string& fault : recovery.damaged) text += "\n" + fault;
    ShowBox(Text(language, kAttention), text);
  }

  bool settingsMissing = false;
  const app::TOpenResult opened = app::OpenDataFiles(values, settingsMissing, &err);
  run.filesOpen = opened != app::TOpenResult::Failed;
  // The settings warning comes first: with both files missing the player sees both, in order.
  if (settingsMissing && opened != app::TOpenResult::Failed) ShowSettingsWarning();
  if (opened != app::TOpenResult::Ok) {
    if (opened == app::TOpenResult::DatabaseMissing) {
      ShowBox("Error",
              "A system file was not found (stowbox.dll).\n"
              "Please contact the Author of the program to repair the missing file.\n"
              "The program will close.");
    } else {
      ShowBox("Error", err + "\nThe program will close.");
    }
    return 1;
  }

  int status = 0;
  bool resultsKept = true;
  {
    TGameDatabase database;
    if (!database.Open(values.WorkingFolder() + "/stowbox.mdb", &err)) {
      ShowBox("Error", err + "\nThe program will close.");
      status = 1;
    } else {
      // Every stored result reaches the protected files at once: a run that is killed loses
      // nothing it has shown.
      database.ProtectWith(values.DataFiles() + "/stowbox.dll");
      run.database = &database;
      app::TfrmMain main(values, database);
      main.ProtectSettings(values.DataFiles() + "/settings.dat");
      run.main = &main;
      // The settings (and with them the language) are read first, so the start dialog speaks
      // the player's language.
      main.Construct();
      i18n::UseStockTexts(values.ActiveLanguage);
      app::TfrmBegin begin(values, database, main);
      app::FadeIn(begin, 2000);
      if (install == update::TStartCheck::NewVersion) {
        // This version is up: the kept previous one is no longer needed.
        const std::string log = values.DataFiles() + "/" + update::kUpdateLogName;
        const std::string started = std::string("version ") + kProgramVersion + " started; ";
        update::AppendToLog(log, update::ConfirmInstall(values.ProgramFolder, &err)
                                     ? started + "the previous version is removed"
                                     : started + "the previous version stays: " + err);
      }
      begin.exec();
      main.WriteSettings();
      resultsKept = main.ResultsInWorkingCopy();
      run.main = nullptr;
      database.Close();
      run.database = nullptr;
    }
  }
  err.clear();
  const bool closed = app::CloseDataFiles(values, &err);
  if (!resultsKept || !closed) {
    const int language = values.ActiveLanguage;
    ShowBox(Text(language, kAttention),
            std::string(Text(language, resultsKept ? kKeptInWorkingFolder : kResultsLost)) + "\n" +
                err);
  }
  run.server.reset();
  run.lock->Release();
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  // Before anything else: a signal during the wait for an earlier copy ends the start at once.
  app::CatchTerminationSignals();
  TApplication application(argc, argv);
  QApplication::setApplicationName("Boxhall");
  // The installed menu entry: the desktop groups the windows under it and shows its icon.
  QGuiApplication::setDesktopFileName("boxhall");
  QIcon icon;
  for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
    icon.addFile(QString(":/icons/boxhall-%1.png").arg(size), QSize(size, size));
  }
  QApplication::setWindowIcon(icon);
  TRun run;
  application.OnUnhandledError = [&run](const std::string& what) { CloseOnError(run, what); };
  try {
    return Run(run);
  } catch (const std::exception& error) {
    CloseOnError(run, error.what());
  } catch (...) {
    CloseOnError(run, "unknown error");
  }
}
