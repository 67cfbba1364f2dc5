#include "core/messages.h"

#include <gtest/gtest.h>

#include <string>

namespace boxhall {
namespace {

int CountPlaceholders(const std::string& text) {
  int count = 0;
  for (std::string::size_type at = text.find("%s"); at != std::string::npos;
       at = text.find("%s", at + 2))
    ++count;
  return count;
}

// Every message is filled in the same way whatever the language, so a text that lost or gained
// a "%s" would print a wrong value or none; the support address must reach every player.
TEST(MainMessages, EveryLanguageHasEveryTextWithTheEnglishPlaceholders) {
  for (int language = 1; language <= kLanguageCount; ++language) {
    for (int n = 0; n < kMainMessageCount; ++n) {
      SCOPED_TRACE("language " + std::to_string(language) + ", message " + std::to_string(n));
      const std::string& text = MainMessage(language, n);
      EXPECT_FALSE(text.empty());
      EXPECT_EQ(CountPlaceholders(text), CountPlaceholders(MainMessage(langEnglish, n)));
    }
    EXPECT_NE(MainMessage(language, 1).find(kSupportEmail), std::string::npos)
        << "language " << language;
    // "Yes" differs in every language, so this shows a language that fell back to English.
    if (language != langEnglish) {
      EXPECT_NE(MainMessage(language, 31), MainMessage(langEnglish, 31)) << "language " << language;
    }
  }
}

}  // namespace
}  // namespace boxhall
