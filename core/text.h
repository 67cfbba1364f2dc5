// Small text helpers shared by every layer. Texts are UTF-8 in std::string.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace boxhall {

std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);

// Lower case for ASCII, Latin, Greek and Cyrillic letters; other characters are kept.
std::string LowerCase(std::string_view text);

// Replaces each "%s" in turn by the next argument; texts without "%s" are returned unchanged.
std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> args);

// Replaces "%1" to "%9" by the arguments of that number (the placeholders of the window texts).
std::string FormatArgs(std::string_view pattern, std::initializer_list<std::string_view> args);

// The file name of a path without its folder ('/' or '\' separate folders).
std::string FileNameOf(std::string_view path);

// Where a window shows a text, and so how much of it: texts from outside (a collection's title
// or description, a skin's author, a player's name, an error naming a file) can be of any length,
// and the files keep them whole; only what is shown is cut.
enum class TShown {
  Line,     // captions, panels, labels, list entries: kShownLineLength, line breaks as blanks
  Message,  // message boxes: kShownMessageLength, at most kShownMessageLines lines
  Box,      // scrolled boxes of several lines (descriptions): kShownBoxLength
};
inline constexpr std::size_t kShownLineLength = 256;
inline constexpr std::size_t kShownMessageLength = 2000;
inline constexpr std::size_t kShownMessageLines = 30;
inline constexpr std::size_t kShownBoxLength = 20000;

// `text` (UTF-8) as a window shows it in `where`: cut to the length (in characters) and lines
// of that place, "…" standing for the rest. Reads no further into `text` than it shows.
std::string ShownText(std::string_view text, TShown where);

// Reads a decimal whole number (optional sign, digits, nothing else) that fits in 32 bits.
bool ParseWholeNumber(std::string_view text, int& value);

}  // namespace boxhall
