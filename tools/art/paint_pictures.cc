// boxhall-paint-pictures: paints every picture the game shows outside the skins.
//
// All pictures are drawn here with QPainter, so the game ships no art from anywhere else. The
// small command pictures share one look: a one-pixel outline a shade darker than the fill, a
// fill that is lighter at the top, and shapes laid on pixel centres so they stay crisp at their
// real size of 16 x 16. Their greyed variants are derived from them, never drawn separately, so
// the two lists cannot drift apart.
//
// Usage: boxhall-paint-pictures OUTPUT_FOLDER [CONTACT_SHEET.png] [--icons ICON_FOLDER]
// With --icons, the program's icon is painted at every desktop size into ICON_FOLDER as well.
#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPolygonF>
#include <QRadialGradient>
#include <QString>
#include <QTransform>
#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>
#include <random>
#include <vector>

namespace {

// The one font the pictures use, loaded from its file so the output does not depend on which
// fonts the machine happens to prefer.
constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

constexpr int kIconSize = 16;
constexpr int kCelebrationWidth = 100;
constexpr int kCelebrationHeight = 32;
constexpr int kCelebrationFrames = 16;

// Device pixels per picture pixel: 2 while the toolbar pictures for high-density screens are
// painted. The painters keep drawing in picture pixels; the painter scales.
int gDevicePixels = 1;

QImage Blank(int w, int h) {
  QImage image(w * gDevicePixels, h * gDevicePixels, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(gDevicePixels);
  image.fill(Qt::transparent);
  return image;
}

QPen Outline(const QColor& colour, double width = 1.0) {
  QPen pen(colour, width);
  pen.setJoinStyle(Qt::RoundJoin);
  pen.setCapStyle(Qt::RoundCap);
  return pen;
}

// A fill that is light at the top of `r` and the base colour at the bottom.
QLinearGradient TopLit(const QRectF& r, const QColor& base) {
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0.0, base.lighter(135));
  g.setColorAt(1.0, base);
  return g;
}

// Fills `shape` top-lit in `base` and outlines it a shade darker: the look of every icon.
void Solid(QPainter& p, const QPainterPath& shape, const QColor& base) {
  p.setPen(Outline(base.darker(200)));
  p.setBrush(TopLit(shape.boundingRect(), base));
  p.drawPath(shape);
}

QPainterPath Polygon(std::initializer_list<QPointF> points) {
  QPainterPath path;
  path.addPolygon(QPolygonF(QList<QPointF>(points)));
  path.closeSubpath();
  return path;
}

// A stroke turned into an outline-able shape, so that arrows get the same outline as the rest.
QPainterPath Thick(const QPainterPath& line, double width) {
  QPainterPathStroker stroker;
  stroker.setWidth(width);
  stroker.setCapStyle(Qt::FlatCap);
  stroker.setJoinStyle(Qt::RoundJoin);
  return stroker.createStroke(line);
}

QFont BoldFont(double pixelSize) {
  QFont font("DejaVu Sans");
  font.setBold(true);
  font.setPixelSize(static_cast<int>(std::lround(pixelSize)));
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

// Colours shared by the icons.
const QColor kFolder(0xF0, 0xB0, 0x38);
const QColor kGreen(0x3C, 0xA8, 0x3C);
const QColor kBlue(0x34, 0x78, 0xD8);
const QColor kRed(0xD8, 0x3C, 0x30);

// ---------------------------------------------------------------------------------------------
// Command pictures, 16 x 16

void FolderBack(QPainter& p) {
  Solid(p, Polygon({{1.5, 13.5}, {1.5, 3.5}, {5.5, 3.5}, {6.5, 4.5}, {12.5, 4.5}, {12.5, 13.5}}),
        kFolder.darker(115));
}

QImage OpenCollection() {
  QImage image = Blank(kIconSize, kIconSize);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  FolderBack(p);
  // A sheet of paper standing in the folder, then the open front flap.
  p.setPen(Outline(QColor(0x90, 0x90, 0x90)));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(3.5, 5.5, 7, 5));
  Solid(p, Polygon({{1.5, 13.5}, {3.5, 7.5}, {14.5, 7.5}, {12.5, 13.5}}), kFolder);
  // The arrow leaves the folder towards the top right.
  QPainterPath shaft;
  shaft.moveTo(9.0, 7.0);
  shaft.quadTo(9.5, 3.5, 12.0, 3.5);
  QPainterPath arrow = Thick(shaft, 2.0).united(Polygon({{11.5, 0.5}, {15.5, 3.5}, {11.5, 6.5}}));
  Solid(p, arrow.simplified(), kGreen);
  return image;
}

QImage OpenSkin() {
  QImage image = Blank(kIconSize, kIconSize);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  FolderBack(p);
  Solid(p, Polygon({{1.5, 13.5}, {1.5, 6.5}, {12.5, 6.5}, {12.5, 13.5}}), kFolder);
  // Magnifier over the lower right corner: handle first, then the glass over its end.
  p.setPen(Outline(QColor(0x40, 0x2A, 0x18), 3.0));
  p.drawLine(QPointF(12.2, 12.2), QPointF(14.6, 14.6));
  p.setPen(Outline(QColor(0x30, 0x30, 0x38), 1.5));
  QRadialGradient glass(QPointF(9.0, 8.0), 4.0);
  glass.setColorAt(0.0, QColor(0xFF, 0xFF, 0xFF, 240));
  glass.setColorAt(1.0, QColor(0x9C, 0xCC, 0xF4, 220));
  p.setBrush(glass);
  p.drawEllipse(QPointF(10.0, 9.5), 3.6, 3.6);
  return image;
}

QImage SaveGame() {
  QImage image = Blank(kIconSize, kIconSize);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  Solid(p, Polygon({{1.5, 1.5}, {13.5, 1.5}, {14.5, 2.5}, {14.5, 14.5}, {1.5, 14.5}}),
        QColor(0x3A, 0x64, 0xB0));
  p.setRenderHint(QPainter::Antialiasing, false);
  // Metal shutter with its window, and the white label.
  p.setPen(QColor(0x60, 0x66, 0x70));
  p.setBrush(QColor(0xD4, 0xD8, 0xDE));
  p.drawRect(4, 2, 7, 4);
  p.fillRect(8, 3, 2, 3, QColor(0x3A, 0x40, 0x4A));
  p.setPen(QColor(0x9A, 0xA0, 0xAA));
  p.setBrush(Qt::white);
  p.drawRect(3, 8, 9, 6);
  p.setPen(QColor(0x9C, 0xB8, 0xE0));
  p.drawLine(5, 10, 10, 10);
  p.drawLine(5, 12, 10, 12);
  return image;
}

QImage Exit() {
  QImage image = Blank(kIconSize, kIconSize);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // The dark doorway, then the door swung open towards us on its left hinge.
  p.setPen(Outline(QColor(0x40, 0x40, 0x48)));
  p.setBrush(QColor(0x30, 0x34, 0x40));
  p.drawRect(QRectF(2.5, 1.5, 8, 13));
  Solid(p, Polygon({{2.5, 1.5}, {7.5, 3.0}, {7.5, 15.5}, {2.5, 14.5}}), QColor(0xB0, 0x70, 0x38));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xF4, 0xD0, 0x60));
  p.drawEllipse(QPointF(6.3, 9.0), 0.9, 0.9);
  QPainterPath shaft;
  shaft.moveTo(8.0, 8.0);
  shaft.lineTo(11.5, 8.0);
  QPainterPath arrow = Thick(shaft, 2.5).united(Polygon({{11.0, 4.0}, {15.5, 8.0}, {11.0, 12.0}}));
  Solid(p, arrow.simplified(), kRed);
  return image;
}

