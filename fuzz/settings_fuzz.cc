// A settings file from outside (the working copy of settings.dat): read into the program-wide
// values, checked as start-up checks a left-over copy, written back and read again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/game.h"
#include "core/recording_window.h"
#include "fuzz/fuzz_util.h"
#include "storage/settings.h"

using namespace boxhall;
using namespace boxhall::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const TScratch& scratch = TScratch::Get("settings");
  TProgramValues values;
  values.ProgramFolder = scratch.File("program");
  TRecordingWindow window(false);
  TGame game(values, window);
  TSettingsFile settings(game);
  const std::string path = scratch.Write("program/@/settings.ini", Bytes(data, size));
  if (settings.Path() != path) Broken("the settings file is not where the test put it");

  std::string err;
  const bool whole = VerifySettingsFile(path, &err);
  if (!settings.ReadSettings(&err) && !Names(err, path)) {
    Broken("a failure that does not name the file: " + err);
  }
  if (values.ActiveLanguage < 1 || values.ActiveLanguage > kLanguageCount) {
    Broken("a language outside the six");
  }
  // What was read is written back and reads again as itself.
  const TProgramValues read = values;
  if (!settings.WriteSettings(&err)) Broken("the settings cannot be written: " + err);
  if (!settings.ReadSettings(&err)) Broken("written settings do not read: " + err);
  if (values.ActiveLevel != read.ActiveLevel || values.ActiveSkin != read.ActiveSkin ||
      values.ActiveLevelSet != read.ActiveLevelSet ||
      values.ActiveLanguage != read.ActiveLanguage) {
    Broken("written settings read back otherwise");
  }
  // Lines other than ours are kept as they are, so only a whole file must stay whole.
  if (whole && !VerifySettingsFile(path, &err)) Broken("written settings fail the check: " + err);
  return 0;
}
