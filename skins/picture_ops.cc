#include "skins/picture_ops.h"

#include <algorithm>
#include <cstring>

namespace boxhall {

namespace {

// One axis of Clip: a span of `length` read from `from` of a picture `fromSize` long and
// written to `to` of one `toSize` long, cut to both.
void ClipAxis(std::int64_t& from, std::int64_t& to, std::int64_t& length, std::int64_t fromSize,
              std::int64_t toSize) {
  if (from < 0) {
    length += from;
    to -= from;
    from = 0;
  }
  if (to < 0) {
    length += to;
    from -= to;
    to = 0;
  }
  length = std::min({length, fromSize - from, toSize - to});
}

// Clips a w x h rectangle placed at (dx, dy) in the target and read from (sx, sy) of the
// source to both pictures. False when nothing is left. Positions and sizes come from skin files
// and may be anything an int holds, so the sums are made in 64 bits; what is left lies inside
// both pictures and fits an int again.
bool Clip(const QImage& target, int& dx, int& dy, const QImage& source, int& sx, int& sy, int& w,
          int& h) {
  std::int64_t toX = dx;
  std::int64_t toY = dy;
  std::int64_t fromX = sx;
  std::int64_t fromY = sy;
  std::int64_t width = w;
  std::int64_t height = h;
  ClipAxis(fromX, toX, width, source.width(), target.width());
  ClipAxis(fromY, toY, height, source.height(), target.height());
  if (width <= 0 || height <= 0) return false;
  dx = static_cast<int>(toX);
  dy = static_cast<int>(toY);
  sx = static_cast<int>(fromX);
  sy = static_cast<int>(fromY);
  w = static_cast<int>(width);
  h = static_cast<int>(height);
  return true;
}

// The part [first, last) of a span of `length` cells placed at `offset` that lies within
// 0..limit, in the span's own coordinates (64-bit, so no offset can overflow).
void ClipSpan(std::int64_t offset, std::int64_t length, std::int64_t limit, std::int64_t& first,
              std::int64_t& last) {
  first = std::max<std::int64_t>(0, -offset);
  last = std::min<std::int64_t>(length, limit - offset);
}

}  // namespace

void CopyOpaque(QImage& target, int dx, int dy, const QImage& source, int sx, int sy, int w,
                int h) {
  if (!Clip(target, dx, dy, source, sx, sy, w, h)) return;
  for (int row = 0; row < h; ++row) {
    const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(sy + row)) + sx;
    auto* to = reinterpret_cast<QRgb*>(target.scanLine(dy + row)) + dx;
    std::memmove(to, from, static_cast<std::size_t>(w) * sizeof(QRgb));
  }
}

void FillRect(QImage& target, int x, int y, int w, int h, QRgb pixel) {
  std::int64_t firstColumn = 0;
  std::int64_t lastColumn = 0;
  std::int64_t firstRow = 0;
  std::int64_t lastRow = 0;
  ClipSpan(x, w, target.width(), firstColumn, lastColumn);
  ClipSpan(y, h, target.height(), firstRow, lastRow);
  if (firstColumn >= lastColumn) return;
  for (std::int64_t row = firstRow; row < lastRow; ++row) {
    auto* line = reinterpret_cast<QRgb*>(target.scanLine(static_cast<int>(y + row)));
    std::fill(line + (x + firstColumn), line + (x + lastColumn), pixel);
  }
}

void TPixelRuns::Draw(QImage& target, const QImage& picture, int x, int y, TWrite write) const {
  std::int64_t firstRow = 0;
  std::int64_t lastRow = 0;
  ClipSpan(y, picture.height(), target.height(), firstRow, lastRow);
  for (std::int64_t row = firstRow; row < lastRow; ++row) {
    const auto* from = reinterpret_cast<const QRgb*>(picture.constScanLine(static_cast<int>(row)));
    auto* to = reinterpret_cast<QRgb*>(target.scanLine(static_cast<int>(y + row)));
    for (std::uint32_t r = FRowStart[static_cast<std::size_t>(row)];
         r < FRowStart[static_cast<std::size_t>(row) + 1]; ++r) {
      std::int64_t start = 0;
      std::int64_t end = 0;
      ClipSpan(x + std::int64_t{FRuns[r].start}, FRuns[r].length, target.width(), start, end);
      if (end > start) {
        const std::int64_t column = FRuns[r].start + start;
        write(to + (x + column), from + column, static_cast<int>(end - start));
      }
    }
  }
}

