// Putting a level in play: LoadPuzzle, the level list, previous and next level, and the command
// that opens another collection.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/game.h"
#include "levels/collection.h"

namespace boxhall {

class TLevelSelection {
 public:
  explicit TLevelSelection(TGame& game) : FGame(game) {}

  // Writes the settings file; set by whoever owns the settings.
  std::function<void()> WriteSettings;

  // Loads level ActiveLevel of the collection AFileName. Returns true when the level is in play,
  // or when the level number lies outside the collection (reported to the player here). Any
  // other failure returns false with a message naming the file and the fault; the game is then
  // out of play until a level loads.
  bool LoadPuzzle(const std::string& AFileName, std::string* err);

  // The player picked entry `index` (from 0) of the level list.
  bool LevelCBSelect(int index, std::string* err);
  bool CanPrevLevel() const { return FGame.Values().ActiveLevel > 1; }
  bool CanNextLevel() const { return FLevelCount > FGame.Values().ActiveLevel; }
  // The entries of the level list: the levels of the collection in play.
  int LevelCount() const { return FLevelCount; }
  bool PrevLevelActionExecute(std::string* err);
  bool NextLevelActionExecute(std::string* err);

  // The open-collection command: asks for a file and opens it.
  void LoadLevelActionExecute();
  // Opens a collection at its first level; a failure is reported to the player and the level and
  // collection go back to level 1 of the default collection (the language, skin and help stay).
  // Returns whether a level of it is in play.
  bool OpenCollection(const std::string& path);

  // Loads level ActiveLevel of the collection in play: the pasted one, or the file
  // ActiveLevelSet.
  bool LoadActiveLevel(std::string* err);

  enum class TPasteResult { Opened, NoLevel, Failed };
  // Opens the levels written as plain text in `text` (the clipboard's) as a one-off collection
  // called `name`, at its first level. It is not a file: the settings keep the collection file
  // and level in play before it, and its levels keep no records and earn no points. NoLevel when
  // the text holds no level; Failed with a message (naming the line) when a level cannot be
  // played, the level in play then being out of play as after any failed load.
  TPasteResult OpenPasted(std::string_view text, const std::string& name, std::string* err);
  // Whether the collection in play came from the clipboard.
  bool Pasted() const { return FPasted; }
  // Leaves a pasted collection for the file and level in play before it (nothing to do when
  // none is pasted). False with the fault when that level does not load.
  bool LeavePasted(std::string* err);
  // The collection the settings keep and its level: the file in play, or while a pasted
  // collection is in play, the file and level in play before it.
  const std::string& StoredCollection() const;
  std::int32_t StoredLevel() const;
  // The collection in play as messages name it: its file, or the pasted collection's name.
  const std::string& CollectionName() const;

  // The collection document as last loaded.
  const TCollectionFile& Document() const { return FDocument; }

 private:
  void ReportOutOfRange();
  // Empties the level list (a new collection comes).
  void ClearLevelList();
  bool Fail(std::string* err, const std::string& message);
  // The look-up of the fault texts in the active language, for the collection files.
  TLoadErrorText ErrorText() const;

  TGame& FGame;
  TCollectionFile FDocument;
  bool FPasted = false;
  std::string FPastedName;
  std::string FStoredCollection;
  std::int32_t FStoredLevel = 1;
  int FLevelCount = 0;  // entries in the window's level list
};

// A level built from a collection document, checked by the rules every level in play obeys.
struct TBuiltLevel {
  TPuzzleField field;
  TGameData data;
  std::int32_t targets = 0;
  std::string title;   // the level's own name (its Id, when that is not its number), or empty
  std::string author;  // the level's Author (or Copyright) attribute, or empty
};
// Builds level `number` (from 1) of `document`, named `name` in messages; false with the fault
// (the file, its line for a plain-text collection, the level and what is wrong), in the words of
// `text` where given (the player's language), else in English.
bool BuildLevel(const TCollectionFile& document, int number, const std::string& name,
                TBuiltLevel& out, std::string* err, const TLoadErrorText& text = {});

}  // namespace boxhall
