/*
 * Scores solves and keeps the player's records and solutions in a TSession. TakeLevelRecord runs
 * when a level is put in play and leaves FLevelSolved and FNumberInLevelsPlayed naming that
 * level's entry; AdoptSolutionsOfEarlierVersions and ScoreSolve both rely on that pair. ScoreSolve
 * either improves that entry or appends a new one, adds the points to iScores with a cap, and
 * files the solution under its fingerprint, noting changed fingerprints in FKeptSolutionsChanged.
 */
#include "core/session.h"

#include <limits>
#include <utility>

#include "core/move_check.h"
#include "core/text.h"

namespace boxhall {

namespace {
// A first solution with 10 crates stored earns 200 + 3 * 10 = 230 points; each beaten record earns
// 25, so one solve earns at most 75 in improvements.
constexpr std::int32_t kFirstSolutionPoints = 200;
constexpr std::int32_t kPointsPerCrate = 3;
constexpr std::int32_t kImprovementPoints = 25;
}  // namespace

std::int32_t FirstSolutionPoints(std::int32_t cratesStored) {
  return kFirstSolutionPoints + kPointsPerCrate * cratesStored;
}

std::int32_t ImproveRecord(TLevelsPlayed& record, std::int32_t movesPushes, std::int32_t pushes,
                           std::int32_t time) {
  std::int32_t points = 0;
  // Each pair is a pointer to one record field and the new value; only a strictly smaller value
  // replaces the record.
  for (auto [best, result] :
       {std::pair{&record.FBestMoves, movesPushes}, std::pair{&record.FBestPushes, pushes},
        std::pair{&record.FBestCrono, time}}) {
    if (*best > result) {
      *best = result;
      points += kImprovementPoints;
    }
  }
  return points;
}

std::int32_t AddPoints(std::int32_t total, std::int32_t points) {
  // Summed in 64 bits and capped at the top: 2147483600 + 75 gives 2147483647 instead of wrapping.
  const std::int64_t sum = static_cast<std::int64_t>(total) + points;
  return sum > std::numeric_limits<std::int32_t>::max() ? std::numeric_limits<std::int32_t>::max()
                                                        : static_cast<std::int32_t>(sum);
}

void TSession::SetPlayer(const std::string& name, std::int32_t points) {
  sUser = name;
  iScores = points;
}

void TSession::ForgetPointsOfNewPlayer() {
  if (sUser.empty()) iScores = 0;
}

const TLevelsPlayed* TSession::TakeLevelRecord(const std::string& fileName, std::int32_t number,
                                               bool keepsRecords) {
  // Cleared first so a level without a record does not inherit the entry of the level played
  // before.
  FLevelSolved = false;
  if (!keepsRecords) return nullptr;
  const std::string lower = LowerCase(fileName);
  for (std::size_t i = 0; i < FLevelsPlayed.size(); ++i) {
    const TLevelsPlayed& record = FLevelsPlayed[i];
    if (record.FLevelNumberPlayed != number || LowerCase(record.FDataFileName) != lower) continue;
    FLevelSolved = true;
    FNumberInLevelsPlayed = static_cast<std::int32_t>(i);
    // The pointer is into FLevelsPlayed, so a later push_back there, as in ScoreSolve, can
    // invalidate it.
    return &record;
  }
  return nullptr;
}

void TSession::AdoptSolutionsOfEarlierVersions(const TPuzzleField& field, const TGameData& data,
                                               std::int32_t targets,
                                               const std::string& fingerprint) {
  if (!FLevelSolved || FNumberInLevelsPlayed < 0 ||
      static_cast<std::size_t>(FNumberInLevelsPlayed) >= FLevelsPlayed.size()) {
    return;
  }
  TLevelsPlayed& record = FLevelsPlayed[static_cast<std::size_t>(FNumberInLevelsPlayed)];
  for (std::string* legacy : {&record.FSolutionMoves, &record.FSolutionPushes}) {
    if (legacy->empty()) continue;
    const TMoveCheck check = CheckMoves(field, data, targets, *legacy);
    // Only a solution of this very level moves; another level's stays where it is, unused.
    if (!check.solved || check.ignored > 0) continue;
    KeepBestSolutions(FKeptSolutions[fingerprint], *legacy, check.moves, check.pushes);
    FKeptSolutionsChanged.insert(fingerprint);
    // Cleared once moved, so the same legacy solution is not adopted again.
    legacy->clear();
  }
}

std::int32_t TSession::ScoreSolve(const std::string& fileName, std::int32_t level,
                                  const std::string& fingerprint, const TSolveResult& result) {
  std::int32_t points = 0;
  const auto index = static_cast<std::size_t>(FNumberInLevelsPlayed);
  if (FLevelSolved && FNumberInLevelsPlayed >= 0 && index < FLevelsPlayed.size()) {
    points = ImproveRecord(FLevelsPlayed[index], result.movesPushes, result.pushes, result.time);
  } else {
    // No record yet: the solve itself becomes the record and is paid by FirstSolutionPoints.
    TLevelsPlayed record;
    record.FLevelNumberPlayed = level;
    record.FDataFileName = fileName;
    record.FBestMoves = result.movesPushes;
    record.FBestPushes = result.pushes;
    record.FBestCrono = result.time;
    FLevelsPlayed.push_back(record);
    points = FirstSolutionPoints(result.cratesStored);
    // Noted as the level's entry so that a further solve in the same play improves it instead of
    // adding a second record.
    FLevelSolved = true;
    FNumberInLevelsPlayed = static_cast<std::int32_t>(FLevelsPlayed.size() - 1);
  }
  iScores = AddPoints(iScores, points);
  // The solution belongs to the level itself, whatever its file and number.
  if (!fingerprint.empty()) {
    TKeptSolutions& kept = FKeptSolutions[fingerprint];
    // A copy to compare with, so the fingerprint is marked for storing only when the kept
    // solutions really changed.
    const TKeptSolutions before = kept;
    KeepBestSolutions(kept, result.solution, result.movesPushes, result.pushes);
    if (kept != before) FKeptSolutionsChanged.insert(fingerprint);
  }
  return points;
}

}  // namespace boxhall
