#include <gtest/gtest.h>

#include <random>

#include "play_fixture.h"

namespace boxhall {
namespace {

using test::TPlayFixture;

const std::vector<std::string> kRoom = {
    "#######",  //
    "#@ $ .#",  //
    "#  *  #",  //
    "# $#. #",  //
    "#######",
};

TEST(Steps, PlainStepCountsSoundsStartsTheClockAndRepaints) {
  // Given free floor to the right, a right arrow should count a move, start the clock, sound
  // the tone and repaint at once, in that order, and turn the keeper right.
  TPlayFixture f(kRoom);
  f.Keys("r");
  EXPECT_EQ(f.window.calls,
            (std::vector<std::string>{"StartClock", "PlayTone 100 5", "SpeakerOff", "RepaintNow"}));
  const TGameData& d = f.game.Data();
  EXPECT_EQ(d.FMoves, 1);
  EXPECT_EQ(d.FPushes, 0);
  EXPECT_EQ(d.FMovesPushes, 1);
  EXPECT_EQ(d.FPlayerPosX, 2);
  EXPECT_EQ(f.game.Field().at(2, 1).FSkinType, stPlayerRight);
  EXPECT_EQ(f.game.Field().at(1, 1).FSkinType, stEmpty);
  EXPECT_EQ(f.game.HistoryCount(), 2);
}

TEST(Steps, RefusedStepsChangeNothingAndAreSilent) {
  TPlayFixture f(kRoom);
  const std::vector<std::string> before = f.Grid();
  f.Keys("ul");    // walls
  f.Keys("rrrr");  // pushes the crate to the wall: the last push is refused
  f.window.calls.clear();
  const TGameData data = f.game.Data();
  f.Keys("r");
  EXPECT_TRUE(f.window.calls.empty());
  EXPECT_EQ(f.game.Data(), data);
  EXPECT_NE(before, f.Grid());
}

TEST(Steps, PushMovesTheCrateAndCountsAPush) {
  // Given a crate right of the keeper with floor beyond, the push moves crate and keeper one
  // column; pushes count, plain moves do not; the clock is not started by a push.
  TPlayFixture f(kRoom);
  f.Keys("r");
  f.window.calls.clear();
  f.Keys("r");
  EXPECT_EQ(f.window.calls,
            (std::vector<std::string>{"PlayTone 100 5", "SpeakerOff", "RepaintNow"}));
  EXPECT_EQ(f.Grid()[1], "#==@$.#");
  EXPECT_EQ(f.game.Data().FPushes, 1);
  EXPECT_EQ(f.game.Data().FMoves, 1);
  EXPECT_EQ(f.game.Data().FMovesPushes, 2);
  EXPECT_EQ(f.game.Data().FCratesPosX[0], 4);
  EXPECT_EQ(f.game.Field().at(4, 1).FCrateID, 0);
  EXPECT_EQ(f.game.Field().at(3, 1).FCrateID, -1);
}

TEST(Steps, StoreCountFollowsCratesOnAndOffStores) {
  // Crate from store to floor lowers the count, floor to store raises it, store to store keeps
  // it; the keeper on a store square shows the store picture of its direction.
  TPlayFixture f({"########", "#@*. $.#", "########"});
  EXPECT_EQ(f.game.Data().FCratesStoredCount, 1);
  f.Keys("r");  // store -> store
  EXPECT_EQ(f.game.Data().FCratesStoredCount, 1);
  EXPECT_EQ(f.game.Field().at(2, 1).FSkinType, stPlayerRightStore);
  f.Keys("r");  // store -> floor
  EXPECT_EQ(f.game.Data().FCratesStoredCount, 0);
  EXPECT_EQ(f.game.Field().at(3, 1).FSkinType, stPlayerRightStore);
  EXPECT_EQ(f.game.Field().at(2, 1).FSkinType, stStore);
  EXPECT_EQ(f.solvedCount, 0);
}

TEST(Steps, OnlyPushesRunTheCompletionCheck) {
  // A level whose crates all start stored is not solved until a push is made; the push that
  // stores the last crate runs the completion flow.
  TPlayFixture stored({"#####", "#@ *#", "#####"});
  stored.Keys("r");
  EXPECT_EQ(stored.solvedCount, 0);

  TPlayFixture f({"######", "#@$ .#", "######"});
  f.Keys("r");
  EXPECT_EQ(f.solvedCount, 0);
  f.Keys("r");
  EXPECT_EQ(f.solvedCount, 1);
}

TEST(Commands, UndoRedoAndResetFollowTheirRules) {
  TPlayFixture f(kRoom);
  EXPECT_FALSE(f.game.CanUndo());
  EXPECT_FALSE(f.game.CanReset());
  EXPECT_FALSE(f.game.CanRedo());
  const TPuzzleField start = f.game.Field();
  f.Keys("rr");  // a move, then a push
  f.window.calls.clear();
  f.game.UndoMoveActionExecute();
  EXPECT_EQ(f.window.calls, (std::vector<std::string>{"Invalidate"}));
  EXPECT_EQ(f.game.Data().FPushes, 0);
  EXPECT_EQ(f.game.Data().FMovesPushes, 1);
  EXPECT_EQ(f.Grid()[1], "#=@$=.#");
  f.game.UndoMoveActionExecute();
  EXPECT_EQ(f.game.Field(), start);
  EXPECT_FALSE(f.game.CanUndo());
  EXPECT_EQ(f.game.RedoCount(), 2);
  f.game.UndoMoveActionExecute();  // disabled: nothing happens
  EXPECT_EQ(f.game.RedoCount(), 2);

  const std::uint64_t redraws = f.game.RedrawSerial();
  f.game.RedoMoveActionExecute();
  EXPECT_NE(f.game.RedrawSerial(), redraws);
  EXPECT_EQ(f.game.Data().FMoves, 1);
  f.Keys("d");  // a new step drops the redo line
  EXPECT_EQ(f.game.RedoCount(), 0);
  EXPECT_FALSE(f.game.CanRedo());
  EXPECT_EQ(f.game.HistoryCount(), 3);
}

TEST(Commands, ResetReturnsToTheStartWithEveryStepRedoable) {
  TPlayFixture f(kRoom);
  f.Keys("rrdlrlrlru");  // ten keys, some refused
  const std::int32_t steps = f.game.HistoryCount() - 1;
  const TPuzzleField after = f.game.Field();
  f.window.calls.clear();
  f.game.ResetLevelActionExecute();
  EXPECT_EQ(f.window.calls, (std::vector<std::string>{"SetClockPanel TIMER --> 00:00:00",
                                                      "StartClock", "Invalidate"}));
  EXPECT_EQ(f.game.HistoryCount(), 1);
  EXPECT_EQ(f.game.RedoCount(), steps);
  EXPECT_EQ(f.game.Data().FMovesPushes, 0);
  for (int i = 0; i < steps; ++i) f.game.RedoMoveActionExecute();
  EXPECT_EQ(f.game.Field(), after);
  EXPECT_FALSE(f.game.CanRedo());
}

TEST(Keys, PauseStopsTheClockAndEscAsksBeforeClosing) {
  TPlayFixture f(kRoom);
  f.window.StartClock();
  f.game.FormKeyDown(TKey::Pause);
  EXPECT_FALSE(f.window.clockRunning);
  f.Keys("r");
  EXPECT_TRUE(f.window.clockRunning);

  f.window.answers = {TMsgResult::No, TMsgResult::Yes};
  f.game.FormKeyDown(TKey::Escape);
  EXPECT_FALSE(f.window.closed);
  f.game.FormKeyDown(TKey::Escape);
  EXPECT_TRUE(f.window.closed);
  ASSERT_EQ(f.window.messages.size(), 2u);
  EXPECT_EQ(f.window.messages[0].text, "Do you want to close the Boxhall?");
  EXPECT_EQ(f.window.messages[0].title, "Attention");
  EXPECT_EQ(f.window.messages[0].buttons, TMsgButtons::YesNo);
  EXPECT_EQ(f.window.messages[0].sound, TSound::UhOh);
}

TEST(Keys, NothingActsWhileNoLevelIsInPlay) {
  TPlayFixture f(kRoom);
  f.game.ClearGameState();
  f.window.calls.clear();
  f.Keys("r");
  f.game.FormClick(TBoardView{}, 0, 0);
  EXPECT_EQ(f.game.Data().FMoves, 0);
  EXPECT_EQ(f.window.calls, (std::vector<std::string>{"ClearFocus"}));
}

TEST(Counters, StayCorrectPastTheSixteenBitRange) {
  TPlayFixture f({"####", "#@ #", "####"});
  for (int i = 0; i < 20000; ++i) f.Keys("rl");
  EXPECT_EQ(f.game.Data().FMoves, 40000);
  EXPECT_EQ(f.game.Data().FMovesPushes, 40000);
  EXPECT_EQ(f.game.HistoryCount(), 40001);
}

// The history as a list of full copies, one per step: slow, but plainly right. The compact
// history must restore exactly what this one does.
struct TCopyHistory {
  std::vector<TPuzzleField> fields;
  std::vector<TGameData> data;
  std::size_t count = 0;
  std::size_t redo = 0;

