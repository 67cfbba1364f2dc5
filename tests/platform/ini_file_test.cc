#include "platform/ini_file.h"

#include <gtest/gtest.h>

#include "test_util.h"

namespace boxhall::platform {
namespace {

TEST(IniFile, ReadsSectionsAndKeysWithoutRegardToCase) {
  test::TTempDir dir;
  const std::string path = dir.Write("a.ini",
                                     "; a comment\r\n[Header]\r\nName =  Stone Walls \r\n"
                                     "empty=\r\n[TILES]\nreal_width=48\nheight=4x\n");
  const TIniFile ini(path);
  EXPECT_TRUE(ini.Exists());
  EXPECT_EQ(ini.ReadString("header", "NAME", "?"), "Stone Walls");
  EXPECT_EQ(ini.ReadString("header", "empty", "default"), "");
  EXPECT_EQ(ini.ReadString("header", "missing", "default"), "default");
  EXPECT_EQ(ini.ReadString("nosection", "name", "default"), "default");
  EXPECT_EQ(ini.ReadInteger("tiles", "Real_Width", 40), 48);
  EXPECT_EQ(ini.ReadInteger("tiles", "height", 40), 40);  // not a whole number
  EXPECT_FALSE(ini.HasKey("tiles", "width"));
}

TEST(IniFile, TextInMemoryReadsAsTheSameFile) {
  // Given the same bytes on disk and in memory, both should read alike, mark and line ends too.
  const std::string text = "\xEF\xBB\xBF[Update]\r\nVersion = 1.2.0\r\n[Files]\na.txt=3 ab\nlast=x";
  test::TTempDir dir;
  const TIniFile file(dir.Write("c.ini", text));
  const TIniFile memory = TIniFile::FromText(text);
  EXPECT_TRUE(memory.Exists());
  EXPECT_EQ(memory.Path(), "");
  EXPECT_EQ(memory.Text(), file.Text());
  EXPECT_EQ(memory.ReadString("update", "version", "?"), "1.2.0");
  EXPECT_EQ(memory.ReadString("files", "last", "?"), "x");
}

// Given lines that end in more than one carriage return, or a text that begins with the UTF-8
// mark twice, the text should lose them all, so that the file once saved reads back as itself.
TEST(IniFile, SavedTextReadsBackAsItself) {
  for (const char* text :
       {"; note\r\r\n[a]\r\r\r\nk=v\r\r", "\xEF\xBB\xBF\xEF\xBB\xBF; note\n[a]\r\nk=v"}) {
    const TIniFile ini = TIniFile::FromText(text);
    EXPECT_EQ(ini.Text(), "; note\n[a]\nk=v\n");
    EXPECT_EQ(ini.ReadString("a", "k", ""), "v");
    EXPECT_EQ(TIniFile::FromText(ini.Text()).Text(), ini.Text());
  }
}

TEST(IniFile, MissingFileReadsAsEmpty) {
  test::TTempDir dir;
  const TIniFile ini(dir.File("none.ini"));
  EXPECT_FALSE(ini.Exists());
  EXPECT_EQ(ini.ReadInteger("a", "b", 7), 7);
}

TEST(IniFile, WritesKeysInPlaceAndKeepsOtherLines) {
  // Given a file with other sections, comments and keys, writing should update the key's line,
  // add new keys at the end of their section and new sections at the end of the file.
  test::TTempDir dir;
  const std::string path =
      dir.Write("s.ini", "# kept\n[MAINFORM]\nActiveLevel=3\nOther=x\n\n[Extra]\nk=v\n");
  TIniFile ini(path);
  ini.WriteInteger("mainform", "activelevel", 12);
  ini.WriteString("MAINFORM", "ActiveSkin", "/s/Peão.ini");
  ini.WriteString("New", "a", "b");
  std::string err;
  ASSERT_TRUE(ini.Save(&err)) << err;
  EXPECT_EQ(TIniFile(path).Text(),
            "# kept\n[MAINFORM]\nActiveLevel=12\nOther=x\nActiveSkin=/s/Peão.ini\n\n[Extra]\n"
            "k=v\n\n[New]\na=b\n");
}

// Given repeated sections and keys, look-ups should find the first key of that name in the first
// section of that name, and keep doing so after writes that add lines before and inside them.
TEST(IniFile, FirstSectionAndFirstKeyWinAlsoAfterWrites) {
  TIniFile ini =
      TIniFile::FromText("k=before\n[A]\nk=1\nk=2\n[b]\nx=3\n[a]\nk=4\nonly=5\n[a\n[ B ]\ny=6\n");
  struct TCase {
    const char* section;
    const char* key;
    const char* value;
  };
  const TCase before[] = {{"a", "K", "1"}, {"A", "only", "-"}, {"b", "x", "3"},
                          {"b", "y", "-"}, {"a", "[a", "-"},   {"", "k", "-"}};
  for (const TCase& c : before) {
    EXPECT_EQ(ini.ReadString(c.section, c.key, "-"), c.value) << c.section << "/" << c.key;
  }
  ini.WriteString("B", "new", "7");      // a line inserted into the first [b]
  ini.WriteString("a", "k", "changed");  // in place
  ini.WriteString("c", "k", "8");        // a new section at the end
  const TCase after[] = {{"a", "k", "changed"},
                         {"b", "x", "3"},
                         {"b", "new", "7"},
                         {"c", "K", "8"},
                         {"a", "only", "-"}};
  for (const TCase& c : after) {
    EXPECT_EQ(ini.ReadString(c.section, c.key, "-"), c.value) << c.section << "/" << c.key;
  }
  EXPECT_EQ(ini.Text(),
            "k=before\n[A]\nk=changed\nk=2\n[b]\nx=3\nnew=7\n[a]\nk=4\nonly=5\n[a\n[ B ]\ny=6\n"
            "\n[c]\nk=8\n");
}

TEST(WriteFileAtomically, ReplacesTheWholeFileOrReportsWhyNot) {
  test::TTempDir dir;
  const std::string path = dir.Write("f.bin", std::string(100, 'x'));
  std::string err;
  ASSERT_TRUE(WriteFileAtomically(path, "short", &err)) << err;
  EXPECT_EQ(test::ReadFile(path), "short");
  EXPECT_FALSE(WriteFileAtomically(dir.File("no/such/folder/f"), "x", &err));
  EXPECT_NE(err.find("cannot create"), std::string::npos) << err;
}

}  // namespace
}  // namespace boxhall::platform
