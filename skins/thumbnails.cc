#include "skins/thumbnails.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "core/level_chars.h"
#include "core/text.h"
#include "platform/bmp_file.h"

namespace boxhall {

namespace {

constexpr int kShownSquares = kThumbnailSize / kThumbnailSquarePixels;

// What a square holds for the picture: kNone squares (floor, characters with no colour, the
// missing end of a short row) are white and drawn only where the keeper reaches them.
enum class TThumbSquare : std::uint8_t { None, Wall, Store, Crate, Keeper };

TThumbSquare SquareOf(char16_t c) {
  const TLevelSquare square = LevelSquare(c).value_or(TLevelSquare{});
  if (square.wall) return TThumbSquare::Wall;
  if (square.crate) return TThumbSquare::Crate;
  if (square.keeper) return TThumbSquare::Keeper;
  if (square.store) return TThumbSquare::Store;
  return TThumbSquare::None;
}

QRgb ColourOf(TThumbSquare square) {
  switch (square) {
    case TThumbSquare::Wall:
      return kThumbWall;
    case TThumbSquare::Store:
      return kThumbStore;
    case TThumbSquare::Crate:
      return kThumbCrate;
    case TThumbSquare::Keeper:
      return kThumbKeeper;
    case TThumbSquare::None:
      break;
  }
  return kThumbWhite;
}

// The rules a level must meet to have a thumbnail: all its rows, though a side may be empty.
constexpr TLevelRules kThumbnailRules{.smallestSide = 0, .allRows = true};

// Calls `visit(x, y, square)` for each character of the rows, x counted as the level loader
// counts it (in UTF-16 units) and not bounded by the level's width.
template <class Visit>
void ForEachSquare(const std::vector<std::string>& rows, Visit visit) {
  for (std::size_t y = 0; y < rows.size(); ++y) {
    const std::u16string text = Utf8ToUtf16(rows[y]);
    for (std::size_t x = 0; x < text.size(); ++x) visit(x, static_cast<int>(y), SquareOf(text[x]));
  }
}

// The fault that ends the index at a level, after the words naming the level.
std::string FaultText(TLevelFault fault, const TLevelRecord& level) {
  const std::string name = level.sizeName;
  switch (fault) {
    case TLevelFault::NoSize:
      return " has no " + name + " attribute";
    case TLevelFault::SizeNotWhole:
      return ": " + name + " \"" + level.sizeText + "\" is not a whole number";
    case TLevelFault::SizeTooSmall:
      return ": " + name + " " + level.sizeText + " is negative";
    case TLevelFault::TooLarge:
      return " is too large (" + std::to_string(level.width) + " x " +
             std::to_string(level.height) + " squares; at most " +
             std::to_string(kMaxLevelSquares) + ")";
    case TLevelFault::TooFewRows:
      return " has " + std::to_string(level.rows.size()) + " rows but a Height of " +
             std::to_string(level.height);
    case TLevelFault::NoSuchLevel:
    case TLevelFault::None:
      break;
  }
  return {};
}

void FillBlock(QImage& picture, int x, int y, QRgb pixel) {
  for (int dy = 0; dy < kThumbnailSquarePixels; ++dy) {
    auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y * kThumbnailSquarePixels + dy));
    std::fill_n(line + x * kThumbnailSquarePixels, kThumbnailSquarePixels, pixel);
  }
}

}  // namespace

TThumbnailIndex::TThumbnailIndex(const TCollectionFile& collection, const std::string& fileName)
    : FCollection(&collection) {
  if (!collection.HasLevelCollection()) {
    FError = fileName + ": there is no LevelCollection element";
    return;
  }

  // The keeper square of the last level that had one; a level without a keeper fills from here.
  int keeperX = 0;
  int keeperY = 0;
  TLevelRecord level;
  for (std::size_t index = 0; index < collection.LevelCount(); ++index) {
    const TLevelFault fault = collection.ReadLevel(index, level, kThumbnailRules);
    if (fault != TLevelFault::None) {
      FError = fileName + ": level " + std::to_string(index + 1) + FaultText(fault, level);
      return;
    }
    const int width = level.width;
    // A keeper beyond Width still moves the start square, which then lies outside the level
    // and reaches nothing.
    ForEachSquare(level.rows, [&](std::size_t x, int y, TThumbSquare square) {
      if (square != TThumbSquare::Keeper) return;
      keeperX = static_cast<int>(std::min<std::size_t>(x, static_cast<std::size_t>(width)));
      keeperY = y;
    });
    FLevels.push_back({level.width, level.height, keeperX, keeperY});
  }
}