// A green disc with a white arrow; `right` chooses the direction.
QImage DiscArrow(bool right) {
  QImage image = Blank(kIconSize, kIconSize);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QRadialGradient disc(QPointF(8.0, 8.0), 7.5, QPointF(5.5, 4.5));
  disc.setColorAt(0.0, QColor(0x9C, 0xEC, 0x80));
  disc.setColorAt(0.6, kGreen);
  disc.setColorAt(1.0, kGreen.darker(140));
  p.setPen(Outline(kGreen.darker(220)));
  p.setBrush(disc);
  p.drawEllipse(QPointF(8.0, 8.0), 7.0, 7.0);
  QPainterPath arrow = Polygon(
      {{3.5, 8.0}, {7.5, 4.0}, {7.5, 6.5}, {12.0, 6.5}, {12.0, 9.5}, {7.5, 9.5}, {7.5, 12.0}});
  if (right) arrow = QTransform(-1, 0, 0, 1, 16, 0).map(arrow);
  p.setPen(Outline(kGreen.darker(200), 0.6));
  p.setBrush(Qt::white);
  p.drawPath(arrow);
  return image;
}

// A blue arrow that comes up from the lower right and turns back to the left.
QPainterPath CurvedArrowBack() {
  QPainterPath line;
  line.moveTo(13.0, 14.0);
  line.cubicTo(14.5, 9.5, 12.5, 5.5, 7.0, 5.5);
  return Thick(line, 2.6).united(Polygon({{1.0, 5.5}, {7.0, 0.5}, {7.0, 10.5}})).simplified();
}

QImage CurvedArrow(bool forward) {
  QImage image = Blank(kIconSize, kIconSize);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath arrow = CurvedArrowBack();
  if (forward) arrow = QTransform(-1, 0, 0, 1, 16, 0).map(arrow);
  Solid(p, arrow, kBlue);
  return image;
}

QImage ResetLevel() {
  QImage image = Blank(kIconSize, kIconSize);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  Solid(p, Polygon({{8.0, 2.5}, {8.0, 13.5}, {1.5, 8.0}}), kBlue);
  Solid(p, Polygon({{14.5, 2.5}, {14.5, 13.5}, {8.0, 8.0}}), kBlue);
  return image;
}

QImage Help() {
  QImage image = Blank(kIconSize, kIconSize);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath bubble;
  bubble.addRoundedRect(QRectF(0.5, 0.5, 15, 11), 4.5, 4.5);
  bubble = bubble.united(Polygon({{3.5, 10.0}, {2.5, 15.5}, {8.5, 10.0}})).simplified();
  p.setPen(Outline(QColor(0x50, 0x60, 0x78)));
  p.setBrush(TopLit(bubble.boundingRect(), QColor(0xFF, 0xF2, 0xC0)));
  p.drawPath(bubble);
  p.setPen(kBlue.darker(130));
  p.setFont(BoldFont(11));
  p.drawText(QRectF(0, -0.5, 16, 12), Qt::AlignCenter, "?");
  return image;
}

QImage About() {
  QImage image = Blank(kIconSize, kIconSize);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath diamond = Polygon({{8.0, 0.5}, {15.5, 8.0}, {8.0, 15.5}, {0.5, 8.0}});
  QRadialGradient fill(QPointF(8.0, 8.0), 8.0, QPointF(6.0, 4.5));
  fill.setColorAt(0.0, QColor(0x9C, 0xC8, 0xFF));
  fill.setColorAt(1.0, kBlue.darker(120));
  p.setPen(Outline(kBlue.darker(220)));
  p.setBrush(fill);
  p.drawPath(diamond);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.fillRect(7, 3, 2, 2, Qt::white);
  p.fillRect(7, 6, 2, 6, Qt::white);
  p.fillRect(6, 6, 1, 1, Qt::white);
  p.fillRect(6, 11, 4, 1, Qt::white);
  return image;
}

