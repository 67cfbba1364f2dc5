#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "cli/commands.h"
#include "cli/input.h"
#include "cli/session.h"
#include "core/version.h"
#include "skins/skin_fixture.h"
#include "solver/rooms.h"
#include "test_util.h"
#include "update/update_fixture.h"

namespace boxhall::cli {
namespace {

TEST(CliShow, PrintsTheLoadedLevel) {
  // Given a small level, show should print the state in the tool's format.
  test::TTempDir dir;
  const std::string file = dir.Write(
      "set.xml",
      test::CollectionXml({test::LevelXml(6, 4, {"######", "#@$ .#", "#  *#", "#####"})}));
  TSession session;
  std::string err;
  ASSERT_TRUE(session.Load(file, 1, &err)) << err;
  std::ostringstream out;
  PrintState(out, session);
  EXPECT_EQ(out.str(),
            "level: 1 6 4\n"
            "keeper: 1 1 2\n"
            "counters: moves=0 pushes=0 movespushes=0 stored=1 targets=2\n"
            "crates: 2,1 3,2\n"
            "history: count=1 redo=0\n"
            "solved: 0\n"
            "grid:\n"
            "######\n"
            "#@$=.#\n"
            "#==*#~\n"
            "#####~\n"
            "skins:\n"
            "22 23 23 23 23 21\n"
            "18 2 0 0 0 14\n"
            "18 0 0 0 15 0\n"
            "20 23 23 23 19 0\n"
            "ids:\n"
            "-1 -1 -1 -1 -1 -1\n"
            "-1 -1 0 -1 -1 -1\n"
            "-1 -1 -1 1 -1 -1\n"
            "-1 -1 -1 -1 -1 -1\n");
}

TEST(CliShow, PrintsATextLevelAsItsXmlTwin) {
  // Given the same level as XML and in each plain-text kind, show should print the same state;
  // a text level's fault names its line.
  test::TTempDir dir;
  auto shown = [](const std::string& file) {
    TSession session;
    std::string err;
    EXPECT_TRUE(session.Load(file, 2, &err)) << err;
    std::ostringstream out;
    PrintState(out, session);
    return out.str();
  };
  const std::string expected = shown(dir.Write(
      "set.xml",
      test::CollectionXml({test::LevelXml(3, 1, {"@$."}),
                           test::LevelXml(6, 4, {"######", "#@$ .#", "#  *#", "#####"})})));
  for (const char* name : {"set.txt", "set.sok", "set.xsb"}) {
    EXPECT_EQ(shown(dir.Write(name, "Title: Test set\n@$.\n\n6#\n#@$-.#\n#2-*#\n5#\n")), expected)
        << name;
  }
  TSession session;
  std::string err;
  EXPECT_FALSE(session.Load(dir.Write("bad.txt", "; no keeper\n#$.#\n"), 1, &err));
  EXPECT_NE(err.find("bad.txt:2: level 1 has no keeper"), std::string::npos) << err;
}

TEST(CliShow, LevelOutsideTheCollectionIsAnError) {
  test::TTempDir dir;
  const std::string file =
      dir.Write("set.xml", test::CollectionXml({test::LevelXml(3, 1, {"@$."})}));
  TSession session;
  std::string err;
  EXPECT_FALSE(session.Load(file, 2, &err));
  EXPECT_NE(err.find("could not be loaded!"), std::string::npos) << err;
}

}  // namespace
}  // namespace boxhall::cli

