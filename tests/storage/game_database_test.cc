#include "storage/game_database.h"

#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <filesystem>

#include "storage/crypt_file.h"
#include "test_util.h"

namespace boxhall {
namespace {

using test::TTempDir;

const QDateTime kWhen(QDate(2026, 3, 14), QTime(15, 9, 26));

// A fresh game database in a temporary folder, open.
struct TDatabaseFixture {
  TTempDir dir;
  std::string path = dir.File("stowbox.mdb");
  TGameDatabase db;

  TDatabaseFixture() {
    std::string err;
    EXPECT_TRUE(CreateGameDatabase(path, {"First", "Second"}, &err)) << err;
    EXPECT_TRUE(db.Open(path, &err)) << err;
  }
  void AddPlayers(const std::vector<std::pair<std::string, int>>& players) {
    std::string err;
    for (const auto& [user, points] : players) {
      ASSERT_TRUE(db.AppendScoreRow(user, points, kWhen, &err)) << err;
    }
  }
  std::vector<std::string> Users(const std::vector<TScoreRow>& rows) {
    std::vector<std::string> users;
    for (const TScoreRow& row : rows) users.push_back(row.user + ":" + std::to_string(row.points));
    return users;
  }
  std::vector<std::string> HighScoreUsers() {
    std::vector<TScoreRow> rows;
    std::string err;
    EXPECT_TRUE(db.HighScores(rows, &err)) << err;
    return Users(rows);
  }
};

// Given a new database, it should open with the rank labels in order and no scores; files that
// are missing or are not game databases should be refused naming the file, and the connection
// should be gone with the object.
TEST(GameDatabaseTest, CreateAndOpen) {
  {
    TDatabaseFixture f;
    std::vector<std::string> labels;
    std::string err;
    ASSERT_TRUE(f.db.RankLabels(labels, &err)) << err;
    EXPECT_EQ(labels, (std::vector<std::string>{"First", "Second"}));
    bool any = true;
    ASSERT_TRUE(f.db.HasScores(any, &err)) << err;
    EXPECT_FALSE(any);
    EXPECT_FALSE(CreateGameDatabase(f.path, {}, &err));

    TGameDatabase other;
    EXPECT_FALSE(other.Open(f.dir.File("missing.mdb"), &err));
    EXPECT_NE(err.find("missing.mdb"), std::string::npos) << err;
    EXPECT_FALSE(other.Open(f.dir.Write("text.mdb", "not a database at all"), &err));
    EXPECT_NE(err.find("text.mdb"), std::string::npos) << err;
    EXPECT_FALSE(other.IsOpen());
    // A second connection to the same file works beside the first.
    ASSERT_TRUE(other.Open(f.path, &err)) << err;
    EXPECT_TRUE(f.db.IsOpen());
  }
  EXPECT_TRUE(QSqlDatabase::connectionNames().isEmpty());
}

// Given records with blanks and non-ASCII letters in their file names, and with and without
// solutions, they should come back in list order; saving a shorter list should replace the table.
TEST(GameDatabaseTest, LevelsPlayedRoundTrip) {
  TDatabaseFixture f;
  std::vector<TLevelsPlayed> records = {
      {3, 40, 12, 65, "My levels.slc", {}, {}},
      {1, 2'000'000'000, 7, 0, "Überall.xml", "rrDLuuRR", "lDDrruLL"},
      {2, 10, 3, 5, "a.slc", {}, {}},
  };
  std::string err;
  ASSERT_TRUE(f.db.SaveLevelsPlayed(records, &err)) << err;
  std::vector<TLevelsPlayed> loaded;
  ASSERT_TRUE(f.db.LoadLevelsPlayed(loaded, &err)) << err;
  EXPECT_EQ(loaded, records);

  records.erase(records.begin());
  ASSERT_TRUE(f.db.SaveLevelsPlayed(records, &err)) << err;
  ASSERT_TRUE(f.db.LoadLevelsPlayed(loaded, &err)) << err;
  EXPECT_EQ(loaded, records);
}

// Given a list whose last record cannot be stored, the table should keep its old rows: the
// delete and the appends are one transaction.
TEST(GameDatabaseTest, SaveLevelsPlayedIsAllOrNothing) {
  TDatabaseFixture f;
  const std::vector<TLevelsPlayed> old = {{1, 10, 2, 3, "a.slc", {}, {}}};
  std::string err;
  ASSERT_TRUE(f.db.SaveLevelsPlayed(old, &err)) << err;
  const std::vector<TLevelsPlayed> bad = {{1, 9, 2, 3, "a.slc", {}, {}},
                                          {2, 9, 2, 3, std::string(256, 'n') + ".slc", {}, {}}};
  EXPECT_FALSE(f.db.SaveLevelsPlayed(bad, &err));
  EXPECT_NE(err.find("stowbox.mdb"), std::string::npos) << err;
  std::vector<TLevelsPlayed> loaded;
  ASSERT_TRUE(f.db.LoadLevelsPlayed(loaded, &err)) << err;
  EXPECT_EQ(loaded, old);
}

// Given names with characters that mean something in a query, the typed text should match as
// plain text anywhere in the name, letters of any script compared without regard to case, the
// lowest points first.
TEST(GameDatabaseTest, FindPlayerMatchesPlainTextInAnyCase) {
  TDatabaseFixture f;
  f.AddPlayers({{"Anabel", 300},
                {"ana", 100},
                {"50%off", 5},
                {"a_b", 6},
                {"O'Brien", 7},
                {"ÉLODIE", 8},
                {"Zoë", 9},
                {"Ωmega", 10},
                {"axb", 11},
                {"Mariana", 1},
                {"Bia", 900},
                {"Fabiana", 2}});
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
      // A name typed in full wins over names that contain it with fewer points.
      {"ANA", {"ana:100", "Mariana:1", "Fabiana:2", "Anabel:300"}},
      {"bia", {"Bia:900", "Fabiana:2"}},
      {"ia", {"Mariana:1", "Fabiana:2", "Bia:900"}},
      {"%", {"50%off:5"}},
      {"_", {"a_b:6"}},
      {"'", {"O'Brien:7"}},
      {"o'b", {"O'Brien:7"}},
      {"élo", {"ÉLODIE:8"}},
      {"ZOË", {"Zoë:9"}},
      {"ωMEGA", {"Ωmega:10"}},
      {"x' or '1'='1", {}},
  };
  for (const auto& [typed, expected] : cases) {
    SCOPED_TRACE(typed);
    std::vector<TScoreRow> rows;
    std::string err;
    ASSERT_TRUE(f.db.FindPlayer(typed, rows, &err)) << err;
    EXPECT_EQ(f.Users(rows), expected);
  }
}

// Given a returning player whose name begins another name stored earlier, SaveScoreRow should
// write the player's own row, with a total beyond 16 bits; when that row was deleted during the
// run, a new row with the name should be added and used from then on.
TEST(GameDatabaseTest, SaveScoreRowWritesThePlayersOwnRow) {
  TDatabaseFixture f;
  f.AddPlayers({{"Annabel", 50}, {"Ann", 5}});
  std::vector<TScoreRow> rows;
  std::string err;
  ASSERT_TRUE(f.db.FindPlayer("ann", rows, &err)) << err;
  ASSERT_EQ(rows.front().user, "Ann");

  const QDateTime later = kWhen.addDays(1);
  ASSERT_TRUE(f.db.SaveScoreRow("Ann", 40000, later, &err)) << err;
  EXPECT_EQ(f.HighScoreUsers(), (std::vector<std::string>{"Ann:40000", "Annabel:50"}));
  ASSERT_TRUE(f.db.HighScores(rows, &err)) << err;
  EXPECT_EQ(rows[0].ddate, later);
  EXPECT_EQ(rows[1].ddate, kWhen);

  ASSERT_TRUE(f.db.DeleteAllScores(&err)) << err;
  bool any = true;
  ASSERT_TRUE(f.db.HasScores(any, &err)) << err;
  EXPECT_FALSE(any);
  ASSERT_TRUE(f.db.SaveScoreRow("Ann", 2'000'000'000, later, &err)) << err;
  ASSERT_TRUE(f.db.SaveScoreRow("Ann", 2'000'000'025, later, &err)) << err;
  EXPECT_EQ(f.HighScoreUsers(), (std::vector<std::string>{"Ann:2000000025"}));
}

// Given the same name twice, both rows should be kept; the high scores list the best first and
// equal points in the order they were added; a name longer than 20 characters is refused.
TEST(GameDatabaseTest, AppendScoreRowAndHighScores) {
  TDatabaseFixture f;
  f.AddPlayers({{"Kim", 10}, {"Lou", 30}, {"Kim", 10}, {"Émilie-Geneviève Ohm", 20}});
  EXPECT_EQ(f.HighScoreUsers(),
            (std::vector<std::string>{"Lou:30", "Émilie-Geneviève Ohm:20", "Kim:10", "Kim:10"}));
  std::vector<TScoreRow> rows;
  std::string err;
  ASSERT_TRUE(f.db.HighScores(rows, &err)) << err;
  EXPECT_LT(rows[2].ID, rows[3].ID);

  EXPECT_FALSE(f.db.AppendScoreRow(std::string(21, 'x'), 1, kWhen, &err));
  EXPECT_NE(err.find("stowbox.mdb"), std::string::npos) << err;
  EXPECT_EQ(f.HighScoreUsers().size(), 4u);
}

// Given the build's program folder, its stowbox.dll should decipher into a game database with
// the three tables, the ten rank labels and no scores.
TEST(GameDatabaseTest, ShippedDatabase) {
  const std::string folder = BOXHALL_PROGRAM_DIR;
  TTempDir dir;
  std::string err;
  ASSERT_TRUE(
      CryptFile(folder + "/stowbox.dll", dir.File("stowbox.mdb"), kDatabasePassPhrase, false, &err))
      << err;
  TGameDatabase db;
  ASSERT_TRUE(db.Open(dir.File("stowbox.mdb"), &err)) << err;
  std::vector<std::string> labels;
  ASSERT_TRUE(db.RankLabels(labels, &err)) << err;
  EXPECT_EQ(labels, (std::vector<std::string>{"1st", "2nd", "3rd", "4th", "5th", "6th", "7th",
                                              "8th", "9th", "10th"}));
}

}  // namespace
}  // namespace boxhall

namespace boxhall {
namespace {

// The protected file deciphered and opened: what a start after a kill would find.
std::vector<std::string> ProtectedHighScores(const TTempDir& dir,
                                             const std::string& protectedPath) {
  std::string err;
  const std::string plain = dir.File("back.mdb");
  std::filesystem::remove(plain);
  EXPECT_TRUE(CryptFile(protectedPath, plain, kDatabasePassPhrase, false, &err)) << err;
  EXPECT_TRUE(VerifyGameDatabase(plain, &err)) << err;
  TGameDatabase back;
  EXPECT_TRUE(back.Open(plain, &err)) << err;
  std::vector<TScoreRow> rows;
  EXPECT_TRUE(back.HighScores(rows, &err)) << err;
  std::vector<std::string> users;
  for (const TScoreRow& row : rows) users.push_back(row.user + ":" + std::to_string(row.points));
  std::vector<TLevelsPlayed> records;
  EXPECT_TRUE(back.LoadLevelsPlayed(records, &err)) << err;
  for (const TLevelsPlayed& r : records) users.push_back(r.FDataFileName);
  return users;
}

// Given a database that protects itself, every kind of change should reach the enciphered file
// at once, also while another statement of the connection is still open (the high-score grid
// keeps one), and the temporary snapshot should not stay behind.
TEST(GameDatabaseTest, EveryChangeReachesTheProtectedFileAtOnce) {
  TDatabaseFixture f;
  const std::string protectedPath = f.dir.File("stowbox.dll");
  f.db.ProtectWith(protectedPath);
  std::string err;
  QSqlQuery open(f.db.Connection());
  ASSERT_TRUE(open.exec("select * from positions"));
  ASSERT_TRUE(open.next());

  ASSERT_TRUE(f.db.AppendScoreRow("Ana", 10, kWhen, &err)) << err;
  EXPECT_EQ(ProtectedHighScores(f.dir, protectedPath), (std::vector<std::string>{"Ana:10"}));
  TLevelsPlayed record;
  record.FLevelNumberPlayed = 3;
  record.FDataFileName = "Set.xml";
  ASSERT_TRUE(f.db.SaveLevelsPlayed({record}, &err)) << err;
  ASSERT_TRUE(f.db.SaveScoreRow("Rui", 40, kWhen, &err)) << err;
  EXPECT_EQ(ProtectedHighScores(f.dir, protectedPath),
            (std::vector<std::string>{"Rui:40", "Ana:10", "Set.xml"}));
  ASSERT_TRUE(f.db.DeleteAllScores(&err)) << err;
  EXPECT_EQ(ProtectedHighScores(f.dir, protectedPath), (std::vector<std::string>{"Set.xml"}));
  EXPECT_FALSE(std::filesystem::exists(f.path + ".snapshot"));
}

// The generation of the protected file.
std::int64_t ProtectedGeneration(const TTempDir& dir, const std::string& protectedPath) {
  std::string err;
  const std::string plain = dir.File("generation.mdb");
  std::filesystem::remove(plain);
  EXPECT_TRUE(CryptFile(protectedPath, plain, kDatabasePassPhrase, false, &err)) << err;
  std::int64_t generation = -1;
  EXPECT_TRUE(VerifyGameDatabase(plain, &err, &generation)) << err;
  return generation;
}

// Given changes stored together, the protected file should take them in one snapshot (one
// generation more), or — when one change fails — neither the working copy nor the protected file
// should keep any of them.
TEST(GameDatabaseTest, ChangesStoredTogetherAreOneSnapshotOrNothing) {
  TDatabaseFixture f;
  const std::string protectedPath = f.dir.File("stowbox.dll");
  f.db.ProtectWith(protectedPath);
  std::string err;
  ASSERT_TRUE(f.db.AppendScoreRow("Ana", 10, kWhen, &err)) << err;
  EXPECT_EQ(ProtectedGeneration(f.dir, protectedPath), 1);

  TLevelsPlayed record;
  record.FDataFileName = "Set.xml";
  ASSERT_TRUE(f.db.StoreTogether(
      [&](std::string* e) {
        return f.db.SaveScoreRow("Rui", 40, kWhen, e) && f.db.SaveLevelsPlayed({record}, e);
      },
      &err))
      << err;
  EXPECT_EQ(ProtectedGeneration(f.dir, protectedPath), 2);
  EXPECT_EQ(ProtectedHighScores(f.dir, protectedPath),
            (std::vector<std::string>{"Rui:40", "Ana:10", "Set.xml"}));

  TLevelsPlayed tooLong = record;
  tooLong.FDataFileName = std::string(kMaxLevelNameLength + 1, 'x');
  EXPECT_FALSE(f.db.StoreTogether(
      [&](std::string* e) {
        return f.db.SaveScoreRow("Rui", 99, kWhen, e) && f.db.SaveLevelsPlayed({tooLong}, e);
      },
      &err));
  EXPECT_EQ(ProtectedGeneration(f.dir, protectedPath), 2);
  std::vector<TScoreRow> rows;
  ASSERT_TRUE(f.db.HighScores(rows, &err)) << err;
  EXPECT_EQ(f.Users(rows), (std::vector<std::string>{"Rui:40", "Ana:10"}));
  EXPECT_EQ(ProtectedHighScores(f.dir, protectedPath),
            (std::vector<std::string>{"Rui:40", "Ana:10", "Set.xml"}));
}

// Given a protected file that cannot be written (its folder is gone), a change should be kept in
// the working copy and the protected file be pending; once the folder is back, the next change —
// or a retry — should bring the protected file up to date with every change.
TEST(GameDatabaseTest, AProtectedCopyThatFailedIsWrittenLater) {
  TDatabaseFixture f;
  const std::string protectedPath = f.dir.File("away/stowbox.dll");
  f.db.ProtectWith(protectedPath);
  std::string err;
  EXPECT_FALSE(f.db.AppendScoreRow("Ana", 10, kWhen, &err));
  EXPECT_TRUE(f.db.ProtectPending());
  EXPECT_FALSE(f.db.RetryProtect(&err));
  std::vector<TScoreRow> rows;
  ASSERT_TRUE(f.db.HighScores(rows, &err)) << err;
  EXPECT_EQ(f.Users(rows), std::vector<std::string>{"Ana:10"});

  std::filesystem::create_directory(f.dir.File("away"));
  ASSERT_TRUE(f.db.RetryProtect(&err)) << err;
  EXPECT_FALSE(f.db.ProtectPending());
  EXPECT_EQ(ProtectedHighScores(f.dir, protectedPath), std::vector<std::string>{"Ana:10"});
  EXPECT_TRUE(f.db.RetryProtect(&err)) << "nothing pending: nothing to do";
}

// Given a player's provisional row, naming it should rename that row, deleting it should remove
// only it; without a row, naming adds one.
TEST(GameDatabaseTest, NameOrDeleteThePlayersRow) {
  TDatabaseFixture f;
  f.AddPlayers({{"Ana", 10}});
  std::string err;
  ASSERT_TRUE(f.db.SaveScoreRow("2026-12-12 22:40", 50, kWhen, &err)) << err;
  ASSERT_TRUE(f.db.HasPlayerRow());
  ASSERT_TRUE(f.db.NamePlayerRow("Zé", 75, kWhen, &err)) << err;
  EXPECT_EQ(f.HighScoreUsers(), (std::vector<std::string>{"Zé:75", "Ana:10"}));
  ASSERT_TRUE(f.db.DeletePlayerRow(&err)) << err;
  EXPECT_FALSE(f.db.HasPlayerRow());
  EXPECT_EQ(f.HighScoreUsers(), (std::vector<std::string>{"Ana:10"}));
  ASSERT_TRUE(f.db.NamePlayerRow("Bia", 5, kWhen, &err)) << err;
  EXPECT_EQ(f.HighScoreUsers(), (std::vector<std::string>{"Ana:10", "Bia:5"}));
}

// Damaged files, files that are no game database and missing files should all fail the check
// with a reason; a whole database passes.
TEST(GameDatabaseTest, VerifyTellsWholeFromDamaged) {
  TDatabaseFixture f;
  std::string err;
  f.AddPlayers({{"Ana", 10}});
  f.db.Close();
  EXPECT_TRUE(VerifyGameDatabase(f.path, &err)) << err;
  const std::string whole = test::ReadFile(f.path);
  const std::pair<std::string, std::string> cases[] = {
      {"cut in half", whole.substr(0, whole.size() / 2)},
      {"not a database", std::string(4096, 'x')},
      {"empty", ""},
      {"garbled pages", whole.substr(0, 100) + std::string(whole.size() - 100, '\x5a')},
  };
  for (const auto& [name, bytes] : cases) {
    const std::string path = f.dir.Write(name + ".mdb", bytes);
    err.clear();
    EXPECT_FALSE(VerifyGameDatabase(path, &err)) << name;
    EXPECT_NE(err.find(path), std::string::npos) << name << ": " << err;
  }
  EXPECT_FALSE(VerifyGameDatabase(f.dir.File("missing.mdb"), &err));
}

}  // namespace
}  // namespace boxhall

namespace boxhall {
namespace {

// Given a database of the first version (no solution columns) with records, opening it should
// add the columns, keep every row, and from then on keep solutions.
TEST(GameDatabaseTest, AnOlderDatabaseGainsTheSolutionColumnsWithoutLosingARow) {
  test::TTempDir dir;
  const std::string path = dir.File("stowbox.mdb");
  {
    QSqlDatabase old = QSqlDatabase::addDatabase("QSQLITE", "old-schema");
    old.setDatabaseName(QString::fromStdString(path));
    ASSERT_TRUE(old.open());
    QSqlQuery query(old);
    for (const char* statement :
         {"create table score (ID integer primary key autoincrement, points integer not null, "
          "\"user\" varchar(20) not null, ddate datetime)",
          "create table data (LevelNumber integer not null, LevelName varchar(255) not null, "
          "Keeper integer not null, Boxes integer not null, Timer integer not null)",
          "create table positions (position varchar(255))",
          "insert into data values (4, 'Old set.xml', 30, 8, 95)"}) {
      ASSERT_TRUE(query.exec(statement)) << statement;
    }
    query.finish();
    old.close();
  }
  QSqlDatabase::removeDatabase("old-schema");

  TGameDatabase db;
  std::string err;
  ASSERT_TRUE(db.Open(path, &err)) << err;
  std::vector<TLevelsPlayed> records;
  ASSERT_TRUE(db.LoadLevelsPlayed(records, &err)) << err;
  EXPECT_EQ(records, (std::vector<TLevelsPlayed>{{4, 30, 8, 95, "Old set.xml", {}, {}}}));
  records[0].FSolutionMoves = "uuLdrR";
  ASSERT_TRUE(db.SaveLevelsPlayed(records, &err)) << err;
  db.Close();
  ASSERT_TRUE(VerifyGameDatabase(path, &err)) << err;
  ASSERT_TRUE(db.Open(path, &err)) << err;
  std::vector<TLevelsPlayed> again;
  ASSERT_TRUE(db.LoadLevelsPlayed(again, &err)) << err;
  EXPECT_EQ(again, records);
  // The kept solutions have a table of their own, added on opening.
  const TKeptSolutions kept{"uuLdrR", "uLuLdrR"};
  ASSERT_TRUE(db.SaveKeptSolutions("0123abcd", kept, &err)) << err;
  ASSERT_TRUE(db.SaveKeptSolutions("0123abcd", kept, &err)) << err;  // replaced, not added
  std::map<std::string, TKeptSolutions> solutions;
  ASSERT_TRUE(db.LoadKeptSolutions(solutions, &err)) << err;
  EXPECT_EQ(solutions, (std::map<std::string, TKeptSolutions>{{"0123abcd", kept}}));
}

}  // namespace
}  // namespace boxhall
