/*
 * Builds and edits the text of level collection files, in XML or plain text. NewCollection writes
 * a whole collection at once, while AppendLevel and ReplaceLevel splice one level into the
 * existing bytes, so every byte outside the spliced part stays as it was. Both splicing functions
 * parse the file first and parse the result again afterwards, and they hand back the new bytes
 * only when that second parse finds the expected level count and level. AddLevelNode and Indented
 * produce the XML for a single Level element, and PlainTextLevel produces the plain-text form.
 */
#include "levels/level_writer.h"

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>
#include <utility>

#include "core/text.h"
#include "levels/collection.h"

namespace boxhall {

namespace {

// The Level element of `level`, number `number` in its collection, under `parent`.
void AddLevelNode(pugi::xml_node parent, const TWrittenLevel& level, int number) {
  pugi::xml_node node = parent.append_child("Level");
  // An untitled level takes its number as its Id. Width is the longest row, so rows of uneven
  // length still fit inside the declared width.
  const std::string id = level.title.empty() ? std::to_string(number) : level.title;
  std::size_t width = 0;
  for (const std::string& row : level.rows) width = std::max(width, row.size());
  node.append_attribute("Id").set_value(id.c_str());
  node.append_attribute("Width").set_value(static_cast<unsigned long long>(width));
  node.append_attribute("Height").set_value(static_cast<unsigned long long>(level.rows.size()));
  for (const std::string& row : level.rows) node.append_child("L").text().set(row.c_str());
}

// Two-space indent and no XML declaration, so the output can be placed inside an existing file.
// NewCollection adds the declaration itself.
std::string Indented(const pugi::xml_document& document) {
  std::ostringstream out;
  document.save(out, "  ", pugi::format_indent | pugi::format_no_declaration);
  return out.str();
}

// Turns every CR and LF into a space, so that a title or author stays on its single "Title:" or
// "Author:" line.
std::string OneLine(std::string text) {
  for (char& c : text) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  return text;
}

}  // namespace

bool CollectionFileKind(const std::string& path, bool& plainText, std::string* err) {
  plainText = TCollectionFile::IsTextCollectionName(path);
  const std::string name = LowerCase(FileNameOf(path));
  // The name must be longer than the ending, so a bare ".slc" is rejected. The name is lowercased
  // first, so ".SLC" is accepted.
  auto endsWith = [&name](std::string_view ending) {
    return name.size() > ending.size() &&
           name.compare(name.size() - ending.size(), ending.size(), ending) == 0;
  };
  if (plainText || endsWith(".slc") || endsWith(".xml")) return true;
  if (err != nullptr) *err = path + ": a collection file ends in .slc, .xml, .txt, .sok or .xsb";
  return false;
}

std::string PlainTextLevel(const TWrittenLevel& level) {
  std::string text;
  for (std::string row : level.rows) {
    // If the row is all blanks, find_last_not_of gives npos, npos + 1 wraps to 0, and the whole
    // row is erased.
    row.erase(row.find_last_not_of(' ') + 1);
    for (char& c : row) {
      if (c == ' ') c = '-';
    }
    text += row + "\n";
  }
  if (!level.title.empty()) text += "Title: " + OneLine(level.title) + "\n";
  return text;
}

std::string NewCollection(const TCollectionTexts& texts, const std::vector<TWrittenLevel>& levels,
                          bool plainText) {
  if (plainText) {
    // The Title line is written even when the title is empty. The Author line appears only when
    // there is an author, and each level follows a blank line.
    std::string text = "Title: " + OneLine(texts.title) + "\n";
    if (!texts.author.empty()) text += "Author: " + OneLine(texts.author) + "\n";
    for (const TWrittenLevel& level : levels) text += "\n" + PlainTextLevel(level);
    return text;
  }
  pugi::xml_document document;
  pugi::xml_node root = document.append_child("BoxhallLevels");
  root.append_child("Title").text().set(texts.title.c_str());
  pugi::xml_node collection = root.append_child("LevelCollection");
  collection.append_attribute("Copyright").set_value(texts.author.c_str());
  int number = 0;
  for (const TWrittenLevel& level : levels) AddLevelNode(collection, level, ++number);
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n" + Indented(document);
}

namespace {

// `count` is the number of levels already in the file, so the new level's Id is count + 1 when it
// has no title.
bool Append(std::string& bytes, int count, const TWrittenLevel& level, bool plainText,
            std::string* err) {
  if (plainText) {
    // A file that does not end in a newline gets one first, so the blank line that separates
    // levels really is blank.
    if (!bytes.empty() && bytes.back() != '\n') bytes += '\n';
    bytes += "\n" + PlainTextLevel(level);
    return true;
  }
  const std::size_t close = bytes.rfind("</LevelCollection>");
  if (close == std::string::npos) {
    if (err != nullptr) *err = "the file has no closing tag of its LevelCollection element";
    return false;
  }
  // The closing tag keeps its own line and indent; the level goes on lines before it.
  std::size_t lineStart = bytes.rfind('\n', close);
  // Example: for "\n    </LevelCollection>", the tag sits alone on its line, so the indent is
  // those four blanks plus two. The element is then inserted at the start of that line.
  lineStart = lineStart == std::string::npos ? 0 : lineStart + 1;
  const bool ownLine = bytes.find_first_not_of(" \t", lineStart) == close;
  const std::string indent = ownLine ? bytes.substr(lineStart, close - lineStart) + "  " : "";
  const std::size_t at = ownLine ? lineStart : close;
  pugi::xml_document document;
  AddLevelNode(document, level, count + 1);
  // Each line of the element at the collection's depth.
  std::string text = ownLine ? "" : "\n";
  std::string line;
  std::istringstream lines(Indented(document));
  while (std::getline(lines, line)) text += indent + line + "\n";
  bytes.insert(at, text);
  return true;
}

}  // namespace

bool AppendLevel(std::string& bytes, const std::string& name, const TWrittenLevel& level,
                 std::string* err) {
  TCollectionFile before;
  // A file that does not parse fails here, with the parser's message and with `bytes` untouched.
  if (!before.Parse(bytes, name, err)) return false;
  const auto count = static_cast<int>(before.LevelCount());
  // The work happens on a copy, so `bytes` changes only after the read-back succeeds.
  std::string appended = bytes;
  if (!Append(appended, count, level, TCollectionFile::IsTextCollectionName(name), err)) {
    return false;
  }
  // Read back: the level must be the collection's last, after all the others.
  TCollectionFile after;
  std::string failure;
  // If the parser reads the spliced text as anything other than one extra level, the append is
  // refused.
  if (!after.Parse(appended, name, &failure) ||
      after.LevelCount() != static_cast<std::size_t>(count) + 1) {
    if (err != nullptr) {
      *err = "the level cannot be added at the end of this file" +
             (failure.empty() ? std::string() : ": " + failure);
    }
    return false;
  }
  bytes = std::move(appended);
  return true;
}

bool ReplaceLevel(std::string& bytes, const std::string& name, std::size_t index,
                  const TWrittenLevel& level, std::string* err) {
  auto fail = [err](const std::string& why) {
    if (err != nullptr) *err = why;
    return false;
  };
  TCollectionFile before;
  if (!before.Parse(bytes, name, err)) return false;
  if (index >= before.LevelCount()) {
    return fail("there is no level " + std::to_string(index + 1));
  }
  std::string replaced = bytes;
  if (TCollectionFile::IsTextCollectionName(name)) {
    // The rows start on the level's line and run while lines are rows.
    std::vector<std::size_t> starts = {0};
    for (std::size_t i = 0; i < replaced.size(); ++i) {
      if (replaced[i] == '\n') starts.push_back(i + 1);
    }
    const auto first = static_cast<std::size_t>(std::max(1, before.LevelLine(index)) - 1);
    std::size_t last = first;
    auto lineAt = [&](std::size_t line) {
      const std::size_t from = starts[line];
      const std::size_t to = line + 1 < starts.size() ? starts[line + 1] - 1 : replaced.size();
      return std::string_view(replaced).substr(from, to - from);
    };
    // The check `starts[last] < size` stops at the empty "line" after a final newline.
    while (last < starts.size() && starts[last] < replaced.size() &&
           TCollectionFile::IsRowLine(lineAt(last))) {
      ++last;
    }
    if (first >= starts.size() || last == first) return fail("the level's rows are not found");
    const std::size_t from = starts[first];
    // The span ends at the start of the first line that is not a row, so it also covers the last
    // row's newline. PlainTextLevel ends each row with one as well.
    const std::size_t to = last < starts.size() ? starts[last] : replaced.size();
    // The title is left empty because the old title line, lying outside the rows, stays in the
    // file.
    replaced.replace(from, to - from, PlainTextLevel({level.rows, ""}));
  } else {
    // The Level element: from its start tag to the first end tag after it.
    std::size_t from = 0;
    for (std::size_t seen = 0;; ++seen) {
      from = replaced.find("<Level", from);
      // Start tags of LevelCollection also begin with "<Level" and are skipped. Only the index-th
      // Level tag, counting from 0, ends the loop.
      while (from != std::string::npos && replaced.compare(from, 11, "<LevelColle") == 0) {
        from = replaced.find("<Level", from + 1);
      }
      if (from == std::string::npos) return fail("the level's element is not found");
      if (seen == index) break;
      ++from;
    }
    const std::size_t close = replaced.find("</Level>", from);
    const std::size_t selfClose = replaced.find("/>", from);
    const std::size_t tagEnd = replaced.find('>', from);
    std::size_t to = std::string::npos;
    // The element is self-closing only when the first "/>" ends its start tag. Otherwise it runs
    // to the first "</Level>" after it.
    if (selfClose != std::string::npos && selfClose + 1 == tagEnd) {
      to = tagEnd + 1;
    } else if (close != std::string::npos) {
      to = close + std::string("</Level>").size();
    }
    if (to == std::string::npos) return fail("the level's element is not found");
    pugi::xml_document document;
    AddLevelNode(document, level, static_cast<int>(index) + 1);
    std::string text = Indented(document);
    while (!text.empty() && text.back() == '\n') text.pop_back();
    // The lines after the first at the depth of the element's start tag.
    const std::size_t lineStart = replaced.rfind('\n', from);
    // The indent is the text between the line start and the start tag. It is added after each
    // newline only when it is made of blanks alone.
    const std::string indent =
        replaced.substr(lineStart == std::string::npos ? 0 : lineStart + 1,
                        from - (lineStart == std::string::npos ? 0 : lineStart + 1));
    std::string indented;
    for (std::size_t i = 0; i < text.size(); ++i) {
      indented += text[i];
      if (text[i] == '\n' && indent.find_first_not_of(" \t") == std::string::npos) {
        indented += indent;
      }
    }
    replaced.replace(from, to - from, indented);
  }
  // Read back: as many levels, and the new one where the old one was.
  TCollectionFile after;
  TLevelRecord record;
  std::string failure;
  // The read-back requires the same level count, a level at `index` that reads without fault, and
  // a height equal to the new row count.
  if (!after.Parse(replaced, name, &failure) || after.LevelCount() != before.LevelCount() ||
      after.ReadLevel(index, record) != TLevelFault::None ||
      record.height != static_cast<int>(level.rows.size())) {
    return fail("the level cannot be replaced in this file" +
                (failure.empty() ? std::string() : ": " + failure));
  }
  bytes = std::move(replaced);
  return true;
}

}  // namespace boxhall
