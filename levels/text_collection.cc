// The plain-text collection: levels drawn with one character a square, one text line a row, and
// the lines between them for titles and comments.
//
//   #  wall          @  keeper           +  keeper on a store square
//   $  crate         *  crate on a store square
//   .  store square  space, - or _  floor
//
// A count before a character repeats it ("4#" is "####"), and "|" starts a new row within a
// line. A line is a row when it is made of those characters only and holds at least one square
// that is not floor; rows in a row make a level. A line starting with ";" is a comment; lines
// "Title:", "Author:", "Copyright:", "Email:", "Url:" and "Description:" or "Comment:" before the
// first level name the collection, "Title:" and "Author:" lines after a level name that level and
// its author, and "Comment:"
// alone opens a comment of several lines that "Comment-End:" closes. Any other line is a comment.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/level_chars.h"
#include "core/text.h"
#include "levels/collection.h"

// Marks a text for Qt's translation tools; the text itself is what the catalogues are keyed by.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, text) text
#endif

namespace boxhall {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Whether `text` is well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool IsUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    // Plain ASCII, eight bytes at a time.
    if (i + 8 <= text.size()) {
      std::uint64_t word = 0;
      std::memcpy(&word, text.data() + i, 8);
      if ((word & 0x8080808080808080ULL) == 0) {
        i += 8;
        continue;
      }
    }
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      ++i;
      continue;
    }
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
      length = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
      length = 3;
      if (c == 0xE0) low = 0xA0;
      if (c == 0xED) high = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      length = 4;
      if (c == 0xF0) low = 0x90;
      if (c == 0xF4) high = 0x8F;
    } else {
      return false;
    }
    if (i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) return false;
    }
    i += length;
  }
  return true;
}

std::string Latin1ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 4);
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x80) {
      out += ch;
    } else {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

enum class TRowKind { NotRow, Plain, Row, RunTooLong, TooManyRows };

// Reads `line` as at most `maxRows` rows of at most `room` squares in all. A line written square
// by square, as most rows are, is Plain: it is the one row, as `plain`, with nothing to rewrite.
// Other rows are written out into `rows`. A line that is not a row is left for titles and
// comments; RunTooLong and TooManyRows are rows but for a count that would pass `room` or more
// rows than `maxRows`.
TRowKind ReadRows(std::string_view line, std::uint64_t room, std::size_t maxRows,
                  std::string_view& plain, std::vector<std::string>& rows) {
  const std::size_t end = line.find_last_not_of(" \t\r");
  if (end == std::string_view::npos) return TRowKind::NotRow;
  line = line.substr(0, end + 1);
  static constexpr std::uint8_t kBlank = 1;
  static constexpr std::uint8_t kMark = 2;  // a square that is not floor
  static constexpr std::uint8_t kOther = 4;
  static constexpr auto kKind = [] {
    std::array<std::uint8_t, 256> kind{};
    kind.fill(kOther);
    for (const TLevelChar& entry : kLevelChars) {
      kind[static_cast<unsigned char>(entry.character)] = entry.square.IsMarked() ? kMark : kBlank;
    }
    return kind;
  }();
  // One pass with no early exit, which the compiler turns into a tight loop.
  std::uint8_t seen = 0;
  for (const char c : line) seen |= kKind[static_cast<unsigned char>(c)];
  if (seen == (seen & (kBlank | kMark)) && (seen & kMark) != 0 && line.size() <= room &&
      maxRows >= 1) {
    plain = line;
    return TRowKind::Plain;
  }
  rows.assign(1, std::string());
  bool hasSquare = false;
  bool tooLong = false;
  bool tooMany = false;
  std::uint64_t count = 0;
  bool counted = false;
  for (const char c : line) {
    if (c >= '0' && c <= '9') {
      count = std::min<std::uint64_t>(count * 10 + static_cast<std::uint64_t>(c - '0'), room + 1);
      counted = true;
    } else if (c == '|') {
      if (counted) return TRowKind::NotRow;
      if (rows.size() <= maxRows) {
        rows.emplace_back();
      } else {
        tooMany = true;
      }
    } else if (const std::optional<TLevelSquare> square =
                   TextLevelSquare(static_cast<unsigned char>(c))) {
      if (counted && count == 0) return TRowKind::NotRow;
      const std::uint64_t times = counted ? count : 1;
      if (times > room) {
        tooLong = true;
      } else {
        rows.back().append(static_cast<std::size_t>(times), LevelChar(*square));
        room -= times;
      }
      hasSquare = hasSquare || square->IsMarked();
      count = 0;
      counted = false;
    } else {
      return TRowKind::NotRow;
    }
  }
  if (counted || !hasSquare) return TRowKind::NotRow;
  if (tooLong) return TRowKind::RunTooLong;
  if (rows.size() > 1 && rows.back().empty() && line.back() == '|') {
    rows.pop_back();  // a "|" that ends the line
  }
  if (tooMany || rows.size() > maxRows) return TRowKind::TooManyRows;
  return TRowKind::Row;
}

// The word before ':' of a "Word: text" line, lower case, and the text after it.
bool SplitKey(std::string_view line, std::string& key, std::string_view& value) {
  const std::size_t colon = line.find(':');
  if (colon == std::string_view::npos || colon == 0 || colon > 16) return false;
  key = LowerCase(Trimmed(line.substr(0, colon)));
  value = Trimmed(line.substr(colon + 1));
  return !key.empty();
}

// A level as it is read: its rows go straight into the markup of the levels (see ParseText).
struct TTextLevel {
  int line = 0;
  std::string title;
  std::string author;
  std::size_t width = 0;
  std::size_t height = 0;
};

struct TTexts {
  std::string title, copyright, email, url, description;
};

void Append(std::string& text, std::string_view more) {
  if (!text.empty()) text += '\n';
  text += more;
}

// Takes a "Word: text" line before the first level into the collection's texts.
void TakeHeaderLine(const std::string& key, std::string_view value, TTexts& texts) {
  if (key == "title") {
    if (texts.title.empty()) texts.title = value;
  } else if (key == "author" || key == "copyright") {
    if (texts.copyright.empty()) texts.copyright = value;
  } else if (key == "email" || key == "e-mail") {
    if (texts.email.empty()) texts.email = value;
  } else if (key == "url" || key == "homepage") {
    if (texts.url.empty()) texts.url = value;
  } else if (key == "description" || key == "comment") {
    Append(texts.description, value);
  }
}

std::string NameWithoutExtension(const std::string& path) {
  std::string name = FileNameOf(path);
  const std::size_t dot = name.rfind('.');
  if (dot != std::string::npos && dot > 0) name.erase(dot);
  return name;
}

}  // namespace