QImage AlarmClock() {
  QImage image = Blank(kIconSize, kIconSize);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor bell(0xE8, 0xB8, 0x30);
  // Feet, then the two bells, then the body over them.
  p.setPen(Outline(QColor(0x50, 0x30, 0x28), 1.4));
  p.drawLine(QPointF(4.5, 13.0), QPointF(3.0, 15.0));
  p.drawLine(QPointF(11.5, 13.0), QPointF(13.0, 15.0));
  QPainterPath bells;
  bells.addEllipse(QPointF(3.5, 3.5), 2.6, 2.6);
  bells.addEllipse(QPointF(12.5, 3.5), 2.6, 2.6);
  Solid(p, bells, bell);
  QPainterPath body;
  body.addEllipse(QPointF(8.0, 9.0), 6.3, 6.3);
  Solid(p, body, kRed);
  p.setPen(Outline(QColor(0xA0, 0xA0, 0xA0), 0.8));
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(8.0, 9.0), 4.2, 4.2);
  p.setPen(Outline(QColor(0x20, 0x20, 0x28), 1.2));
  p.drawLine(QPointF(8.0, 9.0), QPointF(8.0, 6.2));
  p.drawLine(QPointF(8.0, 9.0), QPointF(10.3, 10.2));
  return image;
}

// The flags share one frame: 15 x 9 pixels from (0, 3), a faint edge and a soft sheen, so that
// six very different designs still read as one set.
const QRect kFlag(0, 3, 15, 9);

QImage Flag(const std::function<void(QPainter&)>& paint) {
  QImage image = Blank(kIconSize, kIconSize);
  QPainter p(&image);
  p.setClipRect(kFlag);
  paint(p);
  p.setClipping(false);
  QLinearGradient sheen(0, kFlag.top(), 0, kFlag.bottom() + 1);
  sheen.setColorAt(0.0, QColor(255, 255, 255, 90));
  sheen.setColorAt(0.45, QColor(255, 255, 255, 0));
  sheen.setColorAt(1.0, QColor(0, 0, 0, 40));
  p.fillRect(kFlag, sheen);
  p.setPen(QColor(0, 0, 0, 110));
  p.setBrush(Qt::NoBrush);
  p.drawRect(kFlag.adjusted(0, 0, -1, -1));
  return image;
}

void Stripes(QPainter& p, bool vertical, std::initializer_list<std::pair<int, QColor>> bands) {
  int at = 0;
  for (const auto& [size, colour] : bands) {
    if (vertical) {
      p.fillRect(kFlag.left() + at, kFlag.top(), size, kFlag.height(), colour);
    } else {
      p.fillRect(kFlag.left(), kFlag.top() + at, kFlag.width(), size, colour);
    }
    at += size;
  }
}

QImage FlagGerman() {
  return Flag([](QPainter& p) {
    Stripes(p, false,
            {{3, QColor(0x10, 0x10, 0x10)},
             {3, QColor(0xDD, 0x00, 0x00)},
             {3, QColor(0xFF, 0xCE, 0x00)}});
  });
}

QImage FlagBritish() {
  return Flag([](QPainter& p) {
    p.fillRect(kFlag, QColor(0x01, 0x21, 0x69));
    const QRectF f(kFlag.left(), kFlag.top(), kFlag.width(), kFlag.height());
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 2.6));
    p.drawLine(f.topLeft(), f.bottomRight());
    p.drawLine(f.bottomLeft(), f.topRight());
    p.setPen(QPen(QColor(0xC8, 0x10, 0x2E), 1.0));
    p.drawLine(f.topLeft(), f.bottomRight());
    p.drawLine(f.bottomLeft(), f.topRight());
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(kFlag.left(), 6, kFlag.width(), 3, Qt::white);
    p.fillRect(6, kFlag.top(), 3, kFlag.height(), Qt::white);
    p.fillRect(kFlag.left(), 7, kFlag.width(), 1, QColor(0xC8, 0x10, 0x2E));
    p.fillRect(7, kFlag.top(), 1, kFlag.height(), QColor(0xC8, 0x10, 0x2E));
  });
}

QImage FlagSpanish() {
  return Flag([](QPainter& p) {
    Stripes(p, false,
            {{2, QColor(0xC6, 0x0B, 0x1E)},
             {5, QColor(0xFF, 0xC4, 0x00)},
             {2, QColor(0xC6, 0x0B, 0x1E)}});
    // A hint of the coat of arms towards the hoist.
    p.fillRect(3, 6, 2, 3, QColor(0xAD, 0x15, 0x19));
  });
}

QImage FlagFrench() {
  return Flag([](QPainter& p) {
    Stripes(p, true,
            {{5, QColor(0x00, 0x55, 0xA4)}, {5, Qt::white}, {5, QColor(0xEF, 0x41, 0x35)}});
  });
}

QImage FlagItalian() {
  return Flag([](QPainter& p) {
    Stripes(p, true,
            {{5, QColor(0x00, 0x92, 0x46)}, {5, Qt::white}, {5, QColor(0xCE, 0x2B, 0x37)}});
  });
}

QImage FlagPortuguese() {
  return Flag([](QPainter& p) {
    Stripes(p, true, {{6, QColor(0x00, 0x66, 0x00)}, {9, QColor(0xFF, 0x00, 0x00)}});
    // The yellow sphere on the border of the two fields, with its small shield.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Outline(QColor(0xB0, 0x80, 0x00), 0.8));
    p.setBrush(QColor(0xFF, 0xE0, 0x00));
    p.drawEllipse(QPointF(6.0, 7.5), 2.6, 2.6);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(5.2, 6.6, 1.6, 1.9));
  });
}

// A round glass lamp; the status bar shows the grey one until the level is solved.
QImage Light(const QColor& base) {
  QImage image = Blank(kIconSize, kIconSize);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QRadialGradient glass(QPointF(8.0, 8.0), 7.0, QPointF(6.0, 5.5));
  glass.setColorAt(0.0, base.lighter(190));
  glass.setColorAt(0.45, base);
  glass.setColorAt(1.0, base.darker(170));
  p.setPen(Outline(base.darker(260)));
  p.setBrush(glass);
  p.drawEllipse(QPointF(8.0, 8.0), 6.5, 6.5);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 200));
  p.drawEllipse(QPointF(5.8, 5.3), 1.8, 1.3);
  return image;
}

