// The game database "@/stowbox.mdb" (an SQLite file): the best result of every solved level
// (table `data`), the players and their points (`score`) and the rank labels of the high-score
// window (`positions`). Every operation returns false with the database's error text on failure.
#pragma once

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <cstdint>
#include <functional>
#include <map>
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

// The rank labels of the database that ships with the game, best first. They are stored in
// English; the high-score window shows them in the player's language.
inline constexpr const char* kShippedRankLabels[] = {
    QT_TRANSLATE_NOOP("TfrmPontos", "1st"), QT_TRANSLATE_NOOP("TfrmPontos", "2nd"),
    QT_TRANSLATE_NOOP("TfrmPontos", "3rd"), QT_TRANSLATE_NOOP("TfrmPontos", "4th"),
    QT_TRANSLATE_NOOP("TfrmPontos", "5th"), QT_TRANSLATE_NOOP("TfrmPontos", "6th"),
    QT_TRANSLATE_NOOP("TfrmPontos", "7th"), QT_TRANSLATE_NOOP("TfrmPontos", "8th"),
    QT_TRANSLATE_NOOP("TfrmPontos", "9th"), QT_TRANSLATE_NOOP("TfrmPontos", "10th")};

inline constexpr int kMaxUserLength = 20;
inline constexpr int kMaxLevelNameLength = 255;

// The high-score window's query, best first; rows with equal points in the order they were added.
inline constexpr const char* kHighScoreQuery =
    "select ID, points, user, ddate from score\norder by points DESC, ID ASC";

// Creates a fresh database file at `path` (replacing nothing: the file must not exist) with the
// three tables and `rankLabels` as the rows of `positions`, in that order.
bool CreateGameDatabase(const std::string& path, const std::vector<std::string>& rankLabels,
                        std::string* err);

// Whether the file at `path` is a whole game database: SQLite's integrity check passes and the
// three tables have their columns. False with the reason. A hot journal beside the file is
// rolled back on the way, as any opening would. `generation` (optional) receives the file's
// generation (see TGameDatabase::Generation).
bool VerifyGameDatabase(const std::string& path, std::string* err,
                        std::int64_t* generation = nullptr);

class TGameDatabase {
 public:
  TGameDatabase();
  // Closes the connection and removes it from Qt's list.
  ~TGameDatabase();
  TGameDatabase(const TGameDatabase&) = delete;
  TGameDatabase& operator=(const TGameDatabase&) = delete;

  // Opens the working copy at `path`, which must exist and hold the three tables. A database of
  // an earlier version gains the solution columns of `data` and the table `solutions`, its rows
  // kept.
  bool Open(const std::string& path, std::string* err);
  // From now on every change is followed at once by writing a consistent snapshot of the
  // database, enciphered, over `protectedPath` (replaced atomically), so a run that is killed
  // loses nothing it has stored. A change whose protected copy cannot be written reports that
  // failure; the working copy keeps the change, and the protected copy is pending: every later
  // change, and RetryProtect, writes it again.
  void ProtectWith(std::string protectedPath) { FProtectedPath = std::move(protectedPath); }
  // Whether the protected copy lags behind the working copy since a write of it failed.
  bool ProtectPending() const { return FProtectPending; }
  // Writes the protected copy when it is pending (nothing otherwise).
  bool RetryProtect(std::string* err);
  // Runs `changes` (calls of the operations below) as one transaction, followed by one
  // protected snapshot: a kill at any instant leaves the protected copy, and the working copy,
  // with all of the changes or none. False with the first failure's text; when a change
  // failed, none of them is kept.
  bool StoreTogether(const std::function<bool(std::string* err)>& changes, std::string* err);
  // Each snapshot written over the protected copy takes the next generation number, kept inside
  // the database (its user version), so that of two whole copies the newer can be told by its
  // content, not by the file's date.
  bool Generation(std::int64_t& generation, std::string* err);
  // Writes a consistent copy of the database, outside any transaction, to the new file `path`.
  bool Snapshot(const std::string& path, std::string* err);
  void Close();
  bool IsOpen() const;
  // The connection, for the high-score window's grids.
  QSqlDatabase Connection() const;

  // The rows of `data` in the order they were added.
  bool LoadLevelsPlayed(std::vector<TLevelsPlayed>& records, std::string* err);
  // Replaces the rows of `data` by `records`, in list order, as one transaction: on failure the
  // table keeps its old rows.
  bool SaveLevelsPlayed(const std::vector<TLevelsPlayed>& records, std::string* err);

  // Every kept solution, by the fingerprint of the level it solves (table `solutions`).
  bool LoadKeptSolutions(std::map<std::string, TKeptSolutions>& solutions, std::string* err);
  // Writes the kept solutions of the level with `fingerprint`, replacing those stored before.
  bool SaveKeptSolutions(const std::string& fingerprint, const TKeptSolutions& kept,
                         std::string* err);

  // Whether a row of `score` has exactly the name `user`.
  bool HasUser(const std::string& user, bool& found, std::string* err);
  // Whether `score` has any row (the start dialog enables "Restart" by it).
  bool HasScores(bool& any, std::string* err);
  // Every score row whose user contains `typed` as plain text (no wildcards), letters compared
  // without regard to case: rows whose user is exactly `typed` (ignoring case) first, then the
  // rest; within each, lowest points first, equal points in the order they were added.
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
  // Whether SaveScoreRow has a row of the player to write into.
  bool HasPlayerRow() const { return FPlayerID.has_value(); }
  // Gives the player's row (see SaveScoreRow) the name `user`, `points` and `when`; adds a row
  // when there is none.
  bool NamePlayerRow(const std::string& user, std::int32_t points, const QDateTime& when,
                     std::string* err);
  // Deletes the player's row, if there is one, and forgets it.
  bool DeletePlayerRow(std::string* err);
  // Empties `score` (the high-score window's "Delete").
  bool DeleteAllScores(std::string* err);

 private:
  bool AddMissingColumns(std::string* err);
  bool AddRow(const std::string& user, std::int32_t points, const QDateTime& when,
              std::string* err);
  // Brings the protected copy up to date after a change (nothing when there is none), with
  // the next generation. Deferred to the end of StoreTogether.
  bool Protect(std::string* err);
  // Runs `body` in a transaction of its own, or in StoreTogether's.
  bool InTransaction(const std::function<bool()>& body, std::string* err);
  bool NextGeneration(std::string* err);
  // Writes the snapshot over the protected copy; keeps FProtectPending.
  bool WriteProtected(std::string* err);

  QString FConnectionName;
  std::string FPath;
  std::string FProtectedPath;
  std::optional<std::int64_t> FPlayerID;
  bool FTogether = false;
  bool FProtectPending = false;
};

}  // namespace boxhall
