#include "storage/completion.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/move_check.h"
#include "core/recording_window.h"
#include "storage/crypt_file.h"
#include "test_util.h"

namespace boxhall {
namespace {

using test::TTempDir;

const QDateTime kNow(QDate(2026, 5, 1), QTime(12, 0, 0));

// A collection of three one-push levels, a fresh database and the whole completion flow wired
// as the main window wires it. English texts.
struct TCompletionFixture {
  TTempDir dir;
  TProgramValues values;
  TRecordingWindow window;
  TGame game{values, window};
  TLevelSelection selection{game};
  TGameDatabase database;
  TCompletion completion{game, selection, database};
  // The board as the painter would place it: at (10, 20), the skin's 30-pixel pitch.
  TBoardView view = NaturalView(10, 20, 30, 30, 0, 0);
  std::string collection;

  TCompletionFixture() {
    values.ProgramFolder = dir.path().string();
    values.ActiveLanguage = langEnglish;
    values.SkinData.FMinHSize = 30;
    values.SkinData.FMinVSize = 30;
    completion.BoardView = [this] { return view; };
    completion.Now = [] { return kNow; };
    const std::string level = test::LevelXml(5, 3, {"#####", "#@$.#", "#####"});
    collection = dir.Write("Sets/Three levels.slc", test::CollectionXml({level, level, level}));
    values.ActiveLevelSet = collection;
    std::string err;
    EXPECT_TRUE(CreateGameDatabase(dir.File("stowbox.mdb"), {"1st"}, &err)) << err;
    EXPECT_TRUE(database.Open(dir.File("stowbox.mdb"), &err)) << err;
  }