QImage LightUnsolved() {
  return Light(QColor(0xA8, 0xA8, 0xA8));
}
QImage LightSolved() {
  return Light(QColor(0x30, 0xD0, 0x30));
}

// One arc of the update picture: runs clockwise from `from` degrees over `sweep` degrees and ends
// in an arrow head pointing onwards.
QPainterPath CircularArrow(double from, double sweep) {
  const QPointF centre(8.0, 8.0);
  const double r = 5.2;
  QPainterPath arc;
  const QRectF box(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
  arc.arcMoveTo(box, from);
  arc.arcTo(box, from, -sweep);
  const double end = (from - sweep) * std::numbers::pi / 180.0;
  const QPointF tip(centre.x() + r * std::cos(end), centre.y() - r * std::sin(end));
  const QPointF along(std::sin(end), std::cos(end));  // clockwise on screen
  const QPointF out(std::cos(end), -std::sin(end));   // away from the centre
  QPainterPath head = Polygon({tip + 3.2 * along, tip + 3.0 * out, tip - 3.0 * out});
  return Thick(arc, 2.4).united(head).simplified();
}

QImage CheckUpdates() {
  QImage image = Blank(kIconSize, kIconSize);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  Solid(p, CircularArrow(165, 120), kGreen);
  Solid(p, CircularArrow(345, 120), kBlue);
  return image;
}

// The raised dots of a window's size grip, in the lower right corner of 19 x 18.
QImage Grip() {
  QImage image = Blank(19, 18);
  QPainter p(&image);
  for (int a = 0; a < 3; ++a) {
    for (int b = 0; a + b < 3; ++b) {
      const int x = 15 - 4 * a, y = 14 - 4 * b;
      p.fillRect(x + 1, y + 1, 2, 2, Qt::white);
      p.fillRect(x, y, 2, 2, QColor(0x8C, 0x8C, 0x8C));
    }
  }
  return image;
}

// The greyed look of a disabled command: colours become light greys, the picture a little faint.
QImage Greyed(const QImage& source) {
  QImage out = source.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < out.height(); ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) {
      const QRgb c = line[x];
      const int lum = (qRed(c) * 30 + qGreen(c) * 59 + qBlue(c) * 11) / 100;
      const int grey = 96 + lum * 130 / 255;
      // Rounded up, so that no faint edge pixel vanishes from the greyed shape.
      line[x] = qRgba(grey, grey, grey, (qAlpha(c) * 85 + 99) / 100);
    }
  }
  return out;
}

// ---------------------------------------------------------------------------------------------
// Scenes: the start picture, the about pictures and the celebration

const QColor kWood(0xCF, 0x92, 0x4A);
const QColor kOutlineInk(0x2A, 0x1C, 0x12);

// A wooden crate filling `r`: a frame of boards, planks and a diagonal brace.
void Crate(QPainter& p, const QRectF& r, bool stored = false) {
  const QColor wood = stored ? QColor(0xA8, 0xC0, 0x58) : kWood;
  const double rim = std::max(2.0, r.width() / 9.0);
  p.setPen(Outline(kOutlineInk, std::max(1.0, r.width() / 28.0)));
  p.setBrush(TopLit(r, wood.darker(112)));
  p.drawRect(r);
  const QRectF inner = r.adjusted(rim, rim, -rim, -rim);
  p.setBrush(TopLit(inner, wood.lighter(108)));
  p.drawRect(inner);
  // Planks across the inner field.
  p.setPen(Outline(wood.darker(150), std::max(0.8, r.width() / 40.0)));
  for (int i = 1; i < 3; ++i) {
    const double y = inner.top() + inner.height() * i / 3.0;
    p.drawLine(QPointF(inner.left(), y), QPointF(inner.right(), y));
  }
  // The brace, drawn as a board with its own outline.
  QPainterPath brace;
  brace.moveTo(inner.bottomLeft());
  brace.lineTo(inner.topRight());
  p.setPen(Outline(kOutlineInk, std::max(1.0, r.width() / 28.0)));
  p.setBrush(wood.darker(104));
  p.setClipRect(inner);
  p.drawPath(Thick(brace, rim * 1.1));
  p.setClipping(false);
  // Nails at the corners of the frame.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x50, 0x44, 0x3C));
  const double n = rim / 2.0;
  for (const QPointF& c : {r.topLeft() + QPointF(n, n), r.topRight() + QPointF(-n, n),
                           r.bottomLeft() + QPointF(n, -n), r.bottomRight() + QPointF(-n, -n)}) {
    p.drawEllipse(c, rim / 5.0, rim / 5.0);
  }
}

// The warehouse keeper leaning into a push, facing right, drawn in a 40 x 60 box whose bottom
// edge is the floor; `asleep` closes the eye.
void Keeper(QPainter& p, const QPointF& feet, double height, bool asleep = false) {
  p.save();
  p.translate(feet);
  p.scale(height / 60.0, height / 60.0);
  p.translate(-20, -60);
  const QPen ink = Outline(kOutlineInk, 1.3);
  const QColor overalls(0x2F, 0x5F, 0xB0);
  const QColor shirt(0xF0, 0xD0, 0x60);
  const QColor skin(0xF2, 0xC2, 0x96);
  p.setPen(ink);
  // Back leg and shoe, torso, front leg and shoe.
  p.setBrush(overalls.darker(125));
  p.drawPolygon(QPolygonF({{9, 40}, {17, 40}, {13, 57}, {6, 57}}));
  p.setBrush(QColor(0x4A, 0x30, 0x20));
  p.drawRoundedRect(QRectF(2, 55, 11, 5), 2, 2);
  p.setBrush(TopLit(QRectF(9, 18, 20, 24), overalls));
  p.drawPolygon(QPolygonF({{10, 24}, {24, 18}, {28, 40}, {10, 43}}));
  p.setBrush(overalls);
  p.drawPolygon(QPolygonF({{16, 40}, {25, 39}, {29, 57}, {21, 57}}));
  p.setBrush(QColor(0x4A, 0x30, 0x20));
  p.drawRoundedRect(QRectF(20, 55, 12, 5), 2, 2);
  // Shirt collar and the arm stretched to the crate.
  p.setBrush(shirt);
  p.drawPolygon(QPolygonF({{14, 22}, {24, 18}, {25, 23}, {16, 26}}));
  QPainterPath arm;
  arm.moveTo(21, 24);
  arm.lineTo(37, 28);
  p.setBrush(shirt);
  p.drawPath(Thick(arm, 5.5));
  p.setBrush(skin);
  p.drawEllipse(QPointF(37.5, 28.2), 2.8, 3.0);
  // Head, cap with its peak, eye.
  p.drawEllipse(QPointF(25, 12), 7, 7);
  QPainterPath cap;
  cap.moveTo(17.6, 11);
  cap.cubicTo(17.6, 2.5, 32.4, 2.5, 32.4, 9.5);
  cap.lineTo(36.5, 10.5);
  cap.lineTo(32, 11.5);
  cap.closeSubpath();
  p.setBrush(TopLit(cap.boundingRect(), kRed));
  p.drawPath(cap);
  if (asleep) {
    p.drawLine(QPointF(27, 14), QPointF(30, 14));
  } else {
    p.setBrush(kOutlineInk);
    p.drawEllipse(QPointF(28.8, 13.5), 1.1, 1.3);
  }
  p.restore();
}

