// The shipped pictures and sounds, read the way the game reads them: through the compiled-in
// resource file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QString>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstdint>
#include <cstring>

namespace boxhall::art {
namespace {

const QString kResourceDir = QStringLiteral(BOXHALL_RESOURCES_DIR);

// The main window's picture list, in index order.
const char* const kCommandPictures[] = {
    "open-collection",
    "open-skin",
    "save-game",
    "exit",
    "previous-level",
    "next-level",
    "undo",
    "redo",
    "reset-level",
    "help",
    "about",
    "stop-clock",
    "flag-german",
    "flag-british",
    "flag-spanish",
    "flag-french",
    "flag-italian",
    "flag-portuguese",
    "light-unsolved",
    "light-solved",
    "check-updates",
};

// The sound list, in position order.
const char* const kSounds[] = {"applause", "oh-no", "okay", "oooh", "uh-oh", "yes", "ding-dong"};

QStringList ListedFiles() {
  QFile qrc(kResourceDir + "/resources.qrc");
  if (!qrc.open(QIODevice::ReadOnly)) return {};
  QStringList files;
  QXmlStreamReader xml(&qrc);
  while (!xml.atEnd()) {
    if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"file") {
      files << xml.readElementText();
    }
  }
  return files;
}

QImage Picture(const QString& name) {
  return QImage(":/pictures/" + name + ".png");
}

TEST(Resources, ListAndFolderAgree) {
  // Given the resource file and the two folders, every listed file should exist and every file
  // in the folders should be listed, so nothing is shipped by accident or missing at run time.
  const QStringList listed = ListedFiles();
  ASSERT_FALSE(listed.isEmpty()) << "cannot read " << qPrintable(kResourceDir) << "/resources.qrc";
  EXPECT_EQ(listed.size(), QSet<QString>(listed.begin(), listed.end()).size()) << "listed twice";
  QStringList onDisk;
  for (const char* folder : {"pictures", "sounds"}) {
    for (const QString& f : QDir(kResourceDir + "/" + folder).entryList(QDir::Files)) {
      onDisk << QString(folder) + "/" + f;
    }
  }
  for (const QString& f : listed) {
    EXPECT_TRUE(QFile::exists(kResourceDir + "/" + f)) << "listed but missing: " << qPrintable(f);
  }
  for (const QString& f : onDisk) {
    EXPECT_TRUE(listed.contains(f)) << "not listed in resources.qrc: " << qPrintable(f);
  }
}

TEST(Resources, CommandPicturesHaveSharpVersionsForHighDensityScreens) {
  // Given each command picture, a 32 x 32 "@2x" version of it and of its greyed variant should
  // ship beside it (an icon made from the 16-pixel file takes it on a high-density screen).
  for (const char* name : kCommandPictures) {
    SCOPED_TRACE(name);
    for (const QString& variant : {QString(name), QString(name) + "-disabled"}) {
      EXPECT_EQ(Picture(variant + "@2x").size(), QSize(32, 32)) << qPrintable(variant);
    }
  }
}

TEST(Resources, CommandPicturesAndTheirGreyedVariants) {
  // Given each of the 21 command pictures, it and its greyed variant should be 16 x 16 and not
  // empty; the variant should be grey only and cover the same pixels, so a disabled button keeps
  // its shape.
  for (const char* name : kCommandPictures) {
    SCOPED_TRACE(name);
    const QImage normal = Picture(name).convertToFormat(QImage::Format_ARGB32);
    const QImage greyed =
        Picture(QString(name) + "-disabled").convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(normal.size(), QSize(16, 16));
    ASSERT_EQ(greyed.size(), QSize(16, 16));
    int drawn = 0, colourful = 0;
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 16; ++x) {
        const QRgb n = normal.pixel(x, y), g = greyed.pixel(x, y);
        drawn += qAlpha(n) > 0;
        colourful += qAlpha(n) > 0 && (qRed(n) != qGreen(n) || qGreen(n) != qBlue(n));
        EXPECT_EQ(qAlpha(n) > 0, qAlpha(g) > 0) << "at " << x << "," << y;
        EXPECT_TRUE(qRed(g) == qGreen(g) && qGreen(g) == qBlue(g)) << "at " << x << "," << y;
      }
    }
    EXPECT_GT(drawn, 40);
    // Only the unsolved light is meant to be grey in its normal form.
    if (std::strcmp(name, "light-unsolved") != 0) {
      EXPECT_GT(colourful, 10);
    }
  }
}

