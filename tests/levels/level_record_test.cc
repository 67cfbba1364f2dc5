// Reading one level of a collection into its record: the checks of its size and rows, in order,
// under the rules every level obeys and under the looser ones of the thumbnails.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/collection.h"
#include "test_util.h"

namespace boxhall {
namespace {

using test::CollectionXml;
using test::LevelXml;

TCollectionFile Parsed(const std::string& text, const std::string& name = "set.xml") {
  TCollectionFile file;
  std::string err;
  EXPECT_TRUE(file.Parse(text, name, &err)) << err;
  return file;
}

constexpr TLevelRules kPlay{};
constexpr TLevelRules kThumbnails{.smallestSide = 0, .allRows = true};

TEST(ReadLevel, ReportsTheFirstFaultWithTheSizeAsWritten) {
  // Given a level with faults, ReadLevel should report the first of them in the order Width
  // (missing, not a whole number, too small), Height (the same), too large, too few rows, and
  // name the size at fault with its text as written.
  const struct {
    std::string level;
    TLevelRules rules;
    TLevelFault fault;
    std::string sizeName;
    std::string sizeText;
  } cases[] = {
      {"<Level Height=\"x\"><L>#</L></Level>", kPlay, TLevelFault::NoSize, "Width", ""},
      {"<Level Width=\"1\"><L>#</L></Level>", kPlay, TLevelFault::NoSize, "Height", ""},
      {"<Level Width=\"2.0\" Height=\"1\"/>", kPlay, TLevelFault::SizeNotWhole, "Width", "2.0"},
      // A side of no squares is a fault for play, not for the thumbnails, which go on to Height.
      {"<Level Width=\"0\" Height=\"+x\"/>", kPlay, TLevelFault::SizeTooSmall, "Width", "0"},
      {"<Level Width=\"0\" Height=\"+x\"/>", kThumbnails, TLevelFault::SizeNotWhole, "Height",
       "+x"},
      {"<Level Width=\"3\" Height=\"-01\"/>", kThumbnails, TLevelFault::SizeTooSmall, "Height",
       "-01"},
      {LevelXml(1001, 1000, {"#"}), kPlay, TLevelFault::TooLarge, "", ""},
      // At most as many squares as allowed, and rows missing: only the thumbnails want them all.
      {LevelXml(1000, 1000, {"#"}), kPlay, TLevelFault::None, "", ""},
      {LevelXml(1000, 1000, {"#"}), kThumbnails, TLevelFault::TooFewRows, "", ""},
      {LevelXml(0, 0, {}), kThumbnails, TLevelFault::None, "", ""},
  };
  for (const auto& c : cases) {
    const TCollectionFile file = Parsed(CollectionXml({c.level}));
    TLevelRecord record;
    EXPECT_EQ(file.ReadLevel(0, record, c.rules), c.fault) << c.level;
    EXPECT_EQ(record.sizeName, c.sizeName) << c.level;
    EXPECT_EQ(record.sizeText, c.sizeText) << c.level;
  }
}

TEST(ReadLevel, ReadsTheLevelAskedForAndItsRowsUpToHeight) {
  // Given levels with an Id and an Author or only a Copyright, and more rows than Height, the
  // record should hold them and the first Height rows (counted as the loader counts them:
  // comments and blanks between elements are no rows); a number past the last level has no
  // level.
  const TCollectionFile file = Parsed(CollectionXml({
      "<Level Id=\"A\" Author=\"Ann\" Copyright=\"C\" Width=\"3\" Height=\"1\"><L>#@#</L></Level>",
      "<Level Id=\"B\" Copyright=\"Bea\" Width=\"4\" Height=\"2\">\n  <L>####</L><!-- x -->\n"
      "  <L> @ </L>\n  <L>####</L></Level>",
  }));
  ASSERT_EQ(file.LevelCount(), 2u);
  TLevelRecord record;
  ASSERT_EQ(file.ReadLevel(1, record), TLevelFault::None);
  EXPECT_EQ(record.width, 4);
  EXPECT_EQ(record.height, 2);
  EXPECT_EQ(record.rows, (std::vector<std::string>{"####", " @ "}));
  EXPECT_EQ(record.id, "B");
  EXPECT_EQ(record.author, "Bea");
  EXPECT_EQ(record.line, 0);
  EXPECT_EQ(file.LevelRows(1), (std::vector<std::string>{"####", " @ ", "####"}));

  ASSERT_EQ(file.ReadLevel(0, record), TLevelFault::None);
  EXPECT_EQ(record.author, "Ann");
  EXPECT_EQ(file.ReadLevel(2, record), TLevelFault::NoSuchLevel);
  EXPECT_TRUE(file.LevelRows(2).empty());
}

TEST(ReadLevel, APlainTextLevelKeepsItsLineTitleAndAuthor) {
  const TCollectionFile file = Parsed(
      "Title: Rooms\n\n#####\n#@$.#\n#####\nTitle: First\nAuthor: Ann\n\n ###\n #@#\n", "set.txt");
  TLevelRecord record;
  ASSERT_EQ(file.ReadLevel(0, record), TLevelFault::None);
  EXPECT_EQ(record.line, 3);
  EXPECT_EQ(record.id, "First");
  EXPECT_EQ(record.author, "Ann");
  EXPECT_EQ(record.rows, (std::vector<std::string>{"#####", "#@$.#", "#####"}));
  ASSERT_EQ(file.ReadLevel(1, record), TLevelFault::None);
  EXPECT_EQ(record.line, 9);
  EXPECT_EQ(record.id, "2");
}

TEST(CollectionFile, TellsAMissingCopyrightFromAnEmptyOne) {
  TCollectionFile file = Parsed(CollectionXml({LevelXml(1, 1, {"@"})}, "T", ""));
  EXPECT_TRUE(file.HasLevelCollection());
  EXPECT_EQ(file.CollectionCopyright(), std::optional<std::string>(""));
  file = Parsed("<Set><LevelCollection><Level/></LevelCollection></Set>");
  EXPECT_EQ(file.CollectionCopyright(), std::nullopt);
  file = Parsed("<Set><Title>T</Title></Set>");
  EXPECT_FALSE(file.HasLevelCollection());
  EXPECT_EQ(file.LevelCount(), 0u);
}

}  // namespace
}  // namespace boxhall
