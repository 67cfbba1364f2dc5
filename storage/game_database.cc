/*
 * Keeps the game's SQLite database through named Qt SQL connections: the levels played, the kept
 * solutions, the rank labels and the score table. Each TGameDatabase owns one connection named
 * after its own address. Open checks the tables and adds newer columns. Every write goes to the
 * working copy, and then Protect raises `user_version` and writes an enciphered copy to the
 * protected path by way of a snapshot and CryptFile. StoreTogether runs several changes in one
 * transaction and protects them once at the end. FPlayerID remembers the score row of the current
 * player across FindPlayer, SaveScoreRow and their relatives.
 */
#include "storage/game_database.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <filesystem>
#include <limits>

#include "storage/crypt_file.h"

namespace boxhall {

namespace {

// The kept solutions of each level, found by the level's fingerprint: levels of one file name
// and number in different folders are different levels with solutions of their own.
constexpr const char* kSolutionsTable =
    "create table if not exists solutions (Fingerprint text primary key not null, "
    "SolutionMoves text not null default '', SolutionPushes text not null default '')";

// AUTOINCREMENT keeps IDs of deleted rows from coming back, so a remembered player row can never
// turn into somebody else's after "Delete". The length checks hold the column limits, which
// SQLite would not enforce by itself.
constexpr const char* kSchema[] = {
    "create table score (ID integer primary key autoincrement, points integer not null, "
    "\"user\" varchar(20) not null check (length(\"user\") <= 20), ddate datetime)",
    "create table data (LevelNumber integer not null, "
    "LevelName varchar(255) not null check (length(LevelName) <= 255), "
    "Keeper integer not null, Boxes integer not null, Timer integer not null, "
    "SolutionMoves text not null default '', SolutionPushes text not null default '')",
    "create table positions (position varchar(255))",
    kSolutionsTable,
};

// Each table's columns, read once at opening to refuse a file that is not a game database.
constexpr const char* kTableChecks[] = {
    "select LevelNumber, LevelName, Keeper, Boxes, Timer from data limit 0",
    "select position from positions limit 0",
    "select ID, points, \"user\", ddate from score limit 0",
};

// Columns added since the first databases, with what an older row holds in them.
constexpr const char* kAddedColumns[][2] = {
    {"SolutionMoves", "alter table data add column SolutionMoves text not null default ''"},
    {"SolutionPushes", "alter table data add column SolutionPushes text not null default ''"},
};

// Unique among the connections alive at one time: the owner's address.
QString ConnectionNameFor(const char* kind, const void* owner) {
  // Gives "boxhall-<kind>-<address in hex>". An address may be used again once its owner has
  // removed its connection.
  return QStringLiteral("boxhall-%1-%2")
      .arg(QLatin1String(kind))
      .arg(reinterpret_cast<quintptr>(owner), 0, 16);
}

void RemoveConnection(const QString& name) {
  // The handle lives in its own scope so it is destroyed before removeDatabase; Qt warns about a
  // connection still in use and keeps it otherwise.
  if (!QSqlDatabase::contains(name)) return;
  {
    QSqlDatabase db = QSqlDatabase::database(name, /*open=*/false);
    db.close();
  }
  QSqlDatabase::removeDatabase(name);
}

bool Fail(std::string* err, const std::string& path, const std::string& message) {
  if (err != nullptr) *err = path + ": " + message;
  return false;
}

bool Fail(std::string* err, const std::string& path, const QSqlError& error) {
  return Fail(err, path, error.text().toStdString());
}

bool OpenConnection(const QString& name, const std::string& path, std::string* err) {
  // The driver is checked first so the message names the missing package instead of a failed open.
  if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) {
    return Fail(err, path, "the SQLite driver of Qt SQL is missing (package libqt6sql6-sqlite)");
  }
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
  db.setDatabaseName(QString::fromStdString(path));
  if (!db.open()) return Fail(err, path, db.lastError());
  return true;
}

QString Text(const std::string& text) {
  return QString::fromStdString(text);
}

std::string DateText(const QDateTime& when) {
  return when.toString(Qt::ISODate).toStdString();
}

// A whole number of a row that must fit the 32-bit field it is read into.
bool ReadInt32(const QVariant& value, std::int32_t& out) {
  bool ok = false;
  const qlonglong number = value.toLongLong(&ok);
  if (!ok || number < std::numeric_limits<std::int32_t>::min() ||
      number > std::numeric_limits<std::int32_t>::max()) {
    return false;
  }
  out = static_cast<std::int32_t>(number);
  return true;
}

}  // namespace

