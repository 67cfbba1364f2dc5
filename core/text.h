// Small text helpers shared by every layer. Texts are UTF-8 in std::string.
#pragma once

#include <string>
#include <string_view>

namespace boxhall {

std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);

// Lower case for ASCII, Latin, Greek and Cyrillic letters; other characters are kept.
std::string LowerCase(std::string_view text);

// Replaces each "%s" in turn by the next argument; texts without "%s" are returned unchanged.
std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> args);

// The file name of a path without its folder ('/' or '\' separate folders).
std::string FileNameOf(std::string_view path);

// Reads a decimal whole number (optional sign, digits, nothing else) that fits in 32 bits.
bool ParseWholeNumber(std::string_view text, int& value);

}  // namespace boxhall
