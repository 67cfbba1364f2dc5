// The main window: a thin shell that shows the level in play and turns keys, clicks and
// commands into calls on the game's libraries. Everything the libraries ask of the window comes
// through IMainWindow.
#pragma once

#include <QAction>
#include <QMainWindow>
#include <QPixmap>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>

#include "app/frm_editor.h"
#include "app/sound_player.h"
#include "core/game.h"
#include "core/main_window.h"
#include "levels/level_selection.h"
#include "skins/board_painter.h"
#include "skins/skin.h"
#include "storage/completion.h"
#include "storage/game_database.h"
#include "storage/settings.h"

class QComboBox;
class QMenu;
class QLabel;
class QToolBar;

namespace boxhall::app {

class TBoardWidget;
class TUpdateUi;
class TPlayAssist;

class TfrmMain : public QMainWindow, public IMainWindow {
 public:
  TfrmMain(TProgramValues& values, TGameDatabase& database);
  ~TfrmMain() override;

  // The main window's construction: settings, skin, records and the stored level, in that
  // order. Errors are shown to the player; the window still opens.
  void Construct();
  // Called when the window has closed (the start dialog waits for it).
  std::function<void()> OnClosed;
  // Writes the settings file, telling the player when that fails.
  void WriteSettings();
  // Keeps the protected settings file in the data folder up to date with every settings write.
  void ProtectSettings(const std::string& protectedPath) { FSettings.ProtectWith(protectedPath); }
  TUpdateUi& Updates() { return *FUpdates; }
  // Starts the program file given with "/pid:" and this process's number; the updater's own
  // starter unless replaced (the tests do).
  std::function<bool(const std::string& program, std::string* err)> StartNewCopy;
  // Starts a new copy of the program that waits for this one ("/pid:") and closes this one
  // through the normal close; a new player's points stay kept when no name is given.
  void RestartProgram();
  // Switches every sound of the game on or off (the View menu's Sound command).
  void SetSoundOn(bool on);
  // Fills the screen's available area, frame included. The usual least size of 1024 × 768 gives
  // way on a smaller screen: the counters take a second toolbar row, the status bar's panels
  // narrow, the toolbar's overflow goes into its extension menu and the board is scaled to fit.
  void FitScreen();
  // Lays the bars out for a window `width` pixels wide: the counters beside the toolbar or on
  // a row of their own, the status bar's panels narrowed to fit.
  void FitBars(int width);
  // Shows every board as large as the window allows, or only shrinks those too large for it
  // (the View menu's Zoom to fit command).
  void SetZoomToFit(bool on);
  // Whether `file` is the collection in play; if so the player is told that a saved game cannot
  // replace it.
  bool IsCollectionInPlay(const QString& file);
  // The menu of the menu and toolbar band: the toolbar's show/hide command.
  void ShowBarMenu(const QPoint& global);
  // Whether a question may be put to the player now: the window is up, no box, dialog or menu
  // of its own is open and no celebration plays.
  bool ReadyForQuestion() const;
  // A close that must not ask anything (a signal, an unexpected error): stores the player's
  // points, a new player's under a provisional name, any result still pending, and the
  // settings, without any dialog.
  void StoreWithoutAsking();
  // Whether the working copy of the database holds every result of the run (false when a store
  // failed and its retries, the close's included, failed too).
  bool ResultsInWorkingCopy() const { return FCompletion.WorkingCopyHoldsResults(); }

  TGame& Game() { return FGame; }
  TPlayAssist& Assist() { return *FAssist; }
  TBoardPainter& Painter() { return FPainter; }
  TCompletion& Completion() { return FCompletion; }
  TLevelSelection& Selection() { return FSelection; }

  // IMainWindow
  void LevelListClear() override;
  void LevelListAppend(const std::string& text) override;
  void LevelListSelect(int index) override;
  void ClearFocus() override;
  void SetCaption(const std::string& text) override;
  void SetStatusPanel(int panel, const std::string& text) override;
  void SetClockPanel(const std::string& text) override;
  void SetCounters(const std::string& keeper, const std::string& boxes,
                   const std::string& points) override;
  void StartClock() override;
  void StopClock() override;
  bool StartWalkTimer(int intervalMs) override;
  void StopWalkTimer() override;
  TMsgResult ShowMessage(const TMessageBox& box) override;
  void ShowError(const std::string& text) override;
  std::optional<std::string> ChooseFileToOpen(const TFileDialog& dialog) override;
  void Invalidate() override;
  void RepaintNow() override;
  void PlayTone(int frequencyHz, int durationMs) override;
  void SpeakerOff() override;
  void Alert() override;
  void CloseWindow() override;
  void SetBarVisible(TBar bar, bool visible) override;
  void SetLanguage(int language) override;
  void ShowCelebration(int x, int y) override;
  void HideCelebration() override;
  void StartCelebrationTimer(int seconds) override;

