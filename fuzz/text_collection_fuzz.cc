// A plain-text collection from outside: read into the collection document, which must describe
// its levels truly, then its levels put in play and drawn as an XML collection's are.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_util.h"
#include "fuzz/play_collection.h"
#include "levels/collection.h"

using namespace boxhall;
using namespace boxhall::fuzz;

namespace {

// Every level's Width is its longest row and its Height the number of its rows, all of squares.
void CheckDocument(const TCollectionFile& file) {
  for (pugi::xml_node level : file.Levels()) {
    std::size_t width = 0;
    std::size_t height = 0;
    for (pugi::xml_node row : TCollectionFile::ChildNodes(level)) {
      const std::string text = TCollectionFile::NodeText(row);
      if (text.find_first_not_of("#@+$*. ") != std::string::npos) {
        Broken("a row with a character that is no square: " + text);
      }
      width = std::max(width, text.size());
      ++height;
    }
    if (level.attribute("Width").as_ullong() != width ||
        level.attribute("Height").as_ullong() != height || height == 0) {
      Broken("a level whose size does not match its rows");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const TScratch& scratch = TScratch::Get("text_collection");
  const std::string path = scratch.Write("set.txt", Bytes(data, size));
  {
    TCollectionFile file;
    std::string err;
    if (file.ParseText(Bytes(data, size), path, &err)) {
      CheckDocument(file);
    } else if (!Names(err, path)) {
      Broken("a refusal that does not name the file: " + err);
    }
  }
  PlayCollection(scratch, path);
  return 0;
}
