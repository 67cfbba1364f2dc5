#include "core/text.h"

#include <gtest/gtest.h>

#include "core/clock.h"

namespace boxhall {
namespace {

TEST(FormatClockTime, WritesHoursMinutesSeconds) {
  const std::pair<int, const char*> cases[] = {
      {0, "00:00:00"},    {59, "00:00:59"},      {3599, "00:59:59"},
      {3661, "01:01:01"}, {360000, "100:00:00"},
  };
  for (const auto& [seconds, text] : cases) EXPECT_EQ(FormatClockTime(seconds), text) << seconds;
}

TEST(ParseWholeNumber, AcceptsOnlyDecimalWholeNumbers) {
  int v = 0;
  EXPECT_TRUE(ParseWholeNumber("42", v));
  EXPECT_EQ(v, 42);
  EXPECT_TRUE(ParseWholeNumber("-7", v));
  EXPECT_EQ(v, -7);
  EXPECT_TRUE(ParseWholeNumber("+7", v));
  for (const char* bad : {"", "4.5", "12a", " 12", "0x10", "+-1", "99999999999", "+"}) {
    EXPECT_FALSE(ParseWholeNumber(bad, v)) << bad;
  }
}

TEST(FormatText, ReplacesPlaceholdersInTurn) {
  EXPECT_EQ(FormatText("The level %s in %s", {"3", "a.xml"}), "The level 3 in a.xml");
  EXPECT_EQ(FormatText("no placeholder", {"x"}), "no placeholder");
  EXPECT_EQ(FormatText("%s and %s", {"one"}), "one and %s");
}

TEST(Text, LowerCaseAndFileNames) {
  EXPECT_EQ(LowerCase("DAVUDEVOV.XML"), "davudevov.xml");
  EXPECT_EQ(LowerCase("ÉCOLE Ñ ЖУК"), "école ñ жук");
  EXPECT_EQ(FileNameOf("/a/b/Set One.xml"), "Set One.xml");
  EXPECT_EQ(FileNameOf("C:\\Sets\\x.slc"), "x.slc");
  EXPECT_EQ(Utf16ToUtf8(Utf8ToUtf16("Peão 🙂")), "Peão 🙂");
}

}  // namespace
}  // namespace boxhall