namespace boxhall::cli {
namespace {

TEST(CliInput, ParsesActionsAndNamesTheFaultyPosition) {
  std::vector<TAction> actions;
  std::string err;
  ASSERT_TRUE(ParseInput("lUrD -+=\n( 3 , -1 )", actions, &err)) << err;
  ASSERT_EQ(actions.size(), 8u);
  EXPECT_EQ(actions[1].key, TKey::Up);
  EXPECT_EQ(actions[4].kind, TAction::TKind::Undo);
  EXPECT_EQ(actions[5].kind, TAction::TKind::Redo);
  EXPECT_EQ(actions[6].kind, TAction::TKind::Reset);
  EXPECT_EQ(actions[7].kind, TAction::TKind::Click);
  EXPECT_EQ(actions[7].x, 3);
  EXPECT_EQ(actions[7].y, -1);

  const std::pair<const char*, const char*> bad[] = {
      {"rrx", "input position 3 (line 1, column 3): \"x\" is not an action"},
      {"r\nl?", "input position 4 (line 2, column 2): \"?\" is not an action"},
      {"r(1,2", "input position 2 (line 1, column 2): a click is written (X,Y)"},
      {"(1;2)", "input position 1 (line 1, column 1): a click is written (X,Y)"},
  };
  for (const auto& [input, message] : bad) {
    EXPECT_FALSE(ParseInput(input, actions, &err)) << input;
    EXPECT_EQ(err, message);
  }
}

TEST(CliPlay, ReplaysKeysClicksAndCommandsAndCountsSolutions) {
  // Given a one-crate corridor, pushing the crate home, undoing and redoing the push, and
  // then resetting and clicking a square should count one solution and leave one plain step.
  test::TTempDir dir;
  const std::string file = dir.Write(
      "set.xml", test::CollectionXml({test::LevelXml(7, 3, {"#######", "#@ $ .#", "#######"})}));
  TSession session;
  std::string err;
  ASSERT_TRUE(session.Load(file, 1, &err)) << err;
  std::vector<TAction> actions;
  std::string input;
  const std::string inputFile = dir.Write("moves.txt", "rRR-+\n");
  ASSERT_TRUE(ReadInputArgument("@" + inputFile, input, &err)) << err;
  ASSERT_TRUE(ParseInput(input, actions, &err)) << err;
  ApplyActions(session.game, actions);
  EXPECT_EQ(session.solvedCount, 1);  // redo never runs the completion check
  EXPECT_EQ(session.game.Data().FPushes, 2);
  ASSERT_TRUE(ParseInput("==(2,1)", actions, &err));
  ApplyActions(session.game, actions);
  EXPECT_EQ(session.game.Data().FMoves, 1);
  EXPECT_EQ(session.game.RedoCount(), 0);
}

TEST(CliCrypt, EnciphersAndDeciphersWithEitherPassPhrase) {
  // Given a settings file, crypt should give the known cipher bytes (see the storage tests for
  // how they were computed) and decipher them back; wrong words are usage errors and a missing
  // source a failure.
  test::TTempDir dir;
  const std::string plain = dir.Write("settings.ini", "[MAINFORM]\r\nActiveLevel=7\r\n");
  const std::string dat = dir.File("settings.dat");
  ASSERT_EQ(RunCrypt({"encipher", "settings", plain, dat}), 0);
  std::ifstream in(dat, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  ASSERT_EQ(bytes.size(), 27u);
  EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xd9);
  EXPECT_EQ(static_cast<unsigned char>(bytes[26]), 0x08);
  ASSERT_EQ(RunCrypt({"decipher", "settings", dat, dir.File("back.ini")}), 0);
  std::ifstream back(dir.File("back.ini"), std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(back), std::istreambuf_iterator<char>()),
            "[MAINFORM]\r\nActiveLevel=7\r\n");