TKeyedRuns::TKeyedRuns(const QImage& picture, QRgb key)
    : FValid(true),
      FCacheKey(picture.cacheKey()),
      FKey(key & 0xFFFFFFu),
      FRuns(picture, [rgb = key & 0xFFFFFFu](QRgb pixel) { return (pixel & 0xFFFFFFu) != rgb; }) {}

void TKeyedRuns::Draw(QImage& target, const QImage& picture, int x, int y) const {
  FRuns.Draw(target, picture, x, y, [](QRgb* to, const QRgb* from, int count) {
    std::memcpy(to, from, static_cast<std::size_t>(count) * sizeof(QRgb));
  });
}

void DrawTransparent(QImage& target, const QImage& picture, int x, int y, QRgb key) {
  TKeyedRuns(picture, key).Draw(target, picture, x, y);
}

namespace {

// `source` (premultiplied) over `target`, channel by channel.
inline QRgb Over(QRgb source, QRgb target) {
  const std::uint32_t alpha = qAlpha(source);
  if (alpha == 255) return source;
  if (alpha == 0) return target;
  const std::uint32_t rest = 255 - alpha;
  // Red and blue, then alpha and green, each pair scaled by rest / 255 at once.
  auto scale = [rest](std::uint32_t pair) {
    std::uint32_t t = pair * rest + 0x00800080u;
    t = (t + ((t >> 8) & 0x00FF00FFu)) >> 8;
    return t & 0x00FF00FFu;
  };
  const std::uint32_t rb = scale(target & 0x00FF00FFu);
  const std::uint32_t ag = scale((target >> 8) & 0x00FF00FFu) << 8;
  return source + (rb | ag);
}

void BlendRow(QRgb* to, const QRgb* from, int count) {
  for (int i = 0; i < count; ++i) to[i] = Over(from[i], to[i]);
}

}  // namespace

QImage ScaleKeyed(const QImage& picture, QRgb key, int w, int h) {
  QImage alpha = picture.convertToFormat(kScaledFormat);
  const QRgb rgbKey = key & 0xFFFFFFu;
  for (int y = 0; y < alpha.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(alpha.scanLine(y));
    for (int x = 0; x < alpha.width(); ++x) {
      line[x] = (line[x] & 0xFFFFFFu) == rgbKey ? 0u : (line[x] | 0xFF000000u);
    }
  }
  if (w == alpha.width() && h == alpha.height()) return alpha;
  const bool whole = alpha.width() > 0 && alpha.height() > 0 && w % alpha.width() == 0 &&
                     h % alpha.height() == 0 && w / alpha.width() == h / alpha.height();
  if (whole) {
    const int factor = w / alpha.width();
    QImage out(w, h, kScaledFormat);
    for (int y = 0; y < h; ++y) {
      const auto* from = reinterpret_cast<const QRgb*>(alpha.constScanLine(y / factor));
      auto* to = reinterpret_cast<QRgb*>(out.scanLine(y));
      for (int x = 0; x < w; ++x) to[x] = from[x / factor];
    }
    return out;
  }
  return alpha.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
      .convertToFormat(kScaledFormat);
}

void BlendOver(QImage& target, const QImage& picture, int x, int y) {
  int dx = x;
  int dy = y;
  int sx = 0;
  int sy = 0;
  int w = picture.width();
  int h = picture.height();
  if (!Clip(target, dx, dy, picture, sx, sy, w, h)) return;
  for (int row = 0; row < h; ++row) {
    BlendRow(reinterpret_cast<QRgb*>(target.scanLine(dy + row)) + dx,
             reinterpret_cast<const QRgb*>(picture.constScanLine(sy + row)) + sx, w);
  }
}

TBlendRuns::TBlendRuns(const QImage& picture)
    : FValid(true),
      FCacheKey(picture.cacheKey()),
      FRuns(picture, [](QRgb pixel) { return qAlpha(pixel) != 0; }) {}

void TBlendRuns::Draw(QImage& target, const QImage& picture, int x, int y) const {
  FRuns.Draw(target, picture, x, y, BlendRow);
}

}  // namespace boxhall
