#include "editor/level_editor.h"

#include <gtest/gtest.h>

#include <functional>

#include "levels/collection.h"
#include "levels/level_writer.h"

namespace boxhall {
namespace {

TEditLevel Level(const std::vector<std::string>& rows) {
  TEditLevel level;
  std::string err;
  EXPECT_TRUE(TEditLevel::FromRows(rows, level, &err)) << err;
  return level;
}

constexpr TLevelSquare kWall{.wall = true};
constexpr TLevelSquare kCrate{.crate = true};

// A small room: walls around, the keeper, a crate and its store.
const std::vector<std::string> kRoom = {
    "#####",
    "#@$.#",
    "#   #",
    "#####",
};

// Given each operation on a level, the result should be the rows listed; undoing it in the
// editor should give back the level exactly, and redoing it the result again.
TEST(LevelEditor, OperationsGiveTheirLevelsAndUndoRestoresThem) {
  struct TCase {
    const char* name;
    std::function<bool(TEditLevel&, std::string*)> op;
    std::vector<std::string> after;
  };
  const TCase cases[] = {
      {"set",
       [](TEditLevel& l, std::string* e) { return SetSquare(l, 2, 2, kCrate, e); },
       {"#####", "#@$.#", "# $ #", "#####"}},
      {"fill",
       [](TEditLevel& l, std::string* e) { return FillRect(l, 3, 2, 1, 1, kWall, e); },
       {"#####", "#####", "#####", "#####"}},
      {"insert row",
       [](TEditLevel& l, std::string* e) { return InsertRow(l, 1, e); },
       {"#####", "     ", "#@$.#", "#   #", "#####"}},
      {"insert column at the end",
       [](TEditLevel& l, std::string* e) { return InsertColumn(l, 5, e); },
       {"##### ", "#@$.# ", "#   # ", "##### "}},
      {"delete row",
       [](TEditLevel& l, std::string* e) { return DeleteRow(l, 2, e); },
       {"#####", "#@$.#", "#####"}},
      {"delete column",
       [](TEditLevel& l, std::string* e) { return DeleteColumn(l, 0, e); },
       {"####", "@$.#", "   #", "####"}},
      {"resize",
       [](TEditLevel& l, std::string* e) { return ResizeLevel(l, 6, 3, e); },
       {"##### ", "#@$.# ", "#   # "}},
      {"shift",
       [](TEditLevel& l, std::string*) {
         ShiftLevel(l, 1, -1);
         return true;
       },
       {" #@$.", " #   ", " ####", "     "}},
      {"rotate",
       [](TEditLevel& l, std::string*) {
         RotateLevel(l);
         return true;
       },
       {"####", "# @#", "# $#", "# .#", "####"}},
      {"mirror",
       [](TEditLevel& l, std::string*) {
         MirrorLevel(l);
         return true;
       },
       {"#####", "#.$@#", "#   #", "#####"}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TLevelEditor editor(Level(kRoom));
    std::string err;
    ASSERT_TRUE(editor.Apply(c.op, &err)) << err;
    EXPECT_EQ(editor.Level().Rows(), c.after);
    ASSERT_TRUE(editor.CanUndo());
    editor.Undo();
    EXPECT_EQ(editor.Level(), Level(kRoom));
    editor.Redo();
    EXPECT_EQ(editor.Level().Rows(), c.after);
  }
}

// Given operations that would leave the sides allowed or name squares outside, each should fail
// with its reason and leave the level as it was, adding no step to undo.
TEST(LevelEditor, RefusedOperationsChangeNothing) {
  TLevelEditor editor(Level({"###", "#@#", "###"}));
  const std::vector<std::function<bool(TEditLevel&, std::string*)>> refused = {
      [](TEditLevel& l, std::string* e) { return DeleteRow(l, 0, e); },
      [](TEditLevel& l, std::string* e) { return DeleteColumn(l, 1, e); },
      [](TEditLevel& l, std::string* e) { return ResizeLevel(l, 101, 3, e); },
      [](TEditLevel& l, std::string* e) { return SetSquare(l, 3, 0, kWall, e); },
      [](TEditLevel& l, std::string* e) { return InsertRow(l, 4, e); },
  };
  for (const auto& op : refused) {
    std::string err;
    EXPECT_FALSE(editor.Apply(op, &err));
    EXPECT_FALSE(err.empty());
  }
  EXPECT_FALSE(editor.CanUndo());
  EXPECT_EQ(editor.Level(), Level({"###", "#@#", "###"}));
}

// Rotating four times and mirroring twice give the level back; normalizing twice is normalizing
// once.
TEST(LevelEditor, RotateMirrorAndNormalizeRoundTrip) {
  const TEditLevel start = Level({"  ####  ", "###  #  ", "#@ $ #  ", "# .  ## ", "######  "});
  TEditLevel level = start;
  for (int i = 0; i < 4; ++i) RotateLevel(level);
  EXPECT_EQ(level, start);
  MirrorLevel(level);
  EXPECT_NE(level, start);
  MirrorLevel(level);
  EXPECT_EQ(level, start);
  NormalizeLevel(level);
  const TEditLevel once = level;
  NormalizeLevel(level);
  EXPECT_EQ(level, once);
}

// Given crates and stores outside the walls and walls touching nothing inside, normalize should
// empty the outside, drop those walls and trim the empty border, leaving the room.
TEST(LevelEditor, NormalizeEmptiesTheOutsideAndTrims) {
  TEditLevel level = Level({
      "         ",
      " $  #    ",
      "   #####.",
      "   #@$.# ",
      "   ##### ",
      "         ",
  });
  NormalizeLevel(level);
  EXPECT_EQ(level.Rows(), (std::vector<std::string>{"#####", "#@$.#", "#####"}));
}

// Given a drag that paints several squares, undo should take them all back at once.
TEST(LevelEditor, ADragPaintIsOneStep) {
  TLevelEditor editor(Level(kRoom));
  editor.BeginStroke();
  EXPECT_TRUE(editor.Paint(1, 2, kWall));
  EXPECT_TRUE(editor.Paint(2, 2, kWall));
  EXPECT_TRUE(editor.Paint(3, 2, kWall));
  editor.EndStroke();
  EXPECT_EQ(editor.Level().Rows()[2], "#####");
  editor.Undo();
  EXPECT_EQ(editor.Level(), Level(kRoom));
  EXPECT_FALSE(editor.CanUndo());
}

// Given a level with each kind of problem, the check should name it, errors first, with the
// square where there is one.
TEST(LevelEditor, CheckNamesEveryKindOfProblem) {
  struct TCase {
    const char* name;
    std::vector<std::string> rows;
    std::vector<TEditProblem> problems;
  };
  const TCase cases[] = {
      {"fine", kRoom, {}},
      {"no keeper",
       {"#####", "# $.#", "#####"},
       {{true, -1, -1, "no keeper", TProblemKind::NoKeeper}}},
      {"a second keeper",
       {"#####", "#@$.#", "#  @#", "#####"},
       {{true, 3, 2, "a second keeper", TProblemKind::SecondKeeper}}},
      {"fewer crates than stores",
       {"#####", "#@$.#", "#  .#", "#####"},
       {{true, -1, -1, "1 crates but 2 store squares", TProblemKind::FewerCrates, 1, 2}}},
      {"no store and more crates",
       {"#####", "#@ $#", "#   #", "#####"},
       {{false, -1, -1, "no store square", TProblemKind::NoStore},
        {false, -1, -1, "1 crates but 0 store squares", TProblemKind::MoreCrates, 1, 0},
        {false, 3, 1, "a crate on a dead square: no push brings it home",
         TProblemKind::DeadCrate}}},
      {"the keeper walks off",
       {"#####", "#@$. ", "#   #", "#####"},
       {{false, 4, 1, "the keeper can walk off the board: the walls do not close the level",
         TProblemKind::OpenBoard}}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CheckLevel(Level(c.rows)), c.problems);
  }
  EXPECT_TRUE(HasError(CheckLevel(Level({"#####", "# $.#", "#####"}))));
  EXPECT_FALSE(HasError(CheckLevel(Level(kRoom))));
}

// Given an edited level written as a new collection and appended to one, in XML and in plain
// text, the readers should read back exactly its squares and title; appending should keep every
// byte before the new level.
TEST(LevelEditor, WrittenLevelsReadBackExactly) {
  const std::vector<std::string> rows = {"  #####", "###  .#", "#@ $  #", "#######"};
  const TWrittenLevel level{Level(rows).Rows(), "Corner <&> \"room\""};
  for (const bool plainText : {false, true}) {
    SCOPED_TRACE(plainText ? "plain text" : "XML");
    const std::string name = plainText ? "mine.txt" : "mine.slc";
    std::string bytes = NewCollection({"Mine", "Me"}, {level}, plainText);
    const std::string before = bytes;
    std::string err;
    ASSERT_TRUE(AppendLevel(bytes, name, level, &err)) << err;
    if (plainText) {
      EXPECT_EQ(bytes.compare(0, before.size(), before), 0);
    } else {
      const std::size_t close = before.rfind("  </LevelCollection>");
      EXPECT_EQ(bytes.compare(0, close, before, 0, close), 0);
    }
    TCollectionFile document;
    ASSERT_TRUE(document.Parse(bytes, name, &err)) << err;
    ASSERT_EQ(document.LevelCount(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
      TLevelRecord record;
      ASSERT_EQ(document.ReadLevel(i, record), TLevelFault::None);
      TEditLevel read;
      ASSERT_TRUE(TEditLevel::FromRows(record.rows, read, &err)) << err;
      EXPECT_EQ(read, Level(rows));
      if (!plainText) {
        EXPECT_EQ(record.id, level.title);
      }
    }
    // Replacing the first level leaves the second as it was, in place.
    const TWrittenLevel other{Level(kRoom).Rows(), "Other"};
    std::string replaced = bytes;
    ASSERT_TRUE(ReplaceLevel(replaced, name, 0, other, &err)) << err;
    ASSERT_TRUE(document.Parse(replaced, name, &err)) << err;
    ASSERT_EQ(document.LevelCount(), 2u);
    for (const auto& [index, expected] : {std::pair{0, kRoom}, std::pair{1, rows}}) {
      TLevelRecord record;
      ASSERT_EQ(document.ReadLevel(static_cast<std::size_t>(index), record), TLevelFault::None);
      TEditLevel read;
      ASSERT_TRUE(TEditLevel::FromRows(record.rows, read, &err)) << err;
      EXPECT_EQ(read, Level(expected)) << index;
    }
    EXPECT_FALSE(ReplaceLevel(replaced, name, 2, other, &err));
  }
  // A closing tag in a comment after the real one: the level would land in the comment, so it
  // is refused and the file's text stays.
  std::string tricky =
      NewCollection({"Mine", "Me"}, {level}, false) + "<!-- </LevelCollection> -->\n";
  const std::string kept = tricky;
  std::string err;
  EXPECT_FALSE(AppendLevel(tricky, "mine.slc", level, &err));
  EXPECT_EQ(tricky, kept);
}

// Given a solvable room, a room that cannot be solved, one with an error and a raised cancel
// flag, the proof should say which, with the pushes and moves of a solution.
TEST(LevelEditor, ProvesALevelSolvableOrNot) {
  struct TCase {
    const char* name;
    std::vector<std::string> rows;
    bool cancelled;
    std::string answer;
  };
  const TCase cases[] = {
      {"solvable", kRoom, false, "solvable: 1 pushes, 1 moves"},
      {"crate in a corner", {"#####", "#@ .#", "#  $#", "#####"}, false, "not solvable (proved)"},
      {"errors", {"#####", "# $.#", "#####"}, false, "the level has errors"},
      {"cancelled", kRoom, true, "cancelled"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::atomic<bool> cancel{c.cancelled};
    EXPECT_EQ(ProofText(ProveLevel(Level(c.rows), 10, &cancel, {})), c.answer);
  }
  TProof late;
  late.seconds = 2.5;
  EXPECT_EQ(ProofText(late), "no solution found within 2.5 s");
}

}  // namespace
}  // namespace boxhall
