#include "skins/picture_ops.h"

#include <algorithm>
#include <cstring>

namespace boxhall {

namespace {

// Clips a w x h rectangle placed at (dx, dy) in the target and read from (sx, sy) of the
// source to both pictures. False when nothing is left.
bool Clip(const QImage& target, int& dx, int& dy, const QImage& source, int& sx, int& sy, int& w,
          int& h) {
  if (sx < 0) {
    w += sx;
    dx -= sx;
    sx = 0;
  }
  if (sy < 0) {
    h += sy;
    dy -= sy;
    sy = 0;
  }
  if (dx < 0) {
    w += dx;
    sx -= dx;
    dx = 0;
  }
  if (dy < 0) {
    h += dy;
    sy -= dy;
    dy = 0;
  }
  w = std::min({w, source.width() - sx, target.width() - dx});
  h = std::min({h, source.height() - sy, target.height() - dy});
  return w > 0 && h > 0;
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
  const int left = std::max(x, 0);
  const int top = std::max(y, 0);
  const int right = std::min(x + w, target.width());
  const int bottom = std::min(y + h, target.height());
  for (int row = top; row < bottom; ++row) {
    auto* line = reinterpret_cast<QRgb*>(target.scanLine(row));
    std::fill(line + left, line + std::max(left, right), pixel);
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
  const int firstRow = std::max(0, -y);
  const int lastRow = std::min(picture.height(), target.height() - y);
  for (int row = firstRow; row < lastRow; ++row) {
    const auto* from = reinterpret_cast<const QRgb*>(picture.constScanLine(row));
    auto* to = reinterpret_cast<QRgb*>(target.scanLine(y + row));
    for (std::uint32_t r = FRowStart[static_cast<std::size_t>(row)];
         r < FRowStart[static_cast<std::size_t>(row) + 1]; ++r) {
      int start = FRuns[r].start;
      int end = start + FRuns[r].length;
      start = std::max(start, -x);
      end = std::min(end, target.width() - x);
      if (end > start) {
        std::memcpy(to + x + start, from + start, static_cast<std::size_t>(end - start) * 4);
      }
    }
  }
}

void DrawTransparent(QImage& target, const QImage& picture, int x, int y, QRgb key) {
  TKeyedRuns(picture, key).Draw(target, picture, x, y);
}

}  // namespace boxhall