// Refuses an existing file, so it never overwrites one. The schema and all labels go in one
// transaction; on any failure the connection is removed first, and then the half-made file is
// deleted.
bool CreateGameDatabase(const std::string& path, const std::vector<std::string>& rankLabels,
                        std::string* err) {
  std::error_code ec;
  if (std::filesystem::exists(path, ec)) return Fail(err, path, "the file exists already");
  const QString name = ConnectionNameFor("new-database", &rankLabels);
  bool ok = OpenConnection(name, path, err);
  if (ok) {
    QSqlDatabase db = QSqlDatabase::database(name, false);
    QSqlQuery query(db);
    if (!db.transaction()) ok = Fail(err, path, db.lastError());
    for (const char* statement : kSchema) {
      if (ok && !query.exec(QString::fromLatin1(statement)))
        ok = Fail(err, path, query.lastError());
    }
    if (ok && !query.prepare(QStringLiteral("insert into positions (position) values (?)"))) {
      ok = Fail(err, path, query.lastError());
    }
    for (const std::string& label : rankLabels) {
      if (!ok) break;
      query.addBindValue(Text(label));
      if (!query.exec()) ok = Fail(err, path, query.lastError());
    }
    if (ok && !db.commit()) ok = Fail(err, path, db.lastError());
    // Releases the statement before the connection is removed.
    query.finish();
  }
  RemoveConnection(name);
  if (!ok) std::filesystem::remove(path, ec);
  return ok;
}

TGameDatabase::TGameDatabase() : FConnectionName(ConnectionNameFor("game-database", this)) {}

TGameDatabase::~TGameDatabase() {
  Close();
}

// Also forgets the player row, because its ID only means something in the file that was open.
void TGameDatabase::Close() {
  RemoveConnection(FConnectionName);
  FPlayerID.reset();
}

bool TGameDatabase::IsOpen() const {
  // The name is checked first, so an object that was never opened, or has been closed, reports
  // false without asking for a connection that does not exist.
  return QSqlDatabase::contains(FConnectionName) && Connection().isOpen();
}

QSqlDatabase TGameDatabase::Connection() const {
  return QSqlDatabase::database(FConnectionName, /*open=*/false);
}

bool TGameDatabase::Open(const std::string& path, std::string* err) {
  Close();
  // FPath is set before any check, so every message names the file, including the ones from later
  // calls.
  FPath = path;
  std::error_code ec;
  // SQLite would create an empty file for a missing path; checking first keeps that from
  // happening.
  if (!std::filesystem::is_regular_file(path, ec)) {
    return Fail(err, path, "the game database does not exist");
  }
  if (!OpenConnection(FConnectionName, path, err)) {
    Close();
    return false;
  }
  std::string problem;
  {
    // The query lives in this scope so it is gone before Close removes the connection.
    QSqlQuery query(Connection());
    // Each check selects zero rows, so it fails only when a table or column is missing.
    for (const char* check : kTableChecks) {
      if (!query.exec(QString::fromLatin1(check))) {
        problem = query.lastError().text().toStdString();
        break;
      }
    }
  }
  if (!problem.empty()) {
    Close();
    return Fail(err, path, "not a game database: " + problem);
  }
  return AddMissingColumns(err);
}

