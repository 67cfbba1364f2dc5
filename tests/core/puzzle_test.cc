#include "core/puzzle.h"

#include <gtest/gtest.h>

#include "core/text.h"

namespace boxhall {
namespace {

struct TBuilt {
  TBuildError error = TBuildError::None;
  TPuzzleField field;
  TGameData data;
  std::int32_t targets = 0;
};

TBuilt Build(int width, int height, const std::vector<std::string>& rows) {
  TBuilt built;
  std::vector<std::u16string> wide;
  for (const std::string& row : rows) wide.push_back(Utf8ToUtf16(row));
  built.error = BuildPuzzleField(width, height, wide, built.field, built.data, built.targets);
  return built;
}

// Given a level's rows, the built grid in the tool's notation should be as listed.
struct TGridCase {
  const char* name;
  int width;
  int height;
  std::vector<std::string> rows;
  std::vector<std::string> grid;
  friend std::ostream& operator<<(std::ostream& out, const TGridCase& c) { return out << c.name; }
};

class GridTest : public testing::TestWithParam<TGridCase> {};

TEST_P(GridTest, BuildsTheExpectedSquares) {
  const TGridCase& c = GetParam();
  const TBuilt built = Build(c.width, c.height, c.rows);
  ASSERT_EQ(built.error, TBuildError::None);
  EXPECT_EQ(GridRows(built.field), c.grid);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, GridTest,
    testing::Values(
        // Spaces outside the walls stay outside; inside, they become floor.
        TGridCase{"OutsideAndInside",
                  7,
                  3,
                  {"  #####", "  #@ .#", "  #####"},
                  {"~~#####", "~~#@=.#", "~~#####"}},
        // A short row leaves the rest of its squares outside, and an empty row is all outside.
        TGridCase{"ShortAndEmptyRows",
                  5,
                  5,
                  {"#####", "#@#", "###", "", "##"},
                  {"#####", "#@#~~", "###~~", "~~~~~", "##~~~"}},
        // Rows fewer than the height leave the remaining rows as untouched floor.
        TGridCase{"MissingRows", 3, 3, {"###", "#@#"}, {"###", "#@#", "==="}},
        // The fill passes over crates and reaches the floor behind them.
        TGridCase{"FillPassesCrates",
                  7,
                  3,
                  {"#######", "#@$  .#", "#######"},
                  {"#######", "#@$==.#", "#######"}},
        // A store square outside the walls stays outside but keeps its store flag.
        TGridCase{
            "StoreOutside", 6, 3, {"####  ", "#@.# .", "####  "}, {"####~~", "#@.#~%", "####~~"}},
        // A closed pocket inside the walls that the keeper's area does not touch stays outside.
        TGridCase{"ClosedPocket",
                  7,
                  3,
                  {"#######", "#@ # .#", "#######"},
                  {"#######", "#@=#~%#", "#######"}},
        // Unknown characters give floor that the fill does not pass; as the row's last
        // character they give outside.
        TGridCase{"UnknownCharacters",
                  6,
                  3,
                  {"######", "#@-  -", "######"},
                  {"######", "#@=~~~", "######"}},
        // Characters beyond the width and rows beyond the height are ignored.
        TGridCase{"TooLongRowsAndTooManyRows",
                  3,
                  3,
                  {"#####", "#@#xx", "###", "###"},
                  {"###", "#@#", "###"}},
        // The keeper on a store square.
        TGridCase{"KeeperOnStore", 3, 3, {"###", "#+#", "###"}, {"###", "#+#", "###"}}),
    [](const testing::TestParamInfo<TGridCase>& info) { return std::string(info.param.name); });

TEST(BuildPuzzleField, CountsCratesStoresAndNumbersCratesInReadingOrder) {
  // Given crates written as "$" and "*", they should be numbered in reading order, and every
  // store square counted, the stored crates among them.
  const TBuilt built = Build(6, 4, {"######", "#@*$.#", "#.$* #", "######"});
  ASSERT_EQ(built.error, TBuildError::None);
  EXPECT_EQ(built.targets, 4);
  EXPECT_EQ(built.data.FCratesStoredCount, 2);
  EXPECT_EQ(built.data.FCratesPosX, (std::vector<std::int32_t>{2, 3, 2, 3}));
  EXPECT_EQ(built.data.FCratesPosY, (std::vector<std::int32_t>{1, 1, 2, 2}));
  EXPECT_EQ(built.field.at(2, 2).FCrateID, 2);
  EXPECT_EQ(built.field.at(4, 1).FCrateID, -1);
  EXPECT_EQ(built.data.FPlayerPosX, 1);
  EXPECT_EQ(built.data.FPlayerPosY, 1);
  EXPECT_EQ(built.field.at(1, 1).FSkinType, stPlayerUp);
}

TEST(BuildPuzzleField, KeeperOnStoreStartsFacingUp) {
  const TBuilt built = Build(3, 3, {"###", "#+#", "###"});
  const TPuzzlePart& keeper = built.field.at(1, 1);
  EXPECT_EQ(keeper.FPartType, ptPlayer);
  EXPECT_TRUE(keeper.FIsCrateTarget);
  EXPECT_EQ(keeper.FSkinType, stPlayerUp);
  EXPECT_EQ(built.targets, 1);
}

TEST(BuildPuzzleField, RefusesMissingAndSecondKeeper) {
  EXPECT_EQ(Build(3, 1, {"# #"}).error, TBuildError::NoKeeper);
  EXPECT_EQ(Build(4, 1, {"@ @#"}).error, TBuildError::SecondKeeper);
  EXPECT_EQ(Build(4, 1, {"@ +#"}).error, TBuildError::SecondKeeper);
  // A keeper beyond the width is not read.
  EXPECT_EQ(Build(2, 1, {"##@"}).error, TBuildError::NoKeeper);
}

TEST(BuildPuzzleField, UntouchedSquaresKeepCrateNumberZero) {
  // Squares that no row character set keep 0; every square a character set without a crate
  // holds -1.
  const TBuilt built = Build(3, 3, {"###", "#@#"});
  EXPECT_EQ(built.field.at(0, 2).FCrateID, 0);
  EXPECT_EQ(built.field.at(1, 1).FCrateID, -1);
  EXPECT_EQ(built.field.at(0, 0).FCrateID, -1);
}

TEST(BuildPuzzleField, OneUtf16CodeUnitIsOneSquare) {
  // "é" is one square (an unknown character: floor), the keeper stands right of it.
  const TBuilt built = Build(4, 1, {"#é@#"});
  ASSERT_EQ(built.error, TBuildError::None);
  EXPECT_EQ(built.data.FPlayerPosX, 2);
}

TEST(ShapeWalls, ChoosesTheShapeFromTheWallNeighbours) {
  // Given a closed rectangle with a lone wall inside, corners, edges and the lone wall should
  // get their shapes; walls on the grid edge have no neighbour beyond it.
  const TBuilt built = Build(5, 5, {"#####", "#@  #", "# # #", "#   #", "#####"});
  const TPuzzleField& f = built.field;
  EXPECT_EQ(f.at(0, 0).FSkinType, stWallDownRight);
  EXPECT_EQ(f.at(4, 0).FSkinType, stWallDownLeft);
  EXPECT_EQ(f.at(0, 4).FSkinType, stWallUpRight);
  EXPECT_EQ(f.at(4, 4).FSkinType, stWallUpLeft);
  EXPECT_EQ(f.at(2, 0).FSkinType, stWallLeftRight);
  EXPECT_EQ(f.at(0, 2).FSkinType, stWallUpDown);
  EXPECT_EQ(f.at(2, 2).FSkinType, stWall);

  const TBuilt cross = Build(3, 3, {" # ", "###", "@# "});
  EXPECT_EQ(cross.field.at(1, 1).FSkinType, stWallUpDownLeftRight);
  EXPECT_EQ(cross.field.at(1, 0).FSkinType, stWallDown);
  EXPECT_EQ(cross.field.at(0, 1).FSkinType, stWallRight);
  EXPECT_EQ(cross.field.at(1, 2).FSkinType, stWallUp);

  const TBuilt tee = Build(3, 2, {"###", "@# "});
  EXPECT_EQ(tee.field.at(1, 0).FSkinType, stWallDownLeftRight);
  const TBuilt tees = Build(3, 3, {"#@ ", "## ", "#  "});
  EXPECT_EQ(tees.field.at(0, 1).FSkinType, stWallUpDownRight);
}

TEST(CopyGameData, RecomputesTheTotalAndCopiesTheCrateLists) {
  TGameData source;
  source.FMoves = 40000;
  source.FPushes = 3;
  source.FMovesPushes = 1;  // stale on purpose
  source.FCratesPosX = {1, 2};
  source.FCratesPosY = {3, 4};
  const TGameData copy = CopyGameData(source);
  EXPECT_EQ(copy.FMovesPushes, 40003);
  EXPECT_EQ(copy.FCratesPosX, source.FCratesPosX);
  EXPECT_EQ(copy.FCratesPosY, source.FCratesPosY);
}

}  // namespace
}  // namespace boxhall