  void Load(int level) {
    values.ActiveLevel = level;
    std::string err;
    ASSERT_TRUE(selection.LoadPuzzle(collection, &err)) << err;
    ASSERT_TRUE(game.IsPlaying());
  }
  // Lets the clock tick `seconds` times, then pushes the crate onto its store square.
  void Solve(int seconds) {
    for (int i = 0; i < seconds; ++i) game.TimerTimer();
    window.calls.clear();
    window.messages.clear();
    game.FormKeyDown(TKey::Right);
    Celebrated();
  }
  // The window's celebration timer runs out.
  void Celebrated() {
    if (window.celebrationTimer == 0) return;
    window.celebrationTimer = 0;
    completion.CelebrationOver();
  }
  std::vector<TLevelsPlayed> StoredRecords() {
    std::vector<TLevelsPlayed> records;
    std::string err;
    EXPECT_TRUE(database.LoadLevelsPlayed(records, &err)) << err;
    return records;
  }
  // The calls from the push up to and including the summary box.
  std::vector<std::string> CallsToSummary() const {
    auto end = std::find_if(window.calls.begin(), window.calls.end(),
                            [](const std::string& c) { return c.rfind("ShowMessage", 0) == 0; });
    return {window.calls.begin(), end == window.calls.end() ? end : end + 1};
  }
};

// Given a level loaded, the clock should start from zero; stopped at 65 seconds it should keep
// its panel and count on from 65 at the next keeper step.
TEST(CompletionTest, Clock) {
  TCompletionFixture f;
  const std::string roomy =
      f.dir.Write("Sets/Roomy.slc",
                  test::CollectionXml({test::LevelXml(6, 3, {"######", "# @$.#", "######"})}));
  f.values.ActiveLevelSet = roomy;
  std::string err;
  ASSERT_TRUE(f.selection.LoadPuzzle(roomy, &err)) << err;
  EXPECT_TRUE(f.window.clockRunning);
  EXPECT_EQ(f.window.clockPanel, "TIMER --> 00:00:00");
  for (int i = 0; i < 65; ++i) f.game.TimerTimer();
  EXPECT_EQ(f.window.clockPanel, "TIMER --> 00:01:05");
  f.game.StopAction();
  EXPECT_FALSE(f.window.clockRunning);
  EXPECT_EQ(f.window.clockPanel, "TIMER --> 00:01:05");
  f.game.FormKeyDown(TKey::Left);
  EXPECT_TRUE(f.window.clockRunning);
  f.game.TimerTimer();
  EXPECT_EQ(f.window.clockPanel, "TIMER --> 00:01:06");
}

// Given level 2 of 3 solved for the first time after 65 seconds, the flow should stop the
// clock, celebrate over the keeper for 2 seconds, show the summary, store the record and the
// points, and put level 3 in play.
TEST(CompletionTest, MiddleLevel) {
  TCompletionFixture f;
  f.Load(2);
  f.Solve(65);
  EXPECT_EQ(f.CallsToSummary(),
            (std::vector<std::string>{
                "PlayTone 100 5", "SpeakerOff", "RepaintNow", "StopClock",
                "ShowCelebration 70 51",  // 10 + 2 * 30, 20 + 1 * (30 + 1)
                "StartCelebrationTimer 2", "HideCelebration",
                "ShowMessage Information: Keeper: 1 movements\n\nBoxes: 1 movements\n\n"
                "Timer: 00:01:05\n\nYou have completed level 2.\n\nYour score is 203 POINTS!\n\n"
                "Get ready for the level 3."}));
  const TMessageBox& box = f.window.messages.at(0);
  EXPECT_EQ(box.buttons, TMsgButtons::Ok);
  EXPECT_EQ(box.sound, TSound::Yes);
  EXPECT_EQ(box.width, 250);
  EXPECT_EQ(box.height, 220);

  EXPECT_EQ(f.values.ActiveLevel, 3);
  EXPECT_TRUE(f.game.IsPlaying());
  EXPECT_EQ(f.game.ClockSeconds(), 0);
  EXPECT_TRUE(f.window.clockRunning);
  EXPECT_EQ(f.window.calls.back(), "SetClockPanel TIMER --> 00:00:00");
  EXPECT_EQ(f.game.Session().iScores, 203);
  const std::vector<TLevelsPlayed> expected = {{2, 1, 1, 65, "Three levels.slc", {}, {}}};
  EXPECT_EQ(f.game.Session().FLevelsPlayed, expected);
  EXPECT_EQ(f.StoredRecords(), expected);
  // The solution is kept for the level itself.
  EXPECT_EQ(f.game.Session().FKeptSolutions[f.game.LevelFingerprint()], (TKeptSolutions{"R", "R"}));
}

// Given the board drawn at another scale, the celebration should stand on the keeper's square
// as drawn: window pixels of the scaled squares, plus the pixel per row it has always had.
TEST(CompletionTest, TheCelebrationFollowsTheBoardsScale) {
  struct TCase {
    double ratio;
    int x, y, pitch;
    std::string shown;
  };
  const TCase cases[] = {
      {1.0, 10, 20, 30, "ShowCelebration 70 51"},  // as drawn unscaled
      {1.0, 4, 8, 12, "ShowCelebration 28 21"},    // 4 + 2 * 12, 8 + 1 * 12 + 1
      {2.0, 4, 8, 12, "ShowCelebration 14 11"},    // (4 + 24) / 2, (8 + 12) / 2 + 1
  };
  for (const TCase& c : cases) {
    TCompletionFixture f;
    f.Load(2);
    f.view.placed = true;
    f.view.devicePixelRatio = c.ratio;
    f.view.x = c.x;
    f.view.y = c.y;
    f.view.pitchH = c.pitch;
    f.view.pitchV = c.pitch;
    f.Solve(65);
    const std::vector<std::string> calls = f.CallsToSummary();
    EXPECT_NE(std::find(calls.begin(), calls.end(), c.shown), calls.end()) << c.shown;
  }
}

// Given the last level solved, the end-of-collection box should offer level 1 (Yes), another
// collection (No), the same level again (Cancel); closing it any other way leaves the solved
// position with the clock stopped.
TEST(CompletionTest, LastLevelAnswers) {
  struct TCase {
    TMsgResult answer;
    int levelAfter;
    bool reloaded;  // a level was put in play again
    bool askedForFile;
  };
  const TCase cases[] = {
      {TMsgResult::Yes, 1, true, false},
      {TMsgResult::No, 3, false, true},
      {TMsgResult::Cancel, 3, true, false},
      {TMsgResult::Closed, 3, false, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.answer));
    TCompletionFixture f;
    f.Load(3);
    f.window.answers = {c.answer};
    f.Solve(0);
    ASSERT_EQ(f.window.messages.size(), 1u);
    const TMessageBox& box = f.window.messages[0];
    EXPECT_EQ(box.buttons, TMsgButtons::YesNoCancel);
    EXPECT_EQ(box.title, "Information");
    EXPECT_EQ(box.text,
              "Keeper: 1 movements\n\nBoxes: 1 movements\n\nTimer: 00:00:00\n\n"
              "You have reached the end of this set.\n\nYour score is 203 POINTS!\n\n"
              "Do you want to start from level 1?");
    EXPECT_EQ(f.values.ActiveLevel, c.levelAfter);
    const auto has = [&](const std::string& call) {
      return std::count(f.window.calls.begin(), f.window.calls.end(), call) > 0;
    };
    EXPECT_EQ(has("StartClock"), c.reloaded);
    EXPECT_EQ(f.window.clockRunning, c.reloaded);
    EXPECT_EQ(has("ChooseFileToOpen Open Level set"), c.askedForFile);
    EXPECT_EQ(f.window.calls.back(), "SetClockPanel TIMER --> 00:00:00");
    if (c.answer == TMsgResult::Cancel) {
      // The same level again, now with its record.
      EXPECT_EQ(f.window.panels[1], "Moves(record): 1");
      EXPECT_TRUE(f.game.Session().FLevelSolved);
    }
    if (!c.reloaded) {
      EXPECT_EQ(f.game.Data().FCratesStoredCount, 1);
    }
  }
}

// Given a recorded level replayed by a new player with no improvement, the summary should say
// there are no points yet; the record stays and the data table is still rewritten.
TEST(CompletionTest, ReplayWithoutImprovement) {
  TCompletionFixture f;
  f.game.Session().FLevelsPlayed = {{3, 1, 1, 0, "THREE LEVELS.SLC", {}, {}}};
  f.Load(3);
  ASSERT_TRUE(f.game.Session().FLevelSolved);
  f.Solve(0);
  ASSERT_EQ(f.window.messages.size(), 1u);
  EXPECT_NE(f.window.messages[0].text.find("\n\nYou still have no points.\n\n"), std::string::npos);
  EXPECT_EQ(f.game.Session().iScores, 0);
  EXPECT_EQ(f.StoredRecords(), f.game.Session().FLevelsPlayed);
  EXPECT_EQ(f.game.Session().FLevelsPlayed.size(), 1u);
}

// Given the points table, each case should earn its points and leave the record as shown.
TEST(CompletionTest, PointsTable) {
  struct TCase {
    const char* name;
    bool recorded;
    TLevelsPlayed record;  // before, when recorded
    std::int32_t moves, pushes, time, crates;
    std::int32_t points;
    TLevelsPlayed after;
  };
  const TCase cases[] = {
      {"first solution",
       false,
       {},
       30,
       10,
       90,
       4,
       212,
       {1, 30, 10, 90, "Three levels.slc", {}, {}}},
      {"fewer steps, equal pushes, longer time",
       true,
       {1, 40, 10, 60, "Three levels.slc", {}, {}},
       30,
       10,
       90,
       4,
       25,
       {1, 30, 10, 60, "Three levels.slc", {}, {}}},
      {"equal to the record",
       true,
       {1, 30, 10, 90, "Three levels.slc", {}, {}},
       30,
       10,
       90,
       4,
       0,
       {1, 30, 10, 90, "Three levels.slc", {}, {}}},
      {"better pushes only",
       true,
       {1, 30, 11, 90, "Three levels.slc", {}, {}},
       31,
       10,
       91,
       4,
       25,
       {1, 30, 10, 90, "Three levels.slc", {}, {}}},
      {"better time only, solved before the first tick",
       true,
       {1, 30, 10, 5, "x.slc", {}, {}},
       30,
       10,
       0,
       4,
       25,
       {1, 30, 10, 0, "x.slc", {}, {}}},
      {"all better",
       true,
       {1, 31, 11, 91, "Three levels.slc", {}, {}},
       30,
       10,
       90,
       4,
       75,
       {1, 30, 10, 90, "Three levels.slc", {}, {}}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TCompletionFixture f;
    f.values.ActiveLevel = 1;
    if (c.recorded) f.game.Session().FLevelsPlayed = {c.record};
    f.game.Session().FLevelSolved = c.recorded;
    f.game.Session().FNumberInLevelsPlayed = 0;
    f.game.Session().iScores = 1000;
    TSolveResult result;
    result.movesPushes = c.moves;
    result.pushes = c.pushes;
    result.cratesStored = c.crates;
    result.time = c.time;
    std::string err;
    ASSERT_TRUE(f.completion.StoreLevelResult(result, kNow, &err)) << err;
    EXPECT_EQ(f.game.Session().iScores, 1000 + c.points);
    EXPECT_EQ(f.game.Session().FLevelsPlayed, std::vector<TLevelsPlayed>{c.after});
    EXPECT_EQ(f.StoredRecords(), std::vector<TLevelsPlayed>{c.after});
  }
}

// Given a returning player solving a level twice in one run, the first solution should earn 203
// points, the second count as a replay, and the player's row hold the total after each.
TEST(CompletionTest, ReturningPlayerAndSecondSolutionInOneRun) {
  TCompletionFixture f;
  std::string err;
  ASSERT_TRUE(f.database.AppendScoreRow("Someone else", 900, kNow, &err)) << err;
  ASSERT_TRUE(f.database.AppendScoreRow("Rui", 32760, kNow, &err)) << err;
  std::vector<TScoreRow> rows;
  ASSERT_TRUE(f.database.FindPlayer("rui", rows, &err)) << err;
  f.game.Session().sUser = rows.at(0).user;
  f.game.Session().iScores = rows.at(0).points;

  f.Load(3);
  f.window.answers = {TMsgResult::Closed};
  f.Solve(4);
  ASSERT_EQ(f.game.Session().FLevelsPlayed.size(), 1u);
  EXPECT_TRUE(f.game.Session().FLevelSolved);
  EXPECT_EQ(f.game.Session().FNumberInLevelsPlayed, 0);
  EXPECT_EQ(f.game.Session().iScores, 32963);

  // Back to the start and solved again, slower: a replay earns nothing.
  f.game.ResetLevelActionExecute();
  f.window.answers = {TMsgResult::Closed};
  f.Solve(9);
  EXPECT_EQ(f.game.Session().iScores, 32963);
  EXPECT_EQ(f.game.Session().FLevelsPlayed.size(), 1u);
  ASSERT_TRUE(f.database.HighScores(rows, &err)) << err;
  EXPECT_EQ(rows.at(0).user, "Rui");
  EXPECT_EQ(rows.at(0).points, 32963);
  EXPECT_EQ(rows.at(1).points, 900);
}

// Given a new player, every solved level should keep the points at once in a row under the date
// and time of the first result, updated by the next solution, so a run that is killed keeps them.
TEST(CompletionTest, NewPlayersPointsAreKeptUnderAProvisionalName) {
  TCompletionFixture f;
  f.Load(1);
  f.window.answers = {TMsgResult::Closed};
  f.Solve(2);
  const std::int32_t first = f.game.Session().iScores;
  ASSERT_GT(first, 0);
  std::vector<TScoreRow> rows;
  std::string err;
  ASSERT_TRUE(f.database.HighScores(rows, &err)) << err;
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].user, "2026-05-01 12:00:00");
  EXPECT_EQ(rows[0].points, first);