TEST(Resources, OtherPicturesHaveTheirSizes) {
  // Given the pictures shown at a fixed size, each should have exactly that size; the start and
  // about pictures fill their panels and so must be opaque.
  const struct {
    const char* name;
    QSize size;
    bool opaque;
  } cases[] = {
      {"grip", {19, 18}, false},
      {"start", {408, 233}, true},
      {"about-product", {336, 105}, true},
      {"about-secret", {336, 105}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QImage image = Picture(c.name);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), c.size);
    if (c.opaque) {
      EXPECT_FALSE(image.hasAlphaChannel());
    }
  }
}

TEST(ProgramIcon, PaintedAtEveryDesktopSize) {
  // Given the icons the desktop shows in its menus, each should be square at its size, with
  // see-through corners around an opaque middle.
  for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
    SCOPED_TRACE(size);
    const QImage icon(QStringLiteral(BOXHALL_ICONS_DIR "/boxhall-%1.png").arg(size));
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.size(), QSize(size, size));
    EXPECT_LT(qAlpha(icon.pixel(0, 0)), 128);
    EXPECT_LT(qAlpha(icon.pixel(size - 1, size - 1)), 128);
    EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 2)), 255);
  }
}

TEST(Resources, CelebrationIsAStripOfDistinctFrames) {
  // Given the celebration strip, its frame count note should match its width in 100 x 32
  // frames, and the frames should differ from one another, or nothing would move.
  const QImage strip = Picture("celebration").convertToFormat(QImage::Format_ARGB32);
  ASSERT_FALSE(strip.isNull());
  ASSERT_EQ(strip.height(), 32);
  const int frames = strip.text("Frames").toInt();
  ASSERT_GE(frames, 2);
  EXPECT_EQ(strip.width(), frames * 100);
  EXPECT_GT(strip.text("FrameMilliseconds").toInt(), 0);
  for (int f = 1; f < frames; ++f) {
    EXPECT_NE(strip.copy((f - 1) * 100, 0, 100, 32), strip.copy(f * 100, 0, 100, 32))
        << "frames " << f - 1 << " and " << f << " are the same";
  }
}

uint32_t Le(const QByteArray& b, int at, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(b[at + i]);
  return v;
}

TEST(Resources, SoundsAreShortAudiblePcmWaves) {
  // Given each sound of the list, it should be a 16-bit PCM RIFF wave whose data chunk fills the
  // file, between a fifth of a second and a second and a half long, a few kilobytes, and
  // neither silent nor clipped.
  for (const char* name : kSounds) {
    SCOPED_TRACE(name);
    QFile file(QString(":/sounds/") + name + ".wav");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray b = file.readAll();
    ASSERT_GE(b.size(), 44);
    EXPECT_EQ(b.left(4), "RIFF");
    EXPECT_EQ(b.mid(8, 8), "WAVEfmt ");
    EXPECT_EQ(Le(b, 4, 4), static_cast<uint32_t>(b.size() - 8));
    EXPECT_EQ(Le(b, 20, 2), 1u) << "not PCM";
    const uint32_t channels = Le(b, 22, 2), rate = Le(b, 24, 4), bits = Le(b, 34, 2);
    EXPECT_EQ(bits, 16u);
    ASSERT_TRUE(channels == 1 || channels == 2);
    ASSERT_GE(rate, 8000u);
    ASSERT_EQ(b.mid(36, 4), "data");
    const uint32_t dataBytes = Le(b, 40, 4);
    ASSERT_EQ(dataBytes, static_cast<uint32_t>(b.size() - 44));
    const double seconds = double(dataBytes) / (rate * channels * 2);
    EXPECT_GE(seconds, 0.2);
    EXPECT_LE(seconds, 1.5);
    EXPECT_LE(b.size(), 32 * 1024);
    int peak = 0;
    for (int at = 44; at + 1 < b.size(); at += 2) {
      const int s = static_cast<int16_t>(Le(b, at, 2));
      peak = std::max(peak, s < 0 ? -s : s);
    }
    EXPECT_GT(peak, 32768 / 10) << "too quiet";
    EXPECT_LT(peak, 32767) << "clipped";
  }
}

}  // namespace
}  // namespace boxhall::art
