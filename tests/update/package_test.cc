#include "update/package.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <map>

#include "update_fixture.h"

namespace boxhall::update {
namespace {

namespace fs = std::filesystem;
using test::Snapshot;
using test::TTarEntry;

// A program folder of version 1 with the player's data beside it.
struct TProgramFolder {
  test::TTempDir dir;
  std::string path = dir.path().string();
  TProgramFolder() { test::WriteProgramFolder(dir); }
};

// A program of another kind of machine: this machine's header with another machine number.
std::string ForeignProgram() {
  std::string program = test::ProgramFile("elsewhere");
  program[18] = static_cast<char>(program[18] ^ 0x55);
  return program;
}

// A path `depth` folders deep.
std::string Nested(int depth) {
  std::string path;
  for (int i = 0; i < depth; ++i) path += "d/";
  return path + "file";
}

// The package of version 2: a changed program and collection, a new folder with a file.
std::string Version2() {
  return test::MakeTarGz({{TTarEntry::File, "boxhall", test::ProgramFile("program 2"), 04755},
                          {TTarEntry::Folder, "Sets", "", 0755},
                          {TTarEntry::File, "Sets/Davudevov.xml", "levels 2"},
                          {TTarEntry::File, "Skins/New/skin.ini", "a new skin"}});
}

TEST(Package, UnpacksRegularFilesAndFoldersWithoutSetIdBits) {
  test::TTempDir dir;
  const std::string staging = dir.File("staging");
  std::vector<std::string> files;
  std::string err;
  ASSERT_TRUE(UnpackPackage(Version2(), staging, files, &err)) << err;
  EXPECT_EQ(files,
            (std::vector<std::string>{"boxhall", "Sets/Davudevov.xml", "Skins/New/skin.ini"}));
  EXPECT_EQ(test::ReadFile(staging + "/Skins/New/skin.ini"), "a new skin");
  struct stat info {};
  ASSERT_EQ(::stat((staging + "/boxhall").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0755u);
}

TEST(Package, RefusesEntriesThatAreNotPlainFilesInsideTheFolder) {
  // Given a package with one hostile entry among good ones, unpacking should refuse it with a
  // reason that names it and leave no staging folder behind.
  const TTarEntry good{TTarEntry::File, "boxhall", test::ProgramFile("program 2")};
  const std::pair<std::vector<TTarEntry>, std::string> cases[] = {
      {{good, {TTarEntry::File, "../outside", "x"}}, "\"../outside\" leads out of its folder"},
      {{good, {TTarEntry::File, "Sets/../../outside", "x"}}, "leads out of its folder"},
      {{good, {TTarEntry::File, "/etc/cron.d/x", "x"}}, "\"/etc/cron.d/x\" is an absolute path"},
      {{good, {TTarEntry::Symlink, "Sets", "/etc"}}, "\"Sets\" is not a regular file or folder"},
      {{good, {TTarEntry::Hardlink, "copy", "/etc/passwd"}}, "not a regular file or folder"},
      {{good, {TTarEntry::Fifo, "pipe", ""}}, "\"pipe\" is not a regular file or folder"},
      {{good, {TTarEntry::File, "stowbox.dll", "x"}}, "would replace player data"},
      {{good, {TTarEntry::File, "Settings.DAT", "x"}}, "would replace player data"},
      {{good, {TTarEntry::File, "@/stowbox.mdb", "x"}}, "would replace player data"},
      // What the game writes beside the program, in any case: temporary names of the protected
      // files, the lock of the working folder, what the updater remembers, its own folders.
      {{good, {TTarEntry::File, "stowbox.dll.tmp-1", "x"}}, "would replace player data"},
      {{good, {TTarEntry::File, "SETTINGS.DAT.tmp-77", "x"}}, "would replace player data"},
      {{good, {TTarEntry::File, "@.lock", "x"}}, "would replace player data"},
      {{good, {TTarEntry::File, "WUPDATE.SEEN", "x"}}, "would replace player data"},
      {{good, {TTarEntry::File, ".Update-Old/files/boxhall", "x"}}, "would replace player data"},
      {{good, {TTarEntry::File, ".update-new", "x"}}, "would replace player data"},
      {{good, {TTarEntry::File, ".update-old/journal", "x"}}, "would replace player data"},
      {{good, {TTarEntry::File, "a\\b", "x"}}, "not allowed in a path"},
      {{good, {TTarEntry::File, "Sets//x", "x"}}, "not a plain path"},
      {{good, good}, "\"boxhall\" more than once"},
      {{good, {TTarEntry::File, "boxhall/x", "x"}}, "\"boxhall\" as a file and a folder"},
      {{{TTarEntry::Folder, "Sets", "", 0755}}, "holds no files"},
      // The game's programs must be programs of this machine.
      {{{TTarEntry::File, "boxhall", "#!/bin/sh\n", 0755}}, "\"boxhall\" is not a program"},
      {{good, {TTarEntry::File, "Boxhall-CLI", "text"}}, "\"Boxhall-CLI\" is not a program"},
      {{good, {TTarEntry::File, "tool", ForeignProgram()}}, "for another kind of machine"},
      // Paths are bounded: long ones cost nothing to refuse.
      {{good, {TTarEntry::File, std::string(200000, 'a'), "x"}}, "longer than 1024 bytes"},
      {{good, {TTarEntry::File, Nested(40), "x"}}, "nested more than 32 folders deep"},
  };
  for (const auto& [entries, fault] : cases) {
    test::TTempDir dir;
    std::vector<std::string> files;
    std::string err;
    EXPECT_FALSE(UnpackPackage(test::MakeTarGz(entries), dir.File("staging"), files, &err))
        << fault;
    EXPECT_NE(err.find(fault), std::string::npos) << err;
    EXPECT_FALSE(fs::exists(dir.File("staging")));
  }
  // Damaged archives, one of which libarchive gives no reason for.
  const std::string damaged = QByteArray::fromBase64(
                                  "H4sIAAAAAAAAA+3RwQpCIRCFYdc9hW/QjCY+zy2iIskwgx4/kVZ3cYNAIvq/"
                                  "zQwozIGTTpezGUyaGGOfzXz2XYOX6"
                                  "INzGzWi6lSMdet93Y0Od7/VqVhrSs516d+79x+1zY/jlNLQG73/EBb6D/"
                                  "P+1bf+ZWiqlz/v/1ryYfXtEAAAAAAAAA"
                                  "AAAAAAAADADftsJCw1/ygAAA==")
                                  .toStdString();
  for (const std::string& bytes : {std::string("not an archive"), damaged}) {
    std::vector<std::string> files;
    std::string err;
    EXPECT_FALSE(UnpackPackage(bytes, "", files, &err));
    EXPECT_EQ(err.rfind("the package is", 0), 0u) << err;
  }
}

// Unpacks version 2 into the program folder's staging place and swaps it in.
bool InstallVersion2(const TProgramFolder& program, std::string* err,
                     const TMoveFile& move = MoveFile) {
  std::vector<std::string> files;
  return UnpackPackage(Version2(), StagingFolder(program.path), files, err) &&
         SwapInPackage(program.path, files, "1.0.0", "2.0.0", err, move);
}

TEST(Install, ReplacesAndAddsOnlyThePackagesFilesUntilConfirmed) {
  // Given version 1 with player data, installing version 2 should replace and add its files,
  // touch nothing else, and keep version 1 aside until the new version confirms its start.
  TProgramFolder program;
  auto expected = Snapshot(program.path);
  std::string err;
  ASSERT_TRUE(InstallVersion2(program, &err)) << err;
  expected["boxhall"] = test::ProgramFile("program 2");
  expected["Sets/Davudevov.xml"] = "levels 2";
  expected["Skins/New/skin.ini"] = "a new skin";
  auto installed = Snapshot(program.path);
  EXPECT_EQ(installed.erase(".update-old/files/boxhall"), 1u);
  EXPECT_EQ(installed.erase(".update-old/files/Sets/Davudevov.xml"), 1u);
  EXPECT_EQ(installed.erase(".update-old/journal"), 1u);
  EXPECT_EQ(installed, expected);
  EXPECT_FALSE(fs::exists(StagingFolder(program.path)));

  std::string message;
  EXPECT_EQ(CheckInstallAtStart(program.path, &message), TStartCheck::NewVersion) << message;
  ASSERT_TRUE(ConfirmInstall(program.path, &err)) << err;
  EXPECT_EQ(Snapshot(program.path), expected);
  EXPECT_EQ(CheckInstallAtStart(program.path, &message), TStartCheck::Nothing);
}

TEST(Install, AStartThatNeverConfirmsIsRolledBackAtTheNextStart) {
  TProgramFolder program;
  const auto before = Snapshot(program.path);
  std::string err, message;
  ASSERT_TRUE(InstallVersion2(program, &err)) << err;
  ASSERT_EQ(CheckInstallAtStart(program.path, &message), TStartCheck::NewVersion);
  // The new version dies before it is up; the next start puts version 1 back.
  EXPECT_EQ(CheckInstallAtStart(program.path, &message), TStartCheck::RolledBack);
  EXPECT_NE(message.find("1.0.0 is back"), std::string::npos) << message;
  EXPECT_EQ(Snapshot(program.path), before);
  EXPECT_FALSE(fs::exists(program.dir.File("Skins")));  // the folder it made is gone too
  EXPECT_EQ(CheckInstallAtStart(program.path, &message), TStartCheck::Nothing);
}

TEST(Install, AFailureHalfWayLeavesThePreviousVersionComplete) {
  // Given a move that fails after some files have been swapped, every file should be back.
  for (const int failAt : {1, 2, 3}) {  // one move a file: the old one is kept by a link
    SCOPED_TRACE(failAt);
    TProgramFolder program;
    const auto before = Snapshot(program.path);
    int moves = 0;
    const TMoveFile failing = [&](const std::string& from, const std::string& to, std::string* e) {
      if (++moves == failAt) {
        *e = "cannot replace " + to;
        return false;
      }
      return MoveFile(from, to, e);
    };
    std::string err;
    EXPECT_FALSE(InstallVersion2(program, &err, failing));
    EXPECT_NE(err.find("cannot replace"), std::string::npos) << err;
    EXPECT_EQ(Snapshot(program.path), before);
    EXPECT_FALSE(fs::exists(BackupFolder(program.path)));
    EXPECT_FALSE(fs::exists(program.dir.File("Skins")));
  }
}

TEST(Install, RefusedBeforeAnythingMoves) {
  // Given a program folder where a package file is a folder, or an earlier install that has not
  // been confirmed, installing should be refused with the folder unchanged.
  TProgramFolder program;
  fs::remove(program.dir.File("boxhall"));
  program.dir.Write("boxhall/inside", "a folder where the package has a file");
  auto before = Snapshot(program.path);
  std::string err;
  EXPECT_FALSE(InstallVersion2(program, &err));
  EXPECT_NE(err.find("is a folder"), std::string::npos) << err;
  EXPECT_EQ(Snapshot(program.path), before);

  TProgramFolder pending;
  ASSERT_TRUE(InstallVersion2(pending, &err)) << err;
  before = Snapshot(pending.path);
  EXPECT_FALSE(InstallVersion2(pending, &err));
  EXPECT_NE(err.find("has not been confirmed"), std::string::npos) << err;
  EXPECT_EQ(Snapshot(pending.path), before);
}

// The program folder as the player sees it: without the updater's own folders.
std::map<std::string, std::string> PlayerView(const std::string& folder) {
  auto files = Snapshot(folder);
  std::erase_if(files, [](const auto& entry) { return entry.first.rfind(".update-", 0) == 0; });
  return files;
}

// Runs `act` in a child process that dies at its `n`-th step, as a kill -9 would leave it;
// true when the child ran to the end before its n-th step.
bool RunKilledAt(int n, const std::function<void(const TStep&)>& act) {
  const pid_t child = ::fork();
  if (child == 0) {
    int steps = 0;
    act([&] {
      if (++steps == n) ::_exit(9);
    });
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(Install, AKillAtAnyStepLeavesTheOldOrTheNewVersionWhole) {
  // Given an install killed before each of its steps in turn — and then a confirmation killed
  // before each of its steps — one start of the program (or a roll-back) should leave exactly
  // version 1 or exactly version 2, never a folder without its program or a mix of the two.
  const auto oldView = [] {
    TProgramFolder sample;
    return PlayerView(sample.path);
  }();
  std::map<std::string, std::string> newView = oldView;
  newView["boxhall"] = test::ProgramFile("program 2");
  newView["Sets/Davudevov.xml"] = "levels 2";
  newView["Skins/New/skin.ini"] = "a new skin";
  int sawOld = 0, sawNew = 0;
  for (int n = 1; n < 100; ++n) {
    SCOPED_TRACE("killed at install step " + std::to_string(n));
    TProgramFolder program;
    std::vector<std::string> files;
    std::string err;
    ASSERT_TRUE(UnpackPackage(Version2(), StagingFolder(program.path), files, &err)) << err;
    const bool finished = RunKilledAt(n, [&](const TStep& step) {
      SwapInPackage(program.path, files, "1.0.0", "2.0.0", &err, MoveFile, step);
    });
    std::string message;
    const TStartCheck start = CheckInstallAtStart(program.path, &message);
    if (start == TStartCheck::NewVersion) {
      ASSERT_TRUE(ConfirmInstall(program.path, &err)) << err;
      EXPECT_EQ(PlayerView(program.path), newView);
      ++sawNew;
    } else {
      EXPECT_NE(start, TStartCheck::Failed) << message;
      EXPECT_EQ(PlayerView(program.path), oldView);
      ++sawOld;
    }
    EXPECT_FALSE(fs::exists(BackupFolder(program.path)));
    EXPECT_FALSE(fs::exists(StagingFolder(program.path)));
    if (finished) break;
  }
  EXPECT_GT(sawOld, 3);
  EXPECT_GT(sawNew, 0);

  for (int n = 1; n < 20; ++n) {
    SCOPED_TRACE("killed at confirmation step " + std::to_string(n));
    TProgramFolder program;
    std::string err, message;
    std::vector<std::string> files;
    ASSERT_TRUE(UnpackPackage(Version2(), StagingFolder(program.path), files, &err) &&
                SwapInPackage(program.path, files, "1.0.0", "2.0.0", &err))
        << err;
    ASSERT_EQ(CheckInstallAtStart(program.path, &message), TStartCheck::NewVersion);
    const bool finished =
        RunKilledAt(n, [&](const TStep& step) { ConfirmInstall(program.path, &err, step); });
    // The next start: a confirmation cut short before the journal went rolls back whole;
    // after it, the new version stays whole.
    const TStartCheck start = CheckInstallAtStart(program.path, &message);
    EXPECT_EQ(PlayerView(program.path), start == TStartCheck::RolledBack ? oldView : newView)
        << message;
    EXPECT_FALSE(fs::exists(BackupFolder(program.path)));
    if (finished) break;
  }
}

TEST(Install, APackageFileNamedJournalIsTheProgramsOwnFile) {
  // Given a package with a file "journal" beside the program, installing and rolling back
  // should keep the player's file of that name and the updater's journal apart.
  TProgramFolder program;
  program.dir.Write("journal", "the player's notes");
  const auto before = Snapshot(program.path);
  std::vector<std::string> files;
  std::string err;
  ASSERT_TRUE(UnpackPackage(test::MakeTarGz({{TTarEntry::File, "journal", "the package's"}}),
                            StagingFolder(program.path), files, &err))
      << err;
  ASSERT_TRUE(SwapInPackage(program.path, files, "1.0.0", "2.0.0", &err)) << err;
  EXPECT_EQ(test::ReadFile(program.dir.File("journal")), "the package's");
  ASSERT_TRUE(RollBackInstall(program.path, &err)) << err;
  EXPECT_EQ(Snapshot(program.path), before);
}

TEST(Install, AProgramIsInstalledRunnableByItsOwner) {
  // Given the game's program packed without its execute bits, it should still be runnable.
  test::TTempDir dir;
  std::vector<std::string> files;
  std::string err;
  ASSERT_TRUE(UnpackPackage(
      test::MakeTarGz({{TTarEntry::File, "boxhall", test::ProgramFile("program 2"), 0644}}),
      dir.File("staging"), files, &err))
      << err;
  struct stat info {};
  ASSERT_EQ(::stat(dir.File("staging/boxhall").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0700, 0700u);
}

TEST(Install, AnInstallLeftByTheEarlierLayoutIsRolledBack) {
  // Given the folder an earlier updater left (kept files beside its journal, no layout line),
  // a start that finds the install unconfirmed should put the kept files back.
  TProgramFolder program;
  const auto before = Snapshot(program.path);
  program.dir.Write(".update-old/boxhall", test::ReadFile(program.dir.File("boxhall")));
  program.dir.Write(".update-old/journal",
                    "state started\nold 1.0.0\nnew 2.0.0\nfolder Skins\nreplace boxhall\n"
                    "add Skins/skin.ini\n");
  program.dir.Write("boxhall", test::ProgramFile("program 2"));
  program.dir.Write("Skins/skin.ini", "new");
  EXPECT_EQ(FolderVersion(program.path), "2.0.0");
  std::string message;
  EXPECT_EQ(CheckInstallAtStart(program.path, &message), TStartCheck::RolledBack) << message;
  EXPECT_EQ(Snapshot(program.path), before);
  EXPECT_EQ(FolderVersion(program.path), "0.1.0");
}

}  // namespace
}  // namespace boxhall::update
