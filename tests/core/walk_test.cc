// Walks to a clicked square paced by the window's walk timer: the steps they record, the input
// that waits for them, the commands that finish them and the level changes that drop them.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "play_fixture.h"

namespace boxhall {
namespace {

using test::TPlayFixture;
using TLines = std::vector<std::string>;

// The keeper at (1,1); a click on (5,1) walks four steps right along the top row.
const std::vector<std::string> kHall = {
    "#######",  //
    "#@    #",  //
    "#   $.#",  //
    "#######",
};

const TLines kStep = {"StartClock", "PlayTone 100 5", "SpeakerOff", "RepaintNow"};

TLines Steps(int count) {
  TLines lines;
  for (int i = 0; i < count; ++i) lines.insert(lines.end(), kStep.begin(), kStep.end());
  return lines;
}

// A level in play whose window times walks `ms` apart.
struct TPacedFixture : TPlayFixture {
  explicit TPacedFixture(int ms = 30) : TPlayFixture(kHall) {
    window.timesWalks = true;
    values.WalkStepMs = ms;
  }
  // Ticks as the window would while its walk timer runs, calling `eachTick` after every tick;
  // returns the number of ticks.
  int RunWalkTimer(const std::function<void()>& eachTick = nullptr) {
    int ticks = 0;
    while (window.walkTimerMs > 0 && ticks < 1000) {
      game.WalkTimer();
      ++ticks;
      if (eachTick) eachTick();
    }
    return ticks;
  }
  // The record without the walk timer's own lines.
  TLines StepCalls() const {
    TLines lines;
    std::copy_if(
        window.calls.begin(), window.calls.end(), std::back_inserter(lines),
        [](const std::string& line) { return line.find("WalkTimer") == std::string::npos; });
    return lines;
  }
};

void ExpectSamePosition(const TPlayFixture& paced, const TPlayFixture& instant) {
  EXPECT_EQ(paced.Grid(), instant.Grid());
  EXPECT_EQ(paced.game.Data(), instant.game.Data());
  EXPECT_EQ(paced.game.HistoryCount(), instant.game.HistoryCount());
  EXPECT_EQ(paced.game.RedoCount(), instant.game.RedoCount());
}

TEST(Walk, APacedWalkRecordsEachStepAsAKeyWouldAndEndsWhereTheInstantWalkDoes) {
  // Given a window that times walks and a pace above 0, the first step should be taken at once
  // and each further one at a tick, every step counted, sounded and repainted; with a pace of 0
  // or a window that cannot time walks, the whole walk goes at once. Either way the position,
  // counters and history should be those of the walk taken at once.
  TPlayFixture instant(kHall);
  instant.game.ActOnSquare(5, 1);
  ASSERT_EQ(instant.game.Data().FPlayerPosX, 5);
  ASSERT_EQ(instant.window.calls, Steps(4));

  const struct {
    bool timesWalks;
    int ms;
    bool paced;
  } cases[] = {{true, 30, true}, {true, 250, true}, {true, 0, false}, {false, 30, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.ms) + (c.timesWalks ? " ms, timed" : " ms, not timed"));
    TPacedFixture f(c.ms);
    f.window.timesWalks = c.timesWalks;
    f.game.ActOnSquare(5, 1);
    if (c.paced) {
      TLines expected = Steps(1);
      expected.push_back("StartWalkTimer " + std::to_string(c.ms));
      EXPECT_EQ(f.window.calls, expected);
      EXPECT_TRUE(f.game.Walking());
      EXPECT_EQ(f.game.Data().FPlayerPosX, 2);
      int moves = 1;
      const int ticks = f.RunWalkTimer([&] {
        ++moves;
        EXPECT_EQ(f.game.Data().FMoves, moves);
        EXPECT_EQ(f.game.Data().FPlayerPosX, 1 + moves);
        EXPECT_EQ(f.game.HistoryCount(), 1 + moves);
      });
      EXPECT_EQ(ticks, 3);
      expected = Steps(4);
      expected.insert(expected.begin() + 4, "StartWalkTimer " + std::to_string(c.ms));
      expected.push_back("StopWalkTimer");
      EXPECT_EQ(f.window.calls, expected);
    } else {
      EXPECT_EQ(f.window.calls, Steps(4));
    }
    EXPECT_FALSE(f.game.Walking());
    ExpectSamePosition(f, instant);
  }
}

TEST(Walk, AOneStepWalkAndInputAfterAWalkTakeNoTimer) {
  // Given a window that times walks, a click beside the keeper should be one step taken at once,
  // and a key after a finished walk should act at once.
  TPacedFixture f;
  f.game.ActOnSquare(2, 1);
  EXPECT_EQ(f.window.calls, Steps(1));
  EXPECT_FALSE(f.game.Walking());
  f.game.ActOnSquare(4, 1);
  f.RunWalkTimer();
  f.window.calls.clear();
  f.Keys("l");
  EXPECT_EQ(f.window.calls, Steps(1));
  EXPECT_EQ(f.game.Data().FPlayerPosX, 3);
}

TEST(Walk, KeysAndClicksDuringAWalkWaitAndActAfterItInOrder) {
  // Given a walk under way, a key, a click that starts another walk and a second key should
  // change nothing at first; after the walk they should act in the order they came, the second
  // key waiting in its turn for the second walk, and end as the same input taken at once does.
  auto input = [](TPlayFixture& f) {
    f.Keys("d");
    f.game.ActOnSquare(1, 2);
    f.Keys("u");
  };
  TPlayFixture instant(kHall);
  instant.game.ActOnSquare(5, 1);
  input(instant);

  TPacedFixture f;
  f.game.ActOnSquare(5, 1);
  const std::size_t before = f.window.calls.size();
  input(f);
  EXPECT_EQ(f.window.calls.size(), before);
  EXPECT_EQ(f.game.Data().FPlayerPosX, 2);
  EXPECT_EQ(f.game.Data().FMoves, 1);

  // The click starts a second paced walk once the first walk and the key before it are done.
  bool secondWalkSeen = false;
  f.RunWalkTimer(
      [&] { secondWalkSeen = secondWalkSeen || (f.game.Walking() && f.game.Data().FMoves > 5); });
  EXPECT_TRUE(secondWalkSeen);
  EXPECT_EQ(f.game.Data().FPlayerPosX, 1);
  EXPECT_EQ(f.game.Data().FPlayerPosY, 1);
  EXPECT_EQ(f.StepCalls(), instant.window.calls);
  ExpectSamePosition(f, instant);
}

TEST(Walk, UndoRedoAndResetFinishTheWalkAndTheWaitingInputFirst) {
  // Given a walk under way with a key waiting, each command should first take the rest of the
  // walk and the key at once, then act; the timer should be stopped and a late tick do nothing.
  const struct {
    const char* command;
    std::function<void(TGame&)> run;
    int x, y, moves, redo, history;
  } cases[] = {
      {"undo", [](TGame& g) { g.UndoMoveActionExecute(); }, 5, 1, 4, 1, 5},
      {"redo", [](TGame& g) { g.RedoMoveActionExecute(); }, 5, 2, 5, 0, 6},
      {"reset", [](TGame& g) { g.ResetLevelActionExecute(); }, 1, 1, 0, 5, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    TPacedFixture f;
    f.game.ActOnSquare(5, 1);
    f.Keys("d");
    f.window.calls.clear();
    c.run(f.game);
    EXPECT_FALSE(f.game.Walking());
    EXPECT_EQ(f.window.walkTimerMs, 0);
    ASSERT_FALSE(f.window.calls.empty());
    EXPECT_EQ(f.window.calls.front(), "StopWalkTimer");
    EXPECT_EQ(std::count(f.window.calls.begin(), f.window.calls.end(), "RepaintNow"), 4);
    EXPECT_EQ(f.game.Data().FPlayerPosX, c.x);
    EXPECT_EQ(f.game.Data().FPlayerPosY, c.y);
    EXPECT_EQ(f.game.Data().FMoves, c.moves);
    EXPECT_EQ(f.game.RedoCount(), c.redo);
    EXPECT_EQ(f.game.HistoryCount(), c.history);
    const TGameData after = f.game.Data();
    f.window.calls.clear();
    f.game.WalkTimer();
    EXPECT_EQ(f.game.Data(), after);
    EXPECT_TRUE(f.window.calls.empty());
  }
}

TEST(Walk, AnotherLevelDropsTheWalkAndTheInputWaitingForIt) {
  // Given a walk under way with a key waiting, loading another level should stop the timer and
  // drop both; a late tick must not step on the new level (whose keeper stands where the walk's
  // next step would start), and keys act on it at once.
  TPacedFixture f;
  f.game.ActOnSquare(5, 1);
  f.Keys("d");
  f.Load({"######", "# @  #", "#    #", "######"});
  EXPECT_FALSE(f.game.Walking());
  EXPECT_EQ(f.window.walkTimerMs, 0);
  f.game.WalkTimer();
  EXPECT_TRUE(f.window.calls.empty());
  EXPECT_EQ(f.game.Data().FMoves, 0);
  EXPECT_EQ(f.game.Data().FPlayerPosX, 2);
  f.Keys("r");
  EXPECT_EQ(f.game.Data().FPlayerPosX, 3);
}

TEST(Walk, AWalkNeverSolvesAndInputBehindTheSolvingPushStaysOnItsLevel) {
  // Given a walk next to the last crate and, waiting for it, the push that stores the crate and
  // one more key: the level should be solved only by the push after the walk, and when solving
  // loads the next level the key left waiting must not move the keeper there.
  TPacedFixture f;
  f.game.SetOnLevelSolved([&f] {
    ++f.solvedCount;
    f.Load({"#####", "# @ #", "#####"});
  });
  f.game.ActOnSquare(3, 2);
  f.Keys("rl");
  f.RunWalkTimer([&f] {
    if (f.game.Walking()) {
      EXPECT_EQ(f.solvedCount, 0);
    }
  });
  EXPECT_EQ(f.solvedCount, 1);
  EXPECT_EQ(f.game.Data().FPlayerPosX, 2);
  EXPECT_EQ(f.game.Data().FMoves, 0);
  EXPECT_FALSE(f.game.Walking());
}

}  // namespace
}  // namespace boxhall
