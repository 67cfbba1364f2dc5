/*
 * Turns a collection file's bytes into a pugixml document in three bounded stages: names of
 * plain-text collections go to ParseText, an XML file has its markup counted before parsing, and
 * the parsed tree is walked by Accept, which lists the Level elements and counts everything else.
 * Only an accepted document replaces the one held, so a failed load keeps the earlier collection.
 * ReadLevel and LevelRows later read one level from the kept node list, while ChildNodes and
 * NodeText decide what counts as a row and what its text is. Every tree walk here is a loop, never
 * recursion.
 */
#include "levels/collection.h"

#include <algorithm>
#include <utility>

#include "core/text.h"
#include "platform/outside_file.h"

// Marks a text for Qt's translation tools; the text itself is what the catalogues are keyed by.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, text) text
#endif

namespace boxhall {

namespace {

// Elements and CDATA always count; a text node counts only when it has a character other than
// space, tab, newline or carriage return, so the blanks between two rows are skipped while " #" is
// a row.
bool IsCountedNode(pugi::xml_node node) {
  switch (node.type()) {
    case pugi::node_element:
    case pugi::node_cdata:
      return true;
    case pugi::node_pcdata: {
      for (const char* p = node.value(); *p != '\0'; ++p) {
        if (*p != ' ' && *p != '\t' && *p != '\n' && *p != '\r') return true;
      }
      return false;
    }
    default:
      return false;  // comments, processing instructions, declarations
  }
}

// Walks the subtree without recursion, so a deeply nested file cannot exhaust the stack.
void AppendText(pugi::xml_node root, std::string& out) {
  pugi::xml_node node = root;
  // Text and CDATA nodes are appended, an element with children is entered, and anything else is
  // passed over. After each node the walk climbs until a sibling follows or the root is reached. A
  // text node given as the root is appended once, and then the walk stops.
  while (node) {
    if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) {
      out += node.value();
    } else if (node.first_child()) {
      node = node.first_child();
      continue;
    }
    while (node != root && !node.next_sibling()) node = node.parent();
    if (node == root) break;
    node = node.next_sibling();
  }
}

// Line and column (from 1) of a byte offset into the file's bytes.
std::string Position(std::string_view bytes, std::ptrdiff_t offset) {
  int line = 1;
  int column = 1;
  const auto end =
      std::min(bytes.size(), static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, offset)));
  for (std::size_t i = 0; i < end; ++i) {
    const char c = bytes[i];
    if (c == '\n') {
      ++line;
      column = 1;
    } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
      ++column;
    }
  }
  return std::to_string(line) + ":" + std::to_string(column);
}

}  // namespace

bool TCollectionFile::Load(const std::string& path, std::string* err) {
  std::string bytes;
  // The byte limit applies while reading, so an oversized file is refused before any parsing.
  if (!platform::ReadOutsideFile(path, kMaxBytes, bytes, err)) return false;
  return Parse(bytes, path, err);
}

bool TCollectionFile::Parse(std::string_view bytes, const std::string& path, std::string* err) {
  // Text collections skip every XML bound below; ParseText gets the bytes as they are.
  if (IsTextCollectionName(path)) return ParseText(bytes, path, err);
  // An upper bound of the elements and attributes: each begins with '<' or has an '='.
  const auto markup = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '<') +
                                               std::count(bytes.begin(), bytes.end(), '='));
  if (markup > kMaxMarkup) {
    if (err != nullptr) {
      *err = path + ": " +
             FormatArgs(ErrorTextOf(QT_TRANSLATE_NOOP(
                            "LoadErrors", "too many XML elements and attributes (more than %1)")),
                        {std::to_string(kMaxMarkup)});
    }
    return false;
  }
  // A local document: the held one changes only when Accept takes this one.
  pugi::xml_document document;
  // Blanks alone inside an element are kept (a row of spaces is a row); blanks between elements
  // are dropped by ChildNodes. pugixml expands no entities beyond the five predefined ones and
  // the character references, so an entity trick cannot make the document grow.
  const pugi::xml_parse_result result = document.load_buffer(
      bytes.data(), bytes.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
  if (!result) {
    if (err != nullptr) {
      // Running out of memory has no useful position, so only the cause is named; other failures
      // give line:column at the parser's offset.
      if (result.status == pugi::status_out_of_memory) {
        *err = path + ": " +
               ErrorTextOf(QT_TRANSLATE_NOOP("LoadErrors", "the file is too large to read"));
      } else {
        *err = path + ":" + Position(bytes, result.offset) + ": " +
               FormatArgs(
                   ErrorTextOf(QT_TRANSLATE_NOOP("LoadErrors", "not a well-formed XML file (%1)")),
                   {result.description()});
      }
    }
    return false;
  }
  // A file holding only a declaration or comments parses well but has no element, so it is
  // refused.
  if (!document.document_element()) {
    if (err != nullptr) {
      *err = path + ": " +
             ErrorTextOf(QT_TRANSLATE_NOOP("LoadErrors", "the file holds no XML element"));
    }
    return false;
  }
  // XML keeps no line numbers, so LevelLine gives 0 for every level.
  return Accept(document, {}, path, err);
}

