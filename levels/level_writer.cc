#include "levels/level_writer.h"

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>
#include <utility>

#include "levels/collection.h"

namespace boxhall {

namespace {

// The Level element of `level`, number `number` in its collection, under `parent`.
void AddLevelNode(pugi::xml_node parent, const TWrittenLevel& level, int number) {
  pugi::xml_node node = parent.append_child("Level");
  const std::string id = level.title.empty() ? std::to_string(number) : level.title;
  std::size_t width = 0;
  for (const std::string& row : level.rows) width = std::max(width, row.size());
  node.append_attribute("Id").set_value(id.c_str());
  node.append_attribute("Width").set_value(static_cast<unsigned long long>(width));
  node.append_attribute("Height").set_value(static_cast<unsigned long long>(level.rows.size()));
  for (const std::string& row : level.rows) node.append_child("L").text().set(row.c_str());
}

std::string Indented(const pugi::xml_document& document) {
  std::ostringstream out;
  document.save(out, "  ", pugi::format_indent | pugi::format_no_declaration);
  return out.str();
}

std::string OneLine(std::string text) {
  for (char& c : text) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  return text;
}

}  // namespace

bool CollectionFileKind(const std::string& path, bool& plainText, std::string* err) {
  std::string lower = path;
  for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  auto endsWith = [&lower](std::string_view ending) {
    return lower.size() >= ending.size() &&
           lower.compare(lower.size() - ending.size(), ending.size(), ending) == 0;
  };
  for (const char* xml : {".slc", ".xml"}) {
    if (endsWith(xml)) {
      plainText = false;
      return true;
    }
  }
  for (const char* text : {".txt", ".sok", ".xsb"}) {
    if (endsWith(text)) {
      plainText = true;
      return true;
    }
  }
  if (err != nullptr) *err = path + ": a collection file ends in .slc, .xml, .txt, .sok or .xsb";
  return false;
}

std::string PlainTextLevel(const TWrittenLevel& level) {
  std::string text;
  for (std::string row : level.rows) {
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

bool Append(std::string& bytes, int count, const TWrittenLevel& level, bool plainText,
            std::string* err) {
  if (plainText) {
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
  if (!before.Parse(bytes, name, err)) return false;
  const auto count = static_cast<int>(before.LevelCount());
  std::string appended = bytes;
  if (!Append(appended, count, level, TCollectionFile::IsTextCollectionName(name), err)) {
    return false;
  }
  // Read back: the level must be the collection's last, after all the others.
  TCollectionFile after;
  std::string failure;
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

}  // namespace boxhall
