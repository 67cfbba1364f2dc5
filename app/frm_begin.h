// The start dialog: who plays — a new player, a returning player found by name, or nobody.
#pragma once

#include <QDialog>

#include "core/program_values.h"
#include "storage/game_database.h"

class QPushButton;

namespace boxhall::app {

class TfrmMain;

class TfrmBegin : public QDialog {
 public:
  TfrmBegin(TProgramValues& values, TGameDatabase& database, TfrmMain& main);

 private:
  void StartClick();
  void RestartClick();
  // Hides this dialog, shows the main window until it closes, then closes this dialog.
  void Play();
  // `source` of this window's texts in its language.
  QString Text(const char* source) const;

  TProgramValues& FValues;
  TGameDatabase& FDatabase;
  TfrmMain& FMain;
  QPushButton* FRestart = nullptr;
};

}  // namespace boxhall::app
