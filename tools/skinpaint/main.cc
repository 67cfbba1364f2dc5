// boxhall-skinpaint: paints the skins that ship with the game. Each skin is one tile sheet (a
// BMP), an optional background picture and the skin file that says where each tile lies.
//
//   boxhall-skinpaint SKINS_FOLDER
//
// writes every skin into its own sub-folder of SKINS_FOLDER. The output is committed under
// data/Skins; run the tool again after changing it.
#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>

#include "skins/skin.h"

namespace boxhall::skinpaint {
namespace {

// The sheet and every tile start filled with this colour. PaintSprite compares pixels against it
// to find rows that nothing has covered yet. The skin file names its RGB part as
// transparent_color=FF00FF.
constexpr QRgb kKey = 0xFFFF00FF;  // transparent colour of every sheet: magenta
// Tiles go into the sheet row by row, seven across. PaintSkin sizes the sheet for 28 tiles, which
// with seven columns gives (28 + 6) / 7 = 4 rows.
constexpr int kSheetColumns = 7;

// The skin colours. Styles fills the classic palette positionally with 19 colours, so reordering
// these fields silently changes which colour lands where.
struct TPalette {
  QColor floor, floorLine, storeMark, storeGlow;
  QColor brick, brickDark, mortar, wallTop, wallEdge;
  QColor crate, crateDark, crateLine, crateStore, crateStoreDark;
  QColor body, bodyDark, skin, cap, outline;
};

// One skin to write. Styles builds the later styles as copies of the classic one, so any field a
// style does not set keeps the classic value.
struct TSkinStyle {
  std::string folder, file, name, description;
  // The description in other languages, by language code ("fr").
  std::map<std::string, std::string> descriptions;
  int pitch = 40;               // grid pitch, both ways
  int realHeight = 40;          // tile height; larger than the pitch for walls with visible tops
  std::string backgroundColor;  // RRGGBB, or empty for a background picture
  // When true, a water picture is written and named in the skin file, and backgroundColor is not
  // used.
  bool waterBackground = false;
  TPalette palette;
};

// A small fixed hash for texture: the same sheet comes out on every run.
int Noise(int x, int y, int salt) {
  // Unsigned arithmetic wraps modulo 2^32, so the products are well defined and the result depends
  // only on x, y and salt.
  unsigned h = static_cast<unsigned>(x) * 374761393u + static_cast<unsigned>(y) * 668265263u +
               static_cast<unsigned>(salt) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  // Only the low 8 bits are kept, so the result is 0..255. Callers use thresholds as odds; for
  // example, n < 18 picks about 18 in 256 pixels.
  return static_cast<int>((h ^ (h >> 16)) & 0xFF);
}

// One tile being painted: `square` is the part that lies on the tile's own square (its lower
// `pitch` rows); rows above it reach over the square above.
struct TTile {
  // Format_ARGB32 is not premultiplied, so PaintSprite can read straight colour and alpha from it.
  QImage image;
  int pitch;
  // This is realHeight - pitch. Classic gives 40 - 40 = 0, so there is no overhang. Brickworks
  // gives 52 - 40 = 12 rows above the own square.
  int top;  // first row of the own square
  TTile(int pitch_, int realHeight)
      : image(pitch_, realHeight, QImage::Format_ARGB32), pitch(pitch_), top(realHeight - pitch_) {
    // Rows that no painter touches stay this colour, so they show as transparent in the game.
    image.fill(kKey);
  }
};

// Paints only the own square (rows top..top+pitch-1). The overhang rows above stay key-coloured,
// so a sprite drawn later can cut its outline there.
void PaintFloor(TTile& tile, const TPalette& c, bool store) {
  QPainter p(&tile.image);
  const int s = tile.pitch;
  const int y0 = tile.top;
  p.fillRect(0, y0, s, s, c.floor);
  // A faint speckle and a joint line on the right and bottom edges: floor slabs that meet.
  for (int y = 0; y < s; ++y) {
    for (int x = 0; x < s; ++x) {
      // The salt is fixed and coordinates are tile-relative, so every floor tile gets the same
      // speckle. About 18 in 256 pixels are darkened and 15 in 256 lightened.
      const int n = Noise(x, y, 7);
      if (n < 18) tile.image.setPixelColor(x, y0 + y, c.floor.darker(106));
      if (n > 240) tile.image.setPixelColor(x, y0 + y, c.floor.lighter(106));
    }
  }
  // Only the bottom and right edges get a line. Because every tile has them, each shared slab edge
  // shows one line, not two.
  p.fillRect(0, y0 + s - 1, s, 1, c.floorLine);
  p.fillRect(s - 1, y0, 1, s, c.floorLine);
  if (store) {
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel shift centres shapes between pixel centres. For s = 40, the centre is x 19.5,
    // the middle of columns 0..39.
    const QPointF centre(s / 2.0 - 0.5, y0 + s / 2.0 - 0.5);
    QRadialGradient glow(centre, s * 0.45);
    glow.setColorAt(0, c.storeGlow);
    // The same colour at alpha 0, so the glow fades to nothing at radius 0.45 × s rather than
    // ending in a hard ring.
    glow.setColorAt(1, QColor(c.storeGlow.red(), c.storeGlow.green(), c.storeGlow.blue(), 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(centre, s * 0.45, s * 0.45);
    // A diamond with a dot: the place a crate belongs.
    const double r = s * 0.28;
    QPainterPath diamond;
    diamond.moveTo(centre.x(), centre.y() - r);
    diamond.lineTo(centre.x() + r, centre.y());
    diamond.lineTo(centre.x(), centre.y() + r);
    diamond.lineTo(centre.x() - r, centre.y());
    diamond.closeSubpath();
    p.setBrush(Qt::NoBrush);
    // Pen width is s / 16 but at least 2 pixels: 2.5 for a 40 pitch, 4 for 64.
    p.setPen(QPen(c.storeMark, std::max(2.0, s / 16.0)));
    p.drawPath(diamond);
    p.setPen(Qt::NoPen);
    p.setBrush(c.storeMark);
    p.drawEllipse(centre, s * 0.07, s * 0.07);
  }
}

// Bricks laid on a pattern that repeats every tile, so neighbouring walls join without a seam.
void PaintBricks(QPainter& p, const TPalette& c, int x0, int y0, int w, int h, int pitch,
                 const QColor& brick) {
  // Mortar goes down first. Each brick is drawn one pixel short in width and height, so a
  // one-pixel mortar joint shows between bricks.
  p.fillRect(x0, y0, w, h, c.mortar);
  // Sizes come from the pitch, not from h, so a short front band (h = 12) uses the same courses as
  // a full square. For pitch 40, courses are 10 rows high and bricks 20 wide.
  const int course = pitch / 4;
  const int length = pitch / 2;
  for (int row = 0; row * course < h; ++row) {
    // Odd courses shift by half a brick (10 pixels at pitch 40) to give a running bond.
    const int shift = (row % 2) * length / 2;
    // The run starts one brick left of the area and ends one past it, so shifted courses still
    // reach both edges. The intersection below trims the overflow.
    for (int bx = -length; bx < w + length; bx += length) {
      QRect r(x0 + bx + shift, y0 + row * course, length - 1, course - 1);
      r = r.intersected(QRect(x0, y0, w, h));
      if (r.isEmpty()) continue;
      // Noise is keyed on the brick's offset and course, not on pixels. Each brick gets one tone,
      // in the range -12..11, and the same brick in a neighbouring tile gets the same tone.
      const int n = Noise(bx + shift, row, 3) % 24 - 12;
      QColor tone = brick;
      // Red moves by the full offset and green and blue by half, so bricks vary towards and away
      // from red.
      tone = QColor(std::clamp(tone.red() + n, 0, 255), std::clamp(tone.green() + n / 2, 0, 255),
                    std::clamp(tone.blue() + n / 2, 0, 255));
      p.fillRect(r, tone);
      // A one-pixel lighter line along each brick's top.
      p.fillRect(QRect(r.left(), r.top(), r.width(), 1), tone.lighter(115));
    }
  }
}

// The edges of a wall block on the sides that have no wall beside them.
void PaintWallEdges(QPainter& p, const TPalette& c, QRect area, bool u, bool d, bool l, bool r) {
  // A true flag means a wall lies on that side, so no edge is drawn there. Edge width is width /
  // 14 but at least 2: 2 pixels at 40, 4 at 64.
  const int e = std::max(2, area.width() / 14);
  if (!u) {
    p.fillRect(area.left(), area.top(), area.width(), e, c.wallEdge.lighter(140));
    p.fillRect(area.left(), area.top(), area.width(), 1, c.outline);
  }
  if (!l) {
    p.fillRect(area.left(), area.top(), e, area.height(), c.wallEdge.lighter(125));
    p.fillRect(area.left(), area.top(), 1, area.height(), c.outline);
  }
  // The bottom and right bands are drawn after the top and left, so they cover the shared corners.
  // QRect::bottom() and right() are the last row and column, hence the - e + 1.
  if (!d) {
    p.fillRect(area.left(), area.bottom() - e + 1, area.width(), e, c.wallEdge.darker(160));
    p.fillRect(area.left(), area.bottom(), area.width(), 1, c.outline);
  }
  if (!r) {
    p.fillRect(area.right() - e + 1, area.top(), e, area.height(), c.wallEdge.darker(140));
    p.fillRect(area.right(), area.top(), 1, area.height(), c.outline);
  }
}

void PaintWall(TTile& tile, const TPalette& c, bool u, bool d, bool l, bool r) {
  QPainter p(&tile.image);
  const int s = tile.pitch;
  // A flat wall fills its own square with bricks, and its edges sit on the square's border.
  if (tile.top == 0) {
    PaintBricks(p, c, 0, 0, s, s, s, c.brick);
    PaintWallEdges(p, c, QRect(0, 0, s, s), u, d, l, r);
    return;
  }
  // A raised block: its top face fills a square shifted up by the extra rows, its brick front
  // shows below that, over the lowest rows of its own square.
  const int front = tile.top;
  // For a raised wall, the top face takes rows 0..s-1 and the brick front takes the last `front`
  // rows. For brickworks (s 40, h 52): top rows 0..39, front rows 40..51, so the top overhangs the
  // square behind by 12 rows.
  p.fillRect(0, 0, s, s, c.wallTop);
  for (int y = 0; y < s; ++y) {
    for (int x = 0; x < s; ++x) {
      const int n = Noise(x, y, 11);
      // Same speckle scheme as the floor, with its own salt and about 30 in 256 darker pixels.
      if (n < 30) tile.image.setPixelColor(x, y, c.wallTop.darker(108));
      if (n > 235) tile.image.setPixelColor(x, y, c.wallTop.lighter(108));
    }
  }
  PaintWallEdges(p, c, QRect(0, 0, s, s), u, d, l, r);
  PaintBricks(p, c, 0, s, s, front, s, c.brickDark);
  // Outlines close off the front: its top, its outer sides only where no wall joins, and its
  // bottom row.
  p.fillRect(0, s, s, 1, c.outline);
  if (!l) p.fillRect(0, s, 1, front, c.outline);
  if (!r) p.fillRect(s - 1, s, 1, front, c.outline);
  p.fillRect(0, s + front - 1, s, 1, c.outline);
}

// Paints a sprite (drawn by `draw` with antialiasing on a clear layer) over the tile: blended on
// its own square, cut at half cover above it, where it lies over the transparent colour.
template <typename TDraw>
void PaintSprite(TTile& tile, TDraw draw) {
  // Drawing on a separate clear layer first gives the loop below each pixel's coverage as alpha,
  // which it needs to treat the overhang differently.
  QImage layer(tile.image.size(), QImage::Format_ARGB32);
  layer.fill(Qt::transparent);
  {
    QPainter p(&layer);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
  }
  for (int y = 0; y < tile.image.height(); ++y) {
    for (int x = 0; x < tile.image.width(); ++x) {
      const QRgb s = layer.pixel(x, y);
      const int a = qAlpha(s);
      if (a == 0) continue;
      const QRgb under = tile.image.pixel(x, y);
      // In the overhang, where no floor lies beneath, blending with magenta would leave pink
      // fringes. Instead, pixels at least half covered are made opaque and the rest are left
      // key-coloured.
      if (y < tile.top && under == kKey) {
        if (a >= 128) tile.image.setPixel(x, y, s | 0xFF000000u);
        continue;
      }
      // Integer blend by straight alpha. For a = 128, top 200 over bottom 0 gives 200 × 128 / 255
      // = 100. The result is opaque.
      const auto mix = [a](int top, int bottom) { return (top * a + bottom * (255 - a)) / 255; };
      tile.image.setPixel(x, y,
                          qRgb(mix(qRed(s), qRed(under)), mix(qGreen(s), qGreen(under)),
                               mix(qBlue(s), qBlue(under))));
    }
  }
}

void PaintCrate(TTile& tile, const TPalette& c, bool onStore) {
  // The margin is 10% of the pitch on each side. The lid is 80% of the overhang: 0 for classic and
  // harbour (so no lid), 9.6 pixels for brickworks.
  const double s = tile.pitch;
  const double m = s * 0.1;
  const double lid = tile.top * 0.8;  // the crate's top face, seen from above the front
  const QColor wood = onStore ? c.crateStore : c.crate;
  const QColor dark = onStore ? c.crateStoreDark : c.crateDark;
  PaintSprite(tile, [&](QPainter& p) {
    const QRectF front(m, tile.top + m, s - 2 * m, s - 2 * m);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));  // shadow on the floor
    p.drawRoundedRect(front.translated(s * 0.05, s * 0.05), s * 0.08, s * 0.08);
    if (lid > 0) {
      // The lid reaches s × 0.1 below the front's top edge. The front is drawn over it afterwards,
      // so only the lid's upper part and rounded top show.
      const QRectF top(m, tile.top + m - lid, s - 2 * m, lid + s * 0.1);
      p.setBrush(wood.lighter(125));
      p.setPen(QPen(c.outline, 1.2));
      p.drawRoundedRect(top, s * 0.06, s * 0.06);
    }
    QLinearGradient grain(front.topLeft(), front.bottomRight());
    grain.setColorAt(0, wood.lighter(112));
    grain.setColorAt(1, wood.darker(112));
    p.setBrush(grain);
    p.setPen(QPen(c.outline, std::max(1.5, s / 26.0)));
    p.drawRoundedRect(front, s * 0.08, s * 0.08);
    // Frame planks and a cross brace.
    const double b = s * 0.13;
    const QRectF inner = front.adjusted(b, b, -b, -b);
    p.setPen(QPen(dark, std::max(1.0, s / 40.0)));
    p.setBrush(Qt::NoBrush);
    p.drawRect(inner);
    // A thick dark brace with a thinner light line over the same path, so the brace shows a dark
    // rim around a light middle.
    p.setPen(QPen(dark, b * 0.9, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(inner.topLeft(), inner.bottomRight());
    p.setPen(QPen(wood.lighter(118), b * 0.5, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(inner.topLeft(), inner.bottomRight());
    p.setPen(QPen(c.crateLine, std::max(1.0, s / 40.0)));
    // At i = 1 and i = 2, short slat lines at one and two thirds of the height, each 18% of the
    // width, from both sides.
    for (int i = 1; i < 3; ++i) {
      const double y = inner.top() + inner.height() * i / 3.0;
      p.drawLine(QPointF(inner.left(), y), QPointF(inner.left() + inner.width() * 0.18, y));
      p.drawLine(QPointF(inner.right() - inner.width() * 0.18, y), QPointF(inner.right(), y));
    }
    // Nails in the corners.
    p.setPen(Qt::NoPen);
    p.setBrush(dark.darker(150));
    for (const QPointF& corner :
         {front.topLeft(), front.topRight(), front.bottomLeft(), front.bottomRight()}) {
      // Each nail is moved 14% of the way from its corner towards the centre, so it sits inside
      // the rounded corner.
      const QPointF toward = (front.center() - corner) * 0.14;
      p.drawEllipse(corner + toward, s * 0.025, s * 0.025);
    }
    if (onStore) {
      // A tick on a round badge: this crate is home.
      const QPointF centre = front.center();
      const double r = s * 0.17;
      p.setBrush(QColor(255, 255, 255, 230));
      p.setPen(QPen(c.outline, 1.2));
      p.drawEllipse(centre, r, r);
      QPainterPath tick;
      tick.moveTo(centre + QPointF(-r * 0.5, 0));
      tick.lineTo(centre + QPointF(-r * 0.1, r * 0.4));
      tick.lineTo(centre + QPointF(r * 0.55, -r * 0.45));
      p.setBrush(Qt::NoBrush);
      p.setPen(QPen(c.crateStoreDark.darker(130), std::max(2.0, s / 16.0), Qt::SolidLine,
                    Qt::RoundCap, Qt::RoundJoin));
      p.drawPath(tick);
    }
  });
}

enum class TFacing { Up, Right, Down, Left };

void PaintKeeper(TTile& tile, const TPalette& c, TFacing facing) {
  const double s = tile.pitch;
  // Overhang rows give the keeper extra height. The head rises by 0.6 × top, and the body grows
  // with it because its height runs from the head down to the fixed feet.
  const double extra = tile.top;  // taller tiles get a taller keeper
  PaintSprite(tile, [&](QPainter& p) {
    const double cx = s / 2.0;
    const double feet = tile.top + s * 0.92;
    const double headR = s * 0.22;
    // For classic (s 40, top 0): feet at 36.8, head centre at 12, radius 8.8.
    const double headY = tile.top + s * 0.3 - extra * 0.6;
    const QPen line(c.outline, std::max(1.2, s / 30.0));
    // Shadow, then body: a round-shouldered overall.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawEllipse(QPointF(cx, feet - s * 0.02), s * 0.26, s * 0.07);
    // The body starts 0.6 head-radii below the head centre and stops 0.08 × s above the feet. For
    // classic that is 17.28 down to 33.6, a height of 16.32.
    const QRectF body(cx - s * 0.24, headY + headR * 0.6, s * 0.48,
                      feet - headY - headR * 0.6 - s * 0.08);
    QLinearGradient cloth(body.topLeft(), body.topRight());
    cloth.setColorAt(0, c.body.lighter(120));
    cloth.setColorAt(1, c.body.darker(115));
    p.setBrush(cloth);
    p.setPen(line);
    p.drawRoundedRect(body, s * 0.14, s * 0.14);
    // Boots.
    p.setBrush(c.bodyDark.darker(160));
    p.drawRoundedRect(QRectF(cx - s * 0.2, feet - s * 0.12, s * 0.16, s * 0.1), s * 0.04, s * 0.04);
    p.drawRoundedRect(QRectF(cx + s * 0.04, feet - s * 0.12, s * 0.16, s * 0.1), s * 0.04,
                      s * 0.04);
    // Arms reach the way the keeper faces.
    p.setBrush(c.body.darker(110));
    const double armY = body.top() + body.height() * 0.35;
    // Arms move 8% of the pitch towards a side-facing direction. Up and down keep them centred.
    const double reach = facing == TFacing::Left ? -0.08 : facing == TFacing::Right ? 0.08 : 0.0;
    p.drawEllipse(QPointF(cx - s * 0.25 + reach * s, armY), s * 0.07, s * 0.11);
    p.drawEllipse(QPointF(cx + s * 0.25 + reach * s, armY), s * 0.07, s * 0.11);
    // Overall straps and a pocket.
    p.setPen(QPen(c.bodyDark, std::max(1.0, s / 40.0)));
    p.drawLine(QPointF(cx - s * 0.1, body.top() + 2), QPointF(cx - s * 0.1, body.center().y()));
    p.drawLine(QPointF(cx + s * 0.1, body.top() + 2), QPointF(cx + s * 0.1, body.center().y()));
    // Head.
    p.setPen(line);
    // From behind the keeper shows hair, not a face.
    p.setBrush(facing == TFacing::Up ? QColor(96, 60, 36) : c.skin);
    const QPointF head(cx, headY);
    p.drawEllipse(head, headR, headR);
    // Cap: its peak points the way the keeper faces.
    p.setBrush(c.cap);
    QPainterPath cap;
    cap.moveTo(head + QPointF(-headR, -headR * 0.05));
    // Qt counts angles counter-clockwise from three o'clock. Starting at 180° with a -180° sweep
    // covers the upper half of the head, which the path closes into the cap dome.
    cap.arcTo(QRectF(head.x() - headR, head.y() - headR, 2 * headR, 2 * headR), 180, -180);
    cap.closeSubpath();
    p.drawPath(cap);
    const double peak = headR * 0.9;
    switch (facing) {
      case TFacing::Down:
        p.drawRoundedRect(QRectF(head.x() - peak, head.y() - headR * 0.15, 2 * peak, headR * 0.3),
                          3, 3);
        break;
      case TFacing::Left:
        p.drawRoundedRect(
            QRectF(head.x() - headR * 1.5, head.y() - headR * 0.15, headR, headR * 0.3), 3, 3);
        break;
      case TFacing::Right:
        p.drawRoundedRect(
            QRectF(head.x() + headR * 0.5, head.y() - headR * 0.15, headR, headR * 0.3), 3, 3);
        break;
      case TFacing::Up:
        // From behind: the back of the cap and its strap.
        p.drawRect(
            QRectF(head.x() - headR * 0.35, head.y() + headR * 0.05, headR * 0.7, headR * 0.12));
        break;
    }
    // Facing up shows no eyes or smile.
    if (facing == TFacing::Up) return;
    // Eyes look the way the keeper faces; a smile below them.
    const double look = facing == TFacing::Left ? -0.35 : facing == TFacing::Right ? 0.35 : 0.0;
    const double eyeY = head.y() + headR * 0.35;
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    const double eyeGap = facing == TFacing::Down ? 0.38 : 0.28;
    for (double side : {-1.0, 1.0}) {
      const QPointF eye(head.x() + (look + side * eyeGap) * headR, eyeY);
      p.setBrush(Qt::white);
      p.drawEllipse(eye, headR * 0.22, headR * 0.26);
      p.setBrush(c.outline);
      p.drawEllipse(eye + QPointF(look * headR * 0.25, headR * 0.04), headR * 0.11, headR * 0.14);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(c.outline, std::max(1.0, s / 40.0), Qt::SolidLine, Qt::RoundCap));
    const QRectF smile(head.x() + look * headR - headR * 0.3, head.y() + headR * 0.45, headR * 0.6,
                       headR * 0.35);
    // Arc angles are in sixteenths of a degree. The arc spans 200° to 340°, the lower part of the
    // box, which makes a smile.
    p.drawArc(smile, 200 * 16, 140 * 16);
  });
}

// Deep water with soft waves that repeat every `size` pixels both ways.
QImage PaintWater(int size) {
  QImage water(size, size, QImage::Format_RGB32);
  // Each wave term uses whole-number multiples of x and y times 2π / size. Every term therefore
  // repeats after size pixels in both directions, and copies of the picture tile without seams.
  const double k = 2 * M_PI / size;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const double w = std::sin(k * (x + 2 * y)) + 0.6 * std::sin(k * (3 * x - y)) +
                       0.4 * std::sin(k * 2 * (y - x));
      // w lies within about ±2, so the shade is about ±18 around the base blue. Pixels where w
      // exceeds 1.55 get an extra +40 as wave crests.
      const int shade = static_cast<int>(w * 9);
      const int crest = w > 1.55 ? 40 : 0;
      water.setPixel(
          x, y,
          qRgb(std::clamp(22 + shade + crest, 0, 255), std::clamp(74 + shade + crest, 0, 255),
               std::clamp(112 + shade + crest, 0, 255)));
    }
  }
  return water;
}

bool WriteText(const std::filesystem::path& path, const std::string& text) {
  // Binary mode keeps the "\n" line ends unchanged on every platform.
  std::ofstream out(path, std::ios::binary);
  out << text;
  // Reports only whether the stream was still good after the write.
  return static_cast<bool>(out);
}

bool PaintSkin(const TSkinStyle& style, const std::filesystem::path& root) {
  const int s = style.pitch;
  const int h = style.realHeight;
  const TPalette& c = style.palette;
  // Room for 28 tiles: 7 columns × 4 rows of pitch-wide, realHeight-tall cells.
  QImage sheet(kSheetColumns * s, (28 + kSheetColumns - 1) / kSheetColumns * h,
               QImage::Format_RGB32);
  sheet.fill(kKey);
  std::string positions;
  int index = 0;
  for (const TTileKey& key : kTileKeys) {
    TTile tile(s, h);
    const TSkinType type = key.type;
    // Wall types are handled as the run of types from stWall onwards. kShapes needs one entry per
    // wall type; its 16 entries are each combination of the four bits once.
    if (type >= stWall) {
      // Bit pattern of the wall shapes, in skin-type order from stWall: u, d, l, r.
      static constexpr unsigned kShapes[] = {0b0000, 0b1000, 0b0100, 0b0010, 0b0001, 0b1100,
                                             0b1010, 0b1001, 0b0110, 0b0101, 0b0011, 0b1110,
                                             0b1101, 0b1011, 0b0111, 0b1111};
      const unsigned shape = kShapes[type - stWall];
      // A set bit means a wall neighbour on that side. For example, 0b1010 means walls up and
      // left, so edges are drawn only on the bottom and right.
      PaintWall(tile, c, shape & 8, shape & 4, shape & 2, shape & 1);
    } else {
      // Store squares, whether bare, under a crate or under the keeper, get the store mark painted
      // under whatever stands on them.
      const bool store = type == stStore || type == stCrateStore || type == stPlayerUpStore ||
                         type == stPlayerRightStore || type == stPlayerDownStore ||
                         type == stPlayerLeftStore;
      PaintFloor(tile, c, store);
      switch (type) {
        case stCrate:
        case stCrateStore:
          PaintCrate(tile, c, type == stCrateStore);
          break;
        case stPlayerUp:
        case stPlayerUpStore:
          PaintKeeper(tile, c, TFacing::Up);
          break;
        case stPlayerRight:
        case stPlayerRightStore:
          PaintKeeper(tile, c, TFacing::Right);
          break;
        case stPlayerDown:
        case stPlayerDownStore:
          PaintKeeper(tile, c, TFacing::Down);
          break;
        case stPlayerLeft:
        case stPlayerLeftStore:
          PaintKeeper(tile, c, TFacing::Left);
          break;
        // Types with no sprite keep only the floor painted above.
        default:
          break;
      }
    }
    // Cells are filled row-major. Each recorded position is the top-left of the tile's full
    // realHeight cell, including its overhang rows.
    const int x = index % kSheetColumns * s;
    const int y = index / kSheetColumns * h;
    {
      QPainter p(&sheet);
      // Converting to RGB32 drops the tile's alpha, so key pixels arrive as plain opaque magenta
      // and the draw is a straight copy.
      p.drawImage(x, y, tile.image.convertToFormat(QImage::Format_RGB32));
    }
    positions += std::string(key.key) + "=" + std::to_string(x) + " " + std::to_string(y) + "\n";
    ++index;
  }

  const std::filesystem::path folder = root / style.folder;
  // The non-error-code overload throws std::filesystem::filesystem_error if the folder cannot be
  // made, rather than returning false.
  std::filesystem::create_directories(folder);
  const std::string sheetName = style.file + ".bmp";
  if (!sheet.save(QString::fromStdString((folder / sheetName).string()), "BMP")) return false;
  std::string ini = "[header]\nname=" + style.name +
                    "\nauthor=Boxhall team\ncopyright=(c) Boxhall team, free to share with the "
                    "game\ndescription=" +
                    style.description + "\n";
  for (const auto& [code, text] : style.descriptions)
    ini += "description_" + code + "=" + text + "\n";
  ini += "website=https://boxhall.example/skins\nemail=skins@boxhall.example\n\n[background]\n";
  if (style.waterBackground) {
    const std::string backName = style.file + "_water.bmp";
    // The water picture is one pitch square, so it repeats once per grid square.
    if (!PaintWater(s).save(QString::fromStdString((folder / backName).string()), "BMP")) {
      return false;
    }
    ini += "image=" + backName + "\n";
  } else {
    ini += "color=" + style.backgroundColor + "\n";
  }
  // width and height are the grid pitch, while real_height is the full tile height. The two differ
  // only for styles with an overhang.
  ini += "\n[tiles]\ncombined_file=" + sheetName + "\nreal_width=" + std::to_string(s) +
         "\nreal_height=" + std::to_string(h) + "\nwidth=" + std::to_string(s) +
         "\nheight=" + std::to_string(s) + "\ntransparent_color=FF00FF\n" + positions;
  return WriteText(folder / (style.file + ".ini"), ini);
}

std::vector<TSkinStyle> Styles() {
  std::vector<TSkinStyle> styles;
  TSkinStyle classic;
  classic.folder = "Original MS DOS";
  classic.file = "New_Original MSDOS";
  classic.name = "Classic";
  classic.description = "Red bricks, grey slabs and sturdy wooden crates: the standard look.";
  classic.descriptions["pt"] =
      "Tijolos vermelhos, lajes cinzentas e caixas de madeira robustas: o aspeto clássico.";
  classic.descriptions["fr"] =
      "Briques rouges, dalles grises et solides caisses en bois : l'habillage standard.";
  classic.descriptions["es"] =
      "Ladrillos rojos, losas grises y robustas cajas de madera: la apariencia estándar.";
  classic.descriptions["de"] =
      "Rote Ziegel, graue Platten und stabile Holzkisten: das Standarddesign.";
  classic.descriptions["it"] =
      "Mattoni rossi, lastre grigie e robuste casse di legno: l'aspetto standard.";
  classic.backgroundColor = "101820";
  classic.palette = {
      QColor(92, 96, 104),   QColor(70, 73, 80),   QColor(250, 200, 40), QColor(250, 200, 40, 90),
      QColor(178, 58, 40),   QColor(120, 40, 30),  QColor(58, 44, 40),   QColor(0, 0, 0),
      QColor(178, 58, 40),   QColor(196, 132, 60), QColor(120, 74, 30),  QColor(90, 56, 24),
      QColor(84, 170, 84),   QColor(40, 110, 50),  QColor(40, 110, 200), QColor(20, 50, 110),
      QColor(250, 206, 160), QColor(220, 40, 40),  QColor(20, 16, 16)};
  styles.push_back(classic);

  // The harbour style copies classic, including the descriptions map, whose entries are all
  // overwritten below. Its backgroundColor is inherited but unused, because waterBackground is
  // set.
  TSkinStyle harbour = classic;
  harbour.folder = "Harbour";
  harbour.file = "Harbour";
  harbour.name = "Harbour";
  harbour.description =
      "Large tiles for large screens: stone quays and sea-blue cargo crates on the water.";
  harbour.descriptions["pt"] =
      "Casas grandes para ecrãs grandes: cais de pedra e caixas de carga azul-mar sobre a água.";
  harbour.descriptions["fr"] =
      "De grandes cases pour les grands écrans : quais de pierre et caisses de fret bleu marine "
      "sur l'eau.";
  harbour.descriptions["es"] =
      "Casillas grandes para pantallas grandes: muelles de piedra y cajas de carga azul mar sobre "
      "el agua.";
  harbour.descriptions["de"] =
      "Große Felder für große Bildschirme: steinerne Kais und meerblaue Frachtkisten auf dem "
      "Wasser.";
  harbour.descriptions["it"] =
      "Caselle grandi per schermi grandi: banchine di pietra e casse da carico blu mare "
      "sull'acqua.";
  harbour.pitch = 64;
  harbour.realHeight = 64;
  harbour.waterBackground = true;
  harbour.palette.floor = QColor(150, 118, 82);
  harbour.palette.floorLine = QColor(104, 80, 54);
  harbour.palette.storeMark = QColor(255, 255, 255);
  harbour.palette.storeGlow = QColor(255, 255, 255, 70);
  harbour.palette.brick = QColor(128, 134, 140);
  harbour.palette.mortar = QColor(70, 74, 80);
  harbour.palette.wallEdge = QColor(128, 134, 140);
  harbour.palette.crate = QColor(60, 120, 170);
  harbour.palette.crateDark = QColor(30, 70, 110);
  harbour.palette.crateLine = QColor(24, 56, 90);
  harbour.palette.crateStore = QColor(236, 168, 40);
  harbour.palette.crateStoreDark = QColor(150, 96, 10);
  harbour.palette.body = QColor(230, 110, 30);
  harbour.palette.bodyDark = QColor(130, 56, 10);
  harbour.palette.cap = QColor(30, 60, 120);
  styles.push_back(harbour);

  TSkinStyle brickworks = classic;
  brickworks.folder = "Brickworks";
  brickworks.file = "Brickworks";
  brickworks.name = "Brickworks";
  brickworks.description =
      "Raised walls whose tops stand above the squares behind them, on a sandy yard.";
  brickworks.descriptions["pt"] =
      "Paredes altas cujo topo se ergue sobre as casas atrás delas, num pátio de areia.";
  brickworks.descriptions["fr"] =
      "Des murs hauts dont le sommet dépasse les cases derrière eux, sur une cour de sable.";
  brickworks.descriptions["es"] =
      "Paredes altas cuya parte superior sobresale de las casillas de detrás, en un patio de "
      "arena.";
  brickworks.descriptions["de"] =
      "Hohe Wände, deren Krone über die Felder dahinter ragt, auf einem sandigen Hof.";
  brickworks.descriptions["it"] =
      "Muri alti la cui cima sovrasta le caselle dietro di loro, in un cortile sabbioso.";
  // The brickworks style keeps pitch 40, so 52 gives 12 overhang rows for raised wall tops, a
  // crate lid and a taller keeper. Colours not set here stay classic.
  brickworks.realHeight = 52;
  brickworks.backgroundColor = "2A2018";
  brickworks.palette.floor = QColor(200, 178, 130);
  brickworks.palette.floorLine = QColor(170, 148, 104);
  brickworks.palette.storeMark = QColor(200, 60, 40);
  brickworks.palette.storeGlow = QColor(230, 90, 60, 80);
  brickworks.palette.brickDark = QColor(150, 64, 44);
  brickworks.palette.wallTop = QColor(190, 110, 80);
  brickworks.palette.wallEdge = QColor(170, 92, 66);
  brickworks.palette.crateStore = QColor(96, 170, 210);
  brickworks.palette.crateStoreDark = QColor(40, 96, 140);
  brickworks.palette.body = QColor(60, 140, 80);
  brickworks.palette.bodyDark = QColor(26, 80, 40);
  brickworks.palette.cap = QColor(240, 200, 40);
  styles.push_back(brickworks);
  return styles;
}

}  // namespace
}  // namespace boxhall::skinpaint

int main(int argc, char** argv) {
  using namespace boxhall::skinpaint;
  if (argc != 2) {
    std::cerr << "usage: boxhall-skinpaint SKINS_FOLDER\n";
    return 2;
  }
  // The loop stops at the first skin that fails to write; skins already written stay on disk.
  for (const TSkinStyle& style : Styles()) {
    if (!PaintSkin(style, argv[1])) {
      std::cerr << "error: cannot write the skin \"" << style.name << "\" into " << argv[1] << '\n';
      return 1;
    }
  }
  return 0;
}
