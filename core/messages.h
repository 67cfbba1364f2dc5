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

// Main message `n` in `language`; languages without their own text yet use English.
const std::string& MainMessage(int language, int n);

}  // namespace boxhall
