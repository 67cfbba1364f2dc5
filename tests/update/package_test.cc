#include "update/package.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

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

// The package of version 2: a changed program and collection, a new folder with a file.
std::string Version2() {
  return test::MakeTarGz({{TTarEntry::File, "boxhall", "program 2", 04755},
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
  const TTarEntry good{TTarEntry::File, "boxhall", "program 2"};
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
      {{good, {TTarEntry::File, ".update-old/journal", "x"}}, "would replace player data"},
      {{good, {TTarEntry::File, "a\\b", "x"}}, "not allowed in a path"},
      {{good, {TTarEntry::File, "Sets//x", "x"}}, "not a plain path"},
      {{good, good}, "\"boxhall\" more than once"},
      {{good, {TTarEntry::File, "boxhall/x", "x"}}, "\"boxhall\" as a file and a folder"},
      {{{TTarEntry::Folder, "Sets", "", 0755}}, "holds no files"},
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
  expected["boxhall"] = "program 2";
  expected["Sets/Davudevov.xml"] = "levels 2";
  expected["Skins/New/skin.ini"] = "a new skin";
  auto installed = Snapshot(program.path);
  EXPECT_EQ(installed.erase(".update-old/boxhall"), 1u);
  EXPECT_EQ(installed.erase(".update-old/Sets/Davudevov.xml"), 1u);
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
  for (const int failAt : {1, 2, 3, 4, 5}) {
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

}  // namespace
}  // namespace boxhall::update
