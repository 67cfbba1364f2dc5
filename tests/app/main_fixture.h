// The main window as the start dialog leaves it, for the window tests.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <functional>
#include <string>

#include "app/frm_main.h"
#include "test_util.h"

namespace boxhall::test {

// The main window with the collection file `xml` in play and `player` playing, in a program
// folder of its own whose working folder exists.
struct MainFixture {
  TTempDir dir;
  TProgramValues values;
  TGameDatabase database;
  app::TfrmMain main{values, database};

  MainFixture(const std::string& xml, const std::string& player, const std::string& skin) {
    values.ActiveLanguage = langEnglish;
    values.ProgramFolder = dir.path().string();
    values.SkinData.FName = skin;
    values.ActiveLevelSet = dir.Write("set.xml", xml);
    dir.Write("@/.keep", "");
    std::string err;
    EXPECT_TRUE(main.Selection().LoadPuzzle(values.ActiveLevelSet, &err)) << err;
    main.Game().Session().SetPlayer(player, 0);
    main.show();
  }
};

// Runs `act` on the first modal window or menu that opens while `open` runs, then closes it.
// Nothing is run once `open` has returned, whether or not anything opened.
inline void WhileOpen(const std::function<void()>& open, const std::function<void(QWidget&)>& act) {
  QTimer timer;
  timer.setSingleShot(true);
  QObject::connect(&timer, &QTimer::timeout, [&act] {
    QWidget* shown = QApplication::activePopupWidget();
    if (shown == nullptr) shown = QApplication::activeModalWidget();
    if (shown == nullptr) return;
    act(*shown);
    shown->close();
  });
  timer.start(0);
  open();
}

}  // namespace boxhall::test