  f.completion.Now = [] { return kNow.addSecs(3600); };
  f.Load(2);
  f.window.answers = {TMsgResult::Closed};
  f.Solve(2);
  ASSERT_TRUE(f.database.HighScores(rows, &err)) << err;
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].user, "2026-05-01 12:00:00");
  EXPECT_EQ(rows[0].points, f.game.Session().iScores);
  EXPECT_GT(f.game.Session().iScores, first);
}

// Given new players whose first results fall in the same second (two runs killed at once), each
// should get a name of its own within the 20 characters of a name, so "Restart" reaches each.
TEST(CompletionTest, ProvisionalNamesOfOneSecondDiffer) {
  TCompletionFixture f;
  std::string err;
  for (int run = 0; run < 3; ++run) {
    TGameDatabase database;  // each run opens the database anew
    ASSERT_TRUE(database.Open(f.dir.File("stowbox.mdb"), &err)) << err;
    f.game.Session().iScores = 10 + run;
    ASSERT_TRUE(StorePlayerScore(f.game, database, kNow, &err)) << err;
  }
  std::vector<TScoreRow> rows;
  ASSERT_TRUE(f.database.FindPlayer("2026-05-01 12:00:00", rows, &err)) << err;
  std::vector<std::string> names;
  for (const TScoreRow& row : rows) names.push_back(row.user);
  EXPECT_EQ(names, (std::vector<std::string>{"2026-05-01 12:00:00", "2026-05-01 12:00:00b",
                                             "2026-05-01 12:00:00c"}));
  EXPECT_EQ(rows.at(1).points, 11);
}

