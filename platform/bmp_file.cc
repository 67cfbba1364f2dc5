#include "platform/bmp_file.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <algorithm>
#include <cstdint>

#include "platform/outside_file.h"

namespace boxhall::platform {

namespace {

std::uint32_t U16(const unsigned char* p) {
  return p[0] | (p[1] << 8);
}
std::uint32_t U32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

bool Fail(std::string* err, const std::string& path, const std::string& fault) {
  if (err != nullptr) *err = path + ": " + fault;
  return false;
}

// Walks a run-length coded pixel stream and checks that it sets every pixel of every row: the
// decoder leaves pixels that a stream skips (a row ended early, a jump, an early end) with
// whatever the memory held.
bool CheckRunLengthStream(const unsigned char* stream, std::uint64_t size, std::int64_t width,
                          std::int64_t height, bool fourBits, const std::string& path,
                          std::string* err) {
  std::uint64_t pos = 0;
  std::int64_t x = 0;
  std::int64_t row = 0;
  while (row < height) {
    if (pos + 2 > size) break;
    const unsigned count = stream[pos];
    const unsigned value = stream[pos + 1];
    pos += 2;
    if (count > 0) {
      x += count;
      if (x > width) return Fail(err, path, "a pixel run passes the end of its row");
      continue;
    }
    if (value == 0 || value == 1) {  // end of the row, end of the picture
      if (x != width) return Fail(err, path, "a row of the picture ends before its last pixel");
      x = 0;
      ++row;
      if (value == 1) break;
      continue;
    }
    if (value == 2) return Fail(err, path, "the picture skips pixels (a jump in the runs)");
    x += value;  // a stretch of pixels stored one by one, padded to whole 16-bit words
    if (x > width) return Fail(err, path, "a pixel run passes the end of its row");
    const std::uint64_t bytes = fourBits ? (value + 1) / 2 : value;
    pos += (bytes + 1) / 2 * 2;
  }
  // The last row may end with the end of the picture or simply with its last pixel.
  if (row == height - 1 && x == width) ++row;
  if (row < height || pos > size) return Fail(err, path, "the picture's pixel runs end early");
  return true;
}

// Checks the headers of a BMP file held in `bytes` and that the file holds every byte its
// headers promise.
bool CheckHeader(const std::string& bytes, const std::string& path, std::int64_t maxPixels,
                 std::string* err) {
  const auto size = static_cast<std::uint64_t>(bytes.size());
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  if (size < 26 || data[0] != 'B' || data[1] != 'M') {
    return Fail(err, path, "not a BMP picture (no \"BM\" header)");
  }
  const std::uint64_t pixelOffset = U32(data + 10);
  const std::uint64_t infoSize = U32(data + 14);
  std::int64_t width = 0;
  std::int64_t height = 0;
  std::uint32_t bits = 0;
  std::uint32_t compression = 0;
  std::uint64_t imageSize = 0;
  std::uint64_t colorsUsed = 0;
  std::uint64_t paletteEntrySize = 4;
  if (infoSize == 12) {
    width = U16(data + 18);
    height = U16(data + 20);
    bits = U16(data + 24);
    paletteEntrySize = 3;
  } else if (infoSize >= 40 && size >= 14 + 40) {
    width = static_cast<std::int32_t>(U32(data + 18));
    height = static_cast<std::int32_t>(U32(data + 22));
    bits = U16(data + 28);
    compression = U32(data + 30);
    imageSize = U32(data + 34);
    colorsUsed = U32(data + 46);
  } else {
    return Fail(err, path, "the BMP header is cut short or of an unknown kind");
  }
  if (14 + infoSize > size) return Fail(err, path, "the BMP header is cut short");
  const bool topDown = height < 0;
  if (topDown) height = -height;
  if (width <= 0 || height <= 0) return Fail(err, path, "the picture has no pixels");
  if (width > kMaxBmpSide || height > kMaxBmpSide || width * height > maxPixels) {
    return Fail(err, path,
                "the picture is too large (" + std::to_string(width) + " x " +
                    std::to_string(height) + " pixels; at most " + std::to_string(kMaxBmpSide) +
                    " a side and " + std::to_string(maxPixels) + " pixels in all)");
  }
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) {
    return Fail(err, path, std::to_string(bits) + " bits per pixel is not a BMP pixel size");
  }
  if (bits <= 8) {
    const std::uint64_t colors = colorsUsed != 0 ? colorsUsed : (std::uint64_t{1} << bits);
    if (colors > 256 || 14 + infoSize + colors * paletteEntrySize > size) {
      return Fail(err, path, "the colour table is cut short");
    }
  }
  std::uint64_t needed = 0;
  switch (compression) {
    case 0:  // plain pixels
    case 3:  // pixels with colour masks
    case 6: {
      const auto stride = static_cast<std::uint64_t>((width * bits + 31) / 32 * 4);
      needed = stride * static_cast<std::uint64_t>(height);
      break;
    }
    case 1:  // run-length coded, 8 bits
    case 2:  // run-length coded, 4 bits
      if (topDown) return Fail(err, path, "a run-length coded picture cannot be top-down");
      if ((compression == 1 && bits != 8) || (compression == 2 && bits != 4)) {
        return Fail(err, path, "the run-length coding does not match the pixel size");
      }
      if (imageSize == 0) return Fail(err, path, "the run-length coded picture has no size");
      needed = imageSize;
      break;
    default:
      return Fail(err, path, "compression " + std::to_string(compression) + " is not supported");
  }
  if (pixelOffset < 14 + infoSize || pixelOffset + needed > size) {
    return Fail(err, path,
                "the file is cut short: its header promises " +
                    std::to_string(pixelOffset + needed) + " bytes, the file has " +
                    std::to_string(size));
  }
  if (compression == 1 || compression == 2) {
    return CheckRunLengthStream(data + pixelOffset, needed, width, height, compression == 2, path,
                                err);
  }
  return true;
}

}  // namespace

