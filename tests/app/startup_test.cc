#include "app/startup.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QSysInfo>
#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "storage/crypt_file.h"
#include "storage/game_database.h"
#include "test_util.h"

namespace boxhall::app {
namespace {

TEST(PidSwitch, ReadsTheProcessNumberInEveryWrittenForm) {
  const std::pair<QStringList, long> cases[] = {
      {{"boxhall", "/pid:123"}, 123}, {{"boxhall", "-PID:77"}, 77},
      {{"boxhall", "/pid45"}, 45},    {{"boxhall", "/pid", "99"}, 99},
      {{"boxhall", "/pid", "/x"}, 0}, {{"boxhall", "/pid:abc"}, 0},
      {{"boxhall", "other"}, 0},      {{"boxhall"}, 0},
  };
  for (const auto& [arguments, pid] : cases) {
    EXPECT_EQ(PidSwitch(arguments), pid) << arguments.join(' ').toStdString();
  }
}

// Given the layouts a copy of the game can have, the shipped data should be found apart from the
// program only where an installed copy keeps its shipped database.
TEST(ProgramPlace, FindsTheShippedDataOfInstalledAndUnpackedCopies) {
  test::TTempDir dir;
  dir.Write("usr/share/games/boxhall/stowbox.dll", "db");
  dir.Write("usr/games/boxhall", "program");
  dir.Write("opt/empty/share/games/boxhall/Sets/a.xml", "no database");
  dir.Write("unpacked/stowbox.dll", "db");
  const std::string root = dir.path().string();
  struct TCase {
    std::string programDir, installedData, folder;
    bool installed;
  };
  const TCase cases[] = {
      {root + "/usr/games", "../share/games/boxhall", root + "/usr/share/games/boxhall", true},
      {root + "/usr/games/", "../share/games/boxhall/", root + "/usr/share/games/boxhall", true},
      {root + "/usr/games", root + "/usr/share/games/boxhall", root + "/usr/share/games/boxhall",
       true},
      {root + "/opt/empty/games", "../share/games/boxhall", root + "/opt/empty/games", false},
      {root + "/unpacked", "../share/games/boxhall", root + "/unpacked", false},
      {root + "/unpacked/", "", root + "/unpacked", false},
  };
  for (const TCase& c : cases) {
    const TProgramPlace place = LocateProgramFolder(c.programDir, c.installedData);
    EXPECT_EQ(place.folder, c.folder) << c.programDir << " + " << c.installedData;
    EXPECT_EQ(place.installed, c.installed) << c.programDir << " + " << c.installedData;
  }
}

// Given a program folder the player can write, an unpacked copy should keep its data files there
// and an installed copy in the user's data folder, which receives the shipped database once and
// keeps the player's copy afterwards.
TEST(DataFolder, AnInstalledCopyKeepsThePlayersDataInTheUsersDataFolder) {
  test::TTempDir dir;
  const std::string shipped = dir.Write("share/stowbox.dll", "shipped");
  const char* before = std::getenv("XDG_DATA_HOME");
  const std::string saved = before != nullptr ? before : "";
  ::setenv("XDG_DATA_HOME", dir.File("xdg").c_str(), 1);

  TProgramValues values;
  values.ProgramFolder = dir.File("share");
  ChooseDataFolder(values);
  EXPECT_EQ(values.DataFiles(), values.ProgramFolder);
  EXPECT_EQ(values.UpdateFolder(), values.ProgramFolder);

  values.Installed = true;
  ChooseDataFolder(values);
  const std::string users = dir.File("xdg/boxhall");
  EXPECT_EQ(values.DataFiles(), users);
  EXPECT_EQ(values.UpdateFolder(), "");
  EXPECT_EQ(test::ReadFile(users + "/stowbox.dll"), "shipped");
  dir.Write("xdg/boxhall/stowbox.dll", "played");
  ChooseDataFolder(values);
  EXPECT_EQ(test::ReadFile(users + "/stowbox.dll"), "played");
  EXPECT_EQ(test::ReadFile(shipped), "shipped");

  if (before != nullptr) {
    ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
  } else {
    ::unsetenv("XDG_DATA_HOME");
  }
}

TEST(DataFiles, RoundTripThroughThePrivateWorkingFolder) {
  // Given protected files beside the program, start-up deciphers them into "@" (private to its
  // owner), and shutdown enciphers the working copies back and removes the folder.
  test::TTempDir dir;
  TProgramValues values;
  values.ProgramFolder = dir.path().string();
  const std::string plainDb = dir.Write("plain.mdb", "database bytes");
  std::string err;
  ASSERT_TRUE(CryptFile(plainDb, dir.File("stowbox.dll"), kDatabasePassPhrase, true, &err)) << err;

  bool settingsMissing = false;
  ASSERT_EQ(OpenDataFiles(values, settingsMissing, &err), TOpenResult::Ok) << err;
  EXPECT_TRUE(settingsMissing);
  EXPECT_EQ(QFileInfo(QString::fromStdString(values.WorkingFolder())).permissions() &
                (QFile::ReadGroup | QFile::ReadOther),
            QFile::Permissions());
  QFile copy(QString::fromStdString(values.WorkingFolder() + "/stowbox.mdb"));
  ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
  EXPECT_EQ(copy.readAll().toStdString(), "database bytes");
  copy.close();
  dir.Write("@/settings.ini", "[MAINFORM]\nActiveLevel=4\n");

  ASSERT_TRUE(CloseDataFiles(values, &err)) << err;
  EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(values.WorkingFolder())));
  ASSERT_TRUE(
      CryptFile(dir.File("settings.dat"), dir.File("back.ini"), kSettingsPassPhrase, false, &err));
  QFile back(QString::fromStdString(dir.File("back.ini")));
  ASSERT_TRUE(back.open(QIODevice::ReadOnly));
  EXPECT_EQ(back.readAll().toStdString(), "[MAINFORM]\nActiveLevel=4\n");
}

