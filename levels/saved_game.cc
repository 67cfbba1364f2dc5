/*
 * Turns the level in play into file text, in one of three ways: a one-level XML collection, a copy
 * of a loaded collection with one level's rows replaced, or plain text. Every square is written
 * through SavedSquare, so all three forms write outside squares as floor. SaveGame hands the XML
 * form to an atomic file write.
 */
#include "levels/saved_game.h"

#include <pugixml.hpp>
#include <sstream>
#include <utility>
#include <vector>

#include "core/level_chars.h"
#include "platform/ini_file.h"

namespace boxhall {

char SavedSquare(const TPuzzlePart& part) {
  // Outside is written as floor, whatever its store flag.
  return LevelChar(part.FPartType == ptEmpty ? TLevelSquare{} : PartSquare(part));
}

namespace {

// The rows of the level in play, in its present position, as the children of `level`.
void WritePresentPosition(const TGame& game, pugi::xml_node level) {
  const TPuzzleField& field = game.Field();
  // Width and Height are removed and added again, so that their values match the field even when
  // the copied element held others.
  level.remove_attribute("Width");
  level.remove_attribute("Height");
  level.append_attribute("Width").set_value(field.Width());
  level.append_attribute("Height").set_value(field.Height());
  for (int y = 0; y < field.Height(); ++y) {
    std::string row;
    row.reserve(static_cast<std::size_t>(field.Width()));
    for (int x = 0; x < field.Width(); ++x) row += SavedSquare(field.at(x, y));
    level.append_child("L").text().set(row.c_str());
  }
}

std::string DocumentText(const pugi::xml_document& document) {
  std::ostringstream out;
  // The output is raw and has no indentation. The declaration and a final newline are added around
  // it.
  document.save(out, "", pugi::format_raw | pugi::format_no_declaration);
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n" + out.str() + "\n";
}

}  // namespace

std::string SavedCollectionXml(const TGame& game, const TCollectionFile& collection, int level) {
  pugi::xml_document document;
  // The whole document is copied, so every other level and the collection's own texts stay as they
  // were loaded. If no Level element has number `level`, the copy is written unchanged.
  document.append_copy(collection.Root());
  // The level's Level element in the copy, counted as the collection counts its levels.
  int number = 0;
  for (pugi::xml_node node :
       document.document_element().child("LevelCollection").children("Level")) {
    if (++number != level) continue;
    while (node.first_child()) node.remove_child(node.first_child());
    WritePresentPosition(game, node);
    break;
  }
  return DocumentText(document);
}

std::string SavedGameXml(const TGame& game) {
  pugi::xml_document document;
  pugi::xml_node root = document.append_child("StackholdLevels");
  root.append_child("Title").text().set(game.CollectionData().FTitle.c_str());
  root.append_child("Description").text().set(game.Values().Msg(28).c_str());
  pugi::xml_node collection = root.append_child("LevelCollection");
  collection.append_attribute("Copyright").set_value(game.CollectionData().FCopyright.c_str());
  WritePresentPosition(game, collection.append_child("Level"));
  return DocumentText(document);
}

std::string LevelText(const TGame& game) {
  const TPuzzleField& field = game.Field();
  std::vector<std::string> rows;
  for (int y = 0; y < field.Height(); ++y) {
    std::string row;
    for (int x = 0; x < field.Width(); ++x) row += SavedSquare(field.at(x, y));
    // Outside and plain floor are both written ' ', so erasing trailing blanks drops them. A row
    // with nothing else becomes empty.
    row.erase(row.find_last_not_of(' ') + 1);
    rows.push_back(std::move(row));
  }
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  std::string text;
  for (const std::string& row : rows) {
    // Empty rows at the top are skipped, and the ones at the bottom were already popped. Empty
    // rows in the middle stay as blank lines, so rows "", "#", "", "#" give "#\n\n#\n".
    if (!text.empty() || !row.empty()) text += row + '\n';
  }
  return text;
}

bool SaveGame(const TGame& game, const std::string& path, std::string* err) {
  // The XML text is built in full before the file is touched.
  return platform::WriteFileAtomically(path, SavedGameXml(game), err);
}

}  // namespace boxhall
