// Pixel operations on pictures of the one picture format: opaque copies, fills and the
// colour-keyed draw. Everything is clipped to both pictures; nothing is scaled.
#pragma once

#include <QImage>
#include <cstdint>
#include <vector>

namespace boxhall {

// Copies the w x h rectangle at (sx, sy) of `source` to (dx, dy) of `target`, pixel for pixel.
void CopyOpaque(QImage& target, int dx, int dy, const QImage& source, int sx, int sy, int w, int h);
inline void CopyOpaque(QImage& target, int dx, int dy, const QImage& source) {
  CopyOpaque(target, dx, dy, source, 0, 0, source.width(), source.height());
}
// Fills the rectangle with the colour `pixel`.
void FillRect(QImage& target, int x, int y, int w, int h, QRgb pixel);

// The runs of a picture's pixels that are not the key colour, row by row: drawing a picture
// with its key then copies these runs and touches nothing else.
class TKeyedRuns {
 public:
  TKeyedRuns() = default;
  // Colours compare on red, green and blue; `key` is a pixel (0xFFRRGGBB or any alpha).
  TKeyedRuns(const QImage& picture, QRgb key);

  // Whether these runs were made from this very picture (same content) and key.
  bool MadeFrom(const QImage& picture, QRgb key) const {
    return FCacheKey == picture.cacheKey() && FKey == (key & 0xFFFFFFu) && FValid;
  }
  // Draws the runs of `picture` (the one they were made from) at (x, y) of `target`.
  void Draw(QImage& target, const QImage& picture, int x, int y) const;

 private:
  struct TRun {
    std::int32_t start;
    std::int32_t length;
  };
  bool FValid = false;
  qint64 FCacheKey = 0;
  QRgb FKey = 0;
  std::vector<std::uint32_t> FRowStart;  // index into FRuns of each row's first run; one more
  std::vector<TRun> FRuns;
};

// Draws the whole `picture` with its top-left corner at (x, y) of `target`: target pixels under
// picture pixels of the key colour stay as they are, all others take the picture's pixel.
void DrawTransparent(QImage& target, const QImage& picture, int x, int y, QRgb key);

// Keeps the runs of one picture at hand and remakes them only when the picture or key changed.
class TKeyedPicture {
 public:
  void Draw(QImage& target, const QImage& picture, int x, int y, QRgb key) {
    if (!FRuns.MadeFrom(picture, key)) FRuns = TKeyedRuns(picture, key);
    FRuns.Draw(target, picture, x, y);
  }

 private:
  TKeyedRuns FRuns;
};

}  // namespace boxhall
