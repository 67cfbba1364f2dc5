// boxhall-cli edit: the level editor's operations on the command line.
#include <iostream>
#include <optional>

#include "cli/commands.h"
#include "cli/session.h"
#include "core/text.h"
#include "editor/level_editor.h"
#include "levels/collection.h"
#include "levels/level_selection.h"
#include "levels/level_writer.h"
#include "platform/ini_file.h"
#include "platform/outside_file.h"

namespace boxhall::cli {

namespace {

// Printed when the level source is malformed or an operation is unknown.
constexpr const char* kUsage =
    "usage: boxhall-cli edit (COLLECTION LEVEL | --new W H) [OP]... [--out FILE | --append FILE] "
    "[--title TEXT]";

// A square character of the command line: # @ + $ * . and - for floor.
std::optional<TLevelSquare> SquareArgument(const std::string& text) {
  // Exactly one character; blank and underscore are turned away before conversion, so floor has to
  // be written as -.
  if (text.size() != 1 || text[0] == ' ' || text[0] == '_') return std::nullopt;
  return TextLevelSquare(static_cast<unsigned char>(text[0]));
}

// Reads `count` whole numbers from args[at...]; false when there are too few or one is not.
bool Numbers(const TArgs& args, std::size_t at, std::size_t count, std::vector<int>& values) {
  // Cleared first, so on success `values` holds exactly `count` numbers; on failure it may still
  // hold those read before the bad one.
  values.clear();
  // Checked before parsing, so at = 5 and count = 2 with six arguments fails without reading
  // args[6].
  if (at + count > args.size()) return false;
  for (std::size_t i = 0; i < count; ++i) {
    int value = 0;
    if (!ParseWholeNumber(args[at + i], value)) return false;
    values.push_back(value);
  }
  return true;
}

// The start position of level `number` of a collection as squares to edit.
bool LoadLevel(const std::string& path, int number, TEditLevel& level, std::string* err) {
  TCollectionFile document;
  if (!document.Load(path, err)) return false;
  TBuiltLevel built;
  if (!BuildLevel(document, number, path, built, err)) return false;
  // FromField refuses a field larger than the editor allows; the message then reports its size
  // against kMaxEditSide.
  if (TEditLevel::FromField(built.field, level)) return true;
  // A null `err` still gives false, only without the message.
  if (err != nullptr) {
    *err = path + ": level " + std::to_string(number) + " is " +
           std::to_string(built.field.Width()) + " x " + std::to_string(built.field.Height()) +
           " squares, too large to edit (each side at most " + std::to_string(kMaxEditSide) + ")";
  }
  return false;
}

void PrintProblems(const std::vector<TEditProblem>& problems) {
  if (problems.empty()) {
    std::cout << "ok\n";
    return;
  }
  for (const TEditProblem& p : problems) {
    std::cout << "problem: ";
    // A problem with a negative x is printed without a position.
    if (p.x >= 0) std::cout << p.x << ',' << p.y << ": ";
    std::cout << p.reason << (p.error ? " (error)" : " (warning)") << '\n';
  }
}

}  // namespace

int RunEdit(const TArgs& args) {
  std::string err;
  TEditLevel level;
  std::size_t i = 0;
  std::vector<int> n;
  // Either way `i` ends at the first operation: 3 after "--new W H", 2 after COLLECTION LEVEL.
  if (!args.empty() && args[0] == "--new") {
    if (!Numbers(args, 1, 2, n)) return Error(kUsage, 2);
    if (n[0] < kMinEditSide || n[0] > kMaxEditSide || n[1] < kMinEditSide || n[1] > kMaxEditSide) {
      return Error("--new: each side must be " + std::to_string(kMinEditSide) + " to " +
                       std::to_string(kMaxEditSide) + " squares",
                   2);
    }
    level = TEditLevel(n[0], n[1]);
    i = 3;
  } else {
    if (args.size() < 2) return Error(kUsage, 2);
    int number = 0;
    if (!ParseLevelArgument(args[1], number, &err)) return Error(err, 2);
    if (!LoadLevel(args[0], number, level, &err)) return Error(err, 1);
    i = 2;
  }

  std::string out;
  std::string append;
  std::string title;
  // Set once any "check" finds a problem; the exit status is then 1 even when the level is printed
  // or written.
  bool problemsListed = false;
  // Operations apply in command-line order to the one level; each branch moves `i` past its own
  // arguments so the loop's ++i lands on the next operation.
  for (; i < args.size(); ++i) {
    const std::string& op = args[i];
    auto fail = [&op](const std::string& why) { return Error(op + ": " + why, 2); };
    bool ok = true;
    if (op == "set" || op == "fill") {
      const std::size_t count = op == "set" ? 2 : 4;
      // The numbers and then the square character must all be present: "set" at i = 2 reads X, Y
      // from args[3], args[4] and C from args[5], so args.size() must exceed 5.
      if (!Numbers(args, i + 1, count, n) || i + 1 + count >= args.size()) {
        return fail(op == "set" ? "takes X Y C" : "takes X1 Y1 X2 Y2 C");
      }
      const std::optional<TLevelSquare> square = SquareArgument(args[i + 1 + count]);
      if (!square) return fail("C is one of # @ + $ * . and - (floor)");
      ok = op == "set" ? SetSquare(level, n[0], n[1], *square, &err)
                       : FillRect(level, n[0], n[1], n[2], n[3], *square, &err);
      // Skips the numbers and the square character.
      i += count + 1;
    } else if (op == "insert-row" || op == "delete-row" || op == "insert-col" ||
               op == "delete-col") {
      if (!Numbers(args, i + 1, 1, n)) return fail("takes a row or column number");
      ok = op == "insert-row"   ? InsertRow(level, n[0], &err)
           : op == "delete-row" ? DeleteRow(level, n[0], &err)
           : op == "insert-col" ? InsertColumn(level, n[0], &err)
                                : DeleteColumn(level, n[0], &err);
      i += 1;
    } else if (op == "resize") {
      if (!Numbers(args, i + 1, 2, n)) return fail("takes W H");
      ok = ResizeLevel(level, n[0], n[1], &err);
      i += 2;
    } else if (op == "shift") {
      if (!Numbers(args, i + 1, 2, n)) return fail("takes DX DY");
      ShiftLevel(level, n[0], n[1]);
      i += 2;
    } else if (op == "rotate") {
      RotateLevel(level);
    } else if (op == "mirror") {
      MirrorLevel(level);
    } else if (op == "normalize") {
      NormalizeLevel(level);
    } else if (op == "check") {
      const std::vector<TEditProblem> problems = CheckLevel(level);
      PrintProblems(problems);
      problemsListed = problemsListed || !problems.empty();
    } else if (op == "--out" || op == "--append" || op == "--title") {
      // A repeated option overwrites the earlier value.
      if (i + 1 >= args.size()) return fail("takes a value");
      (op == "--out" ? out : op == "--append" ? append : title) = args[++i];
    } else {
      return Error("unknown operation \"" + op + "\"\n" + kUsage, 2);
    }
    // `err` holds the reason from the edit function that refused.
    if (!ok) return fail(err);
  }
  // Checked only after every operation has run, so the edits are applied before this refusal.
  if (!out.empty() && !append.empty()) return Error("--out and --append exclude each other", 2);

  TWrittenLevel written{level.Rows(), title};
  const std::string target = out.empty() ? append : out;
  // Printing to standard output happens even when the level has errors; only writing to a file
  // refuses them.
  if (target.empty()) {
    std::cout << PlainTextLevel(written);
    return problemsListed ? 1 : 0;
  }
  bool plainText = false;
  // Decides whether the target is written as plain text, and rejects a target it cannot handle
  // before the level is checked.
  if (!CollectionFileKind(target, plainText, &err)) return Error(err, 2);
  // Checked again here whether or not a "check" operation was given.
  const std::vector<TEditProblem> problems = CheckLevel(level);
  if (HasError(problems)) {
    for (const TEditProblem& p : problems) {
      if (p.error) std::cerr << "error: the level is not written: " << p.reason << '\n';
    }
    return 1;
  }
  std::string bytes;
  if (!out.empty()) {
    // The new collection is named after the file without its last extension: "levels/my.txt" gives
    // "my"; a name with no dot is kept whole.
    std::string stem = FileNameOf(out);
    stem = stem.substr(0, stem.rfind('.'));
    bytes = NewCollection({stem, ""}, {written}, plainText);
  } else {
    // The existing collection is read, up to kMaxBytes, and the level is appended to those bytes
    // before the whole file is written back.
    if (!platform::ReadOutsideFile(append, TCollectionFile::kMaxBytes, bytes, &err)) {
      return Error(err, 1);
    }
    if (!AppendLevel(bytes, append, written, &err)) return Error(append + ": " + err, 1);
  }
  if (!platform::WriteFileAtomically(target, bytes, &err)) return Error(err, 1);
  return problemsListed ? 1 : 0;
}

}  // namespace boxhall::cli
