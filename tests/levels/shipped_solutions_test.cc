#include "levels/shipped_solutions.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "test_util.h"

namespace boxhall {
namespace {

TEST(ShippedSolutions, ALineEachLevelOfTheFileNamedAfterTheCollection) {
  test::TTempDir dir;
  dir.Write("Solutions/Mine.solutions", "rRRR\r\nuLLd\n\nlU\n3r2U\nnot moves");
  const std::string folder = dir.File("Solutions");
  const struct {
    const char* collection;
    int level;
    const char* moves;
  } kCases[] = {
      {"/anywhere/Mine.xml", 1, "rRRR"},  // a Windows line end is not part of the moves
      {"Mine.txt", 2, "uLLd"},            // any extension: the name decides
      {"Mine.xml", 3, ""},
      {"Mine.xml", 4, "lU"},
      {"Mine.xml", 5, "rrrUU"},  // run lengths written out
      {"Mine.xml", 6, ""},       // a line that is no solution is none
      {"Mine.xml", 7, ""},
      {"Mine.xml", 0, ""},
      {"Other.xml", 1, ""},
      {"", 1, ""},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(ShippedSolution(folder, c.collection, c.level), c.moves)
        << c.collection << " " << c.level;
  }
  EXPECT_EQ(ShippedSolution("", "Mine.xml", 1), "");
}

TEST(ShippedSolutions, OnlyARegularFileIsRead) {
  // A named pipe in its place would block the reader forever.
  test::TTempDir dir;
  std::filesystem::create_directories(dir.File("Solutions"));
  ASSERT_EQ(::mkfifo(dir.File("Solutions/Pipe.solutions").c_str(), 0600), 0);
  std::filesystem::create_directories(dir.File("Solutions/Folder.solutions"));
  EXPECT_EQ(ShippedSolution(dir.File("Solutions"), "Pipe.xml", 1), "");
  EXPECT_EQ(ShippedSolution(dir.File("Solutions"), "Folder.xml", 1), "");
}

}  // namespace
}  // namespace boxhall
