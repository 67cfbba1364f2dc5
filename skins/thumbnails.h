// Small pictures of every level of a collection, drawn from the level rows with fixed colours
// (the skin plays no part), for the thumbnails window.
#pragma once

#include <QImage>
#include <string>
#include <vector>

#include "levels/collection.h"

namespace boxhall {

// Every thumbnail is this many pixels square; each square of a level takes 2 x 2 pixels, so a
// thumbnail shows the top-left 25 x 25 squares of its level.
inline constexpr int kThumbnailSize = 50;
inline constexpr int kThumbnailSquarePixels = 2;

// Image colours (0xFFRRGGBB).
inline constexpr QRgb kThumbWall = 0xFF808080u;
inline constexpr QRgb kThumbStore = 0xFF00FF00u;
inline constexpr QRgb kThumbCrate = 0xFFFF0000u;
inline constexpr QRgb kThumbKeeper = 0xFFFFFF00u;
inline constexpr QRgb kThumbWhite = 0xFFFFFFFFu;
// Mask colours: black where the image is drawn, white where the background shows through.
inline constexpr QRgb kThumbDrawn = 0xFF000000u;
inline constexpr QRgb kThumbClear = 0xFFFFFFFFu;

struct TThumbnail {
  QImage image;  // kThumbnailSize square, kPictureFormat; null when it could not be allocated
  QImage mask;   // same size: kThumbDrawn or kThumbClear per pixel
  bool IsNull() const { return image.isNull() || mask.isNull(); }
};

// The levels of a collection document, read once so that any one thumbnail can be drawn when it
// is wanted: per level its size and the square the keeper's reach is filled from.
// The document must outlive the index and stay loaded as it was.
//
// Walls, store squares, crates and keepers are drawn in their colours; floor and unknown
// characters are drawn (white) only where the keeper can walk to them without crossing a wall,
// crates not stopping him, so the floor outside the walls lets the background show. The keeper
// square carries over from one level to the next: a level without a keeper starts from the
// previous level's keeper square, the first from (0, 0), and a start square outside the level
// or on a wall reaches nothing.
// The first fault (no LevelCollection, a level without Width or Height or with one that is not a
// whole number or too large, fewer rows than Height) ends the index: Error() names `fileName`,
// the level and the fault, and the levels before it can be drawn.
class TThumbnailIndex {
 public:
  TThumbnailIndex() = default;
  TThumbnailIndex(const TCollectionFile& collection, const std::string& fileName);

  std::size_t Count() const { return FLevels.size(); }
  const std::string& Error() const { return FError; }
  // The thumbnail of level `index` + 1; both pictures null when memory for them cannot be had.
  TThumbnail Draw(std::size_t index) const;

 private:
  struct TLevel {
    int width = 0;
    int height = 0;
    int fillX = 0;  // where the keeper's reach is filled from
    int fillY = 0;
  };
  const TCollectionFile* FCollection = nullptr;
  std::vector<TLevel> FLevels;  // level n + 1 of the collection is FLevels[n]
  std::string FError;
};

struct TThumbnailList {
  std::vector<TThumbnail> thumbnails;  // thumbnail n is level n + 1, in document order
  std::string error;                   // empty when every level was drawn
};

// Every thumbnail of the collection at once, as TThumbnailIndex draws them one by one.
TThumbnailList LoadThumbnails(const TCollectionFile& collection, const std::string& fileName);

// The thumbnail as one picture with transparency: its image where the mask says drawn, fully
// transparent elsewhere. Null when the thumbnail is null or the picture cannot be allocated.
QImage ThumbnailIcon(const TThumbnail& thumbnail);

}  // namespace boxhall
