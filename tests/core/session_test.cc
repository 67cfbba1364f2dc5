#include "core/session.h"

#include <gtest/gtest.h>

#include <limits>

namespace boxhall {
namespace {

// Given solves one after another, the session should score a first solve by its crates, then
// 25 points for each of steps, pushes and time that beats the record (never for a tie), keep
// the record of the level in play, and keep the best solutions under the level's fingerprint.
TEST(Session, ScoresFirstSolvesAndImprovementsAndKeepsTheBestSolutions) {
  struct TCase {
    const char* name;
    TSolveResult result;
    std::int32_t points;
    TLevelsPlayed record;
    TKeptSolutions kept;
  };
  const TCase cases[] = {
      {"first solve",
       {12, 3, 3, 40, "rrrrrrrrrRRR"},
       209,
       {4, 12, 3, 40, "Set.xml", {}, {}},
       {"rrrrrrrrrRRR", "rrrrrrrrrRRR"}},
      {"a tie earns nothing",
       {12, 3, 3, 40, "uuuuuuuuuRRR"},
       0,
       {4, 12, 3, 40, "Set.xml", {}, {}},
       {"rrrrrrrrrRRR", "rrrrrrrrrRRR"}},
      {"faster only",
       {12, 3, 3, 20, "rrrrrrrrrRRR"},
       25,
       {4, 12, 3, 20, "Set.xml", {}, {}},
       {"rrrrrrrrrRRR", "rrrrrrrrrRRR"}},
      {"fewer steps and pushes, slower",
       {9, 2, 3, 90, "rrrrrrrRR"},
       50,
       {4, 9, 2, 20, "Set.xml", {}, {}},
       {"rrrrrrrRR", "rrrrrrrRR"}},
  };
  TSession session;
  session.iScores = 100;
  std::int32_t total = 100;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(session.ScoreSolve("Set.xml", 4, "F", c.result), c.points);
    total += c.points;
    EXPECT_EQ(session.iScores, total);
    ASSERT_EQ(session.FLevelsPlayed.size(), 1u);
    EXPECT_EQ(session.FLevelsPlayed[0], c.record);
    EXPECT_TRUE(session.FLevelSolved);
    EXPECT_EQ(session.FKeptSolutions["F"], c.kept);
  }
  EXPECT_EQ(session.FKeptSolutionsChanged, (std::set<std::string>{"F"}));
}

// Given records of several files, the level put in play should find its own by number and file
// name in any case, and none in a collection that keeps no records.
TEST(Session, FindsTheRecordOfTheLevelInPlay) {
  TSession session;
  session.FLevelsPlayed = {{1, 10, 2, 30, "other.xml", {}, {}}, {1, 11, 3, 31, "Set.XML", {}, {}}};
  const TLevelsPlayed* found = session.TakeLevelRecord("set.xml", 1);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->FBestMoves, 11);
  EXPECT_EQ(session.FNumberInLevelsPlayed, 1);
  EXPECT_EQ(session.TakeLevelRecord("set.xml", 2), nullptr);
  EXPECT_FALSE(session.FLevelSolved);
  EXPECT_EQ(session.TakeLevelRecord("set.xml", 1, /*keepsRecords=*/false), nullptr);
  EXPECT_FALSE(session.FLevelSolved);
}

TEST(Session, PointsStopAtTheLargestTotal) {
  const std::int32_t most = std::numeric_limits<std::int32_t>::max();
  EXPECT_EQ(AddPoints(most - 10, 25), most);
  EXPECT_EQ(AddPoints(5, 25), 30);
  EXPECT_EQ(FirstSolutionPoints(0), 200);
}

}  // namespace
}  // namespace boxhall
