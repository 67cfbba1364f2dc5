// The game as a whole process under the offscreen platform: one copy at a time, closing on a
// signal, and the start after a run that was killed.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDateTime>
#include <QSysInfo>
#include <chrono>
#include <filesystem>
#include <map>
#include <thread>

#include "app/startup.h"
#include "storage/crypt_file.h"
#include "storage/game_database.h"
#include "test_util.h"

namespace boxhall {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Every file below `folder` (not following the links) with its content.
std::map<std::string, std::string> FilesBelow(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && !entry.is_symlink()) {
      files[entry.path().string()] = test::ReadFile(entry.path().string());
    }
  }
  return files;
}

// A program folder of its own: a copy of the game with links to the shipped collections and
// skins, the shipped database and settings that open the default collection.
struct TProgramFolder {
  test::TTempDir dir;

  TProgramFolder() {
    const fs::path shipped = BOXHALL_PROGRAM_DIR;
    fs::copy_file(shipped / "boxhall", dir.path() / "boxhall");
    fs::copy_file(shipped / "stowbox.dll", dir.path() / "stowbox.dll");
    fs::create_directory_symlink(shipped / "Sets", dir.path() / "Sets");
    fs::create_directory_symlink(shipped / "Skins", dir.path() / "Skins");
    const std::string plain = dir.Write("plain.ini", "[MAINFORM]\nAL=2\n");
    std::string err;
    EXPECT_TRUE(CryptFile(plain, dir.File("settings.dat"), kSettingsPassPhrase, true, &err));
    fs::remove(plain);
  }
  std::string Working() const { return dir.File("@"); }

  std::map<std::string, std::string> Files() const { return FilesBelow(dir.path()); }
};