// Creates the solutions table if it is absent, then probes each added column with a zero-row
// select and alters the table only when the probe fails. Any failure closes the database, so it is
// never left half upgraded.
bool TGameDatabase::AddMissingColumns(std::string* err) {
  QSqlQuery query(Connection());
  if (!query.exec(QString::fromLatin1(kSolutionsTable))) {
    const std::string problem = query.lastError().text().toStdString();
    query.finish();
    Close();
    return Fail(err, FPath, "the table solutions cannot be added: " + problem);
  }
  for (const auto& [column, statement] : kAddedColumns) {
    if (query.exec(QStringLiteral("select %1 from data limit 0").arg(QLatin1String(column)))) {
      continue;
    }
    if (!query.exec(QString::fromLatin1(statement))) {
      const std::string problem = query.lastError().text().toStdString();
      query.finish();
      Close();
      return Fail(err, FPath,
                  "the table data cannot take the column " + std::string(column) + ": " + problem);
    }
  }
  return true;
}

// Rows come in insertion order, because SaveLevelsPlayed rewrites the whole table. Everything is
// read into a local vector, so `records` is left untouched on failure. The record number in the
// message counts from 1.
bool TGameDatabase::LoadLevelsPlayed(std::vector<TLevelsPlayed>& records, std::string* err) {
  QSqlQuery query(Connection());
  if (!query.exec(QStringLiteral(
          "select LevelNumber, LevelName, Keeper, Boxes, Timer, SolutionMoves, SolutionPushes "
          "from data order by rowid"))) {
    return Fail(err, FPath, query.lastError());
  }
  std::vector<TLevelsPlayed> read;
  while (query.next()) {
    TLevelsPlayed record;
    record.FDataFileName = query.value(1).toString().toStdString();
    record.FSolutionMoves = query.value(5).toString().toStdString();
    record.FSolutionPushes = query.value(6).toString().toStdString();
    if (!ReadInt32(query.value(0), record.FLevelNumberPlayed) ||
        !ReadInt32(query.value(2), record.FBestMoves) ||
        !ReadInt32(query.value(3), record.FBestPushes) ||
        !ReadInt32(query.value(4), record.FBestCrono)) {
      return Fail(err, FPath,
                  "record " + std::to_string(read.size() + 1) + " of table data (level \"" +
                      record.FDataFileName + "\") holds a value that is not a 32-bit number");
    }
    read.push_back(std::move(record));
  }
  // Catches an error that stopped the iteration, which `next` alone reports only as the end.
  if (query.lastError().isValid()) return Fail(err, FPath, query.lastError());
  records = std::move(read);
  return true;
}

// Replaces the whole table inside a transaction, so a failed insert rolls back to the old rows.
// The solutions are bound as Latin-1, and Protect runs only after the commit.
bool TGameDatabase::SaveLevelsPlayed(const std::vector<TLevelsPlayed>& records, std::string* err) {
  const bool ok = InTransaction(
      [&] {
        QSqlQuery query(Connection());
        if (!query.exec(QStringLiteral("delete from data"))) {
          return Fail(err, FPath, query.lastError());
        }
        if (!query.prepare(QStringLiteral("insert into data (LevelNumber, LevelName, Keeper, "
                                          "Boxes, Timer, SolutionMoves, SolutionPushes) "
                                          "values (?, ?, ?, ?, ?, ?, ?)"))) {
          return Fail(err, FPath, query.lastError());
        }
        for (const TLevelsPlayed& record : records) {
          query.addBindValue(record.FLevelNumberPlayed);
          query.addBindValue(Text(record.FDataFileName));
          query.addBindValue(record.FBestMoves);
          query.addBindValue(record.FBestPushes);
          query.addBindValue(record.FBestCrono);
          query.addBindValue(QString::fromLatin1(record.FSolutionMoves));
          query.addBindValue(QString::fromLatin1(record.FSolutionPushes));
          if (!query.exec()) return Fail(err, FPath, query.lastError());
        }
        return true;
      },
      err);
  return ok && Protect(err);
}

