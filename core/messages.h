// The numbered texts that the main window shows (main message N), in every language.
#pragma once

#include <string>

namespace boxhall {

// Languages, numbered as the settings store them.
enum TLanguage : int {
  langPortuguese = 1,
  langEnglish = 2,
  langFrench = 3,
  langSpanish = 4,
  langGerman = 5,
  langItalian = 6,
};
inline constexpr int kLanguageCount = 6;
inline constexpr int kMainMessageCount = 38;

// The address players are asked to write to when something goes wrong.
inline constexpr const char* kSupportEmail = "support@boxhall.example";

// Main message `n` in `language` (1..6); English for a number outside that range.
const std::string& MainMessage(int language, int n);

// One text of the user interface in every language, in the languages' order: Portuguese,
// English, French, Spanish, German, Italian.
struct TText {
  const char* text[kLanguageCount];
  // The text in `language` (1..6); English for anything else.
  const char* In(int language) const {
    return text[language >= 1 && language <= kLanguageCount ? language - 1 : langEnglish - 1];
  }
};

}  // namespace boxhall
