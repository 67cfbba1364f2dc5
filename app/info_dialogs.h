// The four information windows: collection details, skin details, game details and the about
// window. The main window fills them just before showing them; they only close and restart the
// game clock.
#pragma once

#include <QDialog>
#include <functional>
#include <vector>

#include "core/game.h"

class QGridLayout;
class QLabel;
class QVBoxLayout;
class QPlainTextEdit;

namespace boxhall::app {

// A window of labelled values with an "OK" button; "OK" runs OnOk (the clock restart) and closes.
class TInfoWindow : public QDialog {
 public:
  TInfoWindow(QWidget* parent, int width, int height);
  std::function<void()> OnOk;

 protected:
  // Adds a row: a right-aligned label and its value ("---" until the first fill).
  QLabel* AddRow(const QString& label);
  QPlainTextEdit* AddTextBox(const QString& label, int width, int height);
  void AddOkButton();
  QGridLayout* FRows = nullptr;
  QVBoxLayout* FLayout = nullptr;
};

// Collection details: title, copyright, e-mail, url and description of the open collection.
class TfrmLevInfo : public TInfoWindow {
 public:
  TfrmLevInfo(QWidget* parent, int language);
  void Fill(const TPuzzleCollectionData& texts);

 private:
  QLabel* FValues[4] = {};
  QPlainTextEdit* FDescription = nullptr;
};

// Skin details: name, author, copyright, website, e-mail and description of the active skin.
class TfrmSkinInfo : public TInfoWindow {
 public:
  TfrmSkinInfo(QWidget* parent, int language);
  void Fill(const TSkinData& skin);

 private:
  QLabel* FValues[5] = {};
  QPlainTextEdit* FDescription = nullptr;
};

// Game details: size, store squares, stored crates, moves, pushes and time of the level in
// play. Not modal: the player goes on playing while it is open.
class TfrmGameDetails : public TInfoWindow {
 public:
  TfrmGameDetails(QWidget* parent, int language);
  // Stops the clock and writes the figures of the level in play.
  void Fill(TGame& game);

 private:
  QLabel* FValues[7] = {};
  QLabel* FTitle = nullptr;
  QLabel* FAuthor = nullptr;
};

// The about window: version, credits, the active skin's author and the collection's copyright.
// Ctrl+Alt with a key shows the second picture, Ctrl with a key or Escape the first again.
class TAboutBox : public QDialog {
 public:
  TAboutBox(QWidget* parent, int language, const QString& versionLine);
  // Fills items 3 and 4 and shows the window with a fade-in.
  void Open(const TSkinData& skin, const TPuzzleCollectionData& texts);
  std::function<void()> OnClosed;  // the clock restarts whenever the window closes

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void done(int result) override;

 private:
  void ShowSecond(bool second);
  QLabel* FPicture = nullptr;
  QLabel* FSkinAuthor = nullptr;
  QLabel* FSetCopyright = nullptr;
  bool FSecond = false;
};

// The program's version as four numbers joined by ".".
QString VersionText();

}  // namespace boxhall::app