// Inside StoreTogether, the body joins the outer transaction. Otherwise it gets a transaction of
// its own, which is rolled back when the body or the commit fails.
bool TGameDatabase::InTransaction(const std::function<bool()>& body, std::string* err) {
  if (FTogether) return body();
  QSqlDatabase db = Connection();
  if (!db.transaction()) return Fail(err, FPath, db.lastError());
  bool ok = body();
  if (ok && !db.commit()) ok = Fail(err, FPath, db.lastError());
  if (!ok) db.rollback();
  return ok;
}

// FTogether makes Protect do nothing and nested transactions join this one. The generation is
// raised inside the same transaction, so it commits together with the changes. On failure, the
// rollback also takes back any row FPlayerID came to name, so the remembered ID is restored. After
// the commit, a single WriteProtected covers all the changes.
bool TGameDatabase::StoreTogether(const std::function<bool(std::string* err)>& changes,
                                  std::string* err) {
  if (FTogether) return changes(err);
  const std::optional<std::int64_t> playerBefore = FPlayerID;
  QSqlDatabase db = Connection();
  if (!db.transaction()) return Fail(err, FPath, db.lastError());
  FTogether = true;
  bool ok = changes(err) && NextGeneration(err);
  FTogether = false;
  if (ok && !db.commit()) ok = Fail(err, FPath, db.lastError());
  if (!ok) {
    db.rollback();
    FPlayerID = playerBefore;  // a row added in the transaction is gone with it
    return false;
  }
  return WriteProtected(err);
}

namespace {

// Columns are read in the order ID, points, user, ddate. A date that is not ISO text becomes an
// invalid QDateTime. On failure, `rows` holds the rows read before the bad one.
bool ReadScoreRows(QSqlQuery& query, const std::string& path, std::vector<TScoreRow>& rows,
                   std::string* err) {
  rows.clear();
  while (query.next()) {
    TScoreRow row;
    row.ID = query.value(0).toLongLong();
    row.user = query.value(2).toString().toStdString();
    row.ddate = QDateTime::fromString(query.value(3).toString(), Qt::ISODate);
    if (!ReadInt32(query.value(1), row.points)) {
      return Fail(err, path,
                  "the points of \"" + row.user + "\" in table score are not a 32-bit number");
    }
    rows.push_back(std::move(row));
  }
  if (query.lastError().isValid()) return Fail(err, path, query.lastError());
  return true;
}

}  // namespace

bool TGameDatabase::HasScores(bool& any, std::string* err) {
  QSqlQuery query(Connection());
  // Fetching at most one row is enough to answer yes or no.
  if (!query.exec(QStringLiteral("select ID from score limit 1"))) {
    return Fail(err, FPath, query.lastError());
  }
  any = query.next();
  return true;
}

// Keyed by fingerprint; `solutions` is replaced only when every row was read.
bool TGameDatabase::LoadKeptSolutions(std::map<std::string, TKeptSolutions>& solutions,
                                      std::string* err) {
  QSqlQuery query(Connection());
  if (!query.exec(
          QStringLiteral("select Fingerprint, SolutionMoves, SolutionPushes from solutions"))) {
    return Fail(err, FPath, query.lastError());
  }
  std::map<std::string, TKeptSolutions> read;
  while (query.next()) {
    TKeptSolutions& kept = read[query.value(0).toString().toStdString()];
    kept.FSolutionMoves = query.value(1).toString().toStdString();
    kept.FSolutionPushes = query.value(2).toString().toStdString();
  }
  if (query.lastError().isValid()) return Fail(err, FPath, query.lastError());
  solutions = std::move(read);
  return true;
}

