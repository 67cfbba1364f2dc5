// The level in play: its grid, keeper, crates, counters and history, the steps and pushes that
// change them, undo, redo, reset and click-to-move. The main window owns one; everything it
// needs of the window goes through IMainWindow.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/board_view.h"
#include "core/history.h"
#include "core/main_window.h"
#include "core/path_finder.h"
#include "core/program_values.h"
#include "core/puzzle.h"

namespace boxhall {

enum class TKey { Left, Up, Right, Down, Pause, Escape, Other };

class TGame {
 public:
  TGame(TProgramValues& values, IMainWindow& window) : FValues(values), FWindow(window) {}
  TGame(const TGame&) = delete;
  TGame& operator=(const TGame&) = delete;

  // --- The level in play ---
  std::int32_t FCrateTargetCount = 0;
  TGameData FGameData;
  TPuzzleCollectionData FPuzzleCollectionData;
  // The level's own title and author, where its collection gives them (else empty).
  std::string FLevelTitle;
  std::string FLevelAuthor;
  TPuzzleField FPuzzleField;
  TMoveHistory FHistory;
  bool FDrawError = false;
  bool FMustDrawLevel = false;
  bool FIsPlaying = false;
  bool FLevelSolved = false;
  // Set while the celebration of a solved level plays: keys, clicks, undo, redo and reset are
  // ignored then, so the solved position stays as it is until the summary appears.
  bool FCelebrating = false;
  std::int32_t FNewXPos = 0;
  std::int32_t FNewYPos = 0;
  // Where the last paint put the board and at what scale (FNewXPos/FNewYPos are its origin in
  // window pixels).
  TBoardView FBoardView;
  std::int32_t FNumberInLevelsPlayed = 0;
  std::int32_t FHistoryCount = 0;
  std::int32_t FRedoCount = 0;
  std::vector<TLevelsPlayed> FLevelsPlayed;
  // The kept solutions of every level solved, by the level's fingerprint, and the fingerprints
  // whose solutions changed since they were last stored.
  std::map<std::string, TKeptSolutions> FKeptSolutions;
  std::set<std::string> FKeptSolutionsChanged;
  // The fingerprint of the level in play (LevelFingerprint of its start).
  std::string FLevelFingerprint;
  std::int32_t startCrono = 0;
  std::int32_t FTime = 0;
  std::string sUser;
  std::int32_t iScores = 0;
  std::string sHelp;

  // Runs the completion flow; called by CheckLevelSolved when every store square holds a crate.
  std::function<void()> OnLevelSolved;

  TProgramValues& Values() { return FValues; }
  const TProgramValues& Values() const { return FValues; }
  IMainWindow& Window() { return FWindow; }

  // Prepares the state for a new level: counters, history and flags cleared, the level list
  // showing entry ActiveLevel - 1. Grid, keeper and crates are left to BuildPuzzleField.
  void ClearGameState();
  // Starts the history at the present position (entry 1).
  void StartHistory();
  // Grows by one each time a level is put in play (StartHistory), so that whatever was worked
  // out for one level is known to be stale for the next.
  std::uint64_t LevelSerial() const { return FLevelSerial; }

  // --- Keys and steps ---
  // A key acts at once, or after the walk in progress and the input already waiting for it.
  void FormKeyDown(TKey key);
  void TryStep(int x, int y);
  void MovePlayer(int ANewX, int ANewY, bool AddMoves);
  void PushCrate(int x, int y);

  // --- Walks ---
  // A walk of several steps takes its first step at once and each further one at a tick of the
  // window's walk timer, Values().WalkStepMs apart; with 0, or a window that cannot time a walk,
  // every step is taken at once. Keys and clicks that come during a walk wait and act after it,
  // in the order they came. Every step is an ordinary counted step (MovePlayer).
  bool Walking() const { return !FWalk.empty(); }
  // The walk timer's tick: the next step of the walk; after the last one, the waiting input.
  void WalkTimer();
  // Takes the rest of the walk and acts on the waiting input at once, so that what follows
  // finds the position every earlier key and click has made. Does nothing when no walk runs.
  void FinishWalk();
  // Drops the walk in progress and the input waiting for it (another level, the window closing).
  void CancelWalk();
  // Walks and pushes along a move string (l u r d a step, L U R D a push) from the keeper's
  // square, paced as a walk; it stops at the first move the position does not allow. Each step
  // is an ordinary counted step, undone one at a time.
  void PlayMoves(std::string_view moves);

