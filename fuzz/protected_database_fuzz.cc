// A protected database file from outside (stowbox.dll): deciphered as start-up does, checked,
// opened and read.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz/fuzz_util.h"
#include "storage/crypt_file.h"
#include "storage/game_database.h"

using namespace boxhall;
using namespace boxhall::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const TScratch& scratch = TScratch::Get("protected_database");
  const std::string working = scratch.File("stowbox.mdb");
  // Journals a database of the last input may have left must not reach this one.
  for (const char* leftover : {"", "-journal", "-wal", "-shm"}) {
    // Removal errors go to `ec`, so a file that does not exist does not stop the run.
    std::error_code ec;
    std::filesystem::remove(working + leftover, ec);
  }
  const std::string protectedPath = scratch.Write("stowbox.dll", Bytes(data, size));
  std::string err;
  // Deciphering is expected to succeed whatever the bytes; only the check that follows may refuse
  // the content.
  if (!CryptFile(protectedPath, working, kDatabasePassPhrase, false, &err)) {
    Broken("a regular file is not deciphered: " + err);
  }
  // A database that fails the check is never opened, and the refusal must name the working path.
  if (!VerifyGameDatabase(working, &err)) {
    if (!Names(err, working)) Broken("a refusal that does not name the file: " + err);
    return 0;
  }
  TGameDatabase database;
  if (!database.Open(working, &err)) Broken("a checked database does not open: " + err);
  std::vector<TLevelsPlayed> played;
  std::vector<TScoreRow> rows;
  std::vector<std::string> labels;
  bool any = false;
  // Cleared here so that a reason left by the check cannot pass as the reason of a failing query.
  err.clear();
  // All four queries run while the list is built, before the loop checks that each failure left
  // some reason.
  for (bool ok : {database.LoadLevelsPlayed(played, &err), database.HighScores(rows, &err),
                  database.RankLabels(labels, &err), database.HasScores(any, &err)}) {
    if (!ok && err.empty()) Broken("a failed query without a reason");
  }
  return 0;
}
