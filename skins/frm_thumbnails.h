// The thumbnails window: every level of the collection in play as a small picture with its
// number, and "Open Level" to play the chosen one. The pictures are drawn as they come into
// view and only the last few hundred are kept, so a collection of any size fits in memory.
#pragma once

#include <QDialog>
#include <functional>
#include <string>

#include "core/main_window.h"
#include "core/program_values.h"
#include "levels/level_selection.h"

class QListView;
class QPushButton;

namespace boxhall {

class TThumbnailModel;

class TfrmThumbnails : public QDialog {
 public:
  // `showMessage` shows the window's message box and returns the answer.
  TfrmThumbnails(TProgramValues& values, TLevelSelection& selection,
                 std::function<TMsgResult(const TMessageBox&)> showMessage,
                 QWidget* parent = nullptr);

  // Runs whenever the window closes, however it is closed (the main window restarts its game
  // clock here).
  std::function<void()> OnClosed;
  // Receives the message of a level that "Open Level" could not load; the window then stays open
  // and the game is out of play until a level loads.
  std::function<void(const std::string&)> OnLoadError;

  // Empties the list and fills it from the collection document in play (which must stay loaded
  // while the window shows it). A fault in the document is reported in a message box; the list
  // keeps the levels before the fault. Returns false after such a fault; LastError() then holds
  // its message.
  bool LoadThumbnails();
  const std::string& LastError() const { return FLastError; }

  // "Open Level" (or a double click on a picture): loads the selected level and closes the
  // window; nothing without a selection.
  void LMDsbOpenLevelClick();
  // "Close".
  void LMDsbCloseClick();

  // One row per level: its number, and its picture as the decoration.
  QListView& ListView() const { return *FListView; }

  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // `source` of this window's texts in the active language.
  QString Text(const char* source) const;
  void ApplyTexts();
  // Reads the levels of the document in play into the list, keeping the fault in FLastError.
  void Reindex();

  TProgramValues& FValues;
  TLevelSelection& FSelection;
  std::function<TMsgResult(const TMessageBox&)> FShowMessage;
  std::string FLastError;
  QListView* FListView = nullptr;
  TThumbnailModel* FModel = nullptr;
  QPushButton* LMDsbOpenLevel = nullptr;
  QPushButton* LMDsbClose = nullptr;
};

}  // namespace boxhall
