// boxhall-cli: the game's own code on the command line, for level authors and for tests.
#include <cstring>
#include <iostream>

#include "cli/commands.h"

namespace boxhall::cli {

namespace {

// Each entry holds a command's name, usage, summary and run function. The table's order sets both
// the help listing and the lookup order in main, and names must match exactly. Summaries continue
// on new lines with "\n      ", the same six-space indent PrintHelp uses for the summary's first
// line, so wrapped text lines up. Adding a command means adding a row here with a RunX declared in
// commands.h; nothing else registers it.
const TCommand kCommands[] = {
    {"show", "COLLECTION LEVEL", "print level LEVEL (from 1) of a collection as loaded", RunShow},
    {"play", "COLLECTION LEVEL INPUT",
     "load the level, apply INPUT (or @FILE) and print the state; INPUT: l u r d (either case)\n"
     "      the arrow keys, - undo, + redo, = reset, (X,Y) a click on square X,Y",
     RunPlay},
    {"path", "COLLECTION LEVEL X Y",
     "print the squares the keeper would walk to reach square X,Y (\"none\": unreachable,\n"
     "      \"ignored\": not free floor)",
     RunPath},
    {"verify", "COLLECTION LEVEL SOLUTION",
     "play SOLUTION (l u r d steps, L U R D pushes; or @FILE) from the level's start and print\n"
     "      \"solved: moves M pushes P\" (exit 0), or the first move that fails and why, or how\n"
     "      many store squares stay empty (exit 1)",
     RunVerify},
    {"drag", "COLLECTION LEVEL [--input INPUT] X1 Y1 X2 Y2",
     "load the level, apply INPUT as play does and print the moves that push the crate on\n"
     "      square X1,Y1 to square X2,Y2 with the fewest pushes, then the fewest moves (l u r d\n"
     "      steps, L U R D pushes; no other crate moves), or \"none\"",
     RunDrag},
    {"crypt", "encipher|decipher settings|database SRC DST",
     "encipher or decipher a data file with the settings or database pass phrase (DST is\n"
     "      replaced whole; SRC may be DST)",
     RunCrypt},
    {"render",
     "COLLECTION LEVEL SKIN OUT [--input INPUT] [--size WxH] [--toolbar H] [--statusbar H|none]\n"
     "      [--zoom-to-fit] [--device-pixel-ratio R]",
     "load the level and the skin, apply INPUT as play does and write the window's client area\n"
     "      to OUT (.png or .bmp), a board too large for it shrunk to fit (with --zoom-to-fit\n"
     "      every board as large as fits), in device pixels at R per window pixel; defaults:\n"
     "      --size 1018x759 --toolbar 56 --statusbar 22 --device-pixel-ratio 1",
     RunRender},
    {"solve", "COLLECTION LEVEL [--time SECONDS] [--memory MB]",
     "print a solution with the fewest pushes (l u r d steps, L U R D pushes), or say that\n"
     "      none was found within the time limit (10 seconds unless given) or the memory limit\n"
     "      (1024 MB unless given), and whether the search stopped while it was being prepared;\n"
     "      exit status 1 then",
     RunSolve},
    {"deadlocks", "COLLECTION LEVEL [--input INPUT]",
     "load the level, apply INPUT as play does and print \"X,Y: REASON\" for each crate that\n"
     "      can never reach a store square again, or \"none\"",
     RunDeadlocks},
    {"hint", "COLLECTION LEVEL [--input INPUT] [--time SECONDS] [--memory MB]",
     "load the level, apply INPUT as play does and print \"hint: MOVES\", the walk and the next\n"
     "      push towards a solution; or \"unsolvable\", \"solved\", or \"no hint found\" within\n"
     "      the time limit (10 seconds unless given) or the memory limit (1024 MB unless given)",
     RunHint},
    {"edit", "(COLLECTION LEVEL | --new W H) [OP]... [--out FILE | --append FILE] [--title TEXT]",
     "edit a level (the start of level LEVEL, or W x H squares of floor) by the operations in\n"
     "      order: set X Y C | fill X1 Y1 X2 Y2 C | insert-row Y | delete-row Y | insert-col X |\n"
     "      delete-col X | resize W H | shift DX DY | rotate | mirror | normalize | check\n"
     "      (C: # @ + $ * . or - for floor; X, Y from 0 at the top-left). check prints \"ok\" or\n"
     "      one \"problem:\" line each (exit status 1 then). --out replaces FILE with a "
     "collection\n"
     "      of this level (XML for .slc .xml, plain text for .txt .sok .xsb), --append adds it at\n"
     "      the end of FILE; a level with an error is not written. Without either the level is\n"
     "      printed as plain text",
     RunEdit},
    {"update",
     "check|install|confirm|rollback [--url BASE] [--trust-key FILE] [--ca-file FILE]\n"
     "      [--program-folder DIR] [--log FILE]",
     "check: print \"newer: VERSION\" or \"current: VERSION\" for the control file at BASE "
     "(default:\n"
     "      the game's update address); install: also download, verify and install it into the\n"
     "      program folder DIR (\"installed: VERSION\"); confirm: remove the previous version "
     "kept\n"
     "      by an install; rollback: put it back. --trust-key: a minisign public key used instead\n"
     "      of the release key; --ca-file: a PEM certificate trusted besides the system's",
     RunUpdate},
};

// Prints each command as "  boxhall-cli NAME USAGE", then its summary on the next line indented
// six spaces.
void PrintHelp(std::ostream& out) {
  out << "usage: boxhall-cli COMMAND ARGUMENTS\n       boxhall-cli --version\n\ncommands:\n";
  for (const TCommand& command : kCommands) {
    out << "  boxhall-cli " << command.name << ' ' << command.usage << "\n      " << command.summary
        << '\n';
  }
}

}  // namespace

}  // namespace boxhall::cli

int main(int argc, char** argv) {
  using namespace boxhall::cli;
  // Once synchronisation with C stdio is off, all program output should go through the iostreams,
  // because C stdio writes could then appear out of order with them.
  std::ios::sync_with_stdio(false);
  // With no command at all, help is printed as a usage error with status 2; an explicit --help or
  // -h prints the same text with status 0.
  if (argc < 2 || std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
    PrintHelp(std::cout);
    return argc < 2 ? 2 : 0;
  }
  // --version is handled before the table and ignores any further arguments.
  if (std::strcmp(argv[1], "--version") == 0) return RunVersion({});
  for (const TCommand& command : kCommands) {
    if (std::strcmp(argv[1], command.name) == 0) {
      try {
        // A command receives only the arguments after its name, so args[0] inside RunShow is
        // COLLECTION.
        return command.run(TArgs(argv + 2, argv + argc));
      } catch (const std::exception& e) {
        // Any standard exception that escapes a command becomes an "error:" line with status 1,
        // instead of ending the program abnormally.
        return Error(e.what(), 1);
      }
    }
  }
  // An unmatched name is a usage error, status 2.
  return Error(std::string("unknown command \"") + argv[1] + "\" (see boxhall-cli --help)", 2);
}
