#include <gtest/gtest.h>

#include <sstream>

#include "cli/session.h"
#include "test_util.h"

namespace boxhall::cli {
namespace {

TEST(CliShow, PrintsTheLoadedLevel) {
  // Given a small level, show should print the state in the tool's format.
  test::TTempDir dir;
  const std::string file = dir.Write(
      "set.xml",
      test::CollectionXml({test::LevelXml(6, 4, {"######", "#@$ .#", "#  *#", "#####"})}));
  TSession session;
  std::string err;
  ASSERT_TRUE(session.Load(file, 1, &err)) << err;
  std::ostringstream out;
  PrintState(out, session);
  EXPECT_EQ(out.str(),
            "level: 1 6 4\n"
            "keeper: 1 1 2\n"
            "counters: moves=0 pushes=0 movespushes=0 stored=1 targets=2\n"
            "crates: 2,1 3,2\n"
            "history: count=1 redo=0\n"
            "solved: 0\n"
            "grid:\n"
            "######\n"
            "#@$=.#\n"
            "#==*#~\n"
            "#####~\n"
            "skins:\n"
            "22 23 23 23 23 21\n"
            "18 2 0 0 0 14\n"
            "18 0 0 0 15 0\n"
            "20 23 23 23 19 0\n"
            "ids:\n"
            "-1 -1 -1 -1 -1 -1\n"
            "-1 -1 0 -1 -1 -1\n"
            "-1 -1 -1 1 -1 -1\n"
            "-1 -1 -1 -1 -1 -1\n");
}

TEST(CliShow, LevelOutsideTheCollectionIsAnError) {
  test::TTempDir dir;
  const std::string file =
      dir.Write("set.xml", test::CollectionXml({test::LevelXml(3, 1, {"@$."})}));
  TSession session;
  std::string err;
  EXPECT_FALSE(session.Load(file, 2, &err));
  EXPECT_NE(err.find("could not be loaded!"), std::string::npos) << err;
}

}  // namespace
}  // namespace boxhall::cli
