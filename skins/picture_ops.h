// Pixel operations on pictures of the one picture format: opaque copies, fills and the
// colour-keyed draw; and for boards drawn at another size, tiles scaled with real transparency
// and drawn over the picture format. Everything is clipped to both pictures.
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

// The runs of a picture's pixels that `keep` accepts, row by row: drawing the picture then
// touches only those.
class TPixelRuns {
 public:
  TPixelRuns() = default;
  template <class Keep>
  TPixelRuns(const QImage& picture, Keep keep) {
    FRowStart.reserve(static_cast<std::size_t>(picture.height()) + 1);
    for (int y = 0; y < picture.height(); ++y) {
      FRowStart.push_back(static_cast<std::uint32_t>(FRuns.size()));
      const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
      int x = 0;
      while (x < picture.width()) {
        while (x < picture.width() && !keep(line[x])) ++x;
        const int start = x;
        while (x < picture.width() && keep(line[x])) ++x;
        if (x > start) FRuns.push_back({start, x - start});
      }
    }
    FRowStart.push_back(static_cast<std::uint32_t>(FRuns.size()));
  }
  // With `picture` (the one the runs were made from) at (x, y) of `target`, calls
  // write(to, from, count) for the part of each run that lands inside the target.
  using TWrite = void (*)(QRgb* to, const QRgb* from, int count);
  void Draw(QImage& target, const QImage& picture, int x, int y, TWrite write) const;

 private:
  struct TRun {
    std::int32_t start;
    std::int32_t length;
  };
  std::vector<std::uint32_t> FRowStart;  // index into FRuns of each row's first run; one more
  std::vector<TRun> FRuns;
};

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
  bool FValid = false;
  qint64 FCacheKey = 0;
  QRgb FKey = 0;
  TPixelRuns FRuns;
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

// The format of scaled pictures: premultiplied alpha, so that scaling never mixes the colour of
// transparent pixels into their neighbours.
inline constexpr QImage::Format kScaledFormat = QImage::Format_ARGB32_Premultiplied;

// `picture` with its key-colour pixels made fully transparent and all others opaque, scaled to
// w x h: by repeating each pixel when w and h are whole multiples of the picture's size by the
// same factor, else smoothly.
QImage ScaleKeyed(const QImage& picture, QRgb key, int w, int h);

// Draws `picture` (kScaledFormat) over (x, y) of `target` (either format): each target pixel
// takes the picture's pixel blended over it by the picture's alpha.
void BlendOver(QImage& target, const QImage& picture, int x, int y);

// The runs of a scaled picture's pixels that are not fully transparent, row by row, so that
// drawing it touches only those.
class TBlendRuns {
 public:
  TBlendRuns() = default;
  explicit TBlendRuns(const QImage& picture);
  bool MadeFrom(const QImage& picture) const { return FValid && FCacheKey == picture.cacheKey(); }
  // Blends the runs of `picture` (the one they were made from) over (x, y) of `target`.
  void Draw(QImage& target, const QImage& picture, int x, int y) const;

 private:
  bool FValid = false;
  qint64 FCacheKey = 0;
  TPixelRuns FRuns;
};

// Keeps the runs of one scaled picture at hand and remakes them only when the picture changed.
class TBlendPicture {
 public:
  void Draw(QImage& target, const QImage& picture, int x, int y) {
    if (!FRuns.MadeFrom(picture)) FRuns = TBlendRuns(picture);
    FRuns.Draw(target, picture, x, y);
  }

 private:
  TBlendRuns FRuns;
};

}  // namespace boxhall
