// The languages of the interface, the main window's numbered messages, and how a text of the
// interface is looked up in a language.
#pragma once

#include <functional>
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

// The code of a language (1..6): "pt", "en", "fr", "es", "de", "it"; English's for any other
// number. It names the language's catalogues and the texts a skin or collection gives in it.
inline const char* LanguageCode(int language) {
  static constexpr const char* kCodes[kLanguageCount] = {"pt", "en", "fr", "es", "de", "it"};
  return kCodes[(language >= 1 && language <= kLanguageCount ? language : langEnglish) - 1];
}
inline constexpr int kMainMessageCount = 38;

// The address players are asked to write to when something goes wrong.
inline constexpr const char* kSupportEmail = "support@boxhall.example";

// The translation context of the main window's numbered messages.
inline constexpr const char* kMainMessagesContext = "MainMessages";

// Main message `n` as written in the program (English), the key of its translations; empty for
// a number outside 0..kMainMessageCount-1.
const char* MainMessageSource(int n);

// Gives `source`, an English text of the translation context `context` (a window or a message
// list), in `language` (1..6). The window layer provides it; what it cannot translate it gives
// back unchanged.
using TTranslate =
    std::function<std::string(int language, const char* context, const char* source)>;

}  // namespace boxhall