bool ReadBmpFile(const std::string& path, QImage& image, std::string* err, bool* missing,
                 std::int64_t maxPixels) {
  if (missing != nullptr) *missing = false;
  // The largest picture we accept plus room for headers and row padding.
  constexpr std::uint64_t kMaxFileBytes = std::uint64_t{kBmpAllocationLimitMb + 16} << 20;
  std::string bytes;
  TOutsideFault fault = TOutsideFault::None;
  if (!ReadOutsideFile(path, kMaxFileBytes, bytes, err, &fault)) {
    if (missing != nullptr) *missing = fault == TOutsideFault::Missing;
    return false;
  }
  return DecodeBmp(bytes, path, image, err, maxPixels);
}

bool DecodeBmp(const std::string& bytes, const std::string& path, QImage& image, std::string* err,
               std::int64_t maxPixels) {
  if (!CheckHeader(bytes, path, std::clamp<std::int64_t>(maxPixels, 0, kMaxBmpPixels), err)) {
    return false;
  }

  QByteArray buffer = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
  QBuffer device(&buffer);
  device.open(QIODevice::ReadOnly);
  QImageReader reader(&device, "BMP");
  reader.setAllocationLimit(kBmpAllocationLimitMb);
  QImage decoded;
  if (!reader.read(&decoded) || decoded.isNull()) {
    return Fail(err, path,
                "the BMP picture cannot be read (" + reader.errorString().toStdString() + ")");
  }
  if (decoded.hasAlphaChannel()) {
    // Keep red, green and blue as stored and make every pixel opaque: colour keys compare on
    // those three alone, whatever the file put in its alpha bytes.
    decoded = decoded.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < decoded.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(decoded.scanLine(y));
      for (int x = 0; x < decoded.width(); ++x) line[x] |= 0xFF000000u;
    }
    decoded.reinterpretAsFormat(kPictureFormat);
  } else if (decoded.format() != kPictureFormat) {
    decoded = decoded.convertToFormat(kPictureFormat);
  }
  image = decoded;
  return true;
}

}  // namespace boxhall::platform
