// boxhall-make-database: writes the game database that ships with the game, enciphered as the
// game keeps it between runs: the three tables, no scores or records, and the rank labels of
// the high-score window.
#include <filesystem>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "storage/crypt_file.h"
#include "storage/game_database.h"

int main(int argc, char** argv) {
  using namespace boxhall;
  if (argc != 2) {
    std::cerr << "usage: boxhall-make-database DESTINATION\n";
    return 2;
  }
  const std::string destination = argv[1];
  const std::string plain = destination + ".plain";
  const std::vector<std::string> ranks(std::begin(kShippedRankLabels),
                                       std::end(kShippedRankLabels));
  std::error_code ec;
  std::filesystem::remove(plain, ec);
  std::string err;
  bool ok = CreateGameDatabase(plain, ranks, &err) &&
            CryptFile(plain, destination, kDatabasePassPhrase, /*encipher=*/true, &err);
  std::filesystem::remove(plain, ec);
  if (!ok) {
    std::cerr << "error: " << err << '\n';
    return 1;
  }
  return 0;
}
