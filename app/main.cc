// Boxhall: start-up.
#include <QApplication>
#include <QDir>

#include "app/frm_main.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName("Boxhall");
  boxhall::TProgramValues values;
  values.ProgramFolder = QDir::cleanPath(QApplication::applicationDirPath()).toStdString();
  values.ActiveLevel = 1;
  values.ActiveLevelSet = values.DefaultLevelSet();
  values.ActiveSkin = values.DefaultSkin();
  boxhall::app::TfrmMain main(values);
  std::string err;
  if (!main.Selection().LoadPuzzle(values.ActiveLevelSet, &err)) {
    boxhall::TMessageBox box;
    box.title = values.Msg(26);
    box.text = err;
    main.ShowMessage(box);
  }
  main.showMaximized();
  return application.exec();
}