  // --- Replays ---
  // Puts the level back at its start and plays `moves` from there at a readable pace. Any key,
  // click or command stops it; the position it reached can be played on. `done` is called once
  // when the replay ends: true after its last move, false when stopped or when the level changed.
  // A replayed attempt earns nothing: when it solves the level the clock stops and no result is
  // stored, and so until another level (or this one anew) is put in play.
  void Replay(std::string_view moves, std::function<void(bool finished)> done);
  bool Replaying() const { return FReplaying; }
  void StopReplay();
  // Whether this attempt was replayed (see Replay).
  bool Assisted() const { return FAssisted; }

  bool CanUndo() const {
    return FIsPlaying && !FCelebrating && (FGameData.FMoves > 0 || FGameData.FPushes > 0);
  }
  bool CanReset() const { return CanUndo(); }
  bool CanRedo() const { return FIsPlaying && !FCelebrating && FRedoCount > 0; }
  // Each does nothing while its command is disabled. Each finishes a walk in progress first
  // (FinishWalk), then acts on the position it leaves.
  void UndoMoveActionExecute();
  void RedoMoveActionExecute();
  void ResetLevelActionExecute();

  bool IsSolved() const { return FGameData.FCratesStoredCount == FCrateTargetCount; }
  void CheckLevelSolved();

  // --- Mouse ---
  // A left click at a client-area position: the focus leaves the controls, then (in play) the
  // square under the mouse is acted on.
  void FormClick(int mouseX, int mouseY);
  // The board as the last paint placed it; before any paint, at FNewXPos/FNewYPos unscaled.
  TBoardView BoardView() const;
  // A crate beside the keeper is pushed, a crate further away ignored, anything else walked to.
  // During a walk the square waits, like a key, until the walk has ended.
  void ActOnSquare(int column, int row);
  // Walks the keeper along the shortest path to the target (see Walking); the alert sounds when
  // there is none.
  void FindPath(int startX, int startY, int targetX, int targetY);
  // The walk FindPath would take, without taking it.
  TPathSearch SearchPath(int targetX, int targetY);

  // The main window's title line: level, collection title and active skin.
  std::string MainCaption() const;
  // Writes the three counter panels in the active language: keeper steps, pushes and the
  // player's points.
  void ShowCounters();

  // --- Clock ---
  // Clock panel at zero, startCrono 0, clock running.
  void RestartClock();
  void TimerTimer();
  void StopAction() { FWindow.StopClock(); }

 private:
  TSkinType StartKeeperPicture() const;
  // A key or a clicked square that came during a walk.
  struct TWaitingInput {
    bool click = false;
    TKey key = TKey::Other;
    int column = 0;
    int row = 0;
  };
  // One step of a walk: its direction (0 up, 1 right, 2 down, 3 left) and whether it pushes.
  struct TWalkStep {
    int direction = 0;
    bool push = false;
  };
  void Walk(const std::vector<std::pair<int, int>>& squares);
  void StartWalk(std::deque<TWalkStep> steps, int intervalMs);
  // Takes the walk's next step; drops the walk when the position no longer allows it.
  void StepAlongWalk();
  // Called when a walk has run out or was dropped.
  void WalkEnded(bool finished);
  void StopWalkTimer();
  // Acts on the waiting input in order, until it is used up or one of it starts a walk.
  void ActOnWaitingInput();

  TProgramValues& FValues;
  IMainWindow& FWindow;
  TPathFinder FPathFinder;
  // Set by PushCrate for the MovePlayer call that completes the push.
  bool FPushing = false;
  bool FPushBeyondIdZero = false;
  std::deque<TWalkStep> FWalk;  // the steps still to take, in order
  std::deque<TWaitingInput> FWaiting;
  bool FWalkTimed = false;      // the window's walk timer runs for this walk
  bool FFinishingWalk = false;  // walks go at once while FinishWalk runs
  std::uint64_t FLevelSerial = 0;
  bool FReplaying = false;
  bool FAssisted = false;
  std::function<void(bool)> FReplayDone;
};

// Milliseconds between the moves of a replay.
inline constexpr int kReplayStepMs = 120;

}  // namespace boxhall
