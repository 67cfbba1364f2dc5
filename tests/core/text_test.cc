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

// The characters of a UTF-8 text, or -1 when the bytes are not well-formed UTF-8.
long long Characters(const std::string& text) {
  const std::u16string wide = Utf8ToUtf16(text);
  if (Utf16ToUtf8(wide) != text || wide.find(u'\uFFFD') != std::u16string::npos) return -1;
  long long count = 0;
  for (char16_t c : wide) count += (c & 0xFC00) != 0xDC00;
  return count;
}

std::string Repeat(const std::string& piece, std::size_t times) {
  std::string text;
  for (std::size_t i = 0; i < times; ++i) text += piece;
  return text;
}

TEST(ShownText, CutsEachPlaceToItsLengthWithAnEllipsis) {
  // Given texts at, just over and far over each place's length (in characters of one, two and
  // four bytes), what is shown should be the text itself while it fits, and otherwise exactly
  // the place's length of well-formed UTF-8 ending in the ellipsis.
  const std::string huge(50u << 20, 'T');  // a 50 MB title
  const struct {
    TShown where;
    std::size_t limit;
  } places[] = {{TShown::Line, kShownLineLength},
                {TShown::Message, kShownMessageLength},
                {TShown::Box, kShownBoxLength}};
  for (const auto& [where, limit] : places) {
    for (const std::string piece : {"a", "é", "🙂"}) {
      const std::string fits = Repeat(piece, limit);
      EXPECT_EQ(ShownText(fits, where), fits) << limit << piece;
      const std::string over = fits + piece;
      EXPECT_EQ(ShownText(over, where), Repeat(piece, limit - 1) + "…") << limit << piece;
    }
    const std::string shown = ShownText(huge, where);
    EXPECT_EQ(Characters(shown), static_cast<long long>(limit));
    EXPECT_EQ(shown.substr(shown.size() - 3), "…");
  }
  EXPECT_EQ(ShownText("", TShown::Line), "");
}

TEST(ShownText, KeepsLinesWhereTheyFitAndNeverPassesBrokenBytes) {
  const std::string lines = Repeat("line\n", 40);
  const std::string stray(1u << 20, '\x80');  // continuation bytes with no start
  const struct {
    std::string text;
    TShown where;
    std::string shown;
  } cases[] = {
      // One-line places take line breaks and tabs as blanks.
      {"Set\r\none\ttwo", TShown::Line, "Set  one two"},
      {"Set\none", TShown::Box, "Set\none"},
      // A message box shows its first lines and says there is more.
      {lines, TShown::Message, Repeat("line\n", 29) + "line\n…"},
      {lines, TShown::Box, lines},
  };
  for (const auto& c : cases) EXPECT_EQ(ShownText(c.text, c.where), c.shown) << c.text;
  // Stray bytes are passed on as they are (the window layer decodes them), but never more than
  // a full line's worth.
  EXPECT_LE(ShownText(stray, TShown::Line).size(), 4 * kShownLineLength + 3);
}

}  // namespace
}  // namespace boxhall
