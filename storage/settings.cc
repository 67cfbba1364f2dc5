/*
 * Reads and writes settings.ini in the working folder, copying its values into the game's
 * TProgramValues and main window. ReadSettings checks each read value against its range and falls
 * back to a default, or writes a fresh file of defaults when none exists. WriteSettings saves the
 * keys, then, once ProtectWith has given a path, enciphers the saved file over the protected copy.
 * Until InstallHooks is called, the stored level and collection are the program values' own. After
 * it, they are the selection's. SetLanguage keeps the language, the help file and the window in
 * step.
 */
#include "storage/settings.h"

#include <QByteArray>
#include <QStringDecoder>
#include <array>

#include "platform/ini_file.h"
#include "platform/outside_file.h"
#include "storage/crypt_file.h"

namespace boxhall {

namespace {

// Indexed by language minus one: language 2 reads "English", language 6 "Italian".
constexpr std::array<const char*, kLanguageCount> kLanguageNames = {
    "Portuguese", "English", "French", "Spanish", "German", "Italian"};

bool IsLanguage(int language) {
  return language >= 1 && language <= kLanguageCount;
}

}  // namespace

std::string HelpFileName(int language) {
  // An out-of-range language, such as 0 or 7, takes the langPortuguese name instead, so indexing
  // never leaves the array; HelpFileName(3) gives "Boxhall-French.html".
  if (!IsLanguage(language)) language = langPortuguese;
  return std::string("Boxhall-") + kLanguageNames[static_cast<std::size_t>(language - 1)] + ".html";
}

std::string TSettingsFile::Path() const {
  return FGame.Values().WorkingFolder() + "/settings.ini";
}

// Every language change goes through here, so the help file path and the window's captions never
// disagree with ActiveLanguage.
void TSettingsFile::SetLanguage(int language) {
  TProgramValues& values = FGame.Values();
  values.ActiveLanguage = language;
  values.HelpFile = values.ProgramFolder + "/" + HelpFileName(language);
  FGame.Window().SetLanguage(language);
}

bool TSettingsFile::ReadSettings(std::string* err) {
  const platform::TIniFile file(Path());
  // Checked before Exists, so a path that is present but unreadable is not taken for a missing
  // file and overwritten with defaults here.
  if (!file.Error().empty()) {
    // Unreadable (a folder, a pipe, too large): play with the defaults and say why; the file is
    // replaced at the next write of the settings.
    ApplyDefaultSettings();
    if (err != nullptr) *err = file.Error();
    return false;
  }
  if (!file.Exists()) {
    ApplyDefaultSettings();
    // The result of writing the defaults becomes the result of the read.
    return WriteSettings(err);
  }
  TProgramValues& values = FGame.Values();
  IMainWindow& window = FGame.Window();
  // A bar is only ever hidden here; any value other than 0 leaves it as the window already shows
  // it.
  if (file.ReadInteger(kSettingsSection, "StatusbarVisible", 1) == 0) {
    values.StatusBarVisible = false;
    window.SetBarVisible(TBar::StatusBar, false);
  }
  if (file.ReadInteger(kSettingsSection, "StandardBarVisible", 1) == 0) {
    values.StandardBarVisible = false;
    window.SetBarVisible(TBar::StandardBar, false);
  }
  values.ActiveLevel = file.ReadInteger(kSettingsSection, "ActiveLevel", 1);
  values.ActiveSkin = file.ReadString(kSettingsSection, "ActiveSkin", values.DefaultSkin());
  values.ActiveLevelSet =
      file.ReadString(kSettingsSection, "ActiveLevelSet", values.DefaultLevelSet());
  values.UpdateUrl = file.ReadString(kSettingsSection, "UpdateUrl", "");
  values.UpdateCheck = file.ReadInteger(kSettingsSection, "UpdateCheck", 1) != 0;
  values.SoundOn = file.ReadInteger(kSettingsSection, "Sound", 1) != 0;
  values.ZoomToFit = file.ReadInteger(kSettingsSection, "ZoomToFit", 0) != 0;
  values.DeadEndWarnings = file.ReadInteger(kSettingsSection, "DeadEnds", 1) != 0;
  const int walkStepMs = file.ReadInteger(kSettingsSection, "WalkStepMs", kDefaultWalkStepMs);
  // For example, a WalkStepMs of -5, or one above kMaxWalkStepMs, takes kDefaultWalkStepMs; 0 is
  // kept.
  values.WalkStepMs =
      walkStepMs >= 0 && walkStepMs <= kMaxWalkStepMs ? walkStepMs : kDefaultWalkStepMs;
  const int hintSeconds = file.ReadInteger(kSettingsSection, "HintSeconds", kDefaultHintSeconds);
  values.HintSeconds =
      hintSeconds >= 1 && hintSeconds <= kMaxHintSeconds ? hintSeconds : kDefaultHintSeconds;
  // The language in use is the default, so a missing key, or one outside 1..6 such as 9, leaves
  // the current language.
  const int language = file.ReadInteger(kSettingsSection, "AL", values.ActiveLanguage);
  SetLanguage(IsLanguage(language) ? language : values.ActiveLanguage);
  return true;
}

bool TSettingsFile::WriteSettings(std::string* err) {
  const TProgramValues& values = FGame.Values();
  platform::TIniFile file(Path());
  file.WriteInteger(kSettingsSection, "StatusbarVisible", values.StatusBarVisible ? 1 : 0);
  file.WriteInteger(kSettingsSection, "StandardBarVisible", values.StandardBarVisible ? 1 : 0);
  // A pasted collection is no file to open again: the settings keep the file before it.
  file.WriteInteger(kSettingsSection, "ActiveLevel",
                    FSelection != nullptr ? FSelection->StoredLevel() : values.ActiveLevel);
  file.WriteString(kSettingsSection, "ActiveSkin", values.ActiveSkin);
  file.WriteString(kSettingsSection, "ActiveLevelSet",
                   FSelection != nullptr ? FSelection->StoredCollection() : values.ActiveLevelSet);
  file.WriteInteger(kSettingsSection, "AL", values.ActiveLanguage);
  // The player's own switches are written once they differ from their defaults, so that a file
  // that never had them keeps its usual keys; once there, they are kept up to date.
  auto writeOnceChanged = [&file](const char* key, int value, int byDefault) {
    // HasKey keeps a key current once written: after Sound was turned off (0) and then on again, 1
    // equals the default but is still written because the key exists.
    if (value != byDefault || file.HasKey(kSettingsSection, key)) {
      file.WriteInteger(kSettingsSection, key, value);
    }
  };
  writeOnceChanged("Sound", values.SoundOn ? 1 : 0, 1);
  writeOnceChanged("ZoomToFit", values.ZoomToFit ? 1 : 0, 0);
  writeOnceChanged("DeadEnds", values.DeadEndWarnings ? 1 : 0, 1);
  writeOnceChanged("WalkStepMs", values.WalkStepMs, kDefaultWalkStepMs);
  writeOnceChanged("HintSeconds", values.HintSeconds, kDefaultHintSeconds);
  // The protected copy is written only after a successful save, so a failed save leaves it as it
  // was.
  if (!file.Save(err)) return false;
  return FProtectedPath.empty() ||
         CryptFile(Path(), FProtectedPath, kSettingsPassPhrase, true, err);
}

bool VerifySettingsFile(const std::string& path, std::string* err) {
  auto fail = [&](const std::string& why) {
    if (err != nullptr) *err = path + ": " + why;
    return false;
  };
  constexpr std::uint64_t kMostBytes = 1 << 20;  // ours are a few hundred bytes
  std::string bytes;
  if (!platform::ReadOutsideFile(path, kMostBytes, bytes, err)) return false;
  // Stateless: a sequence cut off at the end is an error too, not a state kept for more bytes.
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString text =
      utf8(QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())));
  // A NUL character counts as binary even when the bytes are valid UTF-8.
  if (utf8.hasError() || text.contains(QChar(0))) return fail("not a text file");
  const platform::TIniFile ini = platform::TIniFile::FromText(bytes);
  // ActiveLevel is the only key required; every other key has a default when read.
  if (!ini.HasKey(kSettingsSection, "ActiveLevel")) return fail("the settings are incomplete");
  return true;
}

void TSettingsFile::ApplyDefaultSettings() {
  TProgramValues& values = FGame.Values();
  values.ActiveLevel = 1;
  values.ActiveSkin = values.DefaultSkin();
  values.ActiveLevelSet = values.DefaultLevelSet();
  SetLanguage(langPortuguese);
}

void TSettingsFile::InstallHooks(TLevelSelection& selection) {
  FSelection = &selection;
  // The hook captures this, so the settings object must outlive the selection's use of it.
  selection.WriteSettings = [this] {
    std::string err;
    if (WriteSettings(&err)) return;
    FGame.Window().ShowError(err);
  };
}

}  // namespace boxhall