// A title in gold with a dark rim and a drop shadow, centred on `centre`.
void Title(QPainter& p, const QString& text, const QPointF& centre, double pixelSize) {
  QPainterPath path;
  path.addText(0, 0, BoldFont(pixelSize), text);
  const QRectF box = path.boundingRect();
  path.translate(centre - box.center());
  const QRectF placed = path.boundingRect();
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 110));
  p.drawPath(path.translated(pixelSize / 20.0, pixelSize / 16.0));
  p.setPen(Outline(QColor(0x3A, 0x20, 0x0C), pixelSize / 11.0));
  p.drawPath(path);
  QLinearGradient gold(placed.topLeft(), placed.bottomLeft());
  gold.setColorAt(0.0, QColor(0xFF, 0xF0, 0xA0));
  gold.setColorAt(0.5, QColor(0xF8, 0xC0, 0x38));
  gold.setColorAt(1.0, QColor(0xC8, 0x78, 0x18));
  p.setPen(Qt::NoPen);
  p.setBrush(gold);
  p.drawPath(path);
  p.restore();
}

// Brick wall behind everything above `floorTop`, lit from a lamp at `lamp`.
void Warehouse(QPainter& p, const QRect& area, int floorTop, const QPointF& lamp, int brickH) {
  p.fillRect(QRect(area.left(), area.top(), area.width(), floorTop - area.top()),
             QColor(0x6A, 0x38, 0x2A));
  const int brickW = brickH * 5 / 2;
  for (int row = 0; area.top() + row * brickH < floorTop; ++row) {
    const int y = area.top() + row * brickH;
    const int shift = (row % 2) * brickW / 2;
    for (int x = area.left() - shift; x < area.right(); x += brickW) {
      const int shade = ((x * 7 + row * 13) % 5) * 6;
      p.fillRect(QRect(x + 1, y + 1, brickW - 2, brickH - 2),
                 QColor(0x8C + shade, 0x4A + shade / 2, 0x36 + shade / 3));
    }
  }
  // Boards of the floor, seen from the front.
  QLinearGradient floor(0, floorTop, 0, area.bottom());
  floor.setColorAt(0.0, QColor(0x8A, 0x7C, 0x6C));
  floor.setColorAt(1.0, QColor(0x4E, 0x44, 0x3A));
  p.fillRect(QRect(area.left(), floorTop, area.width(), area.bottom() - floorTop + 1), floor);
  p.setPen(QColor(0, 0, 0, 50));
  for (int y = floorTop + 6, step = 6; y < area.bottom(); y += step, step += 3) {
    p.drawLine(area.left(), y, area.right(), y);
  }
  // Lamp light over the wall, and a darker rim around the whole picture.
  QRadialGradient light(lamp, area.width() * 0.55);
  light.setColorAt(0.0, QColor(255, 230, 160, 120));
  light.setColorAt(1.0, QColor(255, 230, 160, 0));
  p.fillRect(area, light);
  QRadialGradient vignette(area.center(), area.width() * 0.62);
  vignette.setColorAt(0.6, QColor(0, 0, 0, 0));
  vignette.setColorAt(1.0, QColor(0, 0, 0, 120));
  p.fillRect(area, vignette);
}

// A store square: the mark on the floor where a crate belongs.
void StoreMark(QPainter& p, const QPointF& centre, double w) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Outline(QColor(0xF0, 0xD0, 0x40, 200), 2.0));
  p.setBrush(QColor(0xF0, 0xD0, 0x40, 60));
  p.drawEllipse(centre, w / 2.0, w / 7.0);
  p.restore();
}

// A soft shadow on the floor under something standing at `foot`.
void Shadow(QPainter& p, const QPointF& foot, double width) {
  QRadialGradient shade(foot, width / 2.0);
  shade.setColorAt(0.0, QColor(0, 0, 0, 90));
  shade.setColorAt(1.0, QColor(0, 0, 0, 0));
  p.save();
  p.translate(foot);
  p.scale(1.0, 0.18);
  p.translate(-foot);
  p.setPen(Qt::NoPen);
  p.setBrush(shade);
  p.drawEllipse(foot, width / 2.0, width / 2.0);
  p.restore();
}

void HangingLamp(QPainter& p, const QPointF& at) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Outline(QColor(0x20, 0x20, 0x20), 1.5));
  p.drawLine(QPointF(at.x(), 0), at);
  QPainterPath shade;
  shade.moveTo(at + QPointF(-4, 0));
  shade.lineTo(at + QPointF(4, 0));
  shade.lineTo(at + QPointF(13, 11));
  shade.lineTo(at + QPointF(-13, 11));
  shade.closeSubpath();
  p.setPen(Outline(QColor(0x18, 0x30, 0x20), 1.2));
  p.setBrush(TopLit(shade.boundingRect(), QColor(0x30, 0x70, 0x48)));
  p.drawPath(shade);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xFF, 0xF4, 0xC0));
  p.drawEllipse(at + QPointF(0, 11.5), 5, 2.5);
  p.restore();
}

