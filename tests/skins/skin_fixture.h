// Tiny hand-made skins for pixel-exact tests: every tile is a few pixels of one colour of its
// own, with its top-left pixel in the transparent colour (magenta).
#pragma once

#include <QImage>
#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "skins/skin.h"
#include "test_util.h"

namespace boxhall::test {

inline constexpr QRgb kKey = 0xFFFF00FF;  // the tiny skins' transparent colour

// The colour of the tile of `type` in the tiny skin of version `version` (0 or 1): every tile
// and version has its own.
inline QRgb TileColor(TSkinType type, int version = 0) {
  return qRgb(8 * static_cast<int>(type), 250 - 8 * static_cast<int>(type), 30 + 100 * version);
}

// Writes a picture as a BMP file and returns its path.
inline std::string WriteBmp(const TTempDir& dir, const std::string& name, const QImage& image) {
  const std::string path = dir.File(name);
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  image.save(QString::fromStdString(path), "BMP");
  return path;
}

// A BMP file of one black picture of width x height, run-length coded (8 bits): a few bytes a
// row, so a file of some hundred kilobytes declares a picture of many megapixels.
inline std::string BlankRle8Bmp(int width, int height) {
  auto put = [](std::string& s, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  std::string row;
  for (int left = width; left > 0; left -= 255) {
    row += static_cast<char>(std::min(left, 255));
    row += '\0';
  }
  std::string stream;
  stream.reserve((row.size() + 2) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    stream += row;
    stream += std::string(y + 1 < height ? "\0\0" : "\0\1", 2);  // end of the row, of the picture
  }
  const std::uint32_t offset = 14 + 40 + 4 * 2;  // two palette entries
  std::string s = "BM";
  put(s, offset + static_cast<std::uint32_t>(stream.size()), 4);
  put(s, 0, 4);
  put(s, offset, 4);
  put(s, 40, 4);
  put(s, static_cast<std::uint32_t>(width), 4);
  put(s, static_cast<std::uint32_t>(height), 4);
  put(s, 1, 2);
  put(s, 8, 2);
  put(s, 1, 4);  // run-length coded, 8 bits
  put(s, static_cast<std::uint32_t>(stream.size()), 4);
  put(s, 2835, 4);
  put(s, 2835, 4);
  put(s, 2, 4);
  put(s, 0, 4);
  put(s, 0, 4);
  put(s, 0xFFFFFF, 4);
  return s + stream;
}

struct TTinySkin {
  int realWidth = 2;
  int realHeight = 2;
  int version = 0;
  // Lines of the skin file as section -> key -> value; tests change or erase entries.
  std::map<std::string, std::map<std::string, std::string>> ini;

  explicit TTinySkin(int version_ = 0, int realWidth_ = 2, int realHeight_ = 2)
      : realWidth(realWidth_), realHeight(realHeight_), version(version_) {
    ini["header"]["name"] = "Tiny " + std::to_string(version);
    ini["tiles"]["combined_file"] = "tiles.bmp";
    ini["tiles"]["real_width"] = std::to_string(realWidth);
    ini["tiles"]["real_height"] = std::to_string(realHeight);
    ini["tiles"]["transparent_color"] = "FF00FF";
    for (const TTileKey& tile : kTileKeys) {
      ini["tiles"][tile.key] = std::to_string(TileX(tile.type)) + " 0";
    }
  }

  int TileX(TSkinType type) const { return (static_cast<int>(type) - 1) * realWidth; }

  // The tile picture: the 28 tiles side by side in skin-type order.
  QImage TilePicture() const {
    QImage picture(28 * realWidth, realHeight, QImage::Format_RGB32);
    for (const TTileKey& tile : kTileKeys) {
      for (int y = 0; y < realHeight; ++y) {
        for (int x = 0; x < realWidth; ++x) {
          picture.setPixel(TileX(tile.type) + x, y,
                           x == 0 && y == 0 ? kKey : TileColor(tile.type, version));
        }
      }
    }
    return picture;
  }

  // Writes the skin file and its tile picture into a sub-folder and returns the file's path.
  std::string Write(const TTempDir& dir, const std::string& folder = "tiny") const {
    WriteBmp(dir, folder + "/tiles.bmp", TilePicture());
    std::string text;
    for (const auto& [section, keys] : ini) {
      text += "[" + section + "]\n";
      for (const auto& [key, value] : keys) text += key + " = " + value + "\n";
    }
    return dir.Write(folder + "/skin.ini", text);
  }
};

}  // namespace boxhall::test