  EXPECT_EQ(RunCrypt({"scramble", "settings", plain, dat}), 2);
  EXPECT_EQ(RunCrypt({"encipher", "password", plain, dat}), 2);
  EXPECT_EQ(RunCrypt({"encipher", "database", plain}), 2);
  EXPECT_EQ(RunCrypt({"decipher", "database", dir.File("missing.dll"), dat}), 1);
}

TEST(CliRender, WritesTheClientAreaAfterTheInput) {
  // Given a level, a tiny skin and a step right, render should write the painted client area;
  // bad arguments and a broken skin are errors.
  test::TTempDir dir;
  const std::string set = dir.Write(
      "set.xml", test::CollectionXml({test::LevelXml(6, 3, {"######", "#@$ .#", "######"})}));
  test::TTinySkin tiny;
  tiny.ini["background"]["color"] = "0A0B0C";
  const std::string skin = tiny.Write(dir);
  const std::string out = dir.File("out.bmp");
  ASSERT_EQ(RunRender({set, "1", skin, out, "--input", "r", "--size", "20x160", "--toolbar", "0",
                       "--statusbar", "none"}),
            0);
  QImage picture(QString::fromStdString(out), "BMP");
  ASSERT_EQ(picture.size(), QSize(20, 160));
  // Origin (10 - 6, 80 - 3 + 70); the keeper has pushed the crate one square to the right.
  EXPECT_EQ(picture.pixel(4 + 4 + 1, 147 + 2 + 1), test::TileColor(stPlayerRight));
  EXPECT_EQ(picture.pixel(4 + 6 + 1, 147 + 2 + 1), test::TileColor(stCrate));
  EXPECT_EQ(picture.pixel(4 + 8 + 1, 147 + 2 + 1), test::TileColor(stStore));
  EXPECT_EQ(picture.pixel(0, 0), 0xFF0A0B0Cu);

  EXPECT_EQ(RunRender({set, "1", skin, dir.File("out.gif")}), 2);
  EXPECT_EQ(RunRender({set, "1", skin, out, "--size", "20"}), 2);
  EXPECT_EQ(RunRender({set, "1", skin, out, "--statusbar", "tall"}), 2);
  EXPECT_EQ(RunRender({set, "1", dir.File("none.ini"), out}), 1);
}

TEST(CliRender, ABoardTooLargeForTheSizeIsShrunkToFit) {
  // Given a 30 x 20 level of 4-pixel tiles (120 x 80) and a client area whose band between the
  // bars is 100 x 60, render should draw the board at 3-pixel squares (90 x 60) centred in the
  // band and nothing outside it; zoom to fit grows a small board; the picture holds device
  // pixels.
  test::TTempDir dir;
  std::vector<std::string> rows(20, "#" + std::string(28, ' ') + "#");
  rows.front() = rows.back() = std::string(30, '#');
  rows[1] = "#@$." + std::string(25, ' ') + "#";
  const std::string set = dir.Write("set.xml", test::CollectionXml({test::LevelXml(30, 20, rows)}));
  test::TTinySkin tiny(0, 4, 4);
  tiny.ini["background"]["color"] = "0A0B0C";
  const std::string skin = tiny.Write(dir);
  const std::string out = dir.File("out.png");
  constexpr QRgb kScene = 0xFF0A0B0C;
  ASSERT_EQ(
      RunRender({set, "1", skin, out, "--size", "100x80", "--toolbar", "10", "--statusbar", "10"}),
      0);
  QImage picture(QString::fromStdString(out), "PNG");
  ASSERT_EQ(picture.size(), QSize(100, 80));
  for (int y = 0; y < 80; ++y) {
    for (int x = 0; x < 100; ++x) {
      const bool inBoard = x >= 5 && x < 95 && y >= 10 && y < 70;
      if (!inBoard) {
        ASSERT_EQ(picture.pixel(x, y), kScene) << x << "," << y;
      }
    }
  }
  // Inside: the walls all round, the floor within.
  EXPECT_EQ(picture.pixel(5 + 2, 10 + 2), test::TileColor(stWallDownRight));
  EXPECT_EQ(picture.pixel(5 + 3 * 10 + 2, 10 + 3 * 10 + 2), test::TileColor(stEmpty));
  EXPECT_EQ(picture.pixel(5 + 3 * 29 + 2, 10 + 3 * 19 + 2), test::TileColor(stWallUpLeft));

  // Zoomed to fit, a 5 x 3 level (20 x 12) grows five times to 100 x 60, filling the band.
  const std::string small = dir.Write(
      "small.xml", test::CollectionXml({test::LevelXml(5, 3, {"#####", "#@$.#", "#####"})}));
  ASSERT_EQ(RunRender({small, "1", skin, out, "--size", "100x80", "--toolbar", "10", "--statusbar",
                       "10", "--zoom-to-fit"}),
            0);
  picture = QImage(QString::fromStdString(out), "PNG");
  EXPECT_EQ(picture.pixel(40 + 10, 10 + 20 + 10), test::TileColor(stCrate));
  EXPECT_EQ(picture.pixel(40 + 4, 10 + 20 + 4), kScene);  // the tile's key corner, 5 x 5
  EXPECT_EQ(picture.pixel(40 + 5, 10 + 20 + 5), test::TileColor(stCrate));
  EXPECT_EQ(picture.pixel(0 + 2, 9), kScene);
  EXPECT_EQ(picture.pixel(0 + 5, 10 + 5), test::TileColor(stWallDownRight));

  // Two device pixels per window pixel: a picture twice the size.
  ASSERT_EQ(RunRender({set, "1", skin, out, "--size", "100x80", "--device-pixel-ratio", "2"}), 0);
  EXPECT_EQ(QImage(QString::fromStdString(out), "PNG").size(), QSize(200, 160));
  EXPECT_EQ(RunRender({set, "1", skin, out, "--device-pixel-ratio", "x"}), 2);
  EXPECT_EQ(RunRender({set, "1", skin, out, "--device-pixel-ratio", "0"}), 2);
}

}  // namespace
}  // namespace boxhall::cli