// Given a database that protects itself, a solve should reach the protected file as one snapshot
// holding the points, the record and its solution together: there is no moment at which a kill
// leaves one without the other.
TEST(CompletionTest, PointsAndRecordReachTheProtectedFileAsOneSnapshot) {
  TCompletionFixture f;
  const std::string protectedPath = f.dir.File("stowbox.dll");
  f.database.ProtectWith(protectedPath);
  std::string err;
  std::int64_t before = 0;
  ASSERT_TRUE(f.database.Generation(before, &err)) << err;
  f.Load(2);
  f.Solve(3);
  const std::string plain = f.dir.File("back.mdb");
  ASSERT_TRUE(CryptFile(protectedPath, plain, kDatabasePassPhrase, false, &err)) << err;
  std::int64_t after = 0;
  ASSERT_TRUE(VerifyGameDatabase(plain, &err, &after)) << err;
  EXPECT_EQ(after, before + 1) << "one snapshot per result";
  TGameDatabase back;
  ASSERT_TRUE(back.Open(plain, &err)) << err;
  std::vector<TScoreRow> rows;
  ASSERT_TRUE(back.HighScores(rows, &err)) << err;
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].points, 203);
  std::vector<TLevelsPlayed> records;
  ASSERT_TRUE(back.LoadLevelsPlayed(records, &err)) << err;
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].FLevelNumberPlayed, 2);
  std::map<std::string, TKeptSolutions> solutions;
  ASSERT_TRUE(back.LoadKeptSolutions(solutions, &err)) << err;
  EXPECT_EQ(solutions[f.game.LevelFingerprint()].FSolutionMoves, "R");
}

