#include "storage/settings.h"

#include <array>

#include "platform/ini_file.h"

namespace boxhall {

namespace {

constexpr std::array<const char*, kLanguageCount> kLanguageNames = {
    "Portuguese", "English", "French", "Spanish", "German", "Italian"};

bool IsLanguage(int language) {
  return language >= 1 && language <= kLanguageCount;
}

}  // namespace

std::string HelpFileName(int language) {
  if (!IsLanguage(language)) language = langPortuguese;
  return std::string("Boxhall-") + kLanguageNames[static_cast<std::size_t>(language - 1)] + ".html";
}

std::string TSettingsFile::Path() const {
  return FGame.Values().WorkingFolder() + "/settings.ini";
}

void TSettingsFile::SetLanguage(int language) {
  TProgramValues& values = FGame.Values();
  values.ActiveLanguage = language;
  FGame.sHelp = values.ProgramFolder + "/" + HelpFileName(language);
  FGame.Window().SetLanguage(language);
}

bool TSettingsFile::ReadSettings(std::string* err) {
  const platform::TIniFile file(Path());
  if (!file.Exists()) {
    ApplyDefaultSettings();
    return WriteSettings(err);
  }
  TProgramValues& values = FGame.Values();
  IMainWindow& window = FGame.Window();
  if (file.ReadInteger(kSettingsSection, "StatusbarVisible", 1) == 0) {
    window.SetBarVisible(TBar::StatusBar, false);
  }
  if (file.ReadInteger(kSettingsSection, "StandardBarVisible", 1) == 0) {
    window.SetBarVisible(TBar::StandardBar, false);
  }
  values.ActiveLevel = file.ReadInteger(kSettingsSection, "ActiveLevel", 1);
  values.ActiveSkin = file.ReadString(kSettingsSection, "ActiveSkin", values.DefaultSkin());
  values.ActiveLevelSet =
      file.ReadString(kSettingsSection, "ActiveLevelSet", values.DefaultLevelSet());
  const int language = file.ReadInteger(kSettingsSection, "AL", values.ActiveLanguage);
  SetLanguage(IsLanguage(language) ? language : values.ActiveLanguage);
  return true;
}

bool TSettingsFile::WriteSettings(std::string* err) {
  const TProgramValues& values = FGame.Values();
  const IMainWindow& window = FGame.Window();
  platform::TIniFile file(Path());
  file.WriteInteger(kSettingsSection, "StatusbarVisible",
                    window.BarVisible(TBar::StatusBar) ? 1 : 0);
  file.WriteInteger(kSettingsSection, "StandardBarVisible",
                    window.BarVisible(TBar::StandardBar) ? 1 : 0);
  file.WriteInteger(kSettingsSection, "ActiveLevel", values.ActiveLevel);
  file.WriteString(kSettingsSection, "ActiveSkin", values.ActiveSkin);
  file.WriteString(kSettingsSection, "ActiveLevelSet", values.ActiveLevelSet);
  file.WriteInteger(kSettingsSection, "AL", values.ActiveLanguage);
  return file.Save(err);
}

void TSettingsFile::ApplyDefaultSettings() {
  TProgramValues& values = FGame.Values();
  values.ActiveLevel = 1;
  values.ActiveSkin = values.DefaultSkin();
  values.ActiveLevelSet = values.DefaultLevelSet();
  SetLanguage(langPortuguese);
}

void TSettingsFile::InstallHooks(TLevelSelection& selection) {
  selection.WriteSettings = [this] {
    std::string err;
    if (WriteSettings(&err)) return;
    const TProgramValues& values = FGame.Values();
    TMessageBox box;
    box.title = values.Msg(26);
    box.text = err;
    box.sound = TSound::Oooh;
    FGame.Window().ShowMessage(box);
  };
  selection.ApplyDefaultSettings = [this] { ApplyDefaultSettings(); };
}

}  // namespace boxhall