namespace boxhall::cli {
namespace {

// Runs a subcommand with standard output captured.
int RunCaptured(int (*run)(const TArgs&), const TArgs& args, std::string& out) {
  std::ostringstream captured;
  std::streambuf* old = std::cout.rdbuf(captured.rdbuf());
  const int status = run(args);
  std::cout.rdbuf(old);
  out = captured.str();
  return status;
}

TEST(CliSolve, PrintsASolutionThatPlaysToSolvedOrSaysThereIsNone) {
  // Given a solvable level, solve should print moves that the game finds solved and exit 0;
  // given one whose store square lies outside the walls, it should say so and exit 1.
  test::TTempDir dir;
  const std::string file = dir.Write(
      "set.xml", test::CollectionXml({
                     test::LevelXml(7, 5, {"#######", "#.@ $ #", "#  *  #", "#   $.#", "#######"}),
                     test::LevelXml(7, 3, {"#####", "#@$ # .", "#####"}),
                 }));
  std::string out;
  ASSERT_EQ(RunCaptured(RunSolve, {file, "1"}, out), 0) << out;
  const std::string moves = out.substr(0, out.find('\n'));
  EXPECT_NE(out.find("\n4 pushes, " + std::to_string(moves.size()) + " moves; "), std::string::npos)
      << out;
  TSession session;
  std::string err;
  ASSERT_TRUE(session.Load(file, 1, &err)) << err;
  std::vector<TAction> actions;
  ASSERT_TRUE(ParseInput(moves, actions, &err)) << err;
  ApplyActions(session.game, actions);
  EXPECT_EQ(session.solvedCount, 1);

  EXPECT_EQ(RunCaptured(RunSolve, {file, "2", "--time", "0.5"}, out), 1);
  EXPECT_EQ(out.rfind("no solution: the store square (6, 1) lies outside", 0), 0u) << out;
  EXPECT_EQ(RunCaptured(RunSolve, {file, "1", "--time", "soon"}, out), 2);
  EXPECT_EQ(RunCaptured(RunSolve, {file}, out), 2);
}

TEST(CliSolve, SaysWhichLimitStoppedTheSearchAndWhatItHadDone) {
  // Given a room with 88 crates and memory limits, solve should say that it stopped at the
  // memory limit while preparing the search, or after how many positions, and exit 1; hint
  // should say the memory ran out. Bad limits are usage errors.
  test::TTempDir dir;
  const std::vector<std::string> rows = test::CrateField(30);
  const std::string file =
      dir.Write("set.xml", test::CollectionXml({test::LevelXml(30, 30, rows)}));
  std::string out;
  EXPECT_EQ(RunCaptured(RunSolve, {file, "1", "--memory", "0.01"}, out), 1);
  EXPECT_EQ(out.rfind("no solution found: stopped at the memory limit of 0.01 MB while preparing "
                      "the search, before any position was explored (",
                      0),
            0u)
      << out;
  EXPECT_EQ(RunCaptured(RunSolve, {file, "1", "--time", "30", "--memory", "1"}, out), 1);
  EXPECT_EQ(out.rfind("no solution found within the memory limit of 1 MB (", 0), 0u) << out;
  const std::size_t explored = std::strtoull(out.c_str() + out.find('(') + 1, nullptr, 10);
  EXPECT_GT(explored, 0u) << out;
  EXPECT_NE(out.find(" positions explored in "), std::string::npos) << out;

  EXPECT_EQ(RunCaptured(RunHint, {file, "1", "--memory", "1"}, out), 0);
  EXPECT_EQ(out, "no hint found within the memory limit\n");
  for (const char* bad : {"0", "-5", "lots"}) {
    EXPECT_EQ(RunCaptured(RunSolve, {file, "1", "--memory", bad}, out), 2) << bad;
    EXPECT_EQ(RunCaptured(RunHint, {file, "1", "--memory", bad}, out), 2) << bad;
  }
  EXPECT_EQ(RunCaptured(RunSolve, {file, "1", "--memory"}, out), 2);
  EXPECT_EQ(RunCaptured(RunSolve, {file, "1", "--depth", "3"}, out), 2);
}

TEST(CliHint, PrintsDeadCratesAndTheNextPushAfterTheInput) {
  // Given a corridor and a room, after the input deadlocks should list the dead crates or say
  // "none", and hint should give the walk and push or say why there is none; all exit 0.
  test::TTempDir dir;
  const std::string file =
      dir.Write("set.xml", test::CollectionXml({
                               test::LevelXml(7, 3, {"#######", "#@ $ .#", "#######"}),
                               test::LevelXml(5, 5, {"#####", "#@  #", "# $ #", "#  .#", "#####"}),
                           }));
  const struct {
    int (*run)(const TArgs&);
    TArgs args;
    const char* out;
  } kCases[] = {
      {RunDeadlocks, {file, "2"}, "none\n"},
      // Pushed against the left wall, the crate can only slide along it.
      {RunDeadlocks,
       {file, "2", "--input", "rrdL"},
       "1,2: this crate is stuck against a wall with no store square along it\n"},
      {RunHint, {file, "1"}, "hint: rR\n"},
      {RunHint, {file, "1", "--input", "rR", "--time", "2"}, "hint: R\n"},
      {RunHint, {file, "1", "--input", "rRR"}, "solved\n"},
      {RunHint, {file, "2", "--input", "rrdL"}, "unsolvable\n"},
      {RunHint, {file, "2", "--time", "0.000001"}, "no hint found\n"},
  };
  for (const auto& c : kCases) {
    std::string out;
    EXPECT_EQ(RunCaptured(c.run, c.args, out), 0) << c.args[1] << " " << c.out;
    EXPECT_EQ(out, c.out);
  }
  const std::pair<TArgs, int> kFaults[] = {
      {{file}, 2},
      {{file, "1", "--input", "rx"}, 2},
      {{file, "1", "--time", "0"}, 2},
      {{file, "1", "--input"}, 2},
      {{dir.File("missing.xml"), "1"}, 1},
  };
  for (const auto& [args, status] : kFaults) {
    std::string out;
    EXPECT_EQ(RunCaptured(RunHint, args, out), status) << args.back();
  }
  std::string out;
  EXPECT_EQ(RunCaptured(RunDeadlocks, {file, "1", "--time", "2"}, out), 2);
}

TEST(CliDrag, PrintsTheMovesOfADragAfterTheInputOrNone) {
  // Given an open room, drag should print the moves that bring the crate to the square, also
  // after INPUT has moved it, or "none", and exit 0 for both; faulty arguments exit 2, a level
  // that does not load 1.
  test::TTempDir dir;
  const std::string file = dir.Write(
      "set.xml", test::CollectionXml({test::LevelXml(
                     6, 6, {"######", "#    #", "#    #", "#  $@#", "#    #", "######"})}));
  std::string out;
  EXPECT_EQ(RunCaptured(RunDrag, {file, "1", "3", "3", "2", "2"}, out), 0);
  EXPECT_EQ(out, "LdlU\n");
  // The keeper has pushed the crate one square left.
  EXPECT_EQ(RunCaptured(RunDrag, {file, "1", "--input", "l", "2", "3", "2", "2"}, out), 0);
  EXPECT_EQ(out, "dlU\n");
  EXPECT_EQ(RunCaptured(RunDrag, {file, "1", "3", "3", "0", "0"}, out), 0);
  EXPECT_EQ(out, "none\n");

  for (const TArgs& args : std::vector<TArgs>{{file, "1", "3", "3", "2"},
                                              {file, "1", "3", "3", "2", "x"},
                                              {file, "1", "3", "3", "2", "2", "--input"},
                                              {file, "1", "--input", "?", "3", "3", "2", "2"},
                                              {file, "0", "3", "3", "2", "2"}}) {
    EXPECT_EQ(RunCaptured(RunDrag, args, out), 2) << args.size();
    EXPECT_EQ(out, "");
  }
  EXPECT_EQ(RunCaptured(RunDrag, {dir.File("missing.xml"), "1", "3", "3", "2", "2"}, out), 1);
}

}  // namespace
}  // namespace boxhall::cli