TEST(DataFiles, ProtectedFilesThatAreNotRegularFilesStopTheStartWithTheirReason) {
  // Given a named pipe as settings.dat or as stowbox.dll, the start should neither hang reading
  // it nor take it for data: the language falls back to Portuguese and opening the data files
  // fails naming the file and what it is.
  test::TWatchdog watchdog;
  for (const char* name : {"settings.dat", "stowbox.dll"}) {
    test::TTempDir dir;
    TProgramValues values;
    values.ProgramFolder = dir.path().string();
    std::string err;
    const std::string plainDb = dir.Write("plain.mdb", "database bytes");
    ASSERT_TRUE(CryptFile(plainDb, dir.File("stowbox.dll"), kDatabasePassPhrase, true, &err));
    std::filesystem::remove(dir.File(name));
    ASSERT_EQ(::mkfifo(dir.File(name).c_str(), 0600), 0);
    EXPECT_EQ(StoredLanguage(values), langPortuguese) << name;
    bool settingsMissing = false;
    EXPECT_EQ(OpenDataFiles(values, settingsMissing, &err), TOpenResult::Failed) << name;
    EXPECT_NE(err.find(name), std::string::npos) << err;
    EXPECT_NE(err.find("named pipe"), std::string::npos) << err;
  }
}

TEST(DataFiles, MissingDatabaseStopsTheStart) {
  test::TTempDir dir;
  TProgramValues values;
  values.ProgramFolder = dir.path().string();
  bool settingsMissing = false;
  std::string err;
  EXPECT_EQ(OpenDataFiles(values, settingsMissing, &err), TOpenResult::DatabaseMissing);
}

}  // namespace
}  // namespace boxhall::app

namespace boxhall::app {
namespace {

// A data folder as a run leaves it: protected files beside the program, and, for a run that
// ended without closing, the working folder "@" with its copies.
struct TLeftOverRun {
  test::TTempDir dir;
  TProgramValues values;

  TLeftOverRun() { values.ProgramFolder = dir.path().string(); }

