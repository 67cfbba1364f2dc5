// The level editor's window: a palette of the skin's squares, the level drawn to fit, the
// operations with undo and redo, the check's problems in words and on the board, the proof in
// the background, play, and saving as a new collection or at the end of one.
#pragma once

#include <QDialog>
#include <QImage>
#include <QTimer>
#include <array>
#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <string>

#include "core/main_window.h"
#include "core/program_values.h"
#include "editor/level_editor.h"
#include "skins/skin.h"

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QToolButton;

namespace boxhall::app {

class TEditorBoard;

// A level being edited and where it came from; kept by the main window while the level is
// played, so the editor comes back with its history.
struct TEditSession {
  explicit TEditSession(TEditLevel level) : editor(std::move(level)) {}
  TLevelEditor editor;
  std::string collectionTitle;
  std::string author;
  std::string levelTitle;
  // The collection file and level (from 1) the level was opened from, and a digest of the
  // file's bytes then (to see whether it changed since); empty for a new level.
  std::string originPath;
  int originLevel = 0;
  std::size_t originDigest = 0;
};

class TfrmEditor : public QDialog {
 public:
  // The result of exec() when the player chose Play.
  static constexpr int kPlay = 2;

  TfrmEditor(QWidget* parent, const TProgramValues& values, const TSkinPictures& pictures,
             IMainWindow& messages, TEditSession& session);
  ~TfrmEditor() override;

  // The square kind the left button paints (0 wall … 6 keeper on a store, 7 erase).
  int Kind() const { return FKind; }
  void SetKind(int kind);
  // Paints with the chosen kind (erase with `erase`) at square (x, y): a press starts a stroke,
  // moves with the button down go on with it, the release ends it.
  void PaintAt(int x, int y, bool erase, bool start);
  void EndStroke();
  // Runs a command of the menus by its object name.
  void Execute(const QString& name);
  // Refreshes the board, the problems and the commands after a change.
  void Changed();
  // The problems as listed, in the player's words.
  QStringList ProblemTexts() const;
  // Saves the level as a new collection in `path` (XML or plain text by its extension) or at the
  // end of the collection `path`; says why not. No question is asked.
  bool SaveNew(const std::string& path, std::string* err);
  bool AddTo(const std::string& path, std::string* err);
  // Writes the level in place of the one it was opened from; false with the reason.
  bool Replace(std::string* err);
  // The proof runs in the background; these wait for it (the tests).
  bool Proving() const { return FProof.valid(); }
  void WaitForProof();

  const TEditSession& Session() const { return FSession; }
  // The board, drawn as large as fits.
  QWidget* Board() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  friend class TEditorBoard;
  QString Text(const char* source) const;
  QAction* AddCommand(QMenu* menu, const char* name, const char* caption, const char* shortcut,
                      const char* hint, std::function<void()> run);
  void Apply(const std::function<bool(TEditLevel&, std::string*)>& change);
  void ResizeCommand();
  void Prove();
  void ProofTick();
  void CancelProof();
  // Asks for a collection file: an existing one, or a name for a new one.
  std::string ChooseCollection(const char* title, bool existing);
  // Save as new collection (or, with `append`, Add to collection), asked for and told of.
  void SaveCommand(bool append);
  // Replace this level: the level it was opened from, after the player confirms.
  void ReplaceCommand();
  // Whether the level may be saved: errors stop it, warnings and a proof of no solution ask.
  bool MaySave();
  // Whether `path` is a collection the game ships (never written).
  bool Shipped(const std::string& path) const;
  // True, with the reason, when `path` is in the game's own folder.
  bool RefuseShipped(const std::string& path, std::string* err) const;
  void PlayCommand();
  QString ProblemText(const TEditProblem& problem) const;
  void ShowError(const QString& text);
  void TakeTexts();

  const TProgramValues& FValues;
  const TSkinPictures& FPictures;
  IMainWindow& FMessages;
  TEditSession& FSession;
  TEditorBoard* FBoard = nullptr;
  QMenuBar* FMenuBar = nullptr;
  std::array<QToolButton*, 8> FPalette{};
  QListWidget* FProblems = nullptr;
  QLabel* FProofLabel = nullptr;
  QLabel* FHint = nullptr;
  QLineEdit* FCollectionTitle = nullptr;
  QLineEdit* FAuthor = nullptr;
  QLineEdit* FLevelTitle = nullptr;
  std::vector<TEditProblem> FProblemList;
  int FKind = 0;
  int FCursorX = 0;  // the square the row and column commands act at
  int FCursorY = 0;
  bool FGrid = false;
  // The proof in the background.
  std::future<TProof> FProof;
  std::atomic<bool> FCancel{false};
  std::atomic<double> FProofSeconds{0};
  std::atomic<std::size_t> FProofPositions{0};
  QTimer FProofTimer;
  TProof::TAnswer FLastAnswer = TProof::TAnswer::NotFound;
  bool FProved = false;  // FLastAnswer is about the level as it stands
};

}  // namespace boxhall::app