TThumbnail TThumbnailIndex::Draw(std::size_t index) const {
  const TLevel& level = FLevels.at(index);
  const int width = level.width;
  const int height = level.height;
  const auto at = [width](int x, int y) {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
           static_cast<std::size_t>(x);
  };
  std::vector<TThumbSquare> squares(static_cast<std::size_t>(width) * height, TThumbSquare::None);
  ForEachSquare(FCollection->LevelRows(index, static_cast<std::size_t>(height)),
                [&](std::size_t x, int y, TThumbSquare square) {
                  if (x < static_cast<std::size_t>(width)) {
                    squares[at(static_cast<int>(x), y)] = square;
                  }
                });

  // Every square the keeper can walk to; an explicit stack, so a large open level cannot
  // exhaust the call stack.
  std::vector<bool> reached(squares.size(), false);
  const int startX = level.fillX;
  const int startY = level.fillY;
  const bool startInside = startX >= 0 && startX < width && startY >= 0 && startY < height;
  if (startInside && squares[at(startX, startY)] != TThumbSquare::Wall) {
    std::vector<std::pair<int, int>> stack{{startX, startY}};
    reached[at(startX, startY)] = true;
    while (!stack.empty()) {
      const auto [x, y] = stack.back();
      stack.pop_back();
      for (const auto& [dx, dy] : {std::pair{0, -1}, {1, 0}, {0, 1}, {-1, 0}}) {
        const int nx = x + dx;
        const int ny = y + dy;
        if (nx < 0 || nx >= width || ny < 0 || ny >= height) continue;
        const std::size_t i = at(nx, ny);
        if (reached[i] || squares[i] == TThumbSquare::Wall) continue;
        reached[i] = true;
        stack.emplace_back(nx, ny);
      }
    }
  }

  TThumbnail thumbnail{QImage(kThumbnailSize, kThumbnailSize, platform::kPictureFormat),
                       QImage(kThumbnailSize, kThumbnailSize, platform::kPictureFormat)};
  if (thumbnail.IsNull()) return {};  // out of memory: nothing to draw into
  thumbnail.image.fill(kThumbWhite);
  thumbnail.mask.fill(kThumbClear);
  for (int y = 0; y < std::min(height, kShownSquares); ++y) {
    for (int x = 0; x < std::min(width, kShownSquares); ++x) {
      const TThumbSquare square = squares[at(x, y)];
      if (square != TThumbSquare::None) FillBlock(thumbnail.image, x, y, ColourOf(square));
      if (square != TThumbSquare::None || reached[at(x, y)]) {
        FillBlock(thumbnail.mask, x, y, kThumbDrawn);
      }
    }
  }
  return thumbnail;
}

TThumbnailList LoadThumbnails(const TCollectionFile& collection, const std::string& fileName) {
  const TThumbnailIndex index(collection, fileName);
  TThumbnailList result;
  for (std::size_t i = 0; i < index.Count(); ++i) result.thumbnails.push_back(index.Draw(i));
  result.error = index.Error();
  return result;
}

QImage ThumbnailIcon(const TThumbnail& thumbnail) {
  if (thumbnail.IsNull() || thumbnail.image.size() != thumbnail.mask.size()) return {};
  QImage icon(thumbnail.image.size(), QImage::Format_ARGB32);
  if (icon.isNull()) return {};
  for (int y = 0; y < icon.height(); ++y) {
    const auto* image = reinterpret_cast<const QRgb*>(thumbnail.image.constScanLine(y));
    const auto* mask = reinterpret_cast<const QRgb*>(thumbnail.mask.constScanLine(y));
    auto* out = reinterpret_cast<QRgb*>(icon.scanLine(y));
    for (int x = 0; x < icon.width(); ++x) {
      out[x] = (mask[x] & 0xFFFFFFu) == (kThumbDrawn & 0xFFFFFFu) ? (image[x] | 0xFF000000u) : 0u;
    }
  }
  return icon;
}

}  // namespace boxhall
