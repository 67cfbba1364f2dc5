// A collection file from outside: read, its levels built and put in play, and the first levels
// drawn as the thumbnails window draws them.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_util.h"
#include "fuzz/play_collection.h"

using namespace boxhall::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const TScratch& scratch = TScratch::Get("collection");
  PlayCollection(scratch, scratch.Write("set.xml", Bytes(data, size)));
  return 0;
}
