// Reading BMP pictures from files we did not make ourselves. The file's header is checked
// against the file's size before any pixel is decoded, because a cut-off file would otherwise
// load as a picture full of leftover memory; the decoder is told the format (no guessing from the
// content) and has a limit on what it may allocate.
#pragma once

#include <QImage>
#include <cstdint>
#include <string>

namespace boxhall::platform {

// The one pixel format of every picture the game draws with: 0xFFRRGGBB.
inline constexpr QImage::Format kPictureFormat = QImage::Format_RGB32;

// Largest picture the reader accepts: pixels per side, and pixels in all, checked against the
// size the header declares before anything is decoded. 40 Mi pixels (160 MiB decoded, four bytes
// a pixel) hold a background for an 8K screen and the tile picture of the largest tiles a skin
// may have; a run-length coded file of a few hundred kilobytes can declare far more.
inline constexpr int kMaxBmpSide = 16384;
inline constexpr std::int64_t kMaxBmpPixels = std::int64_t{40} << 20;
inline constexpr int kBmpAllocationLimitMb = static_cast<int>(kMaxBmpPixels * 4 >> 20);

// Reads a BMP file (1, 4, 8, 16, 24 or 32 bits per pixel, plain or run-length coded) into
// `image` in kPictureFormat; alpha, where the file has any, is dropped so that only red, green
// and blue remain. On failure returns false, leaves `image` unchanged and sets `err` to a message
// naming the file and the fault. `missing` (optional) is set to true when the file does not exist,
// as opposed to found unusable. Only a regular file is read (never a pipe or a device), and only
// a picture of at most `maxPixels` (itself at most kMaxBmpPixels) is decoded.
bool ReadBmpFile(const std::string& path, QImage& image, std::string* err, bool* missing = nullptr,
                 std::int64_t maxPixels = kMaxBmpPixels);

// The same for the bytes of a BMP file already in memory; `path` only names it in messages.
bool DecodeBmp(const std::string& bytes, const std::string& path, QImage& image, std::string* err,
               std::int64_t maxPixels = kMaxBmpPixels);

}  // namespace boxhall::platform
