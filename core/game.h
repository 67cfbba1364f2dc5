// The game: the position in play (TPosition) and the player's session (TSession), and the
// player's input that acts on them — keys, walks, clicks, replays, undo, redo, reset and the
// clock. The main window owns one; everything it needs of the window goes through IMainWindow.
// It exposes no data: the position and the session are read through their accessors, and
// changed only by the game's own commands (the session also by the completion and the stores).
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/board_view.h"
#include "core/history.h"
#include "core/main_window.h"
#include "core/path_finder.h"
#include "core/position.h"
#include "core/program_values.h"
#include "core/puzzle.h"
#include "core/session.h"

namespace boxhall {

enum class TKey { Left, Up, Right, Down, Pause, Escape, Other };

class TGame {
 public:
  TGame(TProgramValues& values, IMainWindow& window) : FValues(values), FWindow(window) {}
  TGame(const TGame&) = delete;
  TGame& operator=(const TGame&) = delete;

  TProgramValues& Values() { return FValues; }
  const TProgramValues& Values() const { return FValues; }
  IMainWindow& Window() { return FWindow; }

  // --- The level in play ---
  const TPosition& Position() const { return FPosition; }
  const TPuzzleField& Field() const { return FPosition.Field(); }
  const TGameData& Data() const { return FPosition.Data(); }
  std::int32_t CrateTargetCount() const { return FPosition.CrateTargetCount(); }
  const TMoveHistory& History() const { return FPosition.History(); }
  std::int32_t HistoryCount() const { return FPosition.HistoryCount(); }
  std::int32_t RedoCount() const { return FPosition.RedoCount(); }
  // Texts of the open collection.
  const TPuzzleCollectionData& CollectionData() const { return FPuzzleCollectionData; }
  void SetCollectionData(TPuzzleCollectionData data) { FPuzzleCollectionData = std::move(data); }
  // The level's own title and author, where its collection gives them (else empty).
  const std::string& LevelTitle() const { return FLevelTitle; }
  const std::string& LevelAuthor() const { return FLevelAuthor; }
  // The fingerprint of the level in play (LevelFingerprint of its start).
  const std::string& LevelFingerprint() const { return FLevelFingerprint; }

  // The player, the points, the records and the kept solutions.
  TSession& Session() { return FSession; }
  const TSession& Session() const { return FSession; }

  // Prepares the state for a new level: counters, history and flags cleared, the level list
  // showing entry ActiveLevel - 1. Grid, keeper and crates are left to StartLevel.
  void ClearGameState();
  // Takes a built level as the position in play, its history starting here, with its title and
  // author; Play then lets keys and clicks act on it.
  void StartLevel(TPuzzleField field, TGameData data, std::int32_t crateTargets,
                  std::string title = {}, std::string author = {});
  void Play() { FIsPlaying = true; }
  // Whether a level is in play: keys, clicks and commands act on it.
  bool IsPlaying() const { return FIsPlaying; }
  // Takes the level out of play after a failed load, the board no longer drawn (until the next
  // ClearGameState).
  void HideBoard();
  bool BoardHidden() const { return FBoardHidden; }
  // Grows by one each time a level is put in play (StartLevel), so that whatever was worked
  // out for one level is known to be stale for the next.
  std::uint64_t LevelSerial() const { return FLevelSerial; }
  // Grows by one each time a level is on its way in (ClearGameState).
  std::uint64_t LoadSerial() const { return FLoadSerial; }
  // Asks whoever draws the board to lay the whole scene anew at the next paint (another level,
  // another skin, a redo or reset); RedrawSerial grows by one at each request.
  void RequestRedraw() { ++FRedrawSerial; }
  std::uint64_t RedrawSerial() const { return FRedrawSerial; }

  // --- Celebration ---
  // While the celebration of a solved level plays, keys, clicks, undo, redo, reset and replays
  // are refused, so the solved position stays as it is until the summary appears.
  void BeginCelebration() { FCelebrating = true; }
  void EndCelebration() { FCelebrating = false; }
  bool Celebrating() const { return FCelebrating; }
  // The one test of whether input may act on the level: in play and not celebrating.
  bool AcceptsInput() const { return FIsPlaying && !FCelebrating; }

  // Runs the completion flow; called by CheckLevelSolved when every store square holds a crate.
  void SetOnLevelSolved(std::function<void()> onSolved) { FOnLevelSolved = std::move(onSolved); }

  // --- Keys and steps ---
  // A key acts at once, or after the walk in progress and the input already waiting for it.
  void FormKeyDown(TKey key);

  // --- Walks ---
  // A walk of several steps takes its first step at once and each further one at a tick of the
  // window's walk timer, Values().WalkStepMs apart; with 0, or a window that cannot time a walk,
  // every step is taken at once. Keys and clicks that come during a walk wait and act after it,
  // in the order they came. Every step is an ordinary counted step.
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

  bool CanUndo() const { return AcceptsInput() && FPosition.Moved(); }
  bool CanReset() const { return CanUndo(); }
  bool CanRedo() const { return AcceptsInput() && FPosition.RedoCount() > 0; }
  // Each does nothing while its command is disabled. Each finishes a walk in progress first
  // (FinishWalk), then acts on the position it leaves.
  void UndoMoveActionExecute();
  void RedoMoveActionExecute();
  void ResetLevelActionExecute();

  bool IsSolved() const { return FPosition.IsSolved(); }
  void CheckLevelSolved();

  // --- Mouse ---
  // A left click at a client-area position of the board as `view` places it: the focus leaves
  // the controls, then (in play) the square under the mouse is acted on.
  void FormClick(const TBoardView& view, int mouseX, int mouseY);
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
  // Clock panel at zero, the clock at 0 seconds and running.
  void RestartClock();
  void TimerTimer();
  // Seconds on the clock of the level in play.
  std::int32_t ClockSeconds() const { return startCrono; }
  void StopAction() { FWindow.StopClock(); }

 private:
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
  // A step or push in `direction`, with its sound, clock and paint; a push that fills the last
  // store square runs the completion.
  void Move(int direction);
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
  TPosition FPosition;
  TSession FSession;
  TPuzzleCollectionData FPuzzleCollectionData;
  std::string FLevelTitle;
  std::string FLevelAuthor;
  std::string FLevelFingerprint;
  bool FIsPlaying = false;
  bool FBoardHidden = false;
  bool FCelebrating = false;
  std::int32_t startCrono = 0;
  std::function<void()> FOnLevelSolved;
  TPathFinder FPathFinder;
  std::deque<TWalkStep> FWalk;  // the steps still to take, in order
  std::deque<TWaitingInput> FWaiting;
  bool FWalkTimed = false;      // the window's walk timer runs for this walk
  bool FFinishingWalk = false;  // walks go at once while FinishWalk runs
  std::uint64_t FLevelSerial = 0;
  std::uint64_t FLoadSerial = 0;
  std::uint64_t FRedrawSerial = 0;
  bool FReplaying = false;
  bool FAssisted = false;
  std::function<void(bool)> FReplayDone;
};

// Milliseconds between the moves of a replay.
inline constexpr int kReplayStepMs = 120;

}  // namespace boxhall
