// What happens when a level is solved: the clock stops, the result is scored against the level's
// record (the session's rules), records and points are stored, a short celebration plays over
// the keeper, a summary box shows the result, and the next level is put in play (after the last
// level of a collection the player chooses what comes next). The celebration is a state the
// window steps out of with a timer (CelebrationOver), not a wait inside the key press.
#pragma once

#include <QDateTime>
#include <cstdint>
#include <functional>
#include <string>

#include "core/game.h"
#include "levels/level_selection.h"
#include "storage/game_database.h"

namespace boxhall {

// The name under which a new player's points are kept until the player names them: the date and
// time to the second of the run's first stored result, such as "2026-12-12 22:40:07". When
// `taken` says a name is in use already, a letter follows the seconds ("…07b", "…07c", up to
// "z"): the name must stay within the 20 characters of a player's name.
std::string ProvisionalPlayerName(const QDateTime& when,
                                  const std::function<bool(const std::string&)>& taken = {});

// Writes the player's points: a returning player's row, or for a new player with points a row
// under ProvisionalPlayerName (one no other row has), so that no point shown is lost if the run
// ends without the name dialog. The row is the one the close of the main window later names or
// removes.
bool StorePlayerScore(const TGame& game, TGameDatabase& database, const QDateTime& when,
                      std::string* err);

// The player's points (StorePlayerScore), every record of the run and the kept solutions that
// changed (FKeptSolutionsChanged, emptied once stored) as one store: one transaction and one
// protected snapshot, so a kill at any instant leaves all of them or none.
bool StoreResults(TGame& game, TGameDatabase& database, const QDateTime& when, std::string* err);

class TCompletion {
 public:
  // Installs CompleteLevel as the game's OnLevelSolved.
  TCompletion(TGame& game, TLevelSelection& selection, TGameDatabase& database);
  // Takes itself off the game again.
  ~TCompletion();
  TCompletion(const TCompletion&) = delete;
  TCompletion& operator=(const TCompletion&) = delete;

  // The date and time stored with the player's points; the clock of the system unless replaced.
  std::function<QDateTime()> Now;
  // Where the board stands in the window (the painter's view), for the celebration's place.
  std::function<TBoardView()> BoardView;

  // The first half of the flow, for a level whose crates all stand on store squares: the clock
  // stops, the result is stored, the celebration starts and the window's celebration timer with
  // it. A result that cannot be stored stays pending (see StorePending): the player is told
  // once, and the flow goes on.
  void CompleteLevel();
  // The second half, when the celebration timer has run out: the celebration ends, the summary
  // shows, and what comes next is put in play. Does nothing when no celebration plays.
  void CelebrationOver();

  // Scores the result (TSession::ScoreSolve) and stores records and points (StoreResults).
  // False with the database's error text; the result is then pending.
  bool StoreLevelResult(const TSolveResult& result, const QDateTime& when, std::string* err);

  // Whether a result of this run has not reached the protected file yet.
  bool Pending() const { return FPending || FDatabase.ProtectPending(); }
  // Stores what is pending (nothing when nothing is): every record and the points in the
  // working copy, and its snapshot in the protected file. Called by every later store and at
  // the close. False with the reason; the result then stays pending.
  bool StorePending(const QDateTime& when, std::string* err);
  // Whether the working copy holds every result of the run (only the protected file may lag).
  bool WorkingCopyHoldsResults() const { return !FPending; }

 private:
  void ShowError(const std::string& text);
  void LoadActiveLevel();

  TGame& FGame;
  TLevelSelection& FSelection;
  TGameDatabase& FDatabase;
  // A store of results failed and has not succeeded since.
  bool FPending = false;
  // The result whose celebration plays, for the summary.
  TSolveResult FShown;
};

}  // namespace boxhall
