// The main window's help with play: levels and solutions through the clipboard, replays of kept
// solutions, crates dragged to a square, hints searched in the background and the marks of
// crates in a dead end.
#pragma once

#include <QObject>
#include <QString>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/move_check.h"
#include "levels/level_selection.h"
#include "solver/deadlock.h"

class QPainter;
class QWidget;

namespace boxhall::app {

class TPlayAssist : public QObject {
 public:
  TPlayAssist(QWidget& window, TProgramValues& values, TGame& game, TLevelSelection& selection);
  // Where the board stands in the window (the painter's view), for the marks.
  std::function<TBoardView()> BoardView;
  ~TPlayAssist() override;
  TPlayAssist(const TPlayAssist&) = delete;
  TPlayAssist& operator=(const TPlayAssist&) = delete;

  // Shows a short note about the state of play in the status bar (empty: none): `shown` in the
  // bar, `whole` (the same or a longer form of it) as its tool tip.
  std::function<void(const QString& shown, const QString& whole)> ShowNotice;

  // Levels menu: Paste level.
  void PasteLevel();
  // The best solution kept for the level in play (found by its fingerprint, whatever file and
  // number it came with): the best by moves, else the best by pushes; empty when none is kept.
  std::string KeptSolution() const;
  // Solutions of the level in play known before any search, which hints follow where they can:
  // those kept for it, and the one that ships with the collection. Moves that do not solve the
  // level are left out when they are used.
  std::vector<std::string> KnownSolutions() const;
  void ReplaySolution();
  void CopySolution();
  void PasteSolution();
  bool CanHint() const;
  void Hint();
  // The board has its dead-end marks while this is on (View menu).
  void SetDeadEndWarnings(bool on);

  // Makes marks and notes follow the position; called after every key, click, step and command.
  void Update();
  // Draws the marks over the board, `boardTop` window pixels above the widget's top.
  void PaintMarks(QPainter& painter, int boardTop) const;
  // A crate pressed on and released on another square: pushed there if it can be, with no other
  // crate moved; the alert sounds otherwise.
  void DragCrate(int fromX, int fromY, int toX, int toY);

  // The marked crates and the square and direction of the hinted push, as drawn: none while
  // the position has changed since the last Update (a level that fails to load is painted
  // before its message box returns, say).
  const std::vector<solver::TDeadCrate>& DeadCrates() const;
  bool HintShown(int& x, int& y, int& dx, int& dy) const;
  // The hint search's time limit in seconds (the tests shorten it).
  double HintSeconds() const { return FValues.HintSeconds; }
  // The memory the hint search's tables and positions may take: with the window, its skin and a
  // level of the largest size the whole game stays under half a gigabyte.
  std::size_t HintMemoryBytes = std::size_t{256} << 20;

 private:
  QString Text(const char* source) const;
  // The kept solutions of the level in play, or nullptr.
  const TKeptSolutions* Kept() const;
  // Replays `moves` from the level's start; with `verdict`, says at the end whether they solve
  // the level.
  void Replay(const std::string& moves, bool verdict);
  void Tell(const char* source);
  void RefreshNotice();
  // The position the marks were made for: level, history entry and crates.
  struct TMarkedPosition {
    std::uint64_t level = 0;
    bool playing = false;
    TGameData data;
  };
  // Whether `at` is the level in play with its crates as they stand (dead-end marks depend on
  // nothing else), and whether the keeper stands there too.
  bool SameCrates(const TMarkedPosition& at) const;
  bool SamePosition(const TMarkedPosition& at) const;
  TMarkedPosition PositionNow() const;

  QWidget& FWindow;
  TProgramValues& FValues;
  TGame& FGame;
  TLevelSelection& FSelection;
  solver::TDeadlockDetector FDetector;
  std::uint64_t FDetectorLevel = 0;
  std::vector<solver::TDeadCrate> FDeadCrates;
  TMarkedPosition FDeadAt;
  // The hinted push and the position it was found for.
  bool FHint = false;
  int FHintX = 0;
  int FHintY = 0;
  int FHintDx = 0;
  int FHintDy = 0;
  TMarkedPosition FHintAt;
  QString FHintNote;
  // A drag that found no way, said in the status bar until the position changes: the alert
  // sound alone says nothing with the sound off.
  bool FNoDragWay = false;
  TMarkedPosition FNoDragWayAt;
  bool FReplayNote = false;
  std::atomic<bool> FCancelHint{false};
};

}  // namespace boxhall::app
