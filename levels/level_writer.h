// Writing levels into collection files: a new collection of levels, or one more level at the end
// of an existing collection, in XML or as plain text, read back by the readers exactly as given.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace boxhall {

struct TWrittenLevel {
  std::vector<std::string> rows;  // level characters, one string a row
  std::string title;              // empty: the level is known by its number
};

struct TCollectionTexts {
  std::string title;
  std::string author;  // also the collection's Copyright in XML
};

// Whether `path` names a collection file the game writes: XML for ".slc" and ".xml", plain text
// for ".txt", ".sok" and ".xsb" (any case). False with the reason for any other name.
bool CollectionFileKind(const std::string& path, bool& plainText, std::string* err);

// One level as a plain-text collection writes it: its rows with floor written "-" (so that no
// blank is lost) and nothing after the last square of a row that is not floor, then a "Title:"
// line when it has a title.
std::string PlainTextLevel(const TWrittenLevel& level);

// A new collection holding `levels`: XML (UTF-8) when `plainText` is false, else plain text.
std::string NewCollection(const TCollectionTexts& texts, const std::vector<TWrittenLevel>& levels,
                          bool plainText);

// `bytes`, the whole of the collection file `name` (its extension tells plain text from XML),
// with `level` added at its end. In XML the new Level element goes before the closing tag of
// LevelCollection, every byte before it staying as it was; plain text gets the level after a
// blank line. The result is read back: false with the reason, `bytes` unchanged, when the file
// is no collection or the level would not be its last one.
bool AppendLevel(std::string& bytes, const std::string& name, const TWrittenLevel& level,
                 std::string* err);

// `bytes`, the whole of the collection file `name`, with its level `index` (from 0) replaced by
// `level`: in XML its Level element, in plain text its rows (the lines around them, its title
// among them, stay). Every other level stays as it was, in place and number. The result is read
// back: false with the reason, `bytes` unchanged, when it does not hold the new level there.
bool ReplaceLevel(std::string& bytes, const std::string& name, std::size_t index,
                  const TWrittenLevel& level, std::string* err);

}  // namespace boxhall
