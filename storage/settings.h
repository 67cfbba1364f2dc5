// The settings file "@/settings.ini" in the program folder: which level of which collection was
// played last, the skin, the language, whether the status bar and the standard toolbar are
// shown, the sound and the pace of a walk (WalkStepMs: milliseconds a step, 0 at once). One
// section, MAINFORM; the file is UTF-8.
#pragma once

#include <string>

#include "core/game.h"
#include "levels/level_selection.h"

namespace boxhall {

inline constexpr const char* kSettingsSection = "MAINFORM";

// The help file of a language (1..6): "Boxhall-", the language's English name and ".html".
std::string HelpFileName(int language);

class TSettingsFile {
 public:
  // Values, window and sHelp are those of `game`.
  explicit TSettingsFile(TGame& game) : FGame(game) {}

  // The working folder's settings.ini.
  std::string Path() const;

  // Takes the settings from the file: hides a bar whose flag is 0, sets the level, skin,
  // collection and language and the help file that goes with the language. A missing file gets
  // the defaults, written at once; false then when that write fails. A missing key, or an
  // integer key that is not a whole number, takes its default; a language outside 1..6 keeps
  // the language in use; a walk pace outside 0..kMaxWalkStepMs takes the usual one.
  bool ReadSettings(std::string* err);
  // Writes the six keys in place, keeping every other line of the file, creating it when
  // missing. False with the file and the system's reason when the write fails; the file then
  // keeps its old content.
  bool WriteSettings(std::string* err);
  // From now on every write of the settings is followed at once by enciphering the file over
  // `protectedPath` (replaced atomically), so a run that is killed keeps its settings.
  void ProtectWith(std::string protectedPath) { FProtectedPath = std::move(protectedPath); }
  // Level 1, the default skin and collection, the Portuguese help file and the Portuguese user
  // interface, in memory only; the bars stay as they are.
  void ApplyDefaultSettings();

  // Lets level loading and the open-collection command write and reset the settings. A write
  // that fails there is shown to the player in an error box. This object must outlive the
  // hooks' use. From then on the settings keep the collection the selection says they keep
  // (a pasted collection is never written).
  void InstallHooks(TLevelSelection& selection);

 private:
  void SetLanguage(int language);

  TGame& FGame;
  const TLevelSelection* FSelection = nullptr;
  std::string FProtectedPath;
};

// Whether `path` holds a whole settings file: UTF-8 text with the MAINFORM section and its
// level key. False with the reason.
bool VerifySettingsFile(const std::string& path, std::string* err);

}  // namespace boxhall