namespace boxhall::cli {
namespace {

struct TRun {
  int status = 0;
  std::string out;
  std::string err;
};

// Runs a subcommand in-process with what it prints captured.
TRun RunCli(int (*command)(const TArgs&), const TArgs& args) {
  std::ostringstream out, err;
  std::streambuf* oldOut = std::cout.rdbuf(out.rdbuf());
  std::streambuf* oldErr = std::cerr.rdbuf(err.rdbuf());
  TRun run;
  run.status = command(args);
  std::cout.rdbuf(oldOut);
  std::cerr.rdbuf(oldErr);
  run.out = out.str();
  run.err = err.str();
  return run;
}

TEST(CliVersion, PrintsTheBuildsVersion) {
  const TRun run = RunCli(RunVersion, {});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, std::string("boxhall ") + kProgramVersion + "\n");
}

// A release published by the maintainer's script on a local HTTPS server, and a program folder
// of this build's version to install it into.
class CliUpdate : public testing::Test {
 public:
  CliUpdate() { test::WriteProgramFolder(program); }

  void Publish(const std::string& version) {
    test::TTempDir source;
    source.Write("boxhall", test::ProgramFile("program " + version));
    source.Write("Sets/Davudevov.xml", "levels " + version);
    ASSERT_TRUE(test::Shell("../scripts/publish-release.sh " + test::Quoted(source.path()) + " " +
                            test::Quoted(served.path()) + " " + test::Quoted(key.SecretFile()) +
                            " --version " + version));
  }
  TArgs Args(const std::string& action, bool withFolder = true) const {
    TArgs args = {action,
                  "--url",
                  server.BaseUrl(),
                  "--trust-key",
                  key.PublicFile(),
                  "--ca-file",
                  test::kUpdateData + "/ca.pem"};
    if (withFolder) args.insert(args.end(), {"--program-folder", program.path().string()});
    return args;
  }

