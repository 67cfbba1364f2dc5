// Move strings: checking them move by move, replaying them on the board, and the moves a drag
// plays through the game's own walk.
#include <gtest/gtest.h>

#include "core/move_check.h"
#include "play_fixture.h"

namespace boxhall {
namespace {

using test::TPlayFixture;

// The keeper at (1,1), two crates, two store squares; "rRRddlluRR" solves it.
const std::vector<std::string> kRoom = {
    "#######",  //
    "#@ $ .#",  //
    "#  $ .#",  //
    "#     #",  //
    "#######",
};
constexpr const char* kSolution = "rRRddlluRR";

TEST(MoveCheck, JudgesEveryMoveAndNamesTheFirstFault) {
  // Given a string, the check should play it on copies and stop at the first move the rules
  // forbid, naming it with its number and letter; a string that leaves a store square empty is
  // not a solution either.
  struct TCase {
    const char* moves;
    TMoveFault fault;
    std::size_t index;
    bool solved;
    const char* reason;
  };
  const TCase cases[] = {
      {"u", TMoveFault::IntoWall, 0, false, "move 1 (u): a step into a wall"},
      {"rr", TMoveFault::OntoCrate, 1, false,
       "move 2 (r): a step onto a crate, which needs a push (a capital letter)"},
      {"D", TMoveFault::NoCrate, 0, false, "move 1 (D): a push with no crate to push"},
      {"rRRR", TMoveFault::CrateBlocked, 3, false,
       "move 4 (R): the crate cannot be pushed into a wall or another crate"},
      {"rx", TMoveFault::NotAMove, 1, false, "move 2 (x): not a move (only l u r d and L U R D)"},
  };
  TPlayFixture f(kRoom);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.moves);
    const TMoveCheck check =
        CheckMoves(f.game.Field(), f.game.Data(), f.game.CrateTargetCount(), c.moves);
    EXPECT_EQ(check.fault, c.fault);
    if (c.fault != TMoveFault::None) {
      EXPECT_EQ(check.faultIndex, c.index);
      EXPECT_EQ(check.validMoves, c.index);
      EXPECT_EQ(MoveCheckReason(check, f.values), c.reason);
    }
  }
  // The board itself is never touched.
  EXPECT_EQ(f.game.Data().FMovesPushes, 0);

  const TMoveCheck solved =
      CheckMoves(f.game.Field(), f.game.Data(), f.game.CrateTargetCount(), kSolution);
  EXPECT_TRUE(solved.solved);
  EXPECT_EQ(solved.moves, 10);
  EXPECT_EQ(solved.pushes, 4);
  EXPECT_EQ(MoveCheckReason(solved, f.values), "");
  const TMoveCheck half =
      CheckMoves(f.game.Field(), f.game.Data(), f.game.CrateTargetCount(), "rRR");
  EXPECT_FALSE(half.solved);
  EXPECT_EQ(MoveCheckReason(half, f.values),
            "after the last move only 1 of 2 store squares hold a crate");
}

TEST(MoveCheck, ExtractsMovesFromTextAndWritesTheHistoryBack) {
  std::string moves;
  EXPECT_TRUE(ExtractMoves(" rR\r\n\tdL \n", moves));
  EXPECT_EQ(moves, "rRdL");
  EXPECT_FALSE(ExtractMoves("Solution: rR", moves));
  EXPECT_FALSE(ExtractMoves(" \n", moves));
  // Run lengths: a count repeats the move after it.
  const std::pair<const char*, const char*> counted[] = {
      {"3r2U", "rrrUU"}, {"r10l", "rllllllllll"}, {"2r 1D", "rrD"}};
  for (const auto& [text, expanded] : counted) {
    EXPECT_TRUE(ExtractMoves(text, moves)) << text;
    EXPECT_EQ(moves, expanded) << text;
  }
  for (const char* bad : {"3", "r3", "3 r", "3?", "0r", "5000000r"}) {
    EXPECT_FALSE(ExtractMoves(bad, moves)) << bad;
  }

  TPlayFixture f(kRoom);
  f.Keys("rrrdl");  // a step, two pushes, a step down, a push to the left
  EXPECT_EQ(HistoryMoves(f.game.History(), static_cast<std::size_t>(f.game.HistoryCount() - 1)),
            "rRRdL");
}

