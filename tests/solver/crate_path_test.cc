#include "solver/crate_path.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <queue>
#include <random>

#include "core/play_fixture.h"

namespace boxhall::solver {
namespace {

std::string Show(const std::vector<std::string>& rows) {
  std::string text;
  for (const auto& row : rows) text += row + "\n";
  return text;
}

// Plays `moves` through the game's own key handling and checks that every move is taken, that
// exactly the upper-case moves push, and that the crate on `from` ends on `to` with every other
// crate where it stood.
void ExpectDragPlays(const std::vector<std::string>& rows, const std::string& moves, int fromX,
                     int fromY, int toX, int toY) {
  SCOPED_TRACE(Show(rows) + moves);
  test::TPlayFixture f(rows);
  const int id = f.game.Field().at(fromX, fromY).FCrateID;
  std::vector<std::int32_t> expectedX = f.game.Data().FCratesPosX;
  std::vector<std::int32_t> expectedY = f.game.Data().FCratesPosY;
  expectedX[id] = toX;
  expectedY[id] = toY;
  for (std::size_t i = 0; i < moves.size(); ++i) {
    const int pushes = f.game.Data().FPushes;
    const int steps = f.game.Data().FMovesPushes;
    f.Keys(std::string(1, static_cast<char>(std::tolower(moves[i]))));
    ASSERT_EQ(f.game.Data().FMovesPushes, steps + 1) << "move " << i << " was refused";
    ASSERT_EQ(f.game.Data().FPushes - pushes, std::isupper(moves[i]) ? 1 : 0) << "move " << i;
  }
  EXPECT_EQ(f.game.Data().FCratesPosX, expectedX);
  EXPECT_EQ(f.game.Data().FCratesPosY, expectedY);
}

struct TDragCost {
  int pushes = 0;
  int moves = 0;
  auto operator<=>(const TDragCost&) const = default;
};

// The fewest pushes, then moves, by a plain search over every keeper square and crate square,
// one step at a time; nullopt when the crate cannot reach the target.
std::optional<TDragCost> ReferenceCost(const TPuzzleField& field, const TGameData& data, int fromX,
                                       int fromY, int toX, int toY) {
  const int w = field.Width();
  const int n = w * field.Height();
  auto free = [&](int x, int y) {
    if (!field.Contains(x, y)) return false;
    const TPartType type = field.at(x, y).FPartType;
    return type == ptNone || type == ptPlayer || (x == fromX && y == fromY);
  };
  std::vector<std::optional<TDragCost>> best(static_cast<std::size_t>(n) * n);
  using TEntry = std::pair<TDragCost, int>;  // cost, keeper * n + crate
  std::priority_queue<TEntry, std::vector<TEntry>, std::greater<>> open;
  const int start = (data.FPlayerPosY * w + data.FPlayerPosX) * n + fromY * w + fromX;
  best[start] = TDragCost{};
  open.push({TDragCost{}, start});
  while (!open.empty()) {
    const auto [cost, state] = open.top();
    open.pop();
    if (cost != best[state]) continue;
    const int keeper = state / n;
    const int crate = state % n;
    if (crate == toY * w + toX) return cost;
    for (const auto& [dx, dy] : {std::pair{0, -1}, {1, 0}, {0, 1}, {-1, 0}}) {
      const int kx = keeper % w + dx;
      const int ky = keeper / w + dy;
      if (!free(kx, ky)) continue;
      TDragCost next{cost.pushes, cost.moves + 1};
      int nextCrate = crate;
      if (ky * w + kx == crate) {
        if (!free(kx + dx, ky + dy)) continue;
        nextCrate = (ky + dy) * w + kx + dx;
        ++next.pushes;
      }
      const int nextState = (ky * w + kx) * n + nextCrate;
      if (!best[nextState] || next < *best[nextState]) {
        best[nextState] = next;
        open.push({next, nextState});
      }
    }
  }
  return std::nullopt;
}

TEST(FindCratePath, GivesTheFewestPushesThenTheFewestMoves) {
  // Given small boards and a drag on each, the search should give exactly these moves (each the
  // only best one), or none; the moves it gives should play in the game as a drag of that crate.
  const std::vector<std::string> kCorridor = {"#######", "#@$ $ #", "#######"};
  const std::vector<std::string> kOpen = {"######", "#    #", "#    #",
                                          "#  $@#", "#    #", "######"};
  const struct {
    std::vector<std::string> rows;
    int fromX, fromY, toX, toY;
    const char* moves;  // nullptr: none
  } kCases[] = {
      {{"#######", "#@$  .#", "#######"}, 2, 1, 4, 1, "RR"},
      // The keeper walks round the crate by the upper row to push it from the left.
      {{"#######", "#   ###", "# $ @ #", "#######"}, 2, 2, 5, 2, "lulldRRR"},
      // A turn: after pushing right the keeper changes to the upper side. Pushing down first
      // also takes three pushes but seven moves ("urDDldR").
      {{"######", "#    #", "#@$  #", "#    #", "#    #", "######"}, 2, 2, 3, 4, "RurDD"},
      // Up first also takes two pushes but six moves ("dlUruL"); left first takes four.
      {kOpen, 3, 3, 2, 2, "LdlU"},
      // The wall below the crate keeps it from going straight up: three pushes take 15 moves,
      // while five pushes would take only 13. The pushes count first.
      {{"#######", "#   @ #", "# $   #", "# #   #", "#######"}, 2, 2, 2, 1, "llldRurrddlUruL"},
      // Onto the keeper's own square, which the keeper leaves on its walk round.
      {{"#####", "#@$ #", "#   #", "#####"}, 2, 1, 1, 1, "drruL"},
      // Off its store square.
      {{"######", "#@* .#", "######"}, 2, 1, 3, 1, "R"},
      // The other crate stays where it is, so it blocks the way.
      {kCorridor, 2, 1, 5, 1, nullptr},
      // The keeper cannot get behind a crate against the wall.
      {{"######", "#$@ .#", "######"}, 1, 1, 3, 1, nullptr},
      // Targets that are not free floor: another crate, a wall, outside space, off the grid.
      {kCorridor, 2, 1, 4, 1, nullptr},
      {kCorridor, 2, 1, 2, 0, nullptr},
      {{"#####  ", "#@$ #  ", "#####  "}, 2, 1, 5, 1, nullptr},
      {kCorridor, 2, 1, 7, 1, nullptr},
      {kCorridor, 2, 1, -1, 1, nullptr},
      // No crate on the from square: floor, the keeper, a wall, off the grid.
      {kCorridor, 3, 1, 5, 1, nullptr},
      {kCorridor, 1, 1, 3, 1, nullptr},
      {kCorridor, 0, 1, 3, 1, nullptr},
      {kCorridor, 2, 3, 3, 1, nullptr},
      // Released where it was pressed: a click, not a drag.
      {kOpen, 3, 3, 3, 3, nullptr},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(Show(c.rows) + "from " + std::to_string(c.fromX) + "," + std::to_string(c.fromY) +
                 " to " + std::to_string(c.toX) + "," + std::to_string(c.toY));
    test::TPlayFixture f(c.rows);
    const std::optional<std::string> moves =
        FindCratePath(f.game.Field(), f.game.Data(), c.fromX, c.fromY, c.toX, c.toY);
    if (c.moves == nullptr) {
      EXPECT_EQ(moves, std::nullopt);
      continue;
    }
    ASSERT_EQ(moves, std::optional<std::string>(c.moves));
    ExpectDragPlays(c.rows, *moves, c.fromX, c.fromY, c.toX, c.toY);
  }
}

TEST(FindCratePath, AgreesWithAPlainSearchOnRandomBoards) {
  // Given random rooms from a fixed seed with walls, several crates and closed-off pockets, every
  // drag from a crate to any square should be found exactly when a step-by-step search finds
  // one, with the same pushes and moves, and should play as a drag of that crate alone.
  std::mt19937 random(4711);
  int found = 0;
  int none = 0;
  for (int round = 0; round < 1000; ++round) {
    const int width = 4 + static_cast<int>(random() % 5);
    const int height = 4 + static_cast<int>(random() % 4);
    std::vector<std::string> rows(height, std::string(width, '#'));
    std::vector<std::pair<int, int>> inside;
    for (int y = 1; y + 1 < height; ++y) {
      for (int x = 1; x + 1 < width; ++x) {
        const int r = static_cast<int>(random() % 10);
        rows[y][x] = r < 2 ? '#' : r < 3 ? '$' : ' ';
        if (r >= 2) inside.emplace_back(x, y);
      }
    }
    if (inside.size() < 3) continue;
    const auto [keeperX, keeperY] = inside[random() % inside.size()];
    rows[keeperY][keeperX] = '@';
    test::TPlayFixture f(rows);
    const TPuzzleField& field = f.game.Field();
    for (const auto& [fromX, fromY] : inside) {
      if (field.at(fromX, fromY).FPartType != ptCrate) continue;
      for (int toY = 0; toY < height; ++toY) {
        for (int toX = 0; toX < width; ++toX) {
          const std::optional<std::string> moves =
              FindCratePath(field, f.game.Data(), fromX, fromY, toX, toY);
          const TPartType target = field.at(toX, toY).FPartType;
          const std::optional<TDragCost> expected =
              (target == ptNone || target == ptPlayer)
                  ? ReferenceCost(field, f.game.Data(), fromX, fromY, toX, toY)
                  : std::nullopt;
          if (!expected || expected->pushes == 0) {
            EXPECT_EQ(moves, std::nullopt)
                << Show(rows) << fromX << "," << fromY << " to " << toX << "," << toY;
            ++none;
            continue;
          }
          ASSERT_TRUE(moves) << Show(rows) << fromX << "," << fromY << " to " << toX << "," << toY;
          const auto pushes = std::count_if(moves->begin(), moves->end(),
                                            [](char m) { return std::isupper(m) != 0; });
          EXPECT_EQ((TDragCost{static_cast<int>(pushes), static_cast<int>(moves->size())}),
                    *expected)
              << Show(rows) << *moves;
          ExpectDragPlays(rows, *moves, fromX, fromY, toX, toY);
          ++found;
        }
      }
    }
  }
  // The seed gives plenty of both kinds.
  EXPECT_GT(found, 1500);
  EXPECT_GT(none, 500);
}

}  // namespace
}  // namespace boxhall::solver