bool TCollectionFile::IsRowLine(std::string_view line) {
  std::string_view plain;
  std::vector<std::string> rows;
  return ReadRows(line, kMaxBytes, kMaxBytes, plain, rows) != TRowKind::NotRow;
}

bool TCollectionFile::IsTextCollectionName(std::string_view path) {
  const std::string name = LowerCase(FileNameOf(path));
  for (std::string_view extension : {".txt", ".sok", ".xsb"}) {
    if (name.size() > extension.size() &&
        name.compare(name.size() - extension.size(), extension.size(), extension) == 0) {
      return true;
    }
  }
  return false;
}

bool TCollectionFile::ParseText(std::string_view bytes, const std::string& path, std::string* err) {
  FHeldNoLevel = false;
  auto fail = [&](int line, const std::string& message) {
    if (err != nullptr) {
      *err = path + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": " + message;
    }
    return false;
  };
  if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    bytes.remove_prefix(kByteOrderMark.size());
  }
  std::string latin1;
  if (!IsUtf8(bytes)) {
    latin1 = Latin1ToUtf8(bytes);
    bytes = latin1;
  }

  TTexts texts;
  std::vector<TTextLevel> levels;
  // The levels' markup, written as they are read and parsed in one go at the end, which costs the
  // parser far less than building the same nodes one call at a time. Each level is a Level element
  // of L elements; its attributes are set once its title and size are known.
  std::string levelMarkup;
  levelMarkup.reserve(bytes.size() + bytes.size() / 4);
  bool inLevel = false;
  bool inComment = false;
  // The squares of all levels together and the elements they make are held to what an XML file
  // of the largest size read could hold, however short the counts that write them.
  std::uint64_t squares = 0;
  std::size_t markup = 0;
  std::vector<std::string> rows;
  std::string_view plainRow;
  int number = 0;
  std::size_t start = 0;
  while (start <= bytes.size()) {
    // A CR alone ends a line as LF does. One just before LF stays in the line, where it reads as
    // a blank at the end. Each line is found by looking only as far as its own end.
    std::size_t stop = bytes.find_first_of("\r\n", start);
    if (stop == std::string_view::npos) {
      stop = bytes.size();
    } else if (bytes[stop] == '\r' && stop + 1 < bytes.size() && bytes[stop + 1] == '\n') {
      ++stop;
    }
    const std::string_view line = bytes.substr(start, stop - start);
    start = stop + 1;
    ++number;

    // Most lines are rows: they are read as "Word: text" only when they are not.
    std::string key;
    std::string_view value;
    if (inComment) {
      if (SplitKey(Trimmed(line), key, value) && (key == "comment-end" || key == "comment_end")) {
        inComment = false;
      } else if (levels.empty()) {
        Append(texts.description, Trimmed(line));
      }
      continue;
    }
    // Room for the rows of this line among the elements, after the level's own when it begins.
    const std::size_t rowRoom = kMaxMarkup - std::min(kMaxMarkup, markup + (inLevel ? 0 : 4));
    const TRowKind kind = ReadRows(line, kMaxBytes - squares, rowRoom, plainRow, rows);
    switch (kind) {
      case TRowKind::RunTooLong:
        return fail(number,
                    FormatArgs(ErrorTextOf(QT_TRANSLATE_NOOP(
                                   "LoadErrors",
                                   "the run-length counts make the levels larger than %1 squares")),
                               {std::to_string(kMaxBytes)}));
      case TRowKind::TooManyRows:
        return fail(number,
                    FormatArgs(ErrorTextOf(QT_TRANSLATE_NOOP(
                                   "LoadErrors", "too many levels and rows (more than %1)")),
                               {std::to_string(kMaxMarkup)}));
      case TRowKind::Plain:
      case TRowKind::Row: {
        if (!inLevel) {
          levels.emplace_back();
          levels.back().line = number;
          levelMarkup += "<Level>";
          inLevel = true;
          markup += 4;  // the level element and its three attributes
        }
        TTextLevel& level = levels.back();
        auto addRow = [&](std::string_view row) {
          squares += row.size();
          level.width = std::max(level.width, row.size());
          ++level.height;
          ++markup;
          levelMarkup += "<L>";
          levelMarkup += row;
          levelMarkup += "</L>";
        };
        if (kind == TRowKind::Plain) {
          addRow(plainRow);
        } else {
          for (const std::string& row : rows) addRow(row);
        }
        continue;
      }
      case TRowKind::NotRow:
        break;
    }
    if (inLevel) levelMarkup += "</Level>";
    inLevel = false;
    if (!SplitKey(Trimmed(line), key, value) || Trimmed(line).front() == ';') continue;
    if (key == "comment" && value.empty()) {
      inComment = true;
    } else if (levels.empty()) {
      TakeHeaderLine(key, value, texts);
    } else if (key == "title" && levels.back().title.empty()) {
      levels.back().title = value;
    } else if (key == "author" && levels.back().author.empty()) {
      levels.back().author = value;
    }
  }
  if (inLevel) levelMarkup += "</Level>";
  FHeldNoLevel = levels.empty();
  if (levels.empty()) {
    return fail(0, ErrorTextOf(QT_TRANSLATE_NOOP("LoadErrors", "the file holds no level")));
  }

  pugi::xml_document document;
  pugi::xml_node root = document.append_child("BoxhallLevels");
  root.append_child("Title").text().set(
      (texts.title.empty() ? NameWithoutExtension(path) : texts.title).c_str());
  for (const auto& [name, text] :
       {std::pair<const char*, const std::string&>{"Description", texts.description},
        {"Email", texts.email},
        {"Url", texts.url}}) {
    if (!text.empty()) root.append_child(name).text().set(text.c_str());
  }
  pugi::xml_node collection = root.append_child("LevelCollection");
  collection.append_attribute("Copyright").set_value(texts.copyright.c_str());
  // A row of floor only is kept as its spaces, as an XML collection's is.
  if (!collection.append_buffer(levelMarkup.data(), levelMarkup.size(),
                                pugi::parse_default | pugi::parse_ws_pcdata_single,
                                pugi::encoding_utf8)) {
    return fail(0, ErrorTextOf(QT_TRANSLATE_NOOP("LoadErrors",
                                                 "the levels could not be put in the collection")));
  }
  levelMarkup = std::string();
  std::vector<int> lines;
  lines.reserve(levels.size());
  std::size_t i = 0;
  for (pugi::xml_node node = collection.first_child(); node && i < levels.size();
       node = node.next_sibling(), ++i) {
    const TTextLevel& level = levels[i];
    node.append_attribute("Id").set_value(
        (level.title.empty() ? std::to_string(i + 1) : level.title).c_str());
    if (!level.author.empty()) node.append_attribute("Author").set_value(level.author.c_str());
    node.append_attribute("Width").set_value(static_cast<unsigned long long>(level.width));
    node.append_attribute("Height").set_value(static_cast<unsigned long long>(level.height));
    lines.push_back(level.line);
  }
  return Accept(document, std::move(lines), path, err);
}

}  // namespace boxhall
