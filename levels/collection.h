// A level-collection file: an XML document whose root holds the collection's texts and a
// LevelCollection element with one Level element per level and one child per row of a level. A
// plain-text collection (".txt", ".sok", ".xsb") is read into the same document, so that whatever
// reads levels reads both kinds alike.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace boxhall {

// Levels larger than this many squares are refused.
inline constexpr long long kMaxLevelSquares = 1'000'000;

// A level as its collection writes it, checked by TCollectionFile::ReadLevel.
struct TLevelRecord {
  int width = 0;
  int height = 0;
  // The text of each row (UTF-8), top row first: the first `height` rows, fewer when the level
  // has fewer.
  std::vector<std::string> rows;
  std::string id;      // the Id attribute, or empty
  std::string author;  // the Author attribute, else the Copyright attribute, or empty
  int line = 0;        // where a plain-text collection's level begins (from 1); 0 for XML
  // After a fault of Width or Height: which of the two, and its text as written.
  const char* sizeName = "";
  std::string sizeText;
};

// What ReadLevel found wrong with a level: the first fault in the order listed, Width before
// Height for each of the size faults.
enum class TLevelFault {
  None,
  NoSuchLevel,   // the collection has no level of that number
  NoSize,        // Width or Height is missing
  SizeNotWhole,  // Width or Height is not a whole number
  SizeTooSmall,  // Width or Height is below TLevelRules::smallestSide
  TooLarge,      // more than kMaxLevelSquares squares
  TooFewRows,    // fewer rows than Height, where TLevelRules::allRows asks for them all
};

// The rules ReadLevel checks beyond those every level obeys.
struct TLevelRules {
  int smallestSide = 1;  // the least Width and Height
  bool allRows = false;  // whether a level must have Height rows
};

// Gives one of the English texts that describe a fault of a collection (translation context
// "LoadErrors") in the player's language.
using TLoadErrorText = std::function<std::string(const char* source)>;

class TCollectionFile {
 public:
  // The texts of the faults Load and Parse report; without a look-up they read in English.
  TLoadErrorText ErrorText;
  // The English text `source` through ErrorText.
  std::string ErrorTextOf(const char* source) const {
    return ErrorText ? ErrorText(source) : std::string(source);
  }

  // Collection files larger than this are refused unread: 64 MiB holds tens of thousands of
  // levels, or a title of fifty megabytes.
  static constexpr std::uint64_t kMaxBytes = std::uint64_t{64} << 20;
  // Every element and attribute costs the parser some sixty bytes beyond the file's own, so their
  // number is bounded too (a collection of ten thousand levels has about a quarter million).
  static constexpr std::size_t kMaxMarkup = 2'000'000;
  // Only the Level elements of the LevelCollection are levels. Everything else outside the levels
  // (the texts of the collection, comments of other editors) is read past, and a file with more
  // than this many such elements is refused: real collections have a handful, and a file of
  // nothing but empty elements is not a collection. The document's own size stays bounded by
  // kMaxMarkup; this keeps every walk past them short.
  static constexpr std::size_t kMaxOtherElements = 10'000;
  // Each level costs an entry in the level list (some hundreds of bytes in the window), so their
  // number is bounded as well: far beyond any real collection, and the list then stays under
  // some tens of megabytes.
  static constexpr std::size_t kMaxLevels = 100'000;

  // Reads and parses the file. On failure returns false, sets `err` to a message that names the
  // file and the fault, and keeps the document loaded before. Only a regular file of at most
  // kMaxBytes with at most kMaxMarkup elements and attributes, kMaxLevels levels and
  // kMaxOtherElements other elements is read.
  bool Load(const std::string& path, std::string* err);
  // The same for the file's bytes already in memory; `path` only names the file in messages,
  // and its extension tells a plain-text collection from an XML one.
  bool Parse(std::string_view bytes, const std::string& path, std::string* err);
  // Reads `bytes` as a plain-text collection whatever the name; `path` names it in messages and
  // gives the title when the text names none.
  bool ParseText(std::string_view bytes, const std::string& path, std::string* err);
  // Whether the last ParseText failed because the text holds no level at all.
  bool HeldNoLevel() const { return FHeldNoLevel; }
  // Whether a line of a plain-text collection is read as one or more rows of a level.
  static bool IsRowLine(std::string_view line);
  // Whether a file of this name is read as a plain-text collection.
  static bool IsTextCollectionName(std::string_view path);

  // The line (from 1) on which level `index` (from 0) of a plain-text collection begins; 0 when
  // the document came from XML, which does not keep lines.
  int LevelLine(std::size_t index) const {
    return index < FLevelLines.size() ? FLevelLines[index] : 0;
  }

  bool IsLoaded() const { return !FDocument.empty(); }

  // The number of levels.
  std::size_t LevelCount() const { return FLevels.size(); }
  // Reads level `index` (from 0) into `record` and checks its size (Width and Height present,
  // whole numbers, at least `rules.smallestSide`, at most kMaxLevelSquares squares together) and,
  // when asked, its rows. On a fault `record` holds what was read up to it. Only this level's
  // rows are read.
  TLevelFault ReadLevel(std::size_t index, TLevelRecord& record,
                        const TLevelRules& rules = {}) const;
  // The text of the rows of level `index` (UTF-8), the first `most` of them; none when there is
  // no such level. Nothing of the level is checked.
  std::vector<std::string> LevelRows(std::size_t index,
                                     std::size_t most = static_cast<std::size_t>(-1)) const;

  // Whether the root has a LevelCollection element.
  bool HasLevelCollection() const { return static_cast<bool>(LevelCollection()); }
  // The Copyright attribute of the LevelCollection element; nothing when it has none.
  std::optional<std::string> CollectionCopyright() const;
  // The text of the root's first child element of that name, empty when there is none.
  std::string RootText(const char* name) const { return NodeText(Root().child(name)); }
  // The same in a language: the first such child whose "lang" attribute is `language` ("fr"),
  // else the first one without a "lang" attribute.
  std::string RootText(const char* name, const char* language) const;

  // The document itself, for the readers and writers of collection files. Everything else reads
  // levels through ReadLevel and LevelRows.
  pugi::xml_node Root() const { return FDocument.document_element(); }
  // The first child element of the root named LevelCollection (empty when there is none).
  pugi::xml_node LevelCollection() const { return Root().child("LevelCollection"); }
  // The levels: the Level elements of LevelCollection, in document order.
  const std::vector<pugi::xml_node>& Levels() const { return FLevels; }

  // The child nodes that count as rows of a level: elements and text that is not only blanks.
  static std::vector<pugi::xml_node> ChildNodes(pugi::xml_node parent);
  // The same, the first `most` of them only.
  static std::vector<pugi::xml_node> ChildNodes(pugi::xml_node parent, std::size_t most);
  // All text inside a node, in document order (a text node's own value).
  static std::string NodeText(pugi::xml_node node);

 private:
  // Takes `document` as the loaded one when its levels and other elements stay within bounds.
  bool Accept(pugi::xml_document& document, std::vector<int> levelLines, const std::string& path,
              std::string* err);

  pugi::xml_document FDocument;
  std::vector<pugi::xml_node> FLevels;
  std::vector<int> FLevelLines;
  bool FHeldNoLevel = false;
};

}  // namespace boxhall
