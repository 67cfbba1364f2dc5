// Boxhall: start-up, the start dialog, and shutdown.
#include <QApplication>
#include <QDir>

#include "app/frm_begin.h"
#include "app/frm_main.h"
#include "app/message_dialog.h"
#include "app/startup.h"
#include "storage/game_database.h"

namespace {

using namespace boxhall;

void ShowBox(const std::string& title, const std::string& text) {
  TMessageBox box;
  box.title = title;
  box.text = text;
  app::ShowMessageBox(nullptr, box);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName("Boxhall");
  QApplication::setWindowIcon(QIcon(":/pictures/open-collection.png"));
  app::WaitForProcess(app::PidSwitch(QApplication::arguments()));

  TProgramValues values;
  values.ProgramFolder = QDir::cleanPath(QApplication::applicationDirPath()).toStdString();
  app::ChooseDataFolder(values);

  bool settingsMissing = false;
  std::string err;
  const app::TOpenResult opened = app::OpenDataFiles(values, settingsMissing, &err);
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
  if (settingsMissing) {
    ShowBox("ATTENTION",
            "File \"settings.ini\" was not founded on computer.\n"
            "The default settings will be used.\n"
            "The file will be created when you close the program.\n"
            "Please, do not change neither delete the file!");
  }

  int status = 0;
  {
    TGameDatabase database;
    if (!database.Open(values.WorkingFolder() + "/stowbox.mdb", &err)) {
      ShowBox("Error", err + "\nThe program will close.");
      status = 1;
    } else {
      app::TfrmMain main(values, database);
      // The settings (and with them the language) are read first, so the start dialog speaks
      // the player's language.
      main.Construct();
      app::TfrmBegin begin(values, database, main);
      app::QuitOnTerminationSignals([&main, &begin] {
        if (main.isVisible()) main.close();  // the start dialog closes after the main window
        begin.reject();
      });

      begin.show();
      begin.raise();
      begin.exec();
      main.WriteSettings();
      database.Close();
    }
  }
  if (!app::CloseDataFiles(values, &err)) {
    ShowBox("Error", err + "\nYour records stay in the working folder for the next run.");
  }
  return status;
}
