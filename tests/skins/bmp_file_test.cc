// Reading BMP files from outside: every pixel size, alpha dropped, and files that must be
// refused before anything is decoded.
#include "platform/bmp_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "skin_fixture.h"
#include "test_util.h"

namespace boxhall::platform {
namespace {

void Put16(std::string& s, std::uint32_t v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>((v >> 8) & 0xFF);
}
void Put32(std::string& s, std::uint32_t v) {
  Put16(s, v & 0xFFFF);
  Put16(s, v >> 16);
}

// A plain (uncompressed) BMP file, bottom-up, from rows of pixel values as they are stored:
// palette indexes for 1, 4 and 8 bits, 0xAARRGGBB for 24 and 32 bits. `height` may be set to
// claim another height than the rows give.
std::string MakeBmp(int bits, const std::vector<std::vector<std::uint32_t>>& rows,
                    const std::vector<std::uint32_t>& palette = {}, int height = 0) {
  const int w = static_cast<int>(rows[0].size());
  const int h = height != 0 ? height : static_cast<int>(rows.size());
  const int stride = (w * bits + 31) / 32 * 4;
  std::string pixels;
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
    std::string line(static_cast<std::size_t>(stride), '\0');
    for (int x = 0; x < w; ++x) {
      const std::uint32_t v = (*row)[static_cast<std::size_t>(x)];
      if (bits >= 24) {
        for (int b = 0; b < bits / 8; ++b) line[x * bits / 8 + b] = static_cast<char>(v >> (8 * b));
      } else {
        const int bit = x * bits;
        line[bit / 8] = static_cast<char>(line[bit / 8] | (v << (8 - bits - bit % 8)));
      }
    }
    pixels += line;
  }
  std::string s = "BM";
  const std::uint32_t offset = 14 + 40 + 4 * static_cast<std::uint32_t>(palette.size());
  Put32(s, offset + static_cast<std::uint32_t>(pixels.size()));
  Put32(s, 0);
  Put32(s, offset);
  Put32(s, 40);
  Put32(s, static_cast<std::uint32_t>(w));
  Put32(s, static_cast<std::uint32_t>(h));
  Put16(s, 1);
  Put16(s, static_cast<std::uint32_t>(bits));
  Put32(s, 0);
  Put32(s, static_cast<std::uint32_t>(pixels.size()));
  Put32(s, 2835);
  Put32(s, 2835);
  Put32(s, static_cast<std::uint32_t>(palette.size()));
  Put32(s, 0);
  for (std::uint32_t c : palette) Put32(s, c);
  return s + pixels;
}

// An 8-bit run-length coded BMP file with the given palette and coded pixel stream.
std::string MakeRle8(int width, int height, const std::vector<std::uint32_t>& palette,
                     const std::string& stream) {
  std::string s = "BM";
  const std::uint32_t offset = 14 + 40 + 4 * static_cast<std::uint32_t>(palette.size());
  Put32(s, offset + static_cast<std::uint32_t>(stream.size()));
  Put32(s, 0);
  Put32(s, offset);
  Put32(s, 40);
  Put32(s, static_cast<std::uint32_t>(width));
  Put32(s, static_cast<std::uint32_t>(height));
  Put16(s, 1);
  Put16(s, 8);
  Put32(s, 1);
  Put32(s, static_cast<std::uint32_t>(stream.size()));
  Put32(s, 2835);
  Put32(s, 2835);
  Put32(s, static_cast<std::uint32_t>(palette.size()));
  Put32(s, 0);
  for (std::uint32_t c : palette) Put32(s, c);
  return s + stream;
}

// Given BMP files of every pixel size, each should read as the same 3 x 2 picture in the one
// picture format, opaque.
TEST(ReadBmpFileTest, ReadsEveryPixelSize) {
  test::TTempDir dir;
  const std::vector<std::uint32_t> palette = {0x00FF00FF, 0x00102030, 0x00FFFFFF, 0x00000001};
  const std::vector<std::vector<std::uint32_t>> indexes = {{0, 1, 0}, {1, 1, 0}};
  const std::vector<std::vector<std::uint32_t>> colors = {{0x00FF00FF, 0x00102030, 0x00FF00FF},
                                                          {0x00102030, 0x00102030, 0x00FF00FF}};
  std::vector<std::vector<std::uint32_t>> withAlpha = colors;
  withAlpha[0][0] = 0x00FF00FF;  // alpha 0: the colour still counts
  withAlpha[1][0] = 0x80102030;
  const std::pair<int, std::string> files[] = {
      {1, MakeBmp(1, indexes, {palette[0], palette[1]})},
      {4, MakeBmp(4, indexes, palette)},
      {8, MakeBmp(8, indexes, palette)},
      {24, MakeBmp(24, colors)},
      {32, MakeBmp(32, withAlpha)},
      // Bottom row first: a run of two index-1 pixels and one index-0 pixel; then the top row
      // as a stretch of three pixels stored one by one (padded to a whole word).
      {-8, MakeRle8(3, 2, palette,
                    std::string("\x02\x01\x01\x00\x00\x00"
                                "\x00\x03\x00\x01\x00\x00"
                                "\x00\x01",
                                14))},
  };
  for (const auto& [bits, bytes] : files) {
    SCOPED_TRACE(bits);  // -8: 8 bits, run-length coded
    const std::string path = dir.Write(std::to_string(bits) + ".bmp", bytes);
    QImage image;
    std::string err;
    ASSERT_TRUE(ReadBmpFile(path, image, &err)) << err;
    ASSERT_EQ(image.format(), kPictureFormat);
    ASSERT_EQ(image.size(), QSize(3, 2));
    for (int y = 0; y < 2; ++y) {
      for (int x = 0; x < 3; ++x) {
        EXPECT_EQ(image.pixel(x, y), 0xFF000000u | colors[y][x]) << x << "," << y;
      }
    }
  }
}

// Given files that are cut short, not BMP, missing or absurdly large, the reader should refuse
// each with a message naming the file, and leave the picture it was given alone.
TEST(ReadBmpFileTest, RefusesBrokenFiles) {
  test::TTempDir dir;
  const std::string whole = MakeBmp(24, {{0x112233, 0x445566}, {0x778899, 0xAABBCC}});
  std::string badBits = whole;
  badBits[28] = 7;
  struct TCase {
    const char* name;
    std::string bytes;
    const char* fault;
  };
  const TCase cases[] = {
      {"cut", whole.substr(0, whole.size() - 1), "cut short"},
      {"header-only", whole.substr(0, 30), "cut short"},
      {"png", "\x89PNG\r\n\x1a\n0000000000000000000000000000", "not a BMP"},
      {"huge", MakeBmp(24, {{0, 0}}, {}, 1000000), "too large"},
      // Runs that end before the last row, skip pixels, or end a row early: the decoder would
      // leave those pixels as whatever the memory held.
      {"rle-short", MakeRle8(3, 2, {0, 0}, std::string("\x03\x01\x00\x01", 4)), "end early"},
      {"rle-jump", MakeRle8(3, 2, {0, 0}, std::string("\x00\x02\x01\x01\x03\x00\x00\x01", 8)),
       "skips pixels"},
      {"rle-row", MakeRle8(3, 2, {0, 0}, std::string("\x02\x01\x00\x00\x03\x00\x00\x01", 8)),
       "before its last pixel"},
      {"bits", badBits, "bits per pixel"},
  };
  QImage image(1, 1, kPictureFormat);
  image.fill(0xFF123456);
  for (const TCase& c : cases) {
    const std::string path = dir.Write(std::string(c.name) + ".bmp", c.bytes);
    std::string err;
    bool missing = true;
    EXPECT_FALSE(ReadBmpFile(path, image, &err, &missing)) << c.name;
    EXPECT_FALSE(missing);
    EXPECT_NE(err.find(path), std::string::npos) << err;
    EXPECT_NE(err.find(c.fault), std::string::npos) << err;
  }
  EXPECT_EQ(image.size(), QSize(1, 1));
  EXPECT_EQ(image.pixel(0, 0), 0xFF123456u);

  std::string err;
  bool missing = false;
  EXPECT_FALSE(ReadBmpFile(dir.File("absent.bmp"), image, &err, &missing));
  EXPECT_TRUE(missing);
}

// Given pictures whose declared size lies at or past the pixels allowed, only those within it
// should be decoded; the refusal names the budget.
TEST(ReadBmpFileTest, RefusesAPictureLargerThanItsBudgetBeforeDecoding) {
  const std::string small = MakeBmp(24, {{0, 0, 0}, {0, 0, 0}});  // 3 x 2
  const std::string blank = test::BlankRle8Bmp(6, 5);
  struct TCase {
    const char* name;
    const std::string* bytes;
    std::int64_t maxPixels;
    bool decoded;
  };
  const TCase cases[] = {
      {"plain, exactly", &small, 6, true},
      {"plain, one pixel past", &small, 5, false},
      {"run-length, exactly", &blank, 30, true},
      {"run-length, one pixel past", &blank, 29, false},
      {"no pixels allowed", &small, 0, false},
      {"more than the reader ever allows", &blank, kMaxBmpPixels * 4, true},
  };
  for (const TCase& c : cases) {
    QImage image;
    std::string err;
    EXPECT_EQ(DecodeBmp(*c.bytes, "p.bmp", image, &err, c.maxPixels), c.decoded) << c.name;
    if (!c.decoded) {
      EXPECT_EQ(err.find("p.bmp: the picture is too large"), 0u) << c.name << ": " << err;
      EXPECT_NE(err.find(std::to_string(c.maxPixels) + " pixels in all"), std::string::npos)
          << c.name << ": " << err;
      EXPECT_TRUE(image.isNull()) << c.name;
    }
  }
}

// Given a 558 KB run-length coded file that declares 8192 x 8192 pixels (256 MiB decoded), the
// reader should refuse it by its header, before any pixel is decoded: a child held to 128 MB
// still answers with the refusal.
TEST(ReadBmpFileTest, AFewHundredKilobytesDeclaringGigapixelsAreNotDecoded) {
  test::TTempDir dir;
  const std::string path = dir.Write("huge.bmp", test::BlankRle8Bmp(8192, 8192));
  ASSERT_LT(std::filesystem::file_size(path), 600'000u);
  const int answer = test::RunWithMemoryLimit(128, [&] {
    QImage image;
    std::string err;
    if (ReadBmpFile(path, image, &err)) return 1;
    return err == path +
                       ": the picture is too large (8192 x 8192 pixels; at most 16384 a side "
                       "and 41943040 pixels in all)"
               ? 0
               : 2;
  });
  EXPECT_EQ(answer, 0);
}

}  // namespace
}  // namespace boxhall::platform
