// Boxhall: start-up, the start dialog, and shutdown.
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <cstdio>
#include <exception>
#include <functional>
#include <memory>

#include "app/frm_begin.h"
#include "app/frm_main.h"
#include "app/message_dialog.h"
#include "app/startup.h"
#include "core/version.h"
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

constexpr TText kAttention = {
    {"Atenção", "Attention", "Attention", "Atención", "Achtung", "Attenzione"}};

constexpr TText kAlreadyRunning = {{
    "O Boxhall já está aberto.",
    "Boxhall is already running.",
    "Boxhall est déjà ouvert.",
    "Boxhall ya está abierto.",
    "Boxhall läuft bereits.",
    "Boxhall è già aperto.",
}};

constexpr TText kDamagedCopies = {{
    "A última sessão do Boxhall terminou sem fechar o programa, e a cópia de trabalho dos "
    "dados ficou danificada. São usados os recordes guardados antes; a cópia danificada foi "
    "guardada para análise em:",
    "The last run of Boxhall ended without closing the program, and its working copy of the "
    "data was damaged. The records stored before are used; the damaged copy was kept for "
    "inspection in:",
    "La dernière session de Boxhall s'est terminée sans fermer le programme, et sa copie de "
    "travail des données était endommagée. Les records enregistrés auparavant sont utilisés ; "
    "la copie endommagée a été conservée pour examen dans :",
    "La última sesión de Boxhall terminó sin cerrar el programa, y su copia de trabajo de los "
    "datos quedó dañada. Se usan los récords guardados antes; la copia dañada se conservó para "
    "su examen en:",
    "Die letzte Sitzung von Boxhall endete, ohne dass das Programm geschlossen wurde, und ihre "
    "Arbeitskopie der Daten war beschädigt. Es gelten die zuvor gespeicherten Rekorde; die "
    "beschädigte Kopie wurde zur Prüfung aufbewahrt in:",
    "L'ultima sessione di Boxhall si è chiusa senza uscire dal programma, e la sua copia di "
    "lavoro dei dati era danneggiata. Valgono i record salvati in precedenza; la copia "
    "danneggiata è stata conservata per l'esame in:",
}};

constexpr TText kUnexpectedError = {{
    "Ocorreu um erro inesperado. Os seus recordes, pontos e configurações foram guardados, e "
    "o programa vai fechar.",
    "An unexpected error occurred. Your records, points and settings have been stored, and the "
    "program will close.",
    "Une erreur inattendue s'est produite. Vos records, vos points et vos réglages ont été "
    "enregistrés, et le programme va se fermer.",
    "Se produjo un error inesperado. Sus récords, puntos y ajustes se han guardado, y el "
    "programa se cerrará.",
    "Ein unerwarteter Fehler ist aufgetreten. Ihre Rekorde, Punkte und Einstellungen wurden "
    "gespeichert, und das Programm wird beendet.",
    "Si è verificato un errore imprevisto. I tuoi record, punti e impostazioni sono stati "
    "salvati, e il programma verrà chiuso.",
}};

void ShowSettingsWarning() {
  ShowBox("ATTENTION",
          "File \"settings.ini\" was not founded on computer.\n"
          "The default settings will be used.\n"
          "The file will be created when you close the program.\n"
          "Please, do not change neither delete the file!");
}

constexpr TText kRolledBack = {{
    "A nova versão do Boxhall não arrancou; a versão anterior foi reposta e vai abrir agora.",
    "The new version of Boxhall did not start; the previous version has been put back and "
    "starts now.",
    "La nouvelle version de Boxhall n'a pas démarré ; la version précédente a été remise en "
    "place et démarre maintenant.",
    "La nueva versión de Boxhall no arrancó; se ha restaurado la versión anterior, que se "
    "inicia ahora.",
    "Die neue Version von Boxhall ist nicht gestartet; die vorherige Version wurde "
    "wiederhergestellt und startet jetzt.",
    "La nuova versione di Boxhall non si è avviata; la versione precedente è stata ripristinata "
    "e si avvia ora.",
}};

constexpr TText kRollBackFailed = {{
    "Não foi possível repor a versão anterior do Boxhall depois de uma atualização falhada:",
    "The previous version of Boxhall could not be put back after a failed update:",
    "La version précédente de Boxhall n'a pas pu être remise en place après une mise à jour "
    "manquée :",
    "No se pudo restaurar la versión anterior de Boxhall tras una actualización fallida:",
    "Die vorherige Version von Boxhall konnte nach einer fehlgeschlagenen Aktualisierung nicht "
    "wiederhergestellt werden:",
    "Non è stato possibile ripristinare la versione precedente di Boxhall dopo un aggiornamento "
    "non riuscito:",
}};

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
    ShowBox("Error", std::string(kUnexpectedError.In(run.values.ActiveLanguage)) + "\n\n" + what);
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
  values.ProgramFolder = QDir::cleanPath(QApplication::applicationDirPath()).toStdString();
  app::ChooseDataFolder(values);

  std::string err;
  run.lock = std::make_unique<app::TInstanceLock>(values);
  switch (run.lock->Take(restarted ? 10000 : 0, &err)) {
    case app::TInstanceLock::TResult::Taken:
      break;
    case app::TInstanceLock::TResult::HeldByOther: {
      run.lock.reset();
      AskRunningCopyToShow(values);
      const int language = app::StoredLanguage(values);
      ShowBox(kAttention.In(language), kAlreadyRunning.In(language));
      return 0;
    }
    case app::TInstanceLock::TResult::Failed:
      run.lock.reset();
      ShowBox("Error", err + "\nThe program will close.");
      return 1;
  }
  ListenForSecondCopies(run);

  // An update that was installed but never confirmed its start is undone before anything reads
  // the program folder; the previous version then starts in this one's place.
  std::string installNote;
  const update::TStartCheck install =
      update::CheckInstallAtStart(values.ProgramFolder, &installNote);
  if (install == update::TStartCheck::RolledBack || install == update::TStartCheck::Failed) {
    const int language = app::StoredLanguage(values);
    ShowBox(kAttention.In(language),
            std::string(install == update::TStartCheck::RolledBack ? kRolledBack.In(language)
                                                                   : kRollBackFailed.In(language)) +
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
    std::string text = std::string(kDamagedCopies.In(language)) + "\n" + recovery.keptIn;
    for (const std::string& fault : recovery.damaged) text += "\n" + fault;
    ShowBox(kAttention.In(language), text);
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
      app::TfrmBegin begin(values, database, main);
      begin.show();
      begin.raise();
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
      run.main = nullptr;
      database.Close();
      run.database = nullptr;
    }
  }
  if (!app::CloseDataFiles(values, &err)) {
    ShowBox("Error", err + "\nYour records stay in the working folder for the next run.");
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
  QApplication::setWindowIcon(QIcon(":/pictures/open-collection.png"));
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
