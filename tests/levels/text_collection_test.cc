/*
 * Tests reading plain-text collections into the XML document the rest of the loader uses. Seen
 * walks that document the way an XML collection is read, so each text case is checked by what an
 * XML file with the same levels would give. Other tests check that a failed read names file and
 * line and keeps the earlier document, that every line end reads alike, that a level may fill the
 * row limit exactly, and that the file name picks the reader.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/collection.h"
#include "test_util.h"

namespace boxhall {
namespace {

// A level as the document holds it, with the line it begins on.
struct TLevelSeen {
  std::string id;
  int width = 0;
  int height = 0;
  // The line the level begins on in the text; a level loaded from XML reads 0 here, as the last
  // test shows.
  int line = 0;
  std::vector<std::string> rows;
  // Defaulted equality compares every field, so EXPECT_EQ can compare whole vectors of levels, and
  // the printer below shows a failing level as e.g. "{1 5x3 @1: [#####] [#@$.#] [#####]}".
  bool operator==(const TLevelSeen&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const TLevelSeen& l) {
    out << "{" << l.id << " " << l.width << "x" << l.height << " @" << l.line << ":";
    for (const std::string& row : l.rows) out << " [" << row << "]";
    return out << "}";
  }
};

struct TCollectionSeen {
  std::string title, copyright, email, description;
  std::vector<TLevelSeen> levels;
};

TCollectionSeen Seen(const TCollectionFile& file) {
  TCollectionSeen seen{
      file.RootText("Title"), "", file.RootText("Email"), file.RootText("Description"), {}};
  seen.copyright = file.LevelCollection().attribute("Copyright").value();
  std::size_t index = 0;
  for (pugi::xml_node level : TCollectionFile::ChildNodes(file.LevelCollection())) {
    // as_int gives 0 for a missing or non-numeric size.
    TLevelSeen l{level.attribute("Id").value(),
                 level.attribute("Width").as_int(),
                 level.attribute("Height").as_int(),
                 file.LevelLine(index++),
                 {}};
    for (pugi::xml_node row : TCollectionFile::ChildNodes(level)) {
      l.rows.push_back(TCollectionFile::NodeText(row));
    }
    seen.levels.push_back(l);
  }
  return seen;
}

// Given a plain-text collection, the document should hold the collection's texts and its levels
// row by row, as an XML file with the same levels would.
struct TReadCase {
  const char* name;
  std::string text;
  TCollectionSeen expected;
  friend std::ostream& operator<<(std::ostream& out, const TReadCase& c) { return out << c.name; }
};

class TextCollectionReadTest : public testing::TestWithParam<TReadCase> {};

// The path "/sets/Warm-up.txt" makes "Warm-up" the title of any collection without a Title line:
// the name without folder or extension.
TEST_P(TextCollectionReadTest, BuildsTheDocument) {
  const TReadCase& c = GetParam();
  TCollectionFile file;
  std::string err;
  ASSERT_TRUE(file.ParseText(c.text, "/sets/Warm-up.txt", &err)) << err;
  const TCollectionSeen seen = Seen(file);
  EXPECT_EQ(seen.title, c.expected.title);
  EXPECT_EQ(seen.copyright, c.expected.copyright);
  EXPECT_EQ(seen.email, c.expected.email);
  EXPECT_EQ(seen.description, c.expected.description);
  EXPECT_EQ(seen.levels, c.expected.levels);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TextCollectionReadTest,
    testing::Values(
        TReadCase{"OneLevelNamedByTheFile",
                  "#####\n#@$.#\n#####\n",
                  {"Warm-up", "", "", "", {{"1", 5, 3, 1, {"#####", "#@$.#", "#####"}}}}},
        TReadCase{"HeaderTextsCommentsAndTitles",
                  "; made for the tests\n"
                  "Title: Little rooms\n"
                  "Author: Boxhall team\n"
                  "Email: team@boxhall.example\n"
                  "Comment: two small rooms\n"
                  "\n"
                  "  ####\n"
                  "###@.#\n"
                  "#  $ #\n"
                  "######\n"
                  "Title: Corner\n"
                  "; between the levels\n"
                  "Author: someone else\n"
                  "\n"
                  "#####\n"
                  "#+$ #\n"
                  "#####\n",
                  {"Little rooms",
                   "Boxhall team",
                   "team@boxhall.example",
                   "two small rooms",
                   {{"Corner", 6, 4, 7, {"  ####", "###@.#", "#  $ #", "######"}},
                    {"2", 5, 3, 15, {"#####", "#+$ #", "#####"}}}}},
        TReadCase{"CopyrightAndACommentOfSeveralLines",
                  "Copyright: Boxhall team\nComment:\nfirst line\n#####\nComment-End:\n"
                  "#####\n#@$.#\n#####\n",
                  {"Warm-up",
                   "Boxhall team",
                   "",
                   "first line\n#####",
                   {{"1", 5, 3, 6, {"#####", "#@$.#", "#####"}}}}},
        TReadCase{
            "RunLengthCountsAndDashFloors",
            "5#\n#@-$.#\n#_2-*#\n3#2-#\n",
            {"Warm-up", "", "", "", {{"1", 6, 4, 1, {"#####", "#@ $.#", "#   *#", "###  #"}}}}},
        TReadCase{"BarsSeparateRows",
                  "5#|#@$.#|5#|\n\n6#|#@$ .#|6#\n",
                  {"Warm-up",
                   "",
                   "",
                   "",
                   {{"1", 5, 3, 1, {"#####", "#@$.#", "#####"}},
                    {"2", 6, 3, 3, {"######", "#@$ .#", "######"}}}}},
        TReadCase{"UnequalRowsTrailingBlanksAndCarriageReturns",
                  "####   \r\n#@$.######\r\n####\r\n",
                  {"Warm-up", "", "", "", {{"1", 10, 3, 1, {"####", "#@$.######", "####"}}}}},
        TReadCase{"LinesThatAreNotRowsAreComments",
                  "Level 1\n#####\n#@$.#\n#####\n----------\n3 crates, 2 rooms\n#2\n"
                  "#####\n#.$@#\n#####\n",
                  {"Warm-up",
                   "",
                   "",
                   "",
                   {{"1", 5, 3, 2, {"#####", "#@$.#", "#####"}},
                    {"2", 5, 3, 8, {"#####", "#.$@#", "#####"}}}}},
        TReadCase{"Utf8WithAByteOrderMark",
                  "\xEF\xBB\xBFTitle: Sch\xC3\xB6ne R\xC3\xA4ume\n#####\n#@$.#\n#####\n",
                  {"Sch\xC3\xB6ne R\xC3\xA4ume",
                   "",
                   "",
                   "",
                   {{"1", 5, 3, 2, {"#####", "#@$.#", "#####"}}}}},
        TReadCase{"Latin1WhenNotUtf8",
                  "Title: Sch\xF6ne R\xE4ume\nAuthor: Zo\xEB\n#####\n#@$.#\n#####\n",
                  {"Sch\xC3\xB6ne R\xC3\xA4ume",
                   "Zo\xC3\xAB",
                   "",
                   "",
                   {{"1", 5, 3, 3, {"#####", "#@$.#", "#####"}}}}}),
    [](const testing::TestParamInfo<TReadCase>& info) { return std::string(info.param.name); });

// Given a text that cannot be a collection, reading it should fail naming the file and, where
// there is one, the line, and keep the document read before.
TEST(TextCollection, FailuresNameTheFileAndLine) {
  struct TCase {
    const char* name;
    std::string text;
    // The message is compared after the path, so it starts with ":" and, where there is one, the
    // line number.
    std::string message;  // after the file's path
  };
  std::string manyRows;
  std::string manyLines;
  for (std::size_t i = 0; i <= TCollectionFile::kMaxMarkup; ++i) {
    manyRows += "#|";
    manyLines += "#\n";
  }
  const TCase cases[] = {
      {"empty", "", ": the file holds no level"},
      {"only comments", "; nothing\nTitle: None\n----\n", ": the file holds no level"},
      {"huge count", "Title: x\n#####\n#@$.99999999999999999999#\n",
       ":3: the run-length counts make the levels larger than 67108864 squares"},
      {"counts that add up", "#####\n40000000#40000000#\n",
       ":2: the run-length counts make the levels larger than 67108864 squares"},
      {"too many rows on a line", manyRows, ":1: too many levels and rows (more than 2000000)"},
      // The level and its three attributes count with its rows.
      {"too many lines", manyLines, ":1999997: too many levels and rows (more than 2000000)"},
  };
  for (const TCase& c : cases) {
    TCollectionFile file;
    std::string err;
    // A good collection read first shows the failing read leaves it in place: its title "before"
    // comes from the first path.
    ASSERT_TRUE(file.ParseText("#####\n#@$.#\n#####\n", "/sets/before.txt", &err)) << err;
    EXPECT_FALSE(file.ParseText(c.text, "/sets/broken.txt", &err)) << c.name;
    EXPECT_EQ(err, "/sets/broken.txt" + c.message) << c.name;
    EXPECT_EQ(file.RootText("Title"), "before") << c.name;
  }
}

// Given the same collection with its lines ended by LF, CR LF, a CR alone, or a mix of the
// three, the texts, the levels, their titles and the lines they begin on should read alike.
TEST(TextCollection, EveryKindOfLineEndReadsAlike) {
  const TCollectionSeen expected{
      "Ends",
      "",
      "",
      "two rooms",
      {{"First", 5, 3, 3, {"#####", "#@$.#", "#####"}}, {"2", 4, 3, 8, {"####", "#@*#", "####"}}}};
  const std::vector<std::string> lines = {"Title: Ends",
                                          "Description: two rooms",
                                          "#####",
                                          "#@$.#",
                                          "#####",
                                          "Title: First",
                                          "",
                                          "####",
                                          "#@*#",
                                          "####"};
  auto joined = [&](const std::vector<const char*>& ends) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) text += lines[i] + ends[i % ends.size()];
    return text;
  };
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"LF", joined({"\n"})},
      {"CR LF", joined({"\r\n"})},
      {"CR", joined({"\r"})},
      {"mixed", joined({"\r", "\n", "\r\n"})},
      {"CR without a last line end", joined({"\r"}).substr(0, joined({"\r"}).size() - 1)},
  };
  for (const auto& c : cases) {
    TCollectionFile file;
    std::string err;
    ASSERT_TRUE(file.ParseText(c.text, "/sets/ends.txt", &err)) << c.name << ": " << err;
    const TCollectionSeen seen = Seen(file);
    EXPECT_EQ(seen.title, expected.title) << c.name;
    EXPECT_EQ(seen.description, expected.description) << c.name;
    EXPECT_EQ(seen.levels, expected.levels) << c.name;
  }
}

TEST(TextCollection, ALevelMayFillTheRowLimitExactly) {
  // The level element and its three attributes leave room for kMaxMarkup - 4 rows, a "|" at the
  // end of the line making none.
  const std::size_t most = TCollectionFile::kMaxMarkup - 4;
  std::string rows;
  // Each "#|" is one row of width 1; the bar at the very end makes no empty row.
  for (std::size_t i = 0; i < most; ++i) rows += "#|";
  TCollectionFile file;
  std::string err;
  ASSERT_TRUE(file.ParseText(rows, "/sets/tall.txt", &err)) << err;
  const pugi::xml_node level = file.LevelCollection().child("Level");
  // Height and the count of row elements both equal most, so the level sits exactly at the limit.
  EXPECT_EQ(level.attribute("Height").as_ullong(), most);
  EXPECT_EQ(TCollectionFile::ChildNodes(level).size(), most);
}

TEST(TextCollection, TheFileNameChoosesTheReader) {
  // The last extension of the last path part decides, in any letter case: .txt, .sok and .xsb are
  // text, even under a folder named "dir.txt".
  for (const char* name : {"a.txt", "/x/B.SOK", "levels.Xsb", "/dir.txt/set.xsb"}) {
    EXPECT_TRUE(TCollectionFile::IsTextCollectionName(name)) << name;
  }
  // A bare "txt" or ".txt" with nothing before the dot is not text, nor is a name whose last
  // extension is .xml.
  for (const char* name : {"a.xml", "b.slc", "txt", ".txt", "/x.txt/set.xml", "set.txt.xml"}) {
    EXPECT_FALSE(TCollectionFile::IsTextCollectionName(name)) << name;
  }
  // The same bytes read as XML or as text by the name they come under.
  test::TTempDir dir;
  TCollectionFile file;
  std::string err;
  ASSERT_TRUE(file.Load(dir.Write("Rooms.sok", "#####\n#@$.#\n#####\n"), &err)) << err;
  EXPECT_EQ(file.RootText("Title"), "Rooms");
  EXPECT_EQ(file.LevelLine(0), 1);
  // The same bytes under .xml go to the XML reader, which fails with a message naming XML.
  EXPECT_FALSE(file.Load(dir.Write("Rooms.xml", "#####\n#@$.#\n#####\n"), &err));
  EXPECT_NE(err.find("XML"), std::string::npos) << err;
  ASSERT_TRUE(file.Load(
      dir.Write("Rooms.xml", test::CollectionXml({test::LevelXml(5, 1, {"#@$.#"})})), &err))
      << err;
  EXPECT_EQ(file.LevelLine(0), 0);
}

}  // namespace
}  // namespace boxhall