  // The level editor: on the start of the level in play, on a new room (`fresh`), or back on
  // the level being edited while it is tried.
  void EditLevel(bool fresh);
  // Whether the level in play is the editor's, being tried.
  bool PlayingEditedLevel() const;
  // Runs a command by name, if it is enabled.
  void Execute(const QString& name);
  // The enabling rules, applied after every command, key and click.
  void ActionManagerUpdate();
  // Ticks the active language in the Language menu.
  void TickLanguage();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  friend class TBoardWidget;
  struct TCommand;
  static const TCommand kCommands[];
  void CreateCommands();
  // Gives menus, commands and hints the texts of the active language.
  void RetranslateUi();
  void CreateMenusAndBars();
  QAction* Command(const char* name) const;
  // The thumbnails command: every level of the collection as a small picture.
  void LoadThumbNailsActionExecute();
  // The save command: the present position as a collection file of one level.
  void SaveLevelActionExecute();
  // A language command: asks, switches and restarts the program in the new language.
  void ChangeLanguage(int language);
  // The help command: the help file of the active language at its main topic.
  void HelpFileActionExecute();
  // The information windows, built for the active language on first use.
  void ShowInformation(const QString& which);
  // Shows an error the libraries returned.
  void Report(bool ok, const std::string& err);
  // The window's client area below the menu bar, as the board painter sees it, and where the
  // board widget lies in it.
  TClientArea ClientArea() const;
  int BoardOffsetY() const;
  void ShowCelebrationFrame(int frame);
  // A failed paint, told after the paint event: the player may open another collection.
  void ReportPaintError();
  // The board of the level in play was drawn: the counters and the game details that go with it.
  void BoardPainted();

  TProgramValues& FValues;
  TGameDatabase& FDatabase;
  TGame FGame;
  TLevelSelection FSelection;
  TSettingsFile FSettings;
  TCompletion FCompletion;
  std::unique_ptr<TSkinPictures> FPictures;
  TSkinLoader FSkinLoader;
  TBoardPainter FPainter;
  std::map<QString, QAction*> FCommands;
  QToolBar* StandardBar = nullptr;
  QToolBar* FCountersBar = nullptr;  // the four counters: keeper, crates, clock, points
  QMenu* FMenus[6] = {};
  QMenu* FBoardMenu = nullptr;
  QComboBox* LevelCB = nullptr;
  QLabel* pPeao = nullptr;
  QLabel* pCaixas = nullptr;
  QLabel* pCrono = nullptr;
  QLabel* pPontos = nullptr;
  QLabel* FPanels[6] = {};
  TBoardWidget* FBoard = nullptr;
  QTimer Timer;
  QTimer FWalkTimer;  // paces the steps of a walk
  TSoundPlayer FSounds;
  QLabel* FCelebration = nullptr;
  QPixmap FCelebrationStrip;
  QTimer FCelebrationTimer;  // the animation's frames
  QTimer FCelebrationStep;   // the end of the celebration
  int FCelebrationFrame = 0;
  bool FUpdatingList = false;
  bool FShownOnce = false;
  bool FRestarting = false;
  TUpdateUi* FUpdates = nullptr;
  TPlayAssist* FAssist = nullptr;
  QLabel* FNotice = nullptr;                   // the status bar's note on the state of play
  int FSolvedLight = -1;                       // the light shown: 1 solved, 0 not, -1 none yet
  std::map<QString, QDialog*> FInfoWindows;    // by command name
  int FInfoLanguage = 0;                       // the language they were built in
  std::function<void()> FRefreshGameDetails;   // refreshes the game-details window when open
  std::unique_ptr<TEditSession> FEditSession;  // the level being edited, kept while it is tried
  std::string FEditedName;                     // the name it is tried under
};

}  // namespace boxhall::app
