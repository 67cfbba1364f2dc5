// Writes the files the whole-process measurements use into a folder:
//   big.xml       5,000 levels of about 1 KB (about 5 MB); big.txt the same as plain text
//   room10.xml    a 10 x 10 open room; room100.xml a 100 x 100 one
//   crates253.xml a 253 x 253 room packed with 10,209 crates
//   steps.txt     20,000 actions: keys with undo and redo mixed in
#include <fstream>
#include <iostream>
#include <random>

#include "generated_collection.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_bench_files FOLDER\n";
    return 2;
  }
  const std::string folder = argv[1];
  boxhall::bench::WriteLargeCollection(folder + "/big.xml", 5000);
  boxhall::bench::WriteLargeTextCollection(folder + "/big.txt", 5000);
  boxhall::bench::WriteOpenRoomCollection(folder + "/room10.xml", 10, 10);
  boxhall::bench::WriteOpenRoomCollection(folder + "/room100.xml", 100, 100);
  boxhall::bench::WriteOneLevelCollection(folder + "/crates253.xml",
                                          boxhall::bench::CrateFieldRows(253));
  std::mt19937 random(1);
  const char actions[] = "rrllddu u-+";
  std::ofstream steps(folder + "/steps.txt");
  for (int i = 0; i < 20000; ++i) steps << actions[random() % (sizeof(actions) - 1)];
  return 0;
}
