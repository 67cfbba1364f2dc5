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

TKeyedRuns::TKeyedRuns(const QImage& picture, QRgb key)
    : FValid(true), FCacheKey(picture.cacheKey()), FKey(key & 0xFFFFFFu) {
  FRowStart.reserve(static_cast<std::size_t>(picture.height()) + 1);
  for (int y = 0; y < picture.height(); ++y) {
    FRowStart.push_back(static_cast<std::uint32_t>(FRuns.size()));
    const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
    int x = 0;
    while (x < picture.width()) {
      while (x < picture.width() && (line[x] & 0xFFFFFFu) == FKey) ++x;
      const int start = x;
      while (x < picture.width() && (line[x] & 0xFFFFFFu) != FKey) ++x;
      if (x > start) FRuns.push_back({start, x - start});
    }
  }
  FRowStart.push_back(static_cast<std::uint32_t>(FRuns.size()));
}

void TKeyedRuns::Draw(QImage& target, const QImage& picture, int x, int y) const {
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
        std::memcpy(to + (x + column), from + column, static_cast<std::size_t>(end - start) * 4);
      }
    }
  }
}

void DrawTransparent(QImage& target, const QImage& picture, int x, int y, QRgb key) {
  TKeyedRuns(picture, key).Draw(target, picture, x, y);
}

}  // namespace boxhall
