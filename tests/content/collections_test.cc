// The shipped collections: well formed, all different, and every level solved by its stored
// solution when played through the game's own loading and key handling.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "content/shipped_levels.h"
#include "solver/solver.h"

namespace boxhall {
namespace {

using test::KeyOf;
using test::kShipped;
using test::ReadSolutions;
using test::SetPath;
using test::TPlayer;
using test::TShipped;

TEST(ShippedCollections, CarryTheirTexts) {
  for (const TShipped& s : kShipped) {
    TPlayer player(SetPath(s));
    std::string err;
    ASSERT_TRUE(player.Load(1, &err)) << s.collection << ": " << err;
    const TPuzzleCollectionData& data = player.game.CollectionData();
    EXPECT_FALSE(data.FTitle.empty()) << s.collection;
    EXPECT_FALSE(data.FDescription.empty()) << s.collection;
    EXPECT_EQ(data.FEmail, "team@boxhall.example") << s.collection;
    EXPECT_EQ(data.FCopyright, "Boxhall team") << s.collection;
    EXPECT_GE(player.window.LevelListCount(), s.minLevels) << s.collection;
  }
}

TEST(ShippedCollections, EveryLevelIsClosedAndHasACrateForEachStore) {
  // Given each level as the game loads it, the keeper's area should not touch the edge of the
  // grid (the walls close it), and every crate and store square should lie inside it.
  for (const TShipped& s : kShipped) {
    TPlayer player(SetPath(s));
    std::string err;
    ASSERT_TRUE(player.Load(1, &err)) << err;
    const int count = player.window.LevelListCount();
    for (int level = 1; level <= count; ++level) {
      ASSERT_TRUE(player.Load(level, &err)) << s.collection << " level " << level << ": " << err;
      const TPuzzleField& field = player.game.Field();
      int crates = 0;
      for (int x = 0; x < field.Width(); ++x) {
        for (int y = 0; y < field.Height(); ++y) {
          const TPuzzlePart& part = field.at(x, y);
          const bool inside =
              part.FPartType == ptNone || part.FPartType == ptPlayer || part.FPartType == ptCrate;
          const bool edge = x == 0 || y == 0 || x == field.Width() - 1 || y == field.Height() - 1;
          EXPECT_FALSE(inside && edge)
              << s.collection << " level " << level << " open at " << x << "," << y;
          EXPECT_FALSE(part.FIsCrateTarget && !inside)
              << s.collection << " level " << level << " store outside at " << x << "," << y;
          crates += part.FPartType == ptCrate;
        }
      }
      EXPECT_EQ(crates, player.game.CrateTargetCount()) << s.collection << " level " << level;
      EXPECT_GT(crates, 0) << s.collection << " level " << level;
    }
  }
}

// The level's walls, crates and store squares (the keeper left out) in the first of the eight
// ways of turning and mirroring it.
std::string Shape(const TPuzzleField& field) {
  auto at = [&](int x, int y) {
    const TPuzzlePart& p = field.at(x, y);
    if (p.FPartType == ptWall) return '#';
    if (p.FPartType == ptCrate) return p.FIsCrateTarget ? '*' : '$';
    if (p.FPartType == ptEmpty) return ' ';
    return p.FIsCrateTarget ? '.' : '-';
  };
  return solver::CanonicalForm(field.Width(), field.Height(), at);
}

TEST(ShippedCollections, NoTwoLevelsAreTheSameTurnedOrMirrored) {
  std::map<std::string, std::string> seen;  // shape -> where it was first met
  for (const TShipped& s : kShipped) {
    TPlayer player(SetPath(s));
    std::string err;
    ASSERT_TRUE(player.Load(1, &err)) << err;
    const int count = player.window.LevelListCount();
    for (int level = 1; level <= count; ++level) {
      ASSERT_TRUE(player.Load(level, &err)) << err;
      const std::string where = std::string(s.collection) + " level " + std::to_string(level);
      const auto [it, fresh] = seen.emplace(Shape(player.game.Field()), where);
      EXPECT_TRUE(fresh) << where << " repeats " << it->second;
    }
  }
}

TEST(ShippedCollections, EveryStoredSolutionSolvesItsLevel) {
  // Given each level loaded as the game does and its stored solution pressed as arrow keys,
  // every upper-case move should push and every lower-case one should not, and the game should
  // find the level solved once, on the last move.
  for (const TShipped& s : kShipped) {
    const std::vector<std::string> solutions = ReadSolutions(s);
    TPlayer player(SetPath(s));
    std::string err;
    ASSERT_TRUE(player.Load(1, &err)) << err;
    const int count = player.window.LevelListCount();
    ASSERT_EQ(static_cast<int>(solutions.size()), count) << s.solutions;
    for (int level = 1; level <= count; ++level) {
      ASSERT_TRUE(player.Load(level, &err)) << err;
      const std::string& moves = solutions[level - 1];
      const std::string where = std::string(s.collection) + " level " + std::to_string(level);
      ASSERT_FALSE(moves.empty()) << where;
      for (std::size_t i = 0; i < moves.size(); ++i) {
        const TGameData before = player.game.Data();
        ASSERT_EQ(player.solved, 0) << where << ": solved before move " << i + 1;
        player.game.FormKeyDown(KeyOf(moves[i]));
        const TGameData& after = player.game.Data();
        ASSERT_EQ(after.FMovesPushes, before.FMovesPushes + 1)
            << where << ": move " << i + 1 << " refused";
        const bool push = moves[i] >= 'A' && moves[i] <= 'Z';
        ASSERT_EQ(after.FPushes, before.FPushes + (push ? 1 : 0))
            << where << ": move " << i + 1 << " '" << moves[i] << "'";
      }
      EXPECT_EQ(player.solved, 1) << where;
    }
  }
}

}  // namespace
}  // namespace boxhall