  // The network layer needs an application object before the server is made.
  struct TApplication {
    TApplication() {
      if (QCoreApplication::instance()) return;
      static int argc = 1;
      static char name[] = "cli_tests";
      static char* argv[] = {name, nullptr};
      static QCoreApplication application(argc, argv);
    }
  } application;
  test::TMinisignKey key;
  test::TTempDir served, program;
  test::THttpsServer server{served.path().string()};
};

TEST_F(CliUpdate, ChecksInstallsAndConfirmsAPublishedRelease) {
  Publish("99.0.0");
  TRun run = RunCli(RunUpdate, Args("check", false));
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "newer: 99.0.0\n");

  run = RunCli(RunUpdate, Args("install"));
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "installed: 99.0.0\n");
  EXPECT_EQ(test::ReadFile(program.File("boxhall")), test::ProgramFile("program 99.0.0"));
  EXPECT_EQ(test::ReadFile(program.File("stowbox.dll")), "records");
  EXPECT_TRUE(std::filesystem::exists(program.File(".update-old/files/boxhall")));

  run = RunCli(RunUpdate, {"confirm", "--program-folder", program.path().string()});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_FALSE(std::filesystem::exists(program.File(".update-old")));
}

TEST_F(CliUpdate, AnOlderReleaseThanOneSeenIsRefusedAndABuildWithoutAKeyNeedsTrustKey) {
  Publish("99.0.0");
  TRun run = RunCli(RunUpdate, Args("check"));
  EXPECT_EQ(run.out, "newer: 99.0.0\n") << run.err;
  Publish("98.0.0");
  run = RunCli(RunUpdate, Args("install"));
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("older than version 99.0.0"), std::string::npos) << run.err;
  EXPECT_EQ(test::ReadFile(program.File("boxhall")), test::ProgramFile("program 1"));
#ifndef BOXHALL_RELEASE_KEY
  TArgs untrusting = Args("check");
  untrusting.erase(untrusting.begin() + 3, untrusting.begin() + 5);  // without --trust-key
  run = RunCli(RunUpdate, untrusting);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "error: this copy has no release key and cannot update itself\n");
#endif
}