// Given a database that cannot be written, the player should be told once, the flow go on (the
// result is kept), and the next store that works should store every pending result — the
// records of all levels and the points — and say so once.
TEST(CompletionTest, AResultThatCannotBeStoredIsStoredLater) {
  TCompletionFixture f;
  f.Load(1);
  f.database.Close();
  f.Solve(3);
  ASSERT_EQ(f.window.messages.size(), 2u);
  EXPECT_EQ(f.window.messages[0].title, "Attention");
  EXPECT_NE(f.window.messages[0].text.find("could not be stored"), std::string::npos)
      << f.window.messages[0].text;
  EXPECT_NE(f.window.messages[0].text.find("stowbox.mdb"), std::string::npos)
      << f.window.messages[0].text;
  EXPECT_EQ(f.window.messages[1].title, "Information");  // the summary
  EXPECT_EQ(f.values.ActiveLevel, 2);
  EXPECT_TRUE(f.completion.Pending());

  f.Solve(1);  // level 2, still failing: nothing more to say than the summary
  ASSERT_EQ(f.window.messages.size(), 1u);
  EXPECT_EQ(f.values.ActiveLevel, 3);

  std::string err;
  ASSERT_TRUE(f.database.Open(f.dir.File("stowbox.mdb"), &err)) << err;
  f.window.answers = {TMsgResult::Closed};
  f.Solve(1);  // level 3 stores all three
  ASSERT_EQ(f.window.messages.size(), 2u);
  EXPECT_EQ(f.window.messages[0].title, "Information");
  EXPECT_EQ(f.window.messages[0].text,
            "The results that could not be stored before are now stored.");
  EXPECT_FALSE(f.completion.Pending());
  EXPECT_EQ(f.StoredRecords().size(), 3u);
  std::vector<TScoreRow> rows;
  ASSERT_TRUE(f.database.HighScores(rows, &err)) << err;
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].points, 3 * 203);
}

// Given a result left pending, the close's StorePending should store it once the database can be
// written, and report the failure while it cannot.
TEST(CompletionTest, TheCloseStoresAPendingResult) {
  TCompletionFixture f;
  f.Load(1);
  f.database.Close();
  f.Solve(3);
  std::string err;
  EXPECT_FALSE(f.completion.StorePending(kNow, &err));
  EXPECT_FALSE(f.completion.WorkingCopyHoldsResults());
  ASSERT_TRUE(f.database.Open(f.dir.File("stowbox.mdb"), &err)) << err;
  ASSERT_TRUE(f.completion.StorePending(kNow, &err)) << err;
  EXPECT_TRUE(f.completion.WorkingCopyHoldsResults());
  EXPECT_EQ(f.StoredRecords().size(), 1u);
}

