// A BMP picture from outside (a skin's tile picture or background): checked and decoded.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_util.h"
#include "platform/bmp_file.h"

using namespace boxhall::platform;
using namespace boxhall::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(Bytes(data, size));
  // The image starts as one pixel of a known colour, so a refusal can be checked to have left it
  // untouched.
  QImage image(1, 1, kPictureFormat);
  image.fill(0xFF123456);
  std::string err;
  if (!DecodeBmp(bytes, "tiles.bmp", image, &err)) {
    // A refusal must mention "tiles.bmp", the name passed to DecodeBmp.
    if (!Names(err, "tiles.bmp")) Broken("a refusal that does not name the file: " + err);
    if (image.size() != QSize(1, 1) || image.pixel(0, 0) != 0xFF123456u) {
      Broken("a refused picture changed the image");
    }
    return 0;
  }
  // A decoded picture must be non-null, in kPictureFormat, and no wider or taller than
  // kMaxBmpSide.
  if (image.isNull() || image.format() != kPictureFormat) Broken("decoded in another format");
  if (image.width() > kMaxBmpSide || image.height() > kMaxBmpSide) Broken("a picture too large");
  return 0;
}