QImage StartPicture() {
  const QRect area(0, 0, 408, 233);
  QImage image(area.size(), QImage::Format_RGB32);
  QPainter p(&image);
  const int floorTop = 188;
  const double c = 40, base = floorTop + 5;
  Warehouse(p, area, floorTop, QPointF(204, 40), 14);
  HangingLamp(p, QPointF(204, 18));
  p.setRenderHint(QPainter::Antialiasing);
  // Two store squares still free, in front of the stack of crates already stored.
  StoreMark(p, QPointF(214, base + 6), 42);
  StoreMark(p, QPointF(262, base + 6), 42);
  for (double x : {50.0, 120.0, 142.0, 341.0}) Shadow(p, QPointF(x, base), 52);
  Crate(p, QRectF(300, base - c, c, c), true);
  Crate(p, QRectF(342, base - c, c, c), true);
  Crate(p, QRectF(321, base - 2 * c, c, c), true);
  // The keeper at work, and the next crate waiting its turn.
  Keeper(p, QPointF(104, base + 2), 64);
  Crate(p, QRectF(122, base - c, c, c));
  Crate(p, QRectF(30, base - c, c, c));
  Title(p, "Boxhall", QPointF(204, 76), 70);
  return image.convertToFormat(QImage::Format_RGB888);
}

QImage AboutProduct() {
  const QRect area(0, 0, 336, 105);
  QImage image(area.size(), QImage::Format_RGB32);
  QPainter p(&image);
  const int floorTop = 88;
  const double base = floorTop + 3;
  Warehouse(p, area, floorTop, QPointF(200, 10), 10);
  p.setRenderHint(QPainter::Antialiasing);
  for (double x : {30.0, 54.0, 305.0}) Shadow(p, QPointF(x, base), 38);
  Keeper(p, QPointF(26, base + 1), 46);
  Crate(p, QRectF(39, base - 30, 30, 30));
  Crate(p, QRectF(290, base - 30, 30, 30), true);
  Crate(p, QRectF(290, base - 60, 30, 30), true);
  Title(p, "Boxhall", QPointF(172, 58), 50);
  return image.convertToFormat(QImage::Format_RGB888);
}

// A five-pointed star around `centre`.
QPainterPath Star(const QPointF& centre, double outer, double turn = 0.0) {
  QPainterPath star;
  for (int i = 0; i < 10; ++i) {
    const double r = (i % 2 == 0) ? outer : outer * 0.45;
    const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5 + turn;
    const QPointF pt(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
    if (i == 0) {
      star.moveTo(pt);
    } else {
      star.lineTo(pt);
    }
  }
  star.closeSubpath();
  return star;
}

// The second about picture: the keeper has pushed every crate home and nodded off against the
// last one.
QImage AboutSecret() {
  const QRect area(0, 0, 336, 105);
  QImage image(area.size(), QImage::Format_RGB32);
  QPainter p(&image);
  QLinearGradient night(0, 0, 0, 105);
  night.setColorAt(0.0, QColor(0x0C, 0x12, 0x30));
  night.setColorAt(1.0, QColor(0x2A, 0x2C, 0x58));
  p.fillRect(area, night);
  p.setRenderHint(QPainter::Antialiasing);
  std::mt19937 rng(11);
  std::uniform_real_distribution<double> ux(0, 336), uy(0, 70), us(0.4, 1.1);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 40; ++i) {
    p.setBrush(QColor(255, 255, 230, 140 + i * 2));
    p.drawEllipse(QPointF(ux(rng), uy(rng)), us(rng), us(rng));
  }
  // The moon, with a bite taken out by the night sky.
  p.setBrush(QColor(0xFF, 0xF0, 0xB8));
  p.drawEllipse(QPointF(290, 26), 14, 14);
  p.setBrush(QColor(0x10, 0x17, 0x36));
  p.drawEllipse(QPointF(298, 21), 12, 12);
  const int floorTop = 92;
  p.fillRect(QRect(0, floorTop, 336, 13), QColor(0x24, 0x22, 0x30));
  for (int i = 0; i < 4; ++i) {
    StoreMark(p, QPointF(130 + 44 * i, floorTop + 5), 34);
    Crate(p, QRectF(114 + 44 * i, floorTop - 31, 32, 32), true);
  }
  Keeper(p, QPointF(100, floorTop + 6), 50, true);
  p.setPen(QColor(0xE0, 0xE8, 0xFF));
  for (int i = 0; i < 3; ++i) {
    p.setFont(BoldFont(9 + 4 * i));
    p.drawText(QPointF(116 + 11 * i, 44 - 10 * i), "z");
  }
  return image.convertToFormat(QImage::Format_RGB888);
}

