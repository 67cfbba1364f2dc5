#include <gtest/gtest.h>

#include <deque>
#include <random>

#include "core/path_finder.h"
#include "play_fixture.h"

namespace boxhall {
namespace {

using test::TPlayFixture;
using TSquares = std::vector<std::pair<int, int>>;

TEST(FindPath, ChoosesBetweenEqualPathsByTheHeapRules) {
  // Keeper at (1,1), target (3,3), a wall at (2,2): right-right-down-down and
  // down-down-right-right are both 4 steps. Every entry has F = 40, and on equal F a new entry
  // rises to the top of the heap: (2,1) then (1,2) are added from the start, (1,2) ends on top;
  // taking it adds (1,3) on top; then (2,3); then (3,3). So the keeper goes down first.
  TPlayFixture f({"#####", "#@  #", "# # #", "#   #", "#####"});
  const TPathSearch search = f.game.SearchPath(3, 3);
  ASSERT_EQ(search.result, TPathResult::Path);
  EXPECT_EQ(search.squares, (TSquares{{1, 2}, {1, 3}, {2, 3}, {3, 3}}));
}

TEST(FindPath, WalksTheKeeperOneCountedStepAtATime) {
  TPlayFixture f({"######", "#@  .#", "######"});
  f.game.ActOnSquare(4, 1);
  EXPECT_EQ(f.game.Data().FMoves, 3);
  EXPECT_EQ(f.game.HistoryCount(), 4);
  EXPECT_EQ(f.game.Field().at(4, 1).FSkinType, stPlayerRightStore);
  f.game.UndoMoveActionExecute();
  EXPECT_EQ(f.game.Data().FPlayerPosX, 3);
}

TEST(FindPath, ClickedSquaresActAsTheRulesSay) {
  // A crate beside the keeper is pushed; one further away, walls, outside space and the
  // keeper's own square do nothing; unreachable floor sounds the alert. The same holds, with no
  // walk timer started, when the window times walks.
  for (const bool timesWalks : {false, true}) {
    SCOPED_TRACE(timesWalks ? "walks timed" : "walks at once");
    TPlayFixture f({"#######", "#@$ $.#", "#$#####", "#######"});
    f.window.timesWalks = timesWalks;
    f.game.ActOnSquare(4, 1);  // crate not beside the keeper
    f.game.ActOnSquare(0, 0);  // wall
    f.game.ActOnSquare(1, 1);  // the keeper
    EXPECT_TRUE(f.window.calls.empty());
    f.game.ActOnSquare(3, 1);  // floor behind the crates
    EXPECT_EQ(f.window.calls, (std::vector<std::string>{"Alert"}));
    f.window.calls.clear();
    f.game.ActOnSquare(1, 2);  // crate below with a wall beyond: refused silently
    EXPECT_TRUE(f.window.calls.empty());
    f.game.ActOnSquare(2, 1);
    EXPECT_EQ(f.game.Data().FPushes, 1);
    EXPECT_EQ(f.game.Data().FPlayerPosX, 2);
    EXPECT_FALSE(f.game.Walking());
  }
}

int BreadthFirstDistance(const TPuzzleField& field, int sx, int sy, int tx, int ty) {
  std::vector<int> dist(static_cast<std::size_t>(field.Width() * field.Height()), -1);
  auto at = [&](int x, int y) -> int& {
    return dist[static_cast<std::size_t>(y * field.Width() + x)];
  };
  std::deque<std::pair<int, int>> queue{{sx, sy}};
  at(sx, sy) = 0;
  while (!queue.empty()) {
    auto [x, y] = queue.front();
    queue.pop_front();
    for (auto [dx, dy] : {std::pair{0, -1}, {-1, 0}, {1, 0}, {0, 1}}) {
      const int nx = x + dx;
      const int ny = y + dy;
      if (!field.Contains(nx, ny) || at(nx, ny) >= 0 || field.at(nx, ny).FPartType != ptNone) {
        continue;
      }
      at(nx, ny) = at(x, y) + 1;
      queue.emplace_back(nx, ny);
    }
  }
  return at(tx, ty);
}

TEST(FindPath, FindsAShortestWalkOnRandomGrids) {
  // Given random grids of walls, crates and floor from a fixed seed, the search should find a
  // walk exactly when breadth-first search does, of the same length, through free floor.
  std::mt19937 random(7);
  TPathFinder finder;
  for (int round = 0; round < 300; ++round) {
    const int width = 3 + static_cast<int>(random() % 14);
    const int height = 3 + static_cast<int>(random() % 14);
    TPuzzleField field(width, height);
    for (int x = 0; x < width; ++x) {
      for (int y = 0; y < height; ++y) {
        const int r = static_cast<int>(random() % 10);
        field.at(x, y).FPartType = r < 2 ? ptWall : r == 2 ? ptCrate : ptNone;
      }
    }
    const int sx = static_cast<int>(random() % width);
    const int sy = static_cast<int>(random() % height);
    field.at(sx, sy).FPartType = ptPlayer;
    for (int t = 0; t < 10; ++t) {
      const int tx = static_cast<int>(random() % width);
      const int ty = static_cast<int>(random() % height);
      const TPathSearch search = finder.FindPath(sx, sy, tx, ty, field);
      if (field.at(tx, ty).FPartType != ptNone) {
        EXPECT_EQ(search.result, TPathResult::Ignored);
        continue;
      }
      const int expected = BreadthFirstDistance(field, sx, sy, tx, ty);
      if (expected < 0) {
        EXPECT_EQ(search.result, TPathResult::Unreachable) << "round " << round;
        continue;
      }
      ASSERT_EQ(search.result, TPathResult::Path) << "round " << round;
      ASSERT_EQ(static_cast<int>(search.squares.size()), expected) << "round " << round;
      int x = sx;
      int y = sy;
      for (auto [nx, ny] : search.squares) {
        ASSERT_EQ(std::abs(nx - x) + std::abs(ny - y), 1);
        ASSERT_EQ(field.at(nx, ny).FPartType, ptNone);
        x = nx;
        y = ny;
      }
      EXPECT_EQ(std::pair(x, y), std::pair(tx, ty));
    }
  }
}

TEST(SquareAtPixel, RoundsDownAndIgnoresPositionsOffTheBoard) {
  struct {
    int mx, my;
    bool hit;
    int c, r;
  } cases[] = {
      {100, 50, true, 0, 0},   // the board's top-left pixel
      {139, 89, true, 0, 0},   // last pixel of the first square
      {140, 90, true, 1, 1},   // first pixel of the next
      {99, 50, false, 0, 0},   // one pixel left of the board
      {100, 49, false, 0, 0},  // one pixel above
      {60, 50, false, 0, 0},   // a whole square to the left: column -1, not 0
      {299, 249, true, 4, 4},  // last pixel of the board
      {300, 50, false, 0, 0},  // right of it
  };
  for (const auto& c : cases) {
    int column = -9;
    int row = -9;
    const bool hit = SquareAtPixel(c.mx, c.my, 100, 50, 40, 40, 5, 5, column, row);
    EXPECT_EQ(hit, c.hit) << c.mx << "," << c.my;
    if (hit) {
      EXPECT_EQ(std::pair(column, row), std::pair(c.c, c.r)) << c.mx << "," << c.my;
    }
  }
  int column = 0;
  int row = 0;
  EXPECT_FALSE(SquareAtPixel(10, 10, 0, 0, 0, 40, 5, 5, column, row));
}

TEST(FormClick, TakesTheFocusThenActsOnTheSquareUnderTheMouse) {
  TPlayFixture f({"######", "#@   #", "######"});
  f.values.SkinData.FMinHSize = 40;
  f.values.SkinData.FMinVSize = 40;
  const TBoardView view = NaturalView(10, 20, 40, 40, 0, 0);
  f.game.FormClick(view, 10 + 3 * 40 + 5, 20 + 40 + 39);
  EXPECT_EQ(f.window.calls.front(), "ClearFocus");
  EXPECT_EQ(f.game.Data().FPlayerPosX, 3);
}

}  // namespace
}  // namespace boxhall
