#include "platform/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "platform/ini_file.h"
#include "test_util.h"

namespace boxhall::platform {
namespace {

// The number of a process that has ended.
long EndedProcess() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

// Given temporary files that killed writers left beside a file, the next write should remove
// those of ended processes (a saved game's leftovers can be megabytes) and keep a live writer's
// and every other file.
TEST(AtomicFile, AWriteRemovesTheTemporaryFilesOfEndedWriters) {
  test::TTempDir dir;
  const std::string target = dir.File("Set.slc");
  const std::string dead = target + kAtomicTempMark + std::to_string(EndedProcess());
  const std::string live = target + kAtomicTempMark + std::to_string(::getppid());
  dir.Write("Set.slc" + std::string(kAtomicTempMark) + std::to_string(EndedProcess()), "x");
  dir.Write(std::filesystem::path(dead).filename().string(), "half a save");
  dir.Write(std::filesystem::path(live).filename().string(), "being written");
  dir.Write("Set.slc.tmp-abc", "not ours");
  dir.Write("Other.slc" + std::string(kAtomicTempMark) + std::to_string(EndedProcess()), "other");
  std::string err;
  ASSERT_TRUE(WriteFileAtomically(target, "saved", &err)) << err;
  EXPECT_EQ(test::ReadFile(target), "saved");
  EXPECT_FALSE(std::filesystem::exists(dead));
  EXPECT_TRUE(std::filesystem::exists(dir.File("Set.slc.tmp-abc")));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 4)
      << "the live writer's, the foreign ones and the file itself stay";
  EXPECT_EQ(AtomicTempOwner(target, "Set.slc.tmp-42"), 42);
  EXPECT_EQ(AtomicTempOwner(target, "Set.slc.tmp-4x"), 0);
  EXPECT_EQ(AtomicTempOwner(target, "Set.slc"), 0);
}

// Given a link planted at the name of the temporary file, the write should replace the link and
// never write through it.
TEST(AtomicFile, ALinkAtTheTemporaryNameIsNotFollowed) {
  test::TTempDir dir;
  const std::string victim = dir.Write("victim.txt", "keep me");
  const std::string target = dir.File("settings.ini");
  std::filesystem::create_symlink(victim, target + kAtomicTempMark + std::to_string(::getpid()));
  std::string err;
  ASSERT_TRUE(WriteFileAtomically(target, "[MAINFORM]\n", &err)) << err;
  EXPECT_EQ(test::ReadFile(victim), "keep me");
  EXPECT_EQ(test::ReadFile(target), "[MAINFORM]\n");
  EXPECT_FALSE(std::filesystem::is_symlink(target));
}

}  // namespace
}  // namespace boxhall::platform