bool TGameDatabase::SaveKeptSolutions(const std::string& fingerprint, const TKeptSolutions& kept,
                                      std::string* err) {
  QSqlQuery query(Connection());
  // The fingerprint is the primary key, so saving again replaces the level's row instead of adding
  // another.
  query.prepare(QStringLiteral(
      "insert or replace into solutions (Fingerprint, SolutionMoves, SolutionPushes) "
      "values (?, ?, ?)"));
  query.addBindValue(Text(fingerprint));
  query.addBindValue(QString::fromLatin1(kept.FSolutionMoves));
  query.addBindValue(QString::fromLatin1(kept.FSolutionPushes));
  if (!query.exec()) return Fail(err, FPath, query.lastError());
  return Protect(err);
}

// `=` compares with SQLite's default binary collation, so the name must match exactly, case
// included.
bool TGameDatabase::HasUser(const std::string& user, bool& found, std::string* err) {
  QSqlQuery query(Connection());
  query.prepare(QStringLiteral("select 1 from score where \"user\" = ? limit 1"));
  query.addBindValue(Text(user));
  if (!query.exec()) return Fail(err, FPath, query.lastError());
  found = query.next();
  return true;
}

// Scores are ordered by points, then ID. For example, with "Mariana" on 10 and "Ana" on 50, typing
// "Ana" matches both with Mariana first; the partition then moves Ana ahead, and Ana's ID is
// remembered.
bool TGameDatabase::FindPlayer(const std::string& typed, std::vector<TScoreRow>& rows,
                               std::string* err) {
  QSqlQuery query(Connection());
  if (!query.exec(QStringLiteral(
          "select ID, points, \"user\", ddate from score order by points ASC, ID ASC"))) {
    return Fail(err, FPath, query.lastError());
  }
  std::vector<TScoreRow> all;
  if (!ReadScoreRows(query, FPath, all, err)) return false;
  // Matched here rather than with LIKE: SQLite's LIKE folds only ASCII letters and would read
  // "%" and "_" in a name as patterns.
  const QString part = Text(typed);
  rows.clear();
  for (TScoreRow& row : all) {
    if (Text(row.user).contains(part, Qt::CaseInsensitive)) rows.push_back(std::move(row));
  }
  // A name typed in full is that player, even when another name containing it has fewer
  // points: "Ana" must not continue Mariana's score.
  std::stable_partition(rows.begin(), rows.end(), [&part](const TScoreRow& row) {
    return Text(row.user).compare(part, Qt::CaseInsensitive) == 0;
  });
  // Cleared even when nothing matches, so the next save adds a new row.
  FPlayerID.reset();
  if (!rows.empty()) FPlayerID = rows.front().ID;
  return true;
}

bool TGameDatabase::HighScores(std::vector<TScoreRow>& rows, std::string* err) {
  QSqlQuery query(Connection());
  if (!query.exec(QString::fromLatin1(kHighScoreQuery))) {
    return Fail(err, FPath, query.lastError());
  }
  return ReadScoreRows(query, FPath, rows, err);
}

bool TGameDatabase::RankLabels(std::vector<std::string>& labels, std::string* err) {
  QSqlQuery query(Connection());
  // Labels come back in the order CreateGameDatabase inserted them.
  if (!query.exec(QStringLiteral("select position from positions order by rowid"))) {
    return Fail(err, FPath, query.lastError());
  }
  labels.clear();
  while (query.next()) labels.push_back(query.value(0).toString().toStdString());
  if (query.lastError().isValid()) return Fail(err, FPath, query.lastError());
  return true;
}