  // A game database with one score row `user`, plain at `path`, of generation `generation`.
  static void MakeDatabase(const std::string& path, const std::string& user, int generation = 0) {
    std::filesystem::remove(path);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::string err;
    ASSERT_TRUE(CreateGameDatabase(path, {"1st"}, &err)) << err;
    TGameDatabase db;
    ASSERT_TRUE(db.Open(path, &err)) << err;
    ASSERT_TRUE(db.AppendScoreRow(user, 10, QDateTime::currentDateTime(), &err)) << err;
    QSqlQuery query(db.Connection());
    ASSERT_TRUE(query.exec(QStringLiteral("pragma user_version = %1").arg(generation)));
  }
  void Protect(const std::string& plain, const std::string& protectedName,
               std::u16string_view passPhrase) {
    std::string err;
    ASSERT_TRUE(CryptFile(plain, dir.File(protectedName), passPhrase, true, &err)) << err;
  }
  // The one score row's user in the protected database.
  std::string ProtectedUser() {
    const std::string plain = dir.File("check.mdb");
    std::filesystem::remove(plain);
    std::string err;
    EXPECT_TRUE(CryptFile(dir.File("stowbox.dll"), plain, kDatabasePassPhrase, false, &err));
    TGameDatabase db;
    std::vector<TScoreRow> rows;
    if (!db.Open(plain, &err) || !db.HighScores(rows, &err) || rows.empty()) return err;
    return rows.front().user;
  }
  std::string ProtectedSettings() {
    std::string err;
    EXPECT_TRUE(CryptFile(dir.File("settings.dat"), dir.File("check.ini"), kSettingsPassPhrase,
                          false, &err));
    return test::ReadFile(dir.File("check.ini"));
  }
};

// Given a run killed after it stored a result, the working copies are the newest data: they
// should be enciphered over the protected files (whatever the files' times say), leftover
// temporary files removed, and the working folder cleared, with nothing to tell the player.
TEST(Recovery, IntactWorkingCopiesWin) {
  TLeftOverRun run;
  TLeftOverRun::MakeDatabase(run.dir.File("old.mdb"), "Old");
  run.Protect(run.dir.File("old.mdb"), "stowbox.dll", kDatabasePassPhrase);
  run.Protect(run.dir.Write("old.ini", "[MAINFORM]\nActiveLevel=1\n"), "settings.dat",
              kSettingsPassPhrase);
  TLeftOverRun::MakeDatabase(run.values.WorkingFolder() + "/stowbox.mdb", "New");
  run.dir.Write("@/settings.ini", "[MAINFORM]\nActiveLevel=7\n");
  run.dir.Write("stowbox.dll.tmp-99999", "half a write");

  const TRecovery recovery = RecoverWorkingFolder(run.values);
  ASSERT_TRUE(recovery.ok) << recovery.err;
  EXPECT_TRUE(recovery.keptIn.empty());
  EXPECT_EQ(run.ProtectedUser(), "New");
  EXPECT_EQ(run.ProtectedSettings(), "[MAINFORM]\nActiveLevel=7\n");
  EXPECT_FALSE(std::filesystem::exists(run.values.WorkingFolder()));
  EXPECT_FALSE(std::filesystem::exists(run.dir.File("stowbox.dll.tmp-99999")));
}

// Given damaged working copies, the protected files — or a whole write a kill left before its
// rename, when its generation is newer — should win, and the damaged copies be kept aside, each
// named in the report. A whole temporary file older than the protected file is removed unused,
// however new its date.
TEST(Recovery, DamagedWorkingCopiesAreKeptAsideAndTheNewestGenerationWins) {
  enum TTemp { None, Newer, Older };
  for (const TTemp temp : {None, Newer, Older}) {
    TLeftOverRun run;
    TLeftOverRun::MakeDatabase(run.dir.File("old.mdb"), "Old", 5);
    run.Protect(run.dir.File("old.mdb"), "stowbox.dll", kDatabasePassPhrase);
    run.Protect(run.dir.Write("old.ini", "[MAINFORM]\nActiveLevel=3\n"), "settings.dat",
                kSettingsPassPhrase);
    if (temp != None) {
      TLeftOverRun::MakeDatabase(run.dir.File("temp.mdb"), "Interrupted", temp == Newer ? 6 : 4);
      run.Protect(run.dir.File("temp.mdb"), "stowbox.dll.tmp-424242", kDatabasePassPhrase);
      run.Protect(run.dir.Write("temp.ini", "[MAINFORM]\nActiveLevel=9\n"),
                  "settings.dat.tmp-424242", kSettingsPassPhrase);
      // Dated after the protected file: the date must not decide.
      std::filesystem::last_write_time(
          run.dir.File("stowbox.dll.tmp-424242"),
          std::filesystem::last_write_time(run.dir.File("stowbox.dll")) + std::chrono::hours(1));
    }
    run.dir.Write("@/stowbox.mdb", std::string(3000, '\x01'));
    run.dir.Write("@/settings.ini", std::string("\xff\xfe garbage", 10));

    const TRecovery recovery = RecoverWorkingFolder(run.values);
    ASSERT_TRUE(recovery.ok) << recovery.err;
    EXPECT_EQ(run.ProtectedUser(), temp == Newer ? "Interrupted" : "Old") << temp;
    // The settings carry no generation: the intact protected file is trusted over a temporary.
    EXPECT_EQ(run.ProtectedSettings(), "[MAINFORM]\nActiveLevel=3\n");
    ASSERT_FALSE(recovery.keptIn.empty());
    EXPECT_EQ(test::ReadFile(recovery.keptIn + "/stowbox.mdb"), std::string(3000, '\x01'));
    EXPECT_TRUE(std::filesystem::exists(recovery.keptIn + "/settings.ini"));
    ASSERT_EQ(recovery.damaged.size(), 2u);
    EXPECT_NE(recovery.damaged[0].find("stowbox.mdb"), std::string::npos) << recovery.damaged[0];
    EXPECT_FALSE(std::filesystem::exists(run.values.WorkingFolder()));
    EXPECT_FALSE(std::filesystem::exists(run.dir.File("stowbox.dll.tmp-424242")));
    EXPECT_FALSE(std::filesystem::exists(run.dir.File("settings.dat.tmp-424242")));
  }
}

// Given a working folder "@" that is a link to another folder of the player's (or a plain file),
// neither recovery nor the start nor the close should touch what it points to: the start is
// refused with the reason.
TEST(WorkingFolder, ALinkInItsPlaceIsRefusedAndItsTargetLeftAlone) {
  for (const bool asLink : {true, false}) {
    TLeftOverRun run;
    TLeftOverRun::MakeDatabase(run.dir.File("db.mdb"), "Ana");
    run.Protect(run.dir.File("db.mdb"), "stowbox.dll", kDatabasePassPhrase);
    const std::string precious = run.dir.Write("precious/letter.txt", "keep me");
    std::filesystem::permissions(run.dir.File("precious"), std::filesystem::perms(0750));
    if (asLink) {
      std::filesystem::create_directory_symlink(run.dir.File("precious"),
                                                run.values.WorkingFolder());
    } else {
      run.dir.Write("@", "a file");
    }
    const TRecovery recovery = RecoverWorkingFolder(run.values);
    EXPECT_FALSE(recovery.ok);
    EXPECT_NE(recovery.err.find(run.values.WorkingFolder()), std::string::npos) << recovery.err;
    bool settingsMissing = false;
    std::string err;
    EXPECT_EQ(OpenDataFiles(run.values, settingsMissing, &err), TOpenResult::Failed);
    EXPECT_NE(err.find(asLink ? "symbolic link" : "not a folder"), std::string::npos) << err;
    EXPECT_FALSE(CloseDataFiles(run.values, &err));
    EXPECT_EQ(test::ReadFile(precious), "keep me");
    EXPECT_EQ(std::filesystem::status(run.dir.File("precious")).permissions(),
              std::filesystem::perms(0750));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(run.dir.File("precious")), {}), 1);
  }
}

