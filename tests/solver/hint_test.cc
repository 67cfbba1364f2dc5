#include "solver/hint.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cctype>
#include <string>
#include <vector>

#include "content/shipped_levels.h"
#include "core/play_fixture.h"
#include "solver/position.h"
#include "solver/rooms.h"

namespace boxhall::solver {
namespace {

using test::Show;

THint HintFor(const std::vector<std::string>& rows, const THintOptions& options = {}) {
  test::TPlayFixture f(rows);
  return FindHint(f.game.Field(), f.game.Data(), options);
}

TEST(Hint, GivesTheWalkAndTheNextPush) {
  const struct {
    std::vector<std::string> rows;
    const char* moves;
    int crateX, crateY, dx, dy;
  } kCases[] = {
      {{"#######", "#@ $ .#", "#######"}, "rR", 3, 1, 1, 0},
      // The only push that keeps the level solvable is down, from the far side of the crate.
      {{"######", "#    #", "# #$ #", "# .@ #", "######"}, "ruulD", 3, 2, 0, 1},
  };
  for (const auto& c : kCases) {
    const THint hint = HintFor(c.rows);
    ASSERT_EQ(hint.status, THintStatus::Found) << Show(c.rows);
    EXPECT_EQ(hint.moves, c.moves) << Show(c.rows);
    EXPECT_EQ(hint.crateX, c.crateX);
    EXPECT_EQ(hint.crateY, c.crateY);
    EXPECT_EQ(hint.dx, c.dx);
    EXPECT_EQ(hint.dy, c.dy);
  }
}

TEST(Hint, SaysWhenThereIsNothingToFind) {
  const struct {
    std::vector<std::string> rows;
    THintStatus status;
  } kCases[] = {
      {{"#####", "#@* #", "#####"}, THintStatus::AlreadySolved},
      // A crate in a corner, seen without a search.
      {{"#####", "#$ .#", "#  @#", "#####"}, THintStatus::Unsolvable},
      // No crate is stuck yet, but the left crate can only travel along the upper row, whose one
      // store square the other crate needs: the whole search proves it.
      {{"#######", "#@$ $.#", "#    .#", "#######"}, THintStatus::Unsolvable},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(HintFor(c.rows).status, c.status) << Show(c.rows);
  }
}

TEST(Hint, WaypointsLieBeforeEachPushOfASolution) {
  // A crate three squares from its store square: the keeper steps once, then pushes three times.
  TProblem problem;
  ASSERT_TRUE(ParseLevel({"#########", "#@ $  .#", "#########"}, problem, nullptr));
  const std::vector<TWaypoint> waypoints = WaypointsOf(problem, "rRRR");
  ASSERT_EQ(waypoints.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(waypoints[i].crates, std::vector<int>{12 + i});
    EXPECT_EQ(waypoints[i].keeper, 11 + i);
    EXPECT_EQ(waypoints[i].pushFrom, 12 + i);
    EXPECT_EQ(waypoints[i].direction, 1);
  }
  // Moves that do not solve the level give none.
  for (const char* moves : {"", "rRR", "rRRRl", "rRRRx", "lRRR"}) {
    EXPECT_TRUE(WaypointsOf(problem, moves).empty()) << moves;
  }
}

TEST(Hint, FollowsAKnownSolutionFromItsWay) {
  // The fewest pushes go straight to the right; a known solution goes round below. From the
  // start the hint follows the known one, without a search; waypoints that cannot be positions
  // of the level are left out, and the search then finds its own way.
  const std::vector<std::string> rows = {"########", "#      #", "#  $  .#",
                                         "#@     #", "#      #", "########"};
  test::TPlayFixture f(rows);
  TProblem problem = ProblemOf(f.game.Field(), f.game.Data());
  ASSERT_TRUE(PrepareProblem(problem, nullptr));
  THintOptions known;
  known.waypoints = WaypointsOf(problem, "uurrDldRRRdrU");
  ASSERT_EQ(known.waypoints.size(), 5u);
  THint hint = FindHint(f.game.Field(), f.game.Data(), known);
  ASSERT_EQ(hint.status, THintStatus::Found);
  EXPECT_EQ(hint.moves, "uurrD");
  EXPECT_EQ(hint.positions, 1u);

  TWaypoint wrongCount = known.waypoints[0];
  wrongCount.crates.push_back(9);
  TWaypoint keeperInWall = known.waypoints[0];
  keeperInWall.keeper = 0;
  TWaypoint pushIntoWall = known.waypoints[4];
  pushIntoWall.direction = 1;
  TWaypoint outside = known.waypoints[0];
  outside.pushFrom = 1000;
  THintOptions broken;
  broken.waypoints = {wrongCount, keeperInWall, pushIntoWall, outside};
  hint = FindHint(f.game.Field(), f.game.Data(), broken);
  ASSERT_EQ(hint.status, THintStatus::Found);
  EXPECT_EQ(hint.moves, FindHint(f.game.Field(), f.game.Data()).moves);
  EXPECT_EQ(hint.moves.back(), 'R');
}

// The hardest shipped level, at its start: a search of a second or more.
struct THardLevel : test::TPlayer {
  THardLevel() : TPlayer(test::SetPath(test::kShipped[0])) {
    std::string err;
    EXPECT_TRUE(Load(72, &err)) << err;
  }
  THint Hint(const THintOptions& options) { return FindHint(game.Field(), game.Data(), options); }
};

TEST(Hint, GivesUpWhenTheTimeOrTheRoomRunsOut) {
  THardLevel level;
  THintOptions noTime;
  noTime.timeLimitSeconds = 1e-6;
  EXPECT_EQ(level.Hint(noTime).status, THintStatus::GaveUp);
  THintOptions noRoom;
  noRoom.maxStates = 100;
  EXPECT_EQ(level.Hint(noRoom).status, THintStatus::GaveUp);
  // Memory is a reason of its own, so the game can tell the player which limit it was.
  THintOptions noMemory;
  noMemory.memoryLimitBytes = 4096;
  const THint hint = level.Hint(noMemory);
  EXPECT_EQ(hint.status, THintStatus::MemoryLimit);
  EXPECT_FALSE(hint.searched);
}

TEST(Hint, StopsWhenCancelled) {
  // Given the cancel flag raised before the start, or by the first progress report, the search
  // should stop with Cancelled; the report tells the time and the positions so far.
  THardLevel level;
  std::atomic<bool> cancel{true};
  THintOptions options;
  options.cancel = &cancel;
  EXPECT_EQ(level.Hint(options).status, THintStatus::Cancelled);

  cancel = false;
  int reports = 0;
  options.progress = [&](double seconds, std::size_t positions) {
    ++reports;
    EXPECT_GT(seconds, 0.0);
    EXPECT_GT(positions, 0u);
    cancel = true;
  };
  EXPECT_EQ(level.Hint(options).status, THintStatus::Cancelled);
  EXPECT_EQ(reports, 1);
}

TEST(Hint, FollowingTheShippedSolutionNeedsNoSearch) {
  // Given the hardest shipped level with its shipped solution as waypoints, every hint from a
  // position on that solution should be its next push, found without a search, and taking them
  // all should solve the level.
  THardLevel level;
  THintOptions options;
  options.waypoints =
      WaypointsOf(level.game.History().StartField(), level.game.History().StartData(),
                  {test::ReadSolutions(test::kShipped[0])[71]});
  ASSERT_FALSE(options.waypoints.empty());
  for (int hints = 0; level.solved == 0; ++hints) {
    ASSERT_LT(hints, 1000);
    const THint hint = level.Hint(options);
    ASSERT_EQ(hint.status, THintStatus::Found) << "after " << hints << " hints";
    EXPECT_EQ(hint.positions, 1u);
    for (char c : hint.moves) level.game.FormKeyDown(test::KeyOf(c));
  }
}

TEST(Hint, FollowingTheHintsSolvesShippedLevels) {
  // Given the first shipped levels, taking hint after hint through the game's keys should push
  // only on the last move of each hint and end with the level solved, where the hint says so.
  const test::TShipped& shipped = test::kShipped[0];
  test::TPlayer player(test::SetPath(shipped));
  for (int level = 1; level <= 30; ++level) {
    std::string err;
    ASSERT_TRUE(player.Load(level, &err)) << err;
    const std::string where = std::string(shipped.collection) + " level " + std::to_string(level);
    for (int hints = 0; player.solved == 0; ++hints) {
      ASSERT_LT(hints, 500) << where;
      const THint hint = FindHint(player.game.Field(), player.game.Data());
      ASSERT_EQ(hint.status, THintStatus::Found) << where << " after " << hints << " hints";
      for (std::size_t i = 0; i < hint.moves.size(); ++i) {
        const int pushes = player.game.Data().FPushes;
        player.game.FormKeyDown(test::KeyOf(hint.moves[i]));
        const bool push = std::isupper(static_cast<unsigned char>(hint.moves[i])) != 0;
        ASSERT_EQ(player.game.Data().FPushes - pushes, push ? 1 : 0) << where << hint.moves;
        ASSERT_EQ(push, i + 1 == hint.moves.size()) << where << hint.moves;
      }
    }
    EXPECT_EQ(FindHint(player.game.Field(), player.game.Data()).status, THintStatus::AlreadySolved)
        << where;
  }
}

}  // namespace
}  // namespace boxhall::solver