bool TCollectionFile::Accept(pugi::xml_document& document, std::vector<int> levelLines,
                             const std::string& path, std::string* err) {
  auto fail = [&](const std::string& message) {
    if (err != nullptr) *err = path + ": " + message;
    return false;
  };
  const pugi::xml_node root = document.document_element();
  // Only direct Level children of the root's first LevelCollection are levels; a Level anywhere
  // else is counted among the other nodes.
  const pugi::xml_node collection = root.child("LevelCollection");
  std::vector<pugi::xml_node> levels;
  std::size_t others = 0;
  // Every node below the root once, without recursion; a level's own subtree is not entered.
  pugi::xml_node node = root.first_child();
  // The walk starts below the root, so the root is never counted, and the collection element
  // itself is passed over at the count.
  while (node) {
    bool enter = true;
    if (node.type() == pugi::node_element && node.parent() == collection &&
        std::string_view(node.name()) == "Level") {
      // Checked before the push, so exactly kMaxLevels levels pass and one more fails.
      if (levels.size() == kMaxLevels) {
        return fail(FormatArgs(ErrorTextOf(QT_TRANSLATE_NOOP("LoadErrors", "more than %1 levels")),
                               {std::to_string(kMaxLevels)}));
      }
      levels.push_back(node);
      // A level's rows are not entered, so they neither lengthen the walk nor count as other
      // nodes.
      enter = false;
    } else if (node != collection && IsCountedNode(node)) {
      // Pre-increment: with kMaxOtherElements at 10,000, the 10,001st counted node is the one
      // refused.
      if (++others > kMaxOtherElements) {
        return fail(
            FormatArgs(ErrorTextOf(QT_TRANSLATE_NOOP(
                           "LoadErrors", "more than %1 elements and texts that are not levels")),
                       {std::to_string(kMaxOtherElements)}));
      }
    }
    if (enter && node.first_child()) {
      node = node.first_child();
      continue;
    }
    while (node != root && !node.next_sibling()) node = node.parent();
    if (node == root) break;
    node = node.next_sibling();
  }
  // Reached only after the whole walk, so on a refusal the held document, levels and lines stay as
  // they were.
  FDocument = std::move(document);
  FLevels = std::move(levels);
  FLevelLines = std::move(levelLines);
  return true;
}

TLevelFault TCollectionFile::ReadLevel(std::size_t index, TLevelRecord& record,
                                       const TLevelRules& rules) const {
  // Reset first, so nothing of an earlier level is left in the record.
  record = TLevelRecord{};
  if (index >= FLevels.size()) return TLevelFault::NoSuchLevel;
  const pugi::xml_node level = FLevels[index];
  // Set before the size checks, so a size fault can still name the line.
  record.line = LevelLine(index);
  record.id = level.attribute("Id").value();
  record.author = level.attribute("Author").value();
  if (record.author.empty()) record.author = level.attribute("Copyright").value();
  // Width is checked fully before Height. sizeName and sizeText are set before each check, so on a
  // fault they describe the failing attribute as written.
  for (auto [name, value] :
       {std::pair<const char*, int*>{"Width", &record.width}, {"Height", &record.height}}) {
    const pugi::xml_attribute attribute = level.attribute(name);
    record.sizeName = name;
    record.sizeText = attribute.value();  // empty when there is none
    if (!attribute) return TLevelFault::NoSize;
    if (!ParseWholeNumber(attribute.value(), *value)) return TLevelFault::SizeNotWhole;
    if (*value < rules.smallestSide) return TLevelFault::SizeTooSmall;
  }
  record.sizeName = "";
  record.sizeText.clear();
  // Multiplied in long long, so sides of 100000 x 100000 give 10^10 without overflow and are
  // refused.
  if (static_cast<long long>(record.width) * record.height > kMaxLevelSquares) {
    return TLevelFault::TooLarge;
  }
  // At most height rows are read; extra rows are never copied.
  record.rows = LevelRows(index, static_cast<std::size_t>(record.height));
  // Without allRows, fewer rows pass and the record holds what there is.
  if (rules.allRows && record.rows.size() < static_cast<std::size_t>(record.height)) {
    return TLevelFault::TooFewRows;
  }
  return TLevelFault::None;
}

std::vector<std::string> TCollectionFile::LevelRows(std::size_t index, std::size_t most) const {
  std::vector<std::string> rows;
  if (index >= FLevels.size()) return rows;
  for (pugi::xml_node row : ChildNodes(FLevels[index], most)) rows.push_back(NodeText(row));
  return rows;
}

std::optional<std::string> TCollectionFile::CollectionCopyright() const {
  const pugi::xml_attribute copyright = LevelCollection().attribute("Copyright");
  // A missing attribute gives nothing, while one that is present but empty gives an empty string;
  // callers can tell the two apart.
  if (!copyright) return std::nullopt;
  return std::string(copyright.value());
}

std::string TCollectionFile::RootText(const char* name, const char* language) const {
  pugi::xml_node plain;
  // The first child whose lang matches wins at once; otherwise the first child without lang is
  // used. Example: children A (no lang) and B (lang "fr"): "fr" gives B and "de" gives A. With
  // neither, the empty node yields empty text.
  for (pugi::xml_node child : Root().children(name)) {
    const pugi::xml_attribute lang = child.attribute("lang");
    if (!lang) {
      if (!plain) plain = child;
    } else if (std::string_view(lang.value()) == language) {
      return NodeText(child);
    }
  }
  return NodeText(plain);
}

std::vector<pugi::xml_node> TCollectionFile::ChildNodes(pugi::xml_node parent) {
  // The largest size_t, so there is no limit.
  return ChildNodes(parent, static_cast<std::size_t>(-1));
}

std::vector<pugi::xml_node> TCollectionFile::ChildNodes(pugi::xml_node parent, std::size_t most) {
  std::vector<pugi::xml_node> nodes;
  // Stops as soon as `most` rows are found; a `most` of 0 gives none.
  for (pugi::xml_node child = parent.first_child(); child && nodes.size() < most;
       child = child.next_sibling()) {
    if (IsCountedNode(child)) nodes.push_back(child);
  }
  return nodes;
}

std::string TCollectionFile::NodeText(pugi::xml_node node) {
  std::string out;
  // An empty node gives empty text.
  if (node) AppendText(node, out);
  return out;
}

}  // namespace boxhall