// Updates the remembered row when there is one. If that row has gone, for example after
// DeleteAllScores, no row is affected and a new one is added instead. Its ID is read back with
// max(ID), which finds it because AUTOINCREMENT IDs only grow.
bool TGameDatabase::SaveScoreRow(const std::string& user, std::int32_t points,
                                 const QDateTime& when, std::string* err) {
  if (FPlayerID) {
    QSqlQuery query(Connection());
    query.prepare(QStringLiteral("update score set points = ?, ddate = ? where ID = ?"));
    query.addBindValue(points);
    query.addBindValue(QString::fromStdString(DateText(when)));
    query.addBindValue(static_cast<qlonglong>(*FPlayerID));
    if (!query.exec()) return Fail(err, FPath, query.lastError());
    if (query.numRowsAffected() > 0) return Protect(err);
  }
  if (!AddRow(user, points, when, err)) return false;
  QSqlQuery last(Connection());
  if (!last.exec(QStringLiteral("select max(ID) from score")) || !last.next()) {
    return Fail(err, FPath, last.lastError());
  }
  FPlayerID = last.value(0).toLongLong();
  return Protect(err);
}

// Like SaveScoreRow, but also renames the remembered row.
bool TGameDatabase::NamePlayerRow(const std::string& user, std::int32_t points,
                                  const QDateTime& when, std::string* err) {
  if (FPlayerID) {
    QSqlQuery query(Connection());
    query.prepare(
        QStringLiteral("update score set \"user\" = ?, points = ?, ddate = ? where ID = ?"));
    query.addBindValue(Text(user));
    query.addBindValue(points);
    query.addBindValue(QString::fromStdString(DateText(when)));
    query.addBindValue(static_cast<qlonglong>(*FPlayerID));
    if (!query.exec()) return Fail(err, FPath, query.lastError());
    if (query.numRowsAffected() > 0) return Protect(err);
  }
  // Cleared so SaveScoreRow inserts straight away instead of trying the update again.
  FPlayerID.reset();
  return SaveScoreRow(user, points, when, err);
}

bool TGameDatabase::DeletePlayerRow(std::string* err) {
  // Having no remembered row counts as success, and nothing is protected.
  if (!FPlayerID) return true;
  QSqlQuery query(Connection());
  query.prepare(QStringLiteral("delete from score where ID = ?"));
  query.addBindValue(static_cast<qlonglong>(*FPlayerID));
  if (!query.exec()) return Fail(err, FPath, query.lastError());
  FPlayerID.reset();
  return Protect(err);
}

bool TGameDatabase::AppendScoreRow(const std::string& user, std::int32_t points,
                                   const QDateTime& when, std::string* err) {
  // Adds a row without remembering it as the player's.
  return AddRow(user, points, when, err) && Protect(err);
}

// Leaves protection to the caller.
bool TGameDatabase::AddRow(const std::string& user, std::int32_t points, const QDateTime& when,
                           std::string* err) {
  QSqlQuery query(Connection());
  query.prepare(QStringLiteral("insert into score (points, \"user\", ddate) values (?, ?, ?)"));
  query.addBindValue(points);
  query.addBindValue(Text(user));
  query.addBindValue(QString::fromStdString(DateText(when)));
  if (!query.exec()) return Fail(err, FPath, query.lastError());
  return true;
}

bool TGameDatabase::DeleteAllScores(std::string* err) {
  QSqlQuery query(Connection());
  // FPlayerID is kept; the next SaveScoreRow finds its row gone and adds a new one.
  if (!query.exec(QStringLiteral("delete from score"))) return Fail(err, FPath, query.lastError());
  return Protect(err);
}

bool TGameDatabase::Snapshot(const std::string& path, std::string* err) {
  std::error_code ec;
  // The target is removed first because VACUUM INTO refuses a file that already holds data.
  std::filesystem::remove(path, ec);
  // A connection of its own: the window's grids may keep statements of the main connection
  // open, and a copy cannot be taken through a connection with statements in progress.
  const QString name = FConnectionName + QStringLiteral("-snapshot");
  bool ok = OpenConnection(name, FPath, err);
  if (ok) {
    QSqlQuery query(QSqlDatabase::database(name, false));
    QString target = QString::fromStdString(path);
    // Single quotes are doubled for the SQL literal, so "Bob's" becomes 'Bob''s'.
    target.replace(QLatin1Char('\''), QLatin1String("''"));
    if (!query.exec(QStringLiteral("vacuum into '%1'").arg(target))) {
      ok = Fail(err, path, query.lastError());
    }
  }
  RemoveConnection(name);
  if (!ok) std::filesystem::remove(path, ec);
  return ok;
}

