// The thumbnails of a collection, pixel for pixel: colours, mask and the keeper's reach, the
// 25-square cut, the keeper square carried from level to level, and the faults that end a build.
#include "skins/thumbnails.h"

#include <gtest/gtest.h>

#include "levels/collection.h"
#include "test_util.h"

namespace boxhall {
namespace {

using test::CollectionXml;
using test::LevelXml;
using test::TTempDir;

constexpr int kSquares = kThumbnailSize / kThumbnailSquarePixels;

// One character per square of the whole thumbnail: '#' grey, '.' green, '$' red, '@' yellow,
// 'o' white and drawn, ' ' white and clear. A block that is not one colour in both image and
// mask, or a colour that the mask leaves clear, shows as '?'.
std::vector<std::string> Squares(const TThumbnail& thumbnail) {
  EXPECT_EQ(thumbnail.image.size(), QSize(kThumbnailSize, kThumbnailSize));
  EXPECT_EQ(thumbnail.mask.size(), QSize(kThumbnailSize, kThumbnailSize));
  std::vector<std::string> rows(kSquares, std::string(kSquares, '?'));
  for (int y = 0; y < kSquares; ++y) {
    for (int x = 0; x < kSquares; ++x) {
      const QRgb colour = thumbnail.image.pixel(2 * x, 2 * y);
      const QRgb mask = thumbnail.mask.pixel(2 * x, 2 * y);
      bool uniform = true;
      for (int d = 1; d < 4; ++d) {
        uniform = uniform && thumbnail.image.pixel(2 * x + d % 2, 2 * y + d / 2) == colour &&
                  thumbnail.mask.pixel(2 * x + d % 2, 2 * y + d / 2) == mask;
      }
      if (!uniform) continue;
      const bool drawn = mask == kThumbDrawn;
      if (!drawn && mask != kThumbClear) continue;
      char c = '?';
      if (colour == kThumbWhite) {
        c = drawn ? 'o' : ' ';
      } else if (drawn) {
        c = colour == kThumbWall     ? '#'
            : colour == kThumbStore  ? '.'
            : colour == kThumbCrate  ? '$'
            : colour == kThumbKeeper ? '@'
                                     : '?';
      }
      rows[y][x] = c;
    }
  }
  return rows;
}

// The expected squares, padded with clear white to the whole thumbnail.
std::vector<std::string> Padded(std::vector<std::string> rows) {
  rows.resize(kSquares);
  for (std::string& row : rows) row.resize(kSquares, ' ');
  return rows;
}

TThumbnailList Build(const std::string& xml) {
  TTempDir dir;
  TCollectionFile file;
  std::string err;
  EXPECT_TRUE(file.Load(dir.Write("set.xml", xml), &err)) << err;
  return LoadThumbnails(file, "set.xml");
}

TEST(LoadThumbnails, DrawsEverySquareKindAndOnlyTheFloorTheKeeperReaches) {
  // Given a level with floor outside its walls, a room closed off by walls (holding a store
  // square and the missing end of a short row), a pocket closed off only by crates, an unknown
  // character and rows shorter than Width, the keeper's floor and the pocket should be drawn
  // white, the outside floor and the closed room clear, and every coloured square drawn.
  const TThumbnailList list = Build(CollectionXml({LevelXml(8, 6,
                                                            {
                                                                "  ######",
                                                                "###+ $# ",
                                                                "#x *$#.",
                                                                "#  #$###",
                                                                "#### #",
                                                                "    ##",
                                                            })}));
  EXPECT_EQ(list.error, "");
  ASSERT_EQ(list.thumbnails.size(), 1u);
  EXPECT_EQ(Squares(list.thumbnails[0]), Padded({
                                             "  ######",
                                             "###@o$# ",
                                             "#oo$$#. ",
                                             "#oo#$###",
                                             "####o#  ",
                                             "    ##  ",
                                         }));
}

TEST(LoadThumbnails, ShowsTheTopLeftSquaresOfAWideLevelAndFillsThroughTheHiddenOnes) {
  // Given a level 30 squares wide whose keeper stands in a hidden column, only the left 25
  // columns should show, with the floor the keeper reaches from there drawn.
  const TThumbnailList list = Build(CollectionXml({LevelXml(
      30, 3, {std::string(30, '#'), "#" + std::string(27, ' ') + "@#", std::string(30, '#')})}));
  EXPECT_EQ(list.error, "");
  ASSERT_EQ(list.thumbnails.size(), 1u);
  EXPECT_EQ(Squares(list.thumbnails[0]),
            Padded({std::string(25, '#'), "#" + std::string(24, 'o'), std::string(25, '#')}));
}

TEST(LoadThumbnails, CarriesTheKeeperSquareOverToLevelsWithoutAKeeper) {
  // Given levels without a keeper, the first should fill from (0, 0) and each later one from the
  // keeper square of the last level that had one; a start square outside the level or on a wall
  // reaches nothing.
  const TThumbnailList list = Build(CollectionXml({
      LevelXml(3, 2, {"  #", " ##"}),                  // from (0, 0)
      LevelXml(4, 3, {"####", "#@ #", "# @#"}),        // the last keeper counts: (2, 2)
      LevelXml(4, 3, {" #  ", " #  ", " #  "}),        // from (2, 2)
      LevelXml(2, 2, {"  ", "  "}),                    // (2, 2) lies outside
      LevelXml(4, 4, {"    ", "    ", "  # ", "  "}),  // still (2, 2): a wall
  }));
  EXPECT_EQ(list.error, "");
  ASSERT_EQ(list.thumbnails.size(), 5u);
  const std::vector<std::vector<std::string>> expected = {
      {"oo#", "o##"}, {"####", "#@o#", "#o@#"},         {" #oo", " #oo", " #oo"},
      {"  ", "  "},   {"    ", "    ", "  # ", "    "},
  };
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(Squares(list.thumbnails[i]), Padded(expected[i])) << "level " << i + 1;
  }
}

TEST(LoadThumbnails, AFaultEndsTheBuildAndKeepsTheLevelsBefore) {
  // Given a good level followed by a faulty one, the build should stop at the faulty level with
  // a message naming the file, the level and the fault, keeping the good level's thumbnail.
  const std::string good = LevelXml(3, 3, {"###", "#@#", "###"});
  const struct {
    std::string level;
    std::string error;
  } cases[] = {
      {"<Level Height=\"1\"><L>#</L></Level>", "set.xml: level 2 has no Width attribute"},
      {"<Level Width=\"1\"><L>#</L></Level>", "set.xml: level 2 has no Height attribute"},
      {"<Level Width=\"1\" Height=\"3x\"><L>#</L></Level>",
       "set.xml: level 2: Height \"3x\" is not a whole number"},
      {"<Level Width=\"-1\" Height=\"1\"><L>#</L></Level>",
       "set.xml: level 2: Width -1 is negative"},
      {LevelXml(3, 3, {"###", "#@#"}), "set.xml: level 2 has 2 rows but a Height of 3"},
      {LevelXml(100000, 100000, {"#"}),
       "set.xml: level 2 is too large (100000 x 100000 squares; at most 1000000)"},
  };
  for (const auto& c : cases) {
    const TThumbnailList list = Build(CollectionXml({good, c.level, good}));
    EXPECT_EQ(list.error, c.error);
    EXPECT_EQ(list.thumbnails.size(), 1u) << c.error;
  }

  const TThumbnailList none = Build("<Collection><Levels>" + good + "</Levels></Collection>");
  EXPECT_EQ(none.error, "set.xml: there is no LevelCollection element");
  EXPECT_TRUE(none.thumbnails.empty());
}

TEST(TThumbnailIndex, DrawsAnyLevelAloneAsInOrder) {
  // Given levels whose start squares carry over, drawing them one at a time in any order (as
  // the window does when they come into view) should give the pictures drawn in order.
  TTempDir dir;
  TCollectionFile file;
  std::string err;
  ASSERT_TRUE(file.Load(dir.Write("set.xml", CollectionXml({
                                                 LevelXml(4, 3, {"####", "#@ #", "# @#"}),
                                                 LevelXml(4, 3, {" #  ", " #  ", " #  "}),
                                                 LevelXml(3, 2, {"  #", " ##"}),
                                                 LevelXml(4, 3, {"# ##", "#   ", "####"}),
                                             })),
                        &err))
      << err;
  const TThumbnailList inOrder = LoadThumbnails(file, "set.xml");
  const TThumbnailIndex index(file, "set.xml");
  ASSERT_EQ(index.Count(), inOrder.thumbnails.size());
  for (std::size_t i = index.Count(); i-- > 0;) {
    EXPECT_EQ(Squares(index.Draw(i)), Squares(inOrder.thumbnails[i])) << "level " << i + 1;
  }
}

TEST(ThumbnailIcon, IsNullForAThumbnailThatCouldNotBeAllocated) {
  // Given a thumbnail whose pictures are null (memory ran out), the icon should be null rather
  // than drawn from or into them.
  EXPECT_TRUE(ThumbnailIcon(TThumbnail{}).isNull());
  EXPECT_TRUE(
      ThumbnailIcon({QImage(kThumbnailSize, kThumbnailSize, QImage::Format_RGB32), {}}).isNull());
}

TEST(ThumbnailIcon, IsTransparentWhereTheMaskIsClear) {
  // Given a level whose outside floor is clear, the icon should keep the image's colours where
  // the mask is drawn (white floor included) and be fully transparent elsewhere.
  const TThumbnailList list = Build(CollectionXml({LevelXml(4, 3, {" ###", " #@#", " ###"})}));
  ASSERT_EQ(list.thumbnails.size(), 1u);
  const QImage icon = ThumbnailIcon(list.thumbnails[0]);
  EXPECT_EQ(icon.pixel(0, 0), 0u);            // outside floor
  EXPECT_EQ(icon.pixel(2, 0), kThumbWall);    // wall
  EXPECT_EQ(icon.pixel(5, 3), kThumbKeeper);  // keeper
  EXPECT_EQ(icon.pixel(49, 49), 0u);          // beyond the level
}

}  // namespace
}  // namespace boxhall
