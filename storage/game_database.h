// The game database "@/stowbox.mdb" (an SQLite file): the best result of every solved level
// (table `data`), the players and their points (`score`) and the rank labels of the high-score
// window (`positions`). Every operation returns false with the database's error text on failure.
#pragma once

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/puzzle.h"

namespace boxhall {

struct TScoreRow {
  std::int64_t ID = 0;
  std::int32_t points = 0;
  std::string user;
  QDateTime ddate;
};

inline constexpr int kMaxUserLength = 20;
inline constexpr int kMaxLevelNameLength = 255;

// The high-score window's query, best first; rows with equal points in the order they were added.
inline constexpr const char* kHighScoreQuery =
    "select ID, points, user, ddate from score\norder by points DESC, ID ASC";

// Creates a fresh database file at `path` (replacing nothing: the file must not exist) with the
// three tables and `rankLabels` as the rows of `positions`, in that order.
bool CreateGameDatabase(const std::string& path, const std::vector<std::string>& rankLabels,
                        std::string* err);

class TGameDatabase {
 public:
  TGameDatabase();
  // Closes the connection and removes it from Qt's list.
  ~TGameDatabase();
  TGameDatabase(const TGameDatabase&) = delete;
  TGameDatabase& operator=(const TGameDatabase&) = delete;

  // Opens the working copy at `path`, which must exist and hold the three tables.
  bool Open(const std::string& path, std::string* err);
  void Close();
  bool IsOpen() const;
  // The connection, for the high-score window's grids.
  QSqlDatabase Connection() const;

  // The rows of `data` in the order they were added.
  bool LoadLevelsPlayed(std::vector<TLevelsPlayed>& records, std::string* err);
  // Replaces the rows of `data` by `records`, in list order, as one transaction: on failure the
  // table keeps its old rows.
  bool SaveLevelsPlayed(const std::vector<TLevelsPlayed>& records, std::string* err);

  // Whether `score` has any row (the start dialog enables "Restart" by it).
  bool HasScores(bool& any, std::string* err);
  // Every score row whose user contains `typed` as plain text (no wildcards), letters compared
  // without regard to case; lowest points first, equal points in the order they were added.
  // The first row found becomes the returning player's row that SaveScoreRow writes (none when
  // nothing matches).
  bool FindPlayer(const std::string& typed, std::vector<TScoreRow>& rows, std::string* err);
  // The rows of the high-score window (kHighScoreQuery).
  bool HighScores(std::vector<TScoreRow>& rows, std::string* err);
  // The rank labels in table order.
  bool RankLabels(std::vector<std::string>& labels, std::string* err);

  // Writes `points` and `when` into the returning player's row. When FindPlayer picked no row,
  // or that row has been deleted since, a new row with `user` is added and becomes the
  // player's row.
  bool SaveScoreRow(const std::string& user, std::int32_t points, const QDateTime& when,
                    std::string* err);
  // Adds a row; the database assigns its ID.
  bool AppendScoreRow(const std::string& user, std::int32_t points, const QDateTime& when,
                      std::string* err);
  // Empties `score` (the high-score window's "Delete").
  bool DeleteAllScores(std::string* err);

 private:
  QString FConnectionName;
  std::string FPath;
  std::optional<std::int64_t> FPlayerID;
};

}  // namespace boxhall
