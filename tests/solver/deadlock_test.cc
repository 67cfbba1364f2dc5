#include "solver/deadlock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "content/shipped_levels.h"
#include "core/play_fixture.h"
#include "solver/position.h"
#include "solver/rooms.h"

namespace boxhall::solver {
namespace {

using test::Show;

// The dead crates as "X,Y Reason" joined by blanks, or "none".
std::string Describe(const std::vector<TDeadCrate>& dead) {
  static const char* const kNames[] = {"Corner", "Wall", "DeadSquare", "Frozen", "Stranded"};
  std::string text;
  for (const TDeadCrate& d : dead) {
    if (!text.empty()) text += "; ";
    text +=
        std::to_string(d.x) + "," + std::to_string(d.y) + " " + kNames[static_cast<int>(d.reason)];
  }
  return text.empty() ? "none" : text;
}

std::string DeadCrates(const std::vector<std::string>& rows) {
  test::TPlayFixture f(rows);
  TDeadlockDetector detector;
  detector.Prepare(f.game.Field());
  return Describe(detector.Check(f.game.Field()));
}

TEST(Deadlocks, MarksOnlyCratesThatCanNeverBeStored) {
  const struct {
    const char* what;
    std::vector<std::string> rows;
    const char* dead;
  } kCases[] = {
      {"corner", {"#####", "#$ .#", "#  @#", "#####"}, "1,1 Corner"},
      {"corner on a store square", {"#####", "#*  #", "#  @#", "#####"}, "none"},
      {"wall with no store along it",
       {"#######", "# $   #", "#    .#", "#  @  #", "#######"},
       "2,1 Wall"},
      {"wall with a store along it",
       {"#######", "# $  .#", "#     #", "#  @  #", "#######"},
       "none"},
      // The store square lies round the corner of a narrow passage, where no crate can follow.
      {"other dead square",
       {"#######", "#     #", "#  $  #", "#     #", "###@###", "###  .#", "#######"},
       "3,2 DeadSquare"},
      {"pair against a wall",
       {"#######", "#.$$. #", "#     #", "#  @  #", "#######"},
       "2,1 Frozen; 3,1 Frozen"},
      {"pair against a wall, one stored",
       {"#######", "#.*$. #", "#     #", "#  @  #", "#######"},
       "3,1 Frozen"},
      {"block of four",
       {"#######", "#.   .#", "# $$  #", "# $$ @#", "#.   .#", "#######"},
       "2,2 Frozen; 3,2 Frozen; 2,3 Frozen; 3,3 Frozen"},
      {"block of three crates and a wall",
       {"#######", "#.  . #", "# #$  #", "# $$ @#", "#.    #", "#######"},
       "3,2 Frozen; 2,3 Frozen; 3,3 Frozen"},
      {"block of four all stored",
       {"#######", "#     #", "# **  #", "# ** @#", "#     #", "#######"},
       "none"},
      // Three crates of a block can still move: the corner crate goes first.
      {"three of a block",
       {"########", "#.     #", "# $$  .#", "# $    #", "#.  @  #", "########"},
       "none"},
      // The right crate looks held by the wall and its neighbour, but can go up or down.
      {"pair under a gap",
       {"#######", "###  ##", "#.$$ .#", "#     #", "#  @  #", "#######"},
       "none"},
      // Crates round a pillar hold each other in two rings of three.
      {"rings round a pillar",
       {"#########", "#.     .#", "#  $$   #", "#  $#$  #", "#   $$  #", "#.  @  .#", "#########"},
       "3,2 Frozen; 4,2 Frozen; 3,3 Frozen; 5,3 Frozen; 4,4 Frozen; 5,4 Frozen"},
      // In a room three squares high the outer rows are dead, so a crate of the middle row
      // cannot be pushed up or down without being lost, and its neighbour holds it in the row.
      {"pair between dead rows",
       {"#########", "#       #", "#.$$   .#", "#   @   #", "#########"},
       "2,2 Frozen; 3,2 Frozen"},
      {"pair beside a live row",
       {"#########", "#       #", "#.$$   .#", "#   @  .#", "#########"},
       "none"},
      // The crate stands in the only way into the pocket the keeper would have to push it from.
      {"crate closing the pocket behind it",
       {"#######", "#  $ .#", "###@  #", "#######"},
       "3,1 Stranded"},
      {"keeper in the pocket", {"#######", "# @$ .#", "###   #", "#######"}, "none"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(DeadCrates(c.rows), c.dead) << c.what << "\n" << Show(c.rows);
  }
}

// Per crate square c and keeper square k, at c * Size() + k: whether a crate alone on the grid can
// be stored from there, by a plain search backwards from every stored crate over the keeper's
// steps and pulls.
std::vector<std::uint8_t> StorableAlone(const TPaddedGrid& g) {
  const int n = g.Size();
  std::vector<std::uint8_t> storable(static_cast<std::size_t>(n) * n, 0);
  std::vector<std::pair<int, int>> open;
  auto reach = [&](int c, int k) {
    auto& mark = storable[static_cast<std::size_t>(c) * n + k];
    if (mark) return;
    mark = 1;
    open.emplace_back(c, k);
  };
  for (int s : g.stores) {
    for (int k = 0; k < n; ++k) {
      if (!g.wall[k] && k != s) reach(s, k);
    }
  }
  for (std::size_t head = 0; head < open.size(); ++head) {
    const auto [c, k] = open[head];
    for (int d = 0; d < 4; ++d) {
      const int from = k + g.delta[d];  // a step from there onto k
      if (!g.wall[from] && from != c) reach(c, from);
      const int behind = k - g.delta[d];  // a push from there that moved the crate from k onto c
      if (c == k + g.delta[d] && !g.wall[behind]) reach(k, behind);
    }
  }
  return storable;
}

TEST(Deadlocks, PushSidesAgreeWithAPlainSearch) {
  // Given random rooms, a crate alone on any square with the keeper on any other square of its
  // stretch of floor should be called live, and not stranded, exactly when a plain search over
  // crate and keeper squares can store it.
  std::mt19937 random(977);
  int live = 0;
  int stranded = 0;
  for (int round = 0; round < 300; ++round) {
    const std::vector<std::string> rows = test::RandomRoom(random, 8, 7, 4, 1, 2);
    if (rows.empty()) continue;
    TPaddedGrid g;
    g.Reset(8, 7);
    for (int y = 0; y < 7; ++y) {
      for (int x = 0; x < 8; ++x) {
        const char c = rows[y][x];
        g.Set(x, y, c == '#', c == '.' || c == '*' || c == '+');
      }
    }
    const TPushSides sides = g.PushSides();
    const std::vector<std::uint8_t> storable = StorableAlone(g);
    const std::vector<int> pushes = g.PushDistances(g.stores);
    const int n = g.Size();
    // The stretch of floor of each square.
    std::vector<int> stretch(n, -1);
    for (int start = 0; start < n; ++start) {
      if (g.wall[start] || stretch[start] >= 0) continue;
      std::vector<int> queue{start};
      stretch[start] = start;
      for (std::size_t head = 0; head < queue.size(); ++head) {
        for (int d = 0; d < 4; ++d) {
          const int q = queue[head] + g.delta[d];
          if (g.wall[q] || stretch[q] >= 0) continue;
          stretch[q] = start;
          queue.push_back(q);
        }
      }
    }
    for (int c = 0; c < n; ++c) {
      if (g.wall[c]) continue;
      for (int k = 0; k < n; ++k) {
        if (g.wall[k] || k == c || stretch[k] != stretch[c]) continue;
        const bool expected = storable[static_cast<std::size_t>(c) * n + k] != 0;
        const std::string where = "crate " + std::to_string(g.LevelX(c)) + "," +
                                  std::to_string(g.LevelY(c)) + " keeper " +
                                  std::to_string(g.LevelX(k)) + "," + std::to_string(g.LevelY(k));
        ASSERT_EQ(sides.Stranded(c, k), !expected) << Show(rows) << where;
        for (int d = 0; d < 4; ++d) {
          if (k != c + g.delta[d]) continue;
          ASSERT_EQ(sides.live[static_cast<std::size_t>(c) * 4 + d] != 0, expected)
              << Show(rows) << where;
          live += expected;
        }
        stranded += !expected && pushes[c] != kNoPushes;
      }
    }
  }
  EXPECT_GT(live, 1000);
  EXPECT_GT(stranded, 1000);  // keepers cut off though pushes alone could reach a store square
}

TEST(Deadlocks, ASolvableLevelIsNeverMarked) {
  // Given random small rooms from a fixed seed, every room in which a crate is marked should be
  // one the solver proves unsolvable; the seed gives plenty of marked rooms, many of them for
  // frozen crates alone.
  std::mt19937 random(7031);
  int marked = 0;
  int frozenOnly = 0;
  for (int round = 0; round < 4000; ++round) {
    const std::vector<std::string> rows = test::RandomRoom(random, 7, 6, 7, 2, 4);
    if (rows.empty()) continue;
    TProblem problem;
    if (!ParseLevel(rows, problem, nullptr)) continue;
    TDeadlockDetector detector;
    detector.Prepare(problem);
    const std::vector<TDeadCrate> dead = detector.Check(problem);
    if (dead.empty()) continue;
    ++marked;
    frozenOnly += std::all_of(dead.begin(), dead.end(),
                              [](const TDeadCrate& d) { return d.reason == TDeadReason::Frozen; });
    EXPECT_EQ(Solve(problem).status, TSolveStatus::Unsolvable) << Show(rows) << Describe(dead);
  }
  EXPECT_GT(marked, 1000);
  EXPECT_GT(frozenOnly, 50);
}

TEST(Deadlocks, NoPositionOnTheWayOfAStoredSolutionIsMarked) {
  // Given every shipped level played by its stored solution, no crate should be marked at the
  // start or after any push, whether the detector reads the game's field or the solver's problem.
  for (const test::TShipped& s : test::kShipped) {
    const std::vector<std::string> solutions = test::ReadSolutions(s);
    test::TPlayer player(test::SetPath(s));
    std::string err;
    ASSERT_TRUE(player.Load(1, &err)) << err;
    ASSERT_EQ(static_cast<int>(solutions.size()), player.window.LevelListCount());
    for (int level = 1; level <= player.window.LevelListCount(); ++level) {
      ASSERT_TRUE(player.Load(level, &err)) << err;
      const TPuzzleField& field = player.game.Field();
      TDeadlockDetector detector;
      detector.Prepare(field);
      const std::string& moves = solutions[level - 1];
      for (std::size_t i = 0; i <= moves.size(); ++i) {
        if (i > 0) player.game.FormKeyDown(test::KeyOf(moves[i - 1]));
        if (i > 0 && moves[i - 1] != std::toupper(moves[i - 1])) continue;
        const std::string where = std::string(s.collection) + " level " + std::to_string(level) +
                                  " after move " + std::to_string(i);
        ASSERT_EQ(Describe(detector.Check(field)), "none") << where;
        const TProblem problem = ProblemOf(field, player.game.Data());
        ASSERT_EQ(Describe(detector.Check(problem)), "none") << where;
      }
      EXPECT_EQ(player.solved, 1) << s.collection << " level " << level;
    }
  }
}

}  // namespace
}  // namespace boxhall::solver