class TGameProcess {
 public:
  // Starts `program` with the variables `environment` set besides the offscreen platform.
  explicit TGameProcess(const std::string& program,
                        const std::map<std::string, std::string>& environment = {}) {
    FPid = ::fork();
    if (FPid == 0) {
      ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
      for (const auto& [name, value] : environment) ::setenv(name.c_str(), value.c_str(), 1);
      ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
  }
  explicit TGameProcess(const TProgramFolder& folder) : TGameProcess(folder.dir.File("boxhall")) {}
  ~TGameProcess() {
    if (FPid > 0 && !FEnded) {
      ::kill(FPid, SIGKILL);
      ::waitpid(FPid, nullptr, 0);
    }
  }
  pid_t Pid() const { return FPid; }
  // Waits up to `seconds` for the process to end; its exit status, or -1 while it runs.
  int WaitForExit(double seconds) {
    const auto end = Clock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
    while (Clock::now() < end) {
      int status = 0;
      if (::waitpid(FPid, &status, WNOHANG) == FPid) {
        FEnded = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return -1;
  }

 private:
  pid_t FPid = -1;
  bool FEnded = false;
};

bool WaitFor(const std::function<bool()>& condition, double seconds) {
  const auto end = Clock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
  while (Clock::now() < end) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return condition();
}

// Whether the game has taken its data folder and sits in the start dialog.
bool Running(const TProgramFolder& folder) {
  return fs::exists(folder.Working() + "/stowbox.mdb") && fs::exists(folder.dir.File("@.lock"));
}

std::vector<std::string> ProtectedUsers(const TProgramFolder& folder) {
  const std::string plain = folder.dir.File("check.mdb");
  std::string err;
  EXPECT_TRUE(CryptFile(folder.dir.File("stowbox.dll"), plain, kDatabasePassPhrase, false, &err));
  std::vector<std::string> users;
  {
    TGameDatabase db;
    std::vector<TScoreRow> rows;
    EXPECT_TRUE(db.Open(plain, &err) && db.HighScores(rows, &err)) << err;
    for (const TScoreRow& row : rows) users.push_back(row.user);
  }
  fs::remove(plain);
  return users;
}

// Given the game in its start dialog, a termination signal should close it within seconds,
// storing the files and leaving no working folder or lock behind.
TEST(GameProcess, ASignalClosesWithinSecondsAndStoresTheFiles) {
  for (const int signal : {SIGTERM, SIGHUP}) {
    TProgramFolder folder;
    TGameProcess game(folder);
    ASSERT_TRUE(WaitFor([&] { return Running(folder); }, 30));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    ::kill(game.Pid(), signal);
    EXPECT_EQ(game.WaitForExit(5), 0);
    EXPECT_FALSE(fs::exists(folder.Working()));
    EXPECT_FALSE(fs::exists(folder.dir.File("@.lock")));
    EXPECT_TRUE(fs::exists(folder.dir.File("settings.dat")));
  }
}

// Given one copy running, a second should end without writing anything (after telling the
// player, which here waits until the signal) and leave the first copy's lock alone.
TEST(GameProcess, ASecondCopyTouchesNoFile) {
  TProgramFolder folder;
  TGameProcess first(folder);
  ASSERT_TRUE(WaitFor([&] { return Running(folder); }, 30));
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  const auto before = folder.Files();
  {
    TGameProcess second(folder);
    std::this_thread::sleep_for(std::chrono::seconds(2));
    EXPECT_EQ(folder.Files(), before);
    ::kill(second.Pid(), SIGTERM);
    EXPECT_EQ(second.WaitForExit(5), 0);
  }
  EXPECT_EQ(folder.Files(), before);
  ::kill(first.Pid(), SIGTERM);
  EXPECT_EQ(first.WaitForExit(5), 0);
}

// Given the working folder and lock a killed run leaves, holding a record stored after the last
// protected write, the next start should keep that record.
TEST(GameProcess, TheStartAfterAKilledRunKeepsItsResults) {
  TProgramFolder folder;
  std::string err;
  fs::create_directory(folder.Working());
  const std::string working = folder.Working() + "/stowbox.mdb";
  ASSERT_TRUE(CryptFile(folder.dir.File("stowbox.dll"), working, kDatabasePassPhrase, false, &err));
  {
    TGameDatabase db;
    ASSERT_TRUE(db.Open(working, &err)) << err;
    ASSERT_TRUE(db.AppendScoreRow("Kept", 1234, QDateTime::currentDateTime(), &err)) << err;
  }
  const pid_t dead = ::fork();
  if (dead == 0) ::_exit(0);
  ::waitpid(dead, nullptr, 0);
  folder.dir.Write("@.lock", std::to_string(dead) + "\nboxhall\n" +
                                 QSysInfo::machineHostName().toStdString() + "\n");

  TGameProcess game(folder);
  ASSERT_TRUE(WaitFor([&] { return Running(folder); }, 30));
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  ::kill(game.Pid(), SIGTERM);
  ASSERT_EQ(game.WaitForExit(5), 0);
  const std::vector<std::string> users = ProtectedUsers(folder);
  EXPECT_NE(std::find(users.begin(), users.end(), "Kept"), users.end());
}

// An installed copy: the program in PREFIX/games, its shipped data where the build installs it,
// both writable here so that only the layout tells the game it is installed.
struct TInstalledCopy {
  test::TTempDir prefix, home;
  fs::path program = prefix.path() / "games" / "boxhall";
  fs::path shared = (prefix.path() / "games" / app::kInstalledDataFolder).lexically_normal();
  fs::path users = home.path() / "data" / "boxhall";

  TInstalledCopy() {
    const fs::path shipped = BOXHALL_PROGRAM_DIR;
    fs::create_directories(program.parent_path());
    fs::create_directories(shared);
    fs::copy_file(shipped / "boxhall", program);
    fs::copy_file(shipped / "stowbox.dll", shared / "stowbox.dll");
    fs::create_directory_symlink(shipped / "Sets", shared / "Sets");
    fs::create_directory_symlink(shipped / "Skins", shared / "Skins");
  }
  std::map<std::string, std::string> Environment() const {
    return {{"HOME", home.path().string()}, {"XDG_DATA_HOME", (home.path() / "data").string()}};
  }
  std::map<std::string, std::string> Files() const { return FilesBelow(prefix.path()); }
};

// Given an installed copy whose folders the player could write, the game should find its
// shipped data, keep the player's data files in the user's data folder, write nothing under the
// prefix, and close on a signal as any copy does.
TEST(GameProcess, AnInstalledCopyKeepsThePlayersDataInTheUsersDataFolder) {
  TInstalledCopy copy;
  const auto before = copy.Files();
  TGameProcess game(copy.program.string(), copy.Environment());
  ASSERT_TRUE(WaitFor([&] { return fs::exists(copy.users / "@" / "stowbox.mdb"); }, 30));
  EXPECT_TRUE(fs::exists(copy.users / "@.lock"));
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  ::kill(game.Pid(), SIGTERM);
  EXPECT_EQ(game.WaitForExit(5), 0);
  EXPECT_TRUE(fs::exists(copy.users / "stowbox.dll"));
  EXPECT_FALSE(fs::exists(copy.users / "@"));
  EXPECT_EQ(copy.Files(), before);
}

}  // namespace
}  // namespace boxhall