// Frame `frame` of the celebration: three gold stars pop up one after the other while confetti
// drifts down and sparkles twinkle. The same in every language, so it carries no words.
QImage CelebrationFrame(int frame) {
  QImage image = Blank(kCelebrationWidth, kCelebrationHeight);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  std::mt19937 rng(5);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  const QColor confetti[] = {QColor(0xE8, 0x40, 0x40), QColor(0x40, 0xA8, 0xF0),
                             QColor(0x50, 0xC8, 0x50), QColor(0xF8, 0xC8, 0x30),
                             QColor(0xC0, 0x60, 0xE0)};
  for (int i = 0; i < 26; ++i) {
    const double x0 = unit(rng) * kCelebrationWidth, y0 = unit(rng) * 40.0;
    const double speed = 1.6 + unit(rng) * 1.4, sway = unit(rng) * 6.28;
    const QColor colour = confetti[i % 5];
    const double y = std::fmod(y0 + speed * frame, 40.0) - 4.0;
    const double x = x0 + 2.0 * std::sin(sway + frame * 0.7);
    p.save();
    p.translate(x, y);
    p.rotate(sway * 57.3 + frame * 40.0 * (i % 2 ? 1 : -1));
    p.fillRect(QRectF(-1.5, -0.8, 3.0, 1.6), colour);
    p.restore();
  }
  // Each star pops in with an overshoot, then breathes.
  const QPointF centres[] = {{22, 17}, {50, 15}, {78, 17}};
  const double sizes[] = {11, 14, 11};
  for (int s = 0; s < 3; ++s) {
    const int age = frame - 2 * s;
    if (age < 0) continue;
    double scale = age == 0 ? 0.45 : age == 1 ? 1.2 : 1.0 + 0.06 * std::sin(age * 0.9);
    const QPainterPath star = Star(centres[s], sizes[s] * scale, 0.08 * std::sin(age * 0.6));
    QRadialGradient gold(centres[s] - QPointF(2, 3), sizes[s] * scale);
    gold.setColorAt(0.0, QColor(0xFF, 0xFA, 0xC8));
    gold.setColorAt(0.5, QColor(0xFF, 0xD0, 0x30));
    gold.setColorAt(1.0, QColor(0xE0, 0x90, 0x10));
    p.setPen(Outline(QColor(0x7A, 0x48, 0x08), 1.3));
    p.setBrush(gold);
    p.drawPath(star);
  }
  // Sparkles: four-pointed glints that come and go at their own pace.
  const QPointF glints[] = {{8, 6}, {36, 4}, {64, 5}, {93, 8}, {35, 28}, {66, 27}, {95, 26}};
  for (int g = 0; g < 7; ++g) {
    const double phase = std::sin((frame + g * 2.3) * 0.8);
    if (phase < 0.2) continue;
    const double r = 3.5 * phase;
    QPainterPath glint;
    const QPointF c = glints[g];
    glint.moveTo(c + QPointF(0, -r));
    glint.quadTo(c, c + QPointF(r, 0));
    glint.quadTo(c, c + QPointF(0, r));
    glint.quadTo(c, c + QPointF(-r, 0));
    glint.quadTo(c, c + QPointF(0, -r));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 230));
    p.drawPath(glint);
  }
  return image;
}

QImage Celebration() {
  QImage strip = Blank(kCelebrationWidth * kCelebrationFrames, kCelebrationHeight);
  QPainter p(&strip);
  for (int f = 0; f < kCelebrationFrames; ++f) {
    p.drawImage(f * kCelebrationWidth, 0, CelebrationFrame(f));
  }
  p.end();
  strip.setText("Frames", QString::number(kCelebrationFrames));
  strip.setText("FrameMilliseconds", "125");
  return strip;
}

// ---------------------------------------------------------------------------------------------

struct TPicture {
  const char* name;  // file name without ".png"
  QImage (*paint)();
};

// The command pictures in the order of the main window's picture list (index 0 to 20).
const TPicture kCommandPictures[] = {
    {"open-collection", OpenCollection},
    {"open-skin", OpenSkin},
    {"save-game", SaveGame},
    {"exit", Exit},
    {"previous-level", [] { return DiscArrow(false); }},
    {"next-level", [] { return DiscArrow(true); }},
    {"undo", [] { return CurvedArrow(false); }},
    {"redo", [] { return CurvedArrow(true); }},
    {"reset-level", ResetLevel},
    {"help", Help},
    {"about", About},
    {"stop-clock", AlarmClock},
    {"flag-german", FlagGerman},
    {"flag-british", FlagBritish},
    {"flag-spanish", FlagSpanish},
    {"flag-french", FlagFrench},
    {"flag-italian", FlagItalian},
    {"flag-portuguese", FlagPortuguese},
    {"light-unsolved", LightUnsolved},
    {"light-solved", LightSolved},
    {"check-updates", CheckUpdates},
};

const TPicture kOtherPictures[] = {
    {"grip", Grip},
    {"start", StartPicture},
    {"about-product", AboutProduct},
    {"about-secret", AboutSecret},
    {"celebration", Celebration},
};

// ---------------------------------------------------------------------------------------------
// The program's icon, for the desktop's menus and launchers

// The sizes a desktop looks for; each is painted on its own so the small ones stay crisp.
constexpr int kProgramIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

// A crate on a warehouse floor tile, with the store mark it belongs on and, where there is room,
// an arrow pushing it there.
QImage ProgramIcon(int size) {
  QImage image = Blank(size, size);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const double s = size;
  const double margin = size >= 32 ? s / 16.0 : 0.5;
  const QRectF tile(margin, margin, s - 2 * margin, s - 2 * margin);
  p.setPen(Outline(QColor(0x1C, 0x26, 0x30), std::max(1.0, s / 64.0)));
  p.setBrush(TopLit(tile, QColor(0x44, 0x5C, 0x70)));
  p.drawRoundedRect(tile, s * 0.16, s * 0.16);
  const bool roomy = size >= 32;
  const double c = s * (roomy ? 0.46 : 0.66);
  const QRectF crate(roomy ? s * 0.42 : (s - c) / 2.0, roomy ? s * 0.24 : (s - c) / 2.0, c, c);
  if (roomy) {
    // The store mark, a gold ring on the floor under the crate's front edge.
    p.setPen(Outline(QColor(0xF0, 0xD0, 0x40), s / 28.0));
    p.setBrush(QColor(0xF0, 0xD0, 0x40, 70));
    p.drawEllipse(QPointF(crate.center().x(), crate.bottom() + s * 0.07), c * 0.56, s * 0.08);
    // The push: a gold arrow towards the crate.
    QPainterPath shaft;
    shaft.moveTo(s * 0.14, crate.center().y());
    shaft.lineTo(s * 0.27, crate.center().y());
    QPainterPath arrow = Thick(shaft, s / 12.0);
    arrow.addPath(Polygon({{s * 0.26, crate.center().y() - s * 0.10},
                           {s * 0.36, crate.center().y()},
                           {s * 0.26, crate.center().y() + s * 0.10}}));
    Solid(p, arrow.simplified(), QColor(0xF0, 0xC0, 0x30));
  }
  Crate(p, crate);
  return image;
}