TEST_F(CliUpdate, TheAddressComesFromTheEnvironmentWithoutUrl) {
  Publish("99.0.0");
  ::setenv("BOXHALL_UPDATE_URL", server.BaseUrl().c_str(), 1);
  TArgs args = Args("check", false);
  args.erase(args.begin() + 1, args.begin() + 3);
  const TRun run = RunCli(RunUpdate, args);
  ::unsetenv("BOXHALL_UPDATE_URL");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "newer: 99.0.0\n");
}

TEST_F(CliUpdate, AnOfferIsComparedWithTheFoldersVersion) {
  // Given a folder already at 100.0.0, an offer of 99.0.0 is nothing newer for it; a folder that
  // holds no game, and one that does not exist, are refused with "error:" and left untouched.
  Publish("99.0.0");
  program.Write("VERSION", "100.0.0\n");
  TRun run = RunCli(RunUpdate, Args("install"));
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "current: 99.0.0\n");
  EXPECT_EQ(test::ReadFile(program.File("boxhall")), test::ProgramFile("program 1"));

  test::TTempDir unrelated;
  unrelated.Write("notes.txt", "mine");
  for (const std::string& folder : {unrelated.path().string(), unrelated.File("missing")}) {
    TArgs args = Args("install", false);
    args.insert(args.end(), {"--program-folder", folder});
    run = RunCli(RunUpdate, args);
    EXPECT_EQ(run.status, 1) << folder;
    EXPECT_EQ(run.err.rfind("error: " + folder + ": ", 0), 0u) << run.err;
  }
  EXPECT_EQ(test::Snapshot(unrelated.path().string()),
            (std::map<std::string, std::string>{{"notes.txt", "mine"}}));
}

TEST_F(CliUpdate, NothingNewerAndFailuresAreReported) {
  // Given this build's own version on the server, check and install should say "current";
  // a failure should print "error: " with the reason, exit 1 and leave the folder as it was.
  Publish(kProgramVersion);
  for (const char* action : {"check", "install"}) {
    const TRun run = RunCli(RunUpdate, Args(action));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, std::string("current: ") + kProgramVersion + "\n");
  }
  Publish("99.0.0");
  std::ofstream(served.File("boxhall-99.0.0.tar.gz"), std::ios::app) << "x";
  // Without --log the newest control file seen is remembered in the program folder; that memory
  // is not part of the program.
  auto programFiles = [this] {
    auto files = test::Snapshot(program.path().string());
    files.erase("WUPDATE.SEEN");
    return files;
  };
  const auto before = programFiles();
  TRun run = RunCli(RunUpdate, Args("install"));
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err.rfind("error: the download is refused: ", 0), 0u) << run.err;
  EXPECT_EQ(programFiles(), before);

  TArgs untrusted = Args("check", false);
  untrusted.resize(5);  // without --ca-file
  run = RunCli(RunUpdate, untrusted);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err.rfind("error: ", 0), 0u) << run.err;

  const std::pair<TArgs, std::string> usage[] = {
      {{"check", "--url"}, "--url needs a value"},
      {{"check", "--colour", "red"}, "unknown option \"--colour\""},
      {{"install", "--url", server.BaseUrl()}, "install needs --program-folder DIR"},
      {{"check", "--trust-key", program.File("none.pub")}, "cannot be read"},
      {{"check", "--ca-file", program.File("boxhall")}, "no PEM certificate"},
      {{"upgrade"}, "usage: boxhall-cli update"},
  };
  for (const auto& [args, fault] : usage) {
    run = RunCli(RunUpdate, args);
    EXPECT_EQ(run.status, 2) << fault;
    EXPECT_NE(run.err.find(fault), std::string::npos) << run.err;
  }
}

}  // namespace
}  // namespace boxhall::cli

