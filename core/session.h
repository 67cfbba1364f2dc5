// The player's session: who plays, the points, the records of solved levels and the kept
// solutions, apart from the position in play. The scoring rules are pure functions of a
// session and a solve, so they can be tried without a window or a database.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/puzzle.h"

namespace boxhall {

// What a solve of the level in play brought.
struct TSolveResult {
  std::int32_t movesPushes = 0;  // steps, pushes included
  std::int32_t pushes = 0;
  std::int32_t cratesStored = 0;
  std::int32_t time = 0;  // seconds on the clock
  std::string solution;   // the moves, in move notation
};

// Points for the first solution of a level with `cratesStored` crates on store squares.
std::int32_t FirstSolutionPoints(std::int32_t cratesStored);
// Takes into `record` each of steps, pushes and time that beats it and returns 25 points for
// each; a value equal to the record earns nothing.
std::int32_t ImproveRecord(TLevelsPlayed& record, std::int32_t movesPushes, std::int32_t pushes,
                           std::int32_t time);
// Adds without running past the largest 32-bit total.
std::int32_t AddPoints(std::int32_t total, std::int32_t points);

struct TSession {
  std::string sUser;  // the player's name; empty for a new player not yet named
  std::int32_t iScores = 0;
  std::vector<TLevelsPlayed> FLevelsPlayed;
  // The kept solutions of every level solved, by the level's fingerprint, and the fingerprints
  // whose solutions changed since they were last stored.
  std::map<std::string, TKeptSolutions> FKeptSolutions;
  std::set<std::string> FKeptSolutionsChanged;
  // Whether the level in play has a record, and which entry of FLevelsPlayed it is.
  bool FLevelSolved = false;
  std::int32_t FNumberInLevelsPlayed = 0;

  // Takes the player chosen at the start with the points stored for them.
  void SetPlayer(const std::string& name, std::int32_t points);
  // A new player starts from no points.
  void ForgetPointsOfNewPlayer();

  // A level was put in play: looks up its record (level `number` of the file `fileName`, the
  // name compared in lower case), notes it as the level's (FLevelSolved, FNumberInLevelsPlayed)
  // and returns it; nullptr when the level has none or its collection keeps no records.
  const TLevelsPlayed* TakeLevelRecord(const std::string& fileName, std::int32_t number,
                                       bool keepsRecords = true);
  // Moves the solutions an earlier version kept with the level's record to the kept solutions
  // of `fingerprint`, those that solve the level (`field`, `data`, `targets`) only.
  void AdoptSolutionsOfEarlierVersions(const TPuzzleField& field, const TGameData& data,
                                       std::int32_t targets, const std::string& fingerprint);

  // Scores a solve of level `level` of the file `fileName` (its name as stored): a first
  // solution adds a record and FirstSolutionPoints, a level with a record earns ImproveRecord's
  // points. Either way the level counts as recorded from then on, and the solution is kept
  // under `fingerprint` where it beats the kept ones. Returns the points earned.
  std::int32_t ScoreSolve(const std::string& fileName, std::int32_t level,
                          const std::string& fingerprint, const TSolveResult& result);
};

}  // namespace boxhall