// Given links planted inside a left-over working folder — in place of a working copy and in a
// folder of it — recovery should remove the links themselves and never what they point to.
TEST(WorkingFolder, LinksInsideAreRemovedNotFollowed) {
  TLeftOverRun run;
  TLeftOverRun::MakeDatabase(run.dir.File("db.mdb"), "Ana");
  run.Protect(run.dir.File("db.mdb"), "stowbox.dll", kDatabasePassPhrase);
  const std::string precious = run.dir.Write("precious/letter.txt", "keep me");
  std::filesystem::create_directories(run.values.WorkingFolder() + "/inner");
  std::filesystem::create_symlink(precious, run.values.WorkingFolder() + "/settings.ini");
  std::filesystem::create_directory_symlink(run.dir.File("precious"),
                                            run.values.WorkingFolder() + "/inner/away");
  const TRecovery recovery = RecoverWorkingFolder(run.values);
  ASSERT_TRUE(recovery.ok) << recovery.err;
  EXPECT_EQ(run.ProtectedUser(), "Ana");
  EXPECT_EQ(test::ReadFile(precious), "keep me");
  EXPECT_FALSE(std::filesystem::exists(run.values.WorkingFolder()));
}

// Given a working copy that cannot be stored (here a folder stands where the protected file
// goes), nothing should be removed, and the start must stop rather than decipher over it.
TEST(Recovery, AWorkingCopyThatCannotBeStoredStopsTheStart) {
  TLeftOverRun run;
  TLeftOverRun::MakeDatabase(run.values.WorkingFolder() + "/stowbox.mdb", "New");
  std::filesystem::create_directory(run.dir.File("stowbox.dll"));
  const TRecovery recovery = RecoverWorkingFolder(run.values);
  EXPECT_FALSE(recovery.ok);
  EXPECT_NE(recovery.err.find("stowbox.dll"), std::string::npos) << recovery.err;
  EXPECT_TRUE(std::filesystem::exists(run.values.WorkingFolder() + "/stowbox.mdb"));
}

