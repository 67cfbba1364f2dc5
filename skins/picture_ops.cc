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
