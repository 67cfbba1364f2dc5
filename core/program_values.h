// Program-wide values: created once at start-up and passed to whatever needs them.
#pragma once

#include <cstdint>
#include <string>

#include "core/messages.h"

namespace boxhall {

// The skin record without its pictures (the pictures live with the drawing code).
// Colours are 0x00BBGGRR.
struct TSkinData {
  std::string FName;
  std::string FAuthor;
  std::string FCopyright;
  std::string FDescription;
  std::string FWebsite;
  std::string FEmail;
  std::uint32_t FTransparentColor = 0;
  std::uint32_t FBackgroundColor = 0;
  bool FMustUseLayers = false;
  bool FMustRedrawLayer = false;
  bool FHasBackgroundImage = false;
  std::int32_t FSizeH = 0;
  std::int32_t FSizeV = 0;
  std::int32_t FMinHSize = 0;
  std::int32_t FMinVSize = 0;
};

inline constexpr int kDefaultWalkStepMs = 30;
inline constexpr int kMaxWalkStepMs = 1000;
// The time limit of the game's hint, in seconds.
inline constexpr int kDefaultHintSeconds = 10;
inline constexpr int kMaxHintSeconds = 600;

struct TProgramValues {
  std::string ProgramFolder;  // without a trailing separator
  // Where the protected data files and the working folder "@" live: the program folder, or the
  // user's data folder when the program folder cannot be written. Empty means the program folder.
  std::string DataFolder;
  // Whether this is a copy the system installed: the program and its shipped data in folders of
  // their own, neither written by the game. Its data files always live in the user's data
  // folder, and only the system's package manager updates it.
  bool Installed = false;
  std::int32_t ActiveLevel = 1;
  std::string ActiveLevelSet;
  std::string ActiveSkin;
  int ActiveLanguage = langPortuguese;
  // The update address from the settings (empty: the built-in one) and whether the game looks
  // for a new version at start-up.
  std::string UpdateUrl;
  bool UpdateCheck = true;
  // Whether the game makes any sound (the View menu's Sound command).
  bool SoundOn = true;
  // Whether every board is shown as large as the window allows (the View menu's Zoom to fit).
  bool ZoomToFit = false;
  // Whether crates in a dead end are marked on the board (the View menu's Dead-end warnings).
  bool DeadEndWarnings = true;
  // Whether the status bar and the toolbar show (the View menu's commands).
  bool StatusBarVisible = true;
  bool StandardBarVisible = true;
  // The help file of the active language.
  std::string HelpFile;
  // Milliseconds between the steps of a walk to a clicked square; 0 walks at once.
  int WalkStepMs = kDefaultWalkStepMs;
  // How long the hint searches, in seconds (1 to kMaxHintSeconds).
  int HintSeconds = kDefaultHintSeconds;
  TSkinData SkinData;
  // The look-up of translated texts; the window layer installs it at start-up. Without one every
  // language reads the English texts.
  TTranslate Translate;

  // `source` of translation context `context` in the active language.
  std::string Text(const char* context, const char* source) const {
    return Translate ? Translate(ActiveLanguage, context, source) : std::string(source);
  }
  // Main message `n` in the active language.
  std::string Msg(int n) const { return Text(kMainMessagesContext, MainMessageSource(n)); }
  std::string DataFiles() const { return DataFolder.empty() ? ProgramFolder : DataFolder; }
  std::string WorkingFolder() const { return DataFiles() + "/@"; }
  // The folder an update installs into; empty for an installed copy, which the game never
  // updates.
  std::string UpdateFolder() const { return Installed ? std::string() : ProgramFolder; }
  std::string SetsFolder() const { return ProgramFolder + "/Sets"; }
  std::string SkinsFolder() const { return ProgramFolder + "/Skins"; }
  std::string SolutionsFolder() const { return ProgramFolder + "/Solutions"; }
  std::string DefaultLevelSet() const { return ProgramFolder + "/Sets/Davudevov.xml"; }
  std::string DefaultSkin() const {
    return ProgramFolder + "/Skins/Original MS DOS/New_Original MSDOS.ini";
  }
};

}  // namespace boxhall