  void Start(const TGame& g) {
    fields = {g.Field()};
    data = {g.Data()};
    count = 0;
    redo = 0;
  }
  void Step(const TGame& g) {
    ++count;
    fields.resize(count);
    data.resize(count);
    fields.push_back(g.Field());
    data.push_back(g.Data());
    redo = 0;
  }
};

TEST(History, UndoRedoAndResetRestoreExactlyWhatFullCopiesWould) {
  // Given random play (steps, pushes, undo, redo, reset) from a fixed seed on levels with
  // stores, crates and pockets, the position after every action should equal the full copy
  // the plain history holds for it.
  const std::vector<std::vector<std::string>> levels = {
      kRoom,
      {"#########", "#  .  $ #", "# $#*## #", "#@ . $  #", "##  #  .#", " #######"},
      {"######", "#+$ $#", "#. * #", "######"},
  };
  std::mt19937 random(20261212);
  for (const auto& rows : levels) {
    TPlayFixture f(rows);
    f.window.StopRecording();
    TCopyHistory copies;
    copies.Start(f.game);
    for (int action = 0; action < 3000; ++action) {
      const int pick = static_cast<int>(random() % 10);
      if (pick < 6) {
        const std::int32_t before = f.game.HistoryCount();
        f.Keys(std::string(1, "lurd"[pick % 4]));
        if (f.game.HistoryCount() != before) copies.Step(f.game);
      } else if (pick < 8) {
        if (f.game.CanUndo()) {
          --copies.count;
          ++copies.redo;
        }
        f.game.UndoMoveActionExecute();
      } else if (pick == 8) {
        if (f.game.CanRedo()) {
          ++copies.count;
          --copies.redo;
        }
        f.game.RedoMoveActionExecute();
      } else if (random() % 8 == 0) {
        if (f.game.CanReset()) {
          copies.redo = copies.count;
          copies.count = 0;
        }
        f.game.ResetLevelActionExecute();
      }
      ASSERT_EQ(f.game.Field(), copies.fields[copies.count]) << "action " << action;
      ASSERT_EQ(f.game.Data(), copies.data[copies.count]) << "action " << action;
      ASSERT_EQ(f.game.HistoryCount(), static_cast<std::int32_t>(copies.count + 1));
      ASSERT_EQ(f.game.RedoCount(), static_cast<std::int32_t>(copies.redo));
    }
  }
}

}  // namespace
}  // namespace boxhall
