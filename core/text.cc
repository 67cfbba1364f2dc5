/*
 * Converts and shapes UTF-8 text: encoding and decoding single code points, UTF-8 to UTF-16 and
 * back, simple lower-casing, placeholder filling, file names from paths, cutting text for display
 * and reading integers. DecodeUtf8 and AppendUtf8 are the shared primitives: Utf8ToUtf16 and
 * LowerCase step through their input with DecodeUtf8, which advances the index it is given, while
 * Utf16ToUtf8 and LowerCase write with AppendUtf8. Malformed input becomes U+FFFD in the
 * conversions.
 */
#include "core/text.h"

#include <charconv>
#include <cstdint>
#include <limits>

namespace boxhall {

namespace {

// Decodes one code point; malformed bytes come out as U+FFFD.
char32_t DecodeUtf8(std::string_view text, std::size_t& i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  int extra = 0;
  char32_t cp = 0;
  if (lead < 0x80) {
    ++i;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    cp = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    cp = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    cp = lead & 0x07;
  } else {
    ++i;
    return 0xFFFD;
  }
  // A sequence that runs past the end consumes the rest of the text and gives one U+FFFD, so the
  // caller's loop ends.
  if (i + extra >= text.size()) {
    i = text.size();
    return 0xFFFD;
  }
  for (int k = 1; k <= extra; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) {
      // Stops before the bad byte, which is then read again as a new lead: the bytes 0xC3 0x41
      // give U+FFFD and then 'A'.
      i += k;
      return 0xFFFD;
    }
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  i += extra + 1;
  return cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

char32_t LowerCodePoint(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + 32;
  if ((c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 32;  // Latin-1
  if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x138 && c != 0x149) {
    // Latin Extended-A alternates upper/lower in pairs, shifted by one in two ranges.
    const bool oddPairs = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    // In the shifted ranges an odd code is the capital: 0x139 becomes 0x13A and 0x13A stays;
    // elsewhere 0x100 becomes 0x101.
    if (oddPairs) return (c % 2 == 1) ? c + 1 : c;
    return (c % 2 == 0) ? c + 1 : c;
  }
  if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 32;  // Greek
  if (c >= 0x410 && c <= 0x42F) return c + 32;                // Cyrillic
  // These sixteen Cyrillic capitals lie 80 below their small letters: 0x400 becomes 0x450.
  if (c >= 0x400 && c <= 0x40F) return c + 80;
  return c;
}

}  // namespace

std::u16string Utf8ToUtf16(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const char32_t cp = DecodeUtf8(text, i);
    // Code points above 0xFFFF become a surrogate pair: 0x1F600 gives v = 0xF600, then the units
    // 0xD83D and 0xDE00.
    if (cp >= 0x10000) {
      const char32_t v = cp - 0x10000;
      out += static_cast<char16_t>(0xD800 + (v >> 10));
      out += static_cast<char16_t>(0xDC00 + (v & 0x3FF));
    } else {
      out += static_cast<char16_t>(cp);
    }
  }
  return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t cp = text[i];
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      cp = 0xFFFD;
    }
    AppendUtf8(out, cp);
  }
  return out;
}

std::string LowerCase(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t start = i;
    const char32_t cp = DecodeUtf8(text, i);
    // Undecodable bytes are copied through as they are instead of being turned into U+FFFD, so
    // only decoded letters change.
    if (cp == 0xFFFD) {
      out.append(text.substr(start, i - start));  // keep bytes we do not understand
    } else {
      AppendUtf8(out, LowerCodePoint(cp));
    }
  }
  return out;
}

std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> args) {
  std::string out;
  auto next = args.begin();
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // Once the arguments run out, later "%s" stay in the text; extra arguments are ignored, and
    // inserted text is not searched again.
    if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] == 's' &&
        next != args.end()) {
      out.append(*next++);
      ++i;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

std::string FormatArgs(std::string_view pattern, std::initializer_list<std::string_view> args) {
  std::string out;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const bool placeholder = pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
                             pattern[i + 1] <= '9';
    const auto n = placeholder ? static_cast<std::size_t>(pattern[i + 1] - '1') : 0;
    // A number past the arguments, and "%0", stay as written: "%2 of %1" with "a" and "b" gives "b
    // of a".
    if (placeholder && n < args.size()) {
      out.append(args.begin()[n]);
      ++i;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

std::string FileNameOf(std::string_view path) {
  const std::size_t slash = path.find_last_of("/\\");
  // A path ending in a separator gives an empty name.
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string ShownText(std::string_view text, TShown where) {
  const std::size_t maxChars = where == TShown::Line      ? kShownLineLength
                               : where == TShown::Message ? kShownMessageLength
                                                          : kShownBoxLength;
  const std::size_t maxLines =
      where == TShown::Message ? kShownMessageLines : std::numeric_limits<std::size_t>::max();
  std::string out;
  std::size_t chars = 0;
  std::size_t lines = 1;
  std::size_t i = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    // A character starts at every byte that does not continue a UTF-8 sequence, so a cut
    // there never splits one; a run of stray continuation bytes is cut as well.
    const bool starts = (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    // At a character start the text is full when maxChars characters are taken, or when a line
    // break would open line maxLines + 1; a continuation byte stops only once out holds 4 *
    // maxChars bytes, which ends a long run of stray ones.
    const bool full =
        starts ? chars == maxChars || (c == '\n' && lines == maxLines) : out.size() >= 4 * maxChars;
    if (full) break;
    if (starts) ++chars;
    if (c == '\n') ++lines;
    const bool lineBreak = c == '\n' || c == '\r' || c == '\t';
    // In Line mode, line breaks and tabs are shown as blanks.
    out += where == TShown::Line && lineBreak ? ' ' : c;
  }
  if (i == text.size()) return out;
  // The ellipsis takes the place of the last character shown, or starts the line that is cut.
  if (chars == maxChars) {
    // Backs up over continuation bytes to the last character's lead: a Line text of 300 letters
    // shows 255 letters and the ellipsis, 256 characters in all.
    std::size_t lead = out.size() - 1;
    while (lead > 0 && (static_cast<unsigned char>(out[lead]) & 0xC0) == 0x80) --lead;
    out.resize(lead);
  } else if (text[i] == '\n') {
    out += '\n';
  }
  return out + "\u2026";
}

bool ParseWholeNumber(std::string_view text, int& value) {
  // std::from_chars accepts a '-' but no '+', so one '+' is stripped here and "+-5" is refused; on
  // any failure value keeps what it held.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return false;
  }
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  std::int32_t parsed = 0;
  auto [ptr, ec] = std::from_chars(text.data(), end, parsed, 10);
  // Refuses numbers outside 32 bits and any character after the digits.
  if (ec != std::errc() || ptr != end) return false;
  value = parsed;
  return true;
}

}  // namespace boxhall