// Given a key, a click, undo and reset during the celebration, none should change the level.
TEST(CompletionTest, InputIsIgnoredDuringTheCelebration) {
  TCompletionFixture f;
  f.Load(3);
  f.window.answers = {TMsgResult::Closed};
  f.window.calls.clear();
  f.game.FormKeyDown(TKey::Right);
  ASSERT_EQ(f.window.celebrationTimer, 2);
  ASSERT_TRUE(f.game.Celebrating());
  f.game.FormKeyDown(TKey::Left);
  f.game.FormClick(f.view, 10 + 30, 20 + 30);
  f.game.UndoMoveActionExecute();
  f.game.ResetLevelActionExecute();
  EXPECT_EQ(f.game.Data().FPlayerPosX, 2);
  EXPECT_EQ(f.game.Data().FPushes, 1);
  EXPECT_FALSE(f.game.CanUndo());
  f.Celebrated();
  EXPECT_FALSE(f.game.Celebrating());
  EXPECT_TRUE(f.game.CanUndo());
}

}  // namespace
}  // namespace boxhall

namespace boxhall {
namespace {

// Given a record and solutions solved one after another, the record should keep the one with
// the fewest moves and the one with the fewest pushes, each tie going by the other count and
// then to the solution kept first.
TEST(KeepBestSolutions, KeepsTheBestByMovesAndByPushes) {
  struct TCase {
    const char* solution;
    const char* byMoves;
    const char* byPushes;
  };
  const TCase cases[] = {
      {"rRRuLL", "rRRuLL", "rRRuLL"},          // the first solution is both
      {"rrrrRR", "rrrrRR", "rrrrRR"},          // as many moves, fewer pushes: both
      {"RRul", "RRul", "RRul"},                // fewer of both
      {"RRud", "RRul", "RRul"},                // a tie in both keeps the first
      {"rrrrrrrrrrR", "RRul", "rrrrrrrrrrR"},  // one push, many moves
  };
  TKeptSolutions record;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.solution);
    const std::string solution = c.solution;
    const auto pushes = static_cast<std::int32_t>(
        std::count_if(solution.begin(), solution.end(), [](char m) { return m < 'a'; }));
    KeepBestSolutions(record, solution, static_cast<std::int32_t>(solution.size()), pushes);
    EXPECT_EQ(record.FSolutionMoves, c.byMoves);
    EXPECT_EQ(record.FSolutionPushes, c.byPushes);
  }
}

// Given two collections of one file name in different folders whose level 1 differ, each level
// should keep its own solution (side by side), while the record of moves, pushes and time stays
// shared by file name and number; the same level elsewhere finds its solution by fingerprint.
TEST(KeptSolutions, BelongToTheLevelTheySolve) {
  TCompletionFixture f;
  const std::string a = f.dir.Write(
      "hard/000.slc", test::CollectionXml({test::LevelXml(5, 3, {"#####", "#@$.#", "#####"})}));
  const std::string b =
      f.dir.Write("medium/000.slc",
                  test::CollectionXml({test::LevelXml(6, 3, {"######", "#@ $.#", "######"})}));
  const std::string c = f.dir.Write(
      "other.slc", test::CollectionXml({test::LevelXml(7, 4, {"", " #####", " #@$.#", " #####"})}));
  auto open = [&](const std::string& path) {
    f.values.ActiveLevelSet = path;
    f.values.ActiveLevel = 1;
    f.window.LevelListClear();
    std::string err;
    ASSERT_TRUE(f.selection.LoadPuzzle(path, &err)) << err;
  };
  auto kept = [&] {
    const auto found = f.game.Session().FKeptSolutions.find(f.game.LevelFingerprint());
    return found == f.game.Session().FKeptSolutions.end() ? std::string()
                                                          : found->second.FSolutionMoves;
  };
  open(a);
  const std::string first = f.game.LevelFingerprint();
  f.window.answers = {TMsgResult::Closed};
  f.Solve(1);
  open(b);
  EXPECT_NE(f.game.LevelFingerprint(), first);
  EXPECT_TRUE(f.game.Session().FLevelSolved) << "the record is shared by file name and number";
  EXPECT_EQ(kept(), "") << "but not the other level's solution";
  f.window.answers = {TMsgResult::Closed};
  f.game.FormKeyDown(TKey::Right);
  f.Solve(1);
  EXPECT_EQ(kept(), "rR");
  open(c);  // level 1 of "hard" written with another border and width
  EXPECT_EQ(f.game.LevelFingerprint(), first);
  EXPECT_EQ(kept(), "R");

  std::map<std::string, TKeptSolutions> stored;
  std::string err;
  ASSERT_TRUE(f.database.LoadKeptSolutions(stored, &err)) << err;
  EXPECT_EQ(stored.size(), 2u);
  EXPECT_EQ(stored[first].FSolutionMoves, "R");
  ASSERT_EQ(f.StoredRecords().size(), 1u);
}