bool TGameDatabase::Generation(std::int64_t& generation, std::string* err) {
  QSqlQuery query(Connection());
  // The generation is SQLite's `user_version`, a counter that Open and CreateGameDatabase leave as
  // they find it.
  if (!query.exec(QStringLiteral("pragma user_version")) || !query.next()) {
    return Fail(err, FPath, query.lastError());
  }
  generation = query.value(0).toLongLong();
  return true;
}

bool TGameDatabase::NextGeneration(std::string* err) {
  // Without a protected path there is nothing to count, and this succeeds without changing
  // anything.
  if (FProtectedPath.empty()) return true;
  std::int64_t generation = 0;
  if (!Generation(generation, err)) return false;
  QSqlQuery query(Connection());
  if (!query.exec(QStringLiteral("pragma user_version = %1").arg(generation + 1))) {
    return Fail(err, FPath, query.lastError());
  }
  return true;
}

bool TGameDatabase::Protect(std::string* err) {
  // Inside StoreTogether, the single protection at its end covers this change.
  if (FTogether || FProtectedPath.empty()) return true;
  if (!NextGeneration(err)) {
    FProtectPending = true;  // the change itself is in the working copy
    return false;
  }
  return WriteProtected(err);
}

bool TGameDatabase::RetryProtect(std::string* err) {
  // Writes again only when the last protection failed.
  return !FProtectPending || WriteProtected(err);
}

// The snapshot is taken beside the working copy, enciphered into the protected path, and removed
// whether or not that worked. FProtectPending records the outcome.
bool TGameDatabase::WriteProtected(std::string* err) {
  if (FProtectedPath.empty()) return true;
  const std::string snapshot = FPath + ".snapshot";
  const bool ok = Snapshot(snapshot, err) &&
                  CryptFile(snapshot, FProtectedPath, kDatabasePassPhrase, true, err);
  std::error_code ec;
  std::filesystem::remove(snapshot, ec);
  FProtectPending = !ok;
  return ok;
}

// Opens `path` on a connection of its own and requires the first row of integrity_check to read
// "ok". Then it runs the same table checks as Open and, if asked, reads the generation. The
// connection is removed before returning, whatever the outcome.
bool VerifyGameDatabase(const std::string& path, std::string* err, std::int64_t* generation) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return Fail(err, path, "the file is missing");
  const QString name = ConnectionNameFor("verify", &path);
  bool ok = OpenConnection(name, path, err);
  if (ok) {
    QSqlQuery query(QSqlDatabase::database(name, false));
    if (!query.exec(QStringLiteral("pragma integrity_check")) || !query.next()) {
      // When no error is recorded but no row comes back, the file is reported as not a database.
      ok = Fail(err, path,
                query.lastError().isValid() ? query.lastError().text().toStdString()
                                            : std::string("not a database"));
    } else if (query.value(0).toString() != QLatin1String("ok")) {
      ok = Fail(err, path, "damaged: " + query.value(0).toString().toStdString());
    }
    for (const char* check : kTableChecks) {
      if (ok && !query.exec(QString::fromLatin1(check))) {
        ok = Fail(err, path, "not a game database: " + query.lastError().text().toStdString());
      }
    }
    if (ok && generation != nullptr) {
      if (!query.exec(QStringLiteral("pragma user_version")) || !query.next()) {
        ok = Fail(err, path, query.lastError());
      } else {
        *generation = query.value(0).toLongLong();
      }
    }
    query.finish();
  }
  RemoveConnection(name);
  return ok;
}

}  // namespace boxhall