bool Save(const QImage& image, const QString& folder, const QString& name) {
  const QString path = folder + "/" + name + ".png";
  if (!image.save(path, "PNG")) {
    std::fprintf(stderr, "error: %s: cannot write the picture\n", qPrintable(path));
    return false;
  }
  std::printf("%s\n", qPrintable(path));
  return true;
}

// All pictures on one sheet: the small ones enlarged four times (normal above greyed), then at
// their real size on a toolbar-coloured strip, then the larger pictures.
QImage ContactSheet(const std::vector<QImage>& commands, const std::vector<QImage>& greyed,
                    const QImage& grip, const QImage& celebration, const QImage& start,
                    const QImage& aboutProduct, const QImage& aboutSecret) {
  const int zoom = 4, cell = kIconSize * zoom + 8;
  const int perRow = 11;
  const int width = std::max(perRow * cell + 16, 3 * 16 + start.width() + 2 * aboutProduct.width());
  const int height = 4 * cell + 40 + 4 * (kCelebrationHeight * 2 + 6) + start.height() + 40;
  QImage sheet(width, height, QImage::Format_RGB32);
  sheet.fill(QColor(0xEC, 0xE9, 0xE4));
  QPainter p(&sheet);
  auto enlarged = [&](const QImage& img) {
    return img.scaled(img.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  };
  int y = 8;
  for (int row = 0; row < 2; ++row) {
    for (int i = 0; i < perRow && row * perRow + i < static_cast<int>(commands.size()); ++i) {
      const size_t k = row * perRow + i;
      p.drawImage(8 + i * cell, y, enlarged(commands[k]));
      p.drawImage(8 + i * cell, y + cell, enlarged(greyed[k]));
    }
    y += 2 * cell;
  }
  p.drawImage(8 + 10 * cell, y - cell + 8, enlarged(grip));
  // Real size, as on a toolbar.
  p.fillRect(0, y, width, 24, QColor(0xF0, 0xF0, 0xF0));
  for (size_t k = 0; k < commands.size(); ++k) {
    p.drawImage(8 + static_cast<int>(k) * 24, y + 4, commands[k]);
  }
  y += 32;
  // Celebration frames, doubled, four to a row, on a board-like background.
  const int frames = celebration.width() / kCelebrationWidth;
  for (int f = 0; f < frames; ++f) {
    const int fx = 8 + (f % 4) * (kCelebrationWidth * 2 + 8);
    const int fy = y + (f / 4) * (kCelebrationHeight * 2 + 6);
    p.fillRect(fx, fy, kCelebrationWidth * 2, kCelebrationHeight * 2, QColor(0x50, 0x5A, 0x48));
    p.drawImage(fx, fy,
                celebration.copy(f * kCelebrationWidth, 0, kCelebrationWidth, kCelebrationHeight)
                    .scaled(kCelebrationWidth * 2, kCelebrationHeight * 2, Qt::IgnoreAspectRatio,
                            Qt::FastTransformation));
  }
  y += ((frames + 3) / 4) * (kCelebrationHeight * 2 + 6) + 8;
  p.drawImage(8, y, start);
  p.drawImage(16 + start.width(), y, aboutProduct);
  p.drawImage(16 + start.width(), y + aboutProduct.height() + 8, aboutSecret);
  return sheet;
}

}  // namespace

int main(int argc, char** argv) {
  // Painting needs no screen; the off-screen platform keeps the tool usable anywhere.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QStringList arguments = app.arguments().mid(1);
  QString iconFolder;
  if (const qsizetype at = arguments.indexOf("--icons"); at >= 0 && at + 1 < arguments.size()) {
    iconFolder = arguments[at + 1];
    arguments.remove(at, 2);
  }
  if (arguments.isEmpty() || arguments.size() > 2 || arguments.contains("--icons")) {
    std::fprintf(stderr,
                 "usage: boxhall-paint-pictures OUTPUT_FOLDER [CONTACT_SHEET.png] "
                 "[--icons ICON_FOLDER]\n");
    return 2;
  }
  if (QFontDatabase::addApplicationFont(kFontFile) < 0) {
    std::fprintf(stderr, "error: %s: cannot load the font (Debian package fonts-dejavu-core)\n",
                 kFontFile);
    return 1;
  }
  const QString folder = arguments[0];
  QDir().mkpath(folder);
  std::vector<QImage> commands, greyed;
  bool ok = true;
  for (const TPicture& picture : kCommandPictures) {
    commands.push_back(picture.paint());
    greyed.push_back(Greyed(commands.back()));
    ok = ok && Save(commands.back(), folder, picture.name);
    ok = ok && Save(greyed.back(), folder, QString(picture.name) + "-disabled");
  }
  // The same pictures at twice the pixels ("@2x", which Qt picks on high-density screens).
  gDevicePixels = 2;
  for (const TPicture& picture : kCommandPictures) {
    const QImage sharp = picture.paint();
    ok = ok && Save(sharp, folder, QString(picture.name) + "@2x");
    ok = ok && Save(Greyed(sharp), folder, QString(picture.name) + "-disabled@2x");
  }
  gDevicePixels = 1;
  std::vector<QImage> others;
  for (const TPicture& picture : kOtherPictures) {
    others.push_back(picture.paint());
    ok = ok && Save(others.back(), folder, picture.name);
  }
  if (ok && arguments.size() == 2) {
    const QImage sheet =
        ContactSheet(commands, greyed, others[0], others[4], others[1], others[2], others[3]);
    ok = Save(sheet, QFileInfo(arguments[1]).absolutePath(),
              QFileInfo(arguments[1]).completeBaseName());
  }
  if (ok && !iconFolder.isEmpty()) {
    QDir().mkpath(iconFolder);
    for (const int size : kProgramIconSizes) {
      ok = ok && Save(ProgramIcon(size), iconFolder, QString("boxhall-%1").arg(size));
    }
  }
  return ok ? 0 : 1;
}