// Given records of an earlier version with solutions in the data table, loading the level should
// move a solution that solves it to the level's own kept solutions (and out of the record), and
// leave one of another level where it is, unused.
TEST(KeptSolutions, SolutionsOfEarlierVersionsMoveWhenTheySolveTheLevel) {
  TCompletionFixture f;
  std::string err;
  TLevelsPlayed record{1, 1, 1, 3, "Three levels.slc", "R", "uuLLdR"};
  ASSERT_TRUE(f.database.SaveLevelsPlayed({record}, &err)) << err;
  ASSERT_TRUE(f.database.LoadLevelsPlayed(f.game.Session().FLevelsPlayed, &err)) << err;
  f.Load(1);
  EXPECT_EQ(f.game.Session().FKeptSolutions[f.game.LevelFingerprint()], (TKeptSolutions{"R", "R"}));
  EXPECT_EQ(f.game.Session().FLevelsPlayed[0].FSolutionMoves, "");
  EXPECT_EQ(f.game.Session().FLevelsPlayed[0].FSolutionPushes, "uuLLdR");
  // Stored with the next result.
  f.window.answers = {TMsgResult::Closed};
  f.Load(2);
  f.Solve(1);
  std::map<std::string, TKeptSolutions> stored;
  ASSERT_TRUE(f.database.LoadKeptSolutions(stored, &err)) << err;
  EXPECT_EQ(stored.size(), 1u) << "levels 1 and 2 are one level";
  EXPECT_EQ(f.StoredRecords()[0].FSolutionMoves, "");
}

// Given levels pasted as text, they should play as a collection of their own (its level list,
// the next level after a solve) that keeps no record and earns no point, while the settings
// keep the file in play before; a text with no level and a faulty level are told apart.
TEST(PastedCollection, PlaysWithoutRecordsAndLeavesTheSettingsCollectionAlone) {
  TCompletionFixture f;
  f.Load(2);
  std::string err;
  using TResult = TLevelSelection::TPasteResult;
  EXPECT_EQ(f.selection.OpenPasted("hello\nthere\n", "Clipboard", &err), TResult::NoLevel);
  EXPECT_EQ(f.selection.OpenPasted("#####\n#$.##\n#####\n", "Clipboard", &err), TResult::Failed);
  EXPECT_EQ(err, "Clipboard:1: level 1 has no keeper");

  const char* text = "Title: Two rooms\n\n#####\n#@$.#\n#####\n\n#####\n#.$@#\n#####\n";
  ASSERT_EQ(f.selection.OpenPasted(text, "Clipboard", &err), TResult::Opened) << err;
  EXPECT_TRUE(f.selection.Pasted());
  EXPECT_EQ(f.window.levelList.size(), 2u);
  EXPECT_EQ(f.game.CollectionData().FTitle, "Two rooms");
  EXPECT_EQ(f.selection.StoredCollection(), f.collection);
  EXPECT_EQ(f.selection.StoredLevel(), 2);

  f.Solve(3);
  const std::string summary = f.window.messages.at(0).text;
  EXPECT_NE(summary.find("A pasted set keeps no records and earns no points."), std::string::npos)
      << summary;
  EXPECT_EQ(summary.find("POINTS"), std::string::npos) << summary;
  EXPECT_TRUE(f.StoredRecords().empty());
  EXPECT_TRUE(f.game.Session().FLevelsPlayed.empty());
  EXPECT_EQ(f.game.Session().iScores, 0);
  // The next level is the pasted collection's second.
  EXPECT_EQ(f.values.ActiveLevel, 2);
  EXPECT_EQ(f.game.Data().FPlayerPosX, 3);

  // Opening a file leaves the pasted collection.
  EXPECT_TRUE(f.selection.OpenCollection(f.collection));
  EXPECT_FALSE(f.selection.Pasted());
  EXPECT_EQ(f.selection.StoredLevel(), 1);
}

}  // namespace
}  // namespace boxhall