TEST(Replay, PlaysFromTheStartPacedAndAnyKeyStopsIt) {
  // Given a moved position, a replay should start again from the level's start, take one move
  // per tick of the walk timer, and end with `done(true)`; a key stops a replay where it stands
  // (`done(false)`), and the position can be played on from there.
  TPlayFixture f(kRoom);
  f.window.timesWalks = true;
  f.Keys("d");
  std::vector<bool> ends;
  f.game.Replay(kSolution, [&](bool finished) { ends.push_back(finished); });
  EXPECT_TRUE(f.game.Replaying());
  EXPECT_EQ(f.window.walkTimerMs, kReplayStepMs);
  EXPECT_EQ(f.game.Data().FMovesPushes, 1);  // the first move at once, from the start
  for (int i = 0; i < 3; ++i) f.game.WalkTimer();
  EXPECT_EQ(f.game.Data().FPushes, 2);
  f.game.FormKeyDown(TKey::Left);  // stops, and is not itself a move
  EXPECT_FALSE(f.game.Replaying());
  EXPECT_EQ(ends, std::vector<bool>{false});
  EXPECT_EQ(f.game.Data().FMovesPushes, 4);
  f.game.FormKeyDown(TKey::Down);
  EXPECT_EQ(f.game.Data().FMovesPushes, 5);

  // Played to its end, the level is solved but the solving flow is not run: a replay earns
  // nothing, and the clock stops.
  f.game.Replay(kSolution, [&](bool finished) { ends.push_back(finished); });
  while (f.game.Walking()) f.game.WalkTimer();
  EXPECT_EQ(ends, (std::vector<bool>{false, true}));
  EXPECT_TRUE(f.game.IsSolved());
  EXPECT_EQ(f.solvedCount, 0);
  EXPECT_FALSE(f.window.clockRunning);
  // Undone and redone, it still earns nothing until the level is put in play again.
  f.game.UndoMoveActionExecute();
  f.game.RedoMoveActionExecute();
  f.game.CheckLevelSolved();
  EXPECT_EQ(f.solvedCount, 0);
  f.Load(kRoom);
  f.game.PlayMoves(kSolution);
  while (f.game.Walking()) f.game.WalkTimer();
  EXPECT_EQ(f.solvedCount, 1);
}

TEST(Replay, ACommandOrAnotherLevelStopsIt) {
  TPlayFixture f(kRoom);
  f.window.timesWalks = true;
  int stopped = 0;
  f.game.Replay("rRRdll", [&](bool finished) { stopped += finished ? 0 : 1; });
  f.game.UndoMoveActionExecute();  // stops the replay, then takes its one move back
  EXPECT_EQ(stopped, 1);
  EXPECT_EQ(f.game.Data().FMovesPushes, 0);
  f.game.Replay("rRRdll", [&](bool finished) { stopped += finished ? 0 : 1; });
  f.game.ClearGameState();
  EXPECT_EQ(stopped, 2);
  EXPECT_FALSE(f.game.Walking());
}

TEST(PlayMoves, StepsAndPushesAreOrdinaryStepsUndoneOneAtATime) {
  TPlayFixture f(kRoom);
  f.game.PlayMoves("rRRd");
  EXPECT_EQ(f.game.Data().FMovesPushes, 4);
  EXPECT_EQ(f.game.Data().FPushes, 2);
  EXPECT_EQ(f.Grid()[1], "#====*#");
  f.game.UndoMoveActionExecute();
  f.game.UndoMoveActionExecute();
  EXPECT_EQ(f.Grid()[1], "#==@$.#");
  // A move the position does not allow ends the walk there.
  f.game.PlayMoves("RRl");
  EXPECT_EQ(f.game.Data().FMovesPushes, 3);
  EXPECT_EQ(f.Grid()[1], "#===@*#");
}

}  // namespace
}  // namespace boxhall