// Given the lock held by a live process, another taker should find it held; a lock left by a
// process that has ended should be taken over.
TEST(InstanceLock, HeldByTheLivingOnly) {
  test::TTempDir dir;
  TProgramValues values;
  values.ProgramFolder = dir.path().string();
  std::string err;
  TInstanceLock first(values);
  ASSERT_EQ(first.Take(0, &err), TInstanceLock::TResult::Taken) << err;
  TInstanceLock second(values);
  EXPECT_EQ(second.Take(0, &err), TInstanceLock::TResult::HeldByOther);
  EXPECT_EQ(second.Holder(), ::getpid());
  first.Release();
  EXPECT_EQ(second.Take(0, &err), TInstanceLock::TResult::Taken) << err;
  second.Release();

  // A lock file as a killed run leaves it: the number of a process that no longer exists.
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  dir.Write("@.lock", std::to_string(child) + "\nboxhall\n" +
                          QSysInfo::machineHostName().toStdString() + "\n");
  TInstanceLock third(values);
  EXPECT_EQ(third.Take(0, &err), TInstanceLock::TResult::Taken) << err;
}

// Given protected settings, the language should be read without any file appearing; with none,
// Portuguese.
TEST(StoredLanguage, ReadsTheProtectedSettingsInMemory) {
  TLeftOverRun run;
  EXPECT_EQ(StoredLanguage(run.values), langPortuguese);
  run.Protect(run.dir.Write("plain.ini", "[MAINFORM]\nAL=5\n"), "settings.dat",
              kSettingsPassPhrase);
  std::filesystem::remove(run.dir.File("plain.ini"));
  EXPECT_EQ(StoredLanguage(run.values), langGerman);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(run.dir.path()), {}), 1);
}

}  // namespace
}  // namespace boxhall::app