namespace boxhall::cli {
namespace {

TEST(CliVerify, SaysWhetherASolutionSolvesAndWhereItFails) {
  // Given a solution, verify should print its moves and pushes and exit 0; a string that fails
  // names the move and why, or how many store squares stay empty, and exits 1.
  test::TTempDir dir;
  const std::string file = dir.Write(
      "set.xml",
      test::CollectionXml({test::LevelXml(7, 4, {"#######", "#@ $ .#", "#  $ .#", "#######"})}));
  struct TCase {
    std::string solution;
    int status;
    const char* out;
  };
  const TCase cases[] = {
      {"rRRlldRR", 0, "solved: moves 8 pushes 4\n"},
      {"@" + dir.Write("solution.txt", "rRR\nlld RR\n"), 0, "solved: moves 8 pushes 4\n"},
      {"rRRdl", 1,
       "not solved: move 5 (l): a step onto a crate, which needs a push (a capital letter)\n"},
      {"rD", 1, "not solved: move 2 (D): a push with no crate to push\n"},
      {"u", 1, "not solved: move 1 (u): a step into a wall\n"},
      {"rRRR", 1,
       "not solved: move 4 (R): the crate cannot be pushed into a wall or another "
       "crate\n"},
      {"r?", 1, "not solved: move 2 (?): not a move (only l u r d and L U R D)\n"},
      {"rRR", 1, "not solved: after the last move only 1 of 2 store squares hold a crate\n"},
      // Counts repeat the move after them; moves after the solving one are not counted.
      {"r2R2ld2R", 0, "solved: moves 8 pushes 4\n"},
      {"rRRlldRRlu", 0, "solved: moves 8 pushes 4\nignored: 2 moves after the solution\n"},
      {"rRRlldRRuu", 0, "solved: moves 8 pushes 4\nignored: 2 moves after the solution\n"},
  };
  std::string out;
  for (const TCase& c : cases) {
    EXPECT_EQ(RunCaptured(RunVerify, {file, "1", c.solution}, out), c.status) << c.solution;
    EXPECT_EQ(out, c.out) << c.solution;
  }
  EXPECT_EQ(RunCaptured(RunVerify, {file, "1", " \n"}, out), 2);
  EXPECT_EQ(RunCaptured(RunVerify, {file, "1", "rR3"}, out), 2);
  EXPECT_EQ(RunCaptured(RunVerify, {file, "1", "99999999r"}, out), 2);
  EXPECT_EQ(RunCaptured(RunVerify, {file, "1"}, out), 2);
  EXPECT_EQ(RunCaptured(RunVerify, {dir.File("missing.xml"), "1", "r"}, out), 1);
}

// Given a room drawn from nothing, edit should check it, write it as a new collection, append
// the start of another level to it, and refuse what it cannot do with the right status, writing
// nothing then.
TEST(CliEdit, DrawsChecksWritesAndAppends) {
  test::TTempDir dir;
  const std::vector<std::string> room = {"--new", "6",   "5", "fill", "0", "0",   "5",   "4", "#",
                                         "fill",  "1",   "1", "4",    "3", "-",   "set", "1", "1",
                                         "@",     "set", "2", "2",    "$", "set", "3",   "2", "."};
  std::string out;
  TArgs args(room.begin(), room.end());
  args.push_back("check");
  EXPECT_EQ(RunCaptured(RunEdit, args, out), 0);
  EXPECT_EQ(out, "ok\n######\n#@---#\n#-$.-#\n#----#\n######\n");

  const std::string file = dir.File("mine.slc");
  args = TArgs(room.begin(), room.end());
  for (const char* extra : {"--title", "First", "--out"}) args.push_back(extra);
  args.push_back(file);
  ASSERT_EQ(RunCaptured(RunEdit, args, out), 0);
  ASSERT_EQ(RunCaptured(RunEdit, {file, "1", "mirror", "--append", file}, out), 0);
  ASSERT_EQ(RunCaptured(RunShow, {file, "2"}, out), 0);
  EXPECT_NE(out.find("#=.$=#"), std::string::npos) << out;
  const std::string written = test::ReadFile(file);

  // A problem listed, a level with an error, a bad operation: exit 1, 1, 2, the file unchanged.
  EXPECT_EQ(RunCaptured(RunEdit, {"--new", "5", "5", "check"}, out), 1);
  EXPECT_NE(out.find("problem: no keeper (error)"), std::string::npos) << out;
  EXPECT_EQ(RunCaptured(RunEdit, {file, "1", "set", "1", "1", "-", "--append", file}, out), 1);
  EXPECT_EQ(RunCaptured(RunEdit, {file, "1", "rotate", "spin", "--append", file}, out), 2);
  EXPECT_EQ(RunCaptured(RunEdit, {file, "1", "set", "9", "9", "#", "--append", file}, out), 2);
  EXPECT_EQ(test::ReadFile(file), written);
}

}  // namespace
}  // namespace boxhall::cli
