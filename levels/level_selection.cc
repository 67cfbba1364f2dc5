/*
 * Keeps one collection in play, either a file or a pasted text held only in memory, and puts its
 * levels into the game and main window. LoadPuzzle does the work on every path. It reloads the
 * document unless the pasted one is named, and it fills the collection texts and level list while
 * FLevelCount is 0. It then builds the active level with BuildLevel and starts it with its best
 * results shown. Callers that switch collections clear the game state and level list first, so the
 * list is rebuilt. Paste mode stores the file and level number it left, so LeavePasted can return
 * to them. Navigation only changes ActiveLevel and reloads.
 */
#include "levels/level_selection.h"

#include "core/clock.h"
#include "core/file_dialogs.h"
#include "core/move_check.h"
#include "core/text.h"
#include "platform/outside_file.h"

// Marks a text for Qt's translation tools; the text itself is what the catalogues are keyed by.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, text) text
#endif

namespace boxhall {

namespace {
// The translation context of the faults a collection is reported with.
constexpr const char* kErrors = "LoadErrors";
}  // namespace

// The look-up holds a pointer to the game's values, not a copy, so faults read in the language
// active when they happen; it must not outlive FGame.
TLoadErrorText TLevelSelection::ErrorText() const {
  const TProgramValues* values = &FGame.Values();
  return [values](const char* source) { return values->Text(kErrors, source); };
}

// Always false, so a caller can return it directly; a null err only drops the message.
bool TLevelSelection::Fail(std::string* err, const std::string& message) {
  if (err != nullptr) *err = message;
  return false;
}

// Builds level `number` (from 1) under the default rules: Width and Height of at least 1, and
// missing rows allowed. Every fault sets err to the name, the level's line for a text collection,
// and a translated message, then returns false with `out` untouched.
bool BuildLevel(const TCollectionFile& document, int number, const std::string& name,
                TBuiltLevel& out, std::string* err, const TLoadErrorText& text) {
  auto translated = [&text](const char* source) { return text ? text(source) : source; };
  TLevelRecord level;
  // A number below 1 gets the same fault as one beyond the end, without a read.
  const TLevelFault read = number < 1
                               ? TLevelFault::NoSuchLevel
                               : document.ReadLevel(static_cast<std::size_t>(number - 1), level);
  // A plain-text collection's faults name the line the level begins on.
  const std::string where =
      name + (level.line > 0 ? ":" + std::to_string(level.line) : std::string()) + ": ";
  const std::string levelNumber = std::to_string(number);
  auto fault = [&](const char* source, std::initializer_list<std::string_view> args) {
    if (err != nullptr) *err = where + FormatArgs(translated(source), args);
    return false;
  };
  switch (read) {
    case TLevelFault::NoSuchLevel:
      return fault(QT_TRANSLATE_NOOP("LoadErrors", "there is no level %1"), {levelNumber});
    case TLevelFault::NoSize:
      return fault(QT_TRANSLATE_NOOP("LoadErrors", "level %1 has no %2 attribute"),
                   {levelNumber, level.sizeName});
    case TLevelFault::SizeNotWhole:
      return fault(QT_TRANSLATE_NOOP("LoadErrors", "level %1: %2 \"%3\" is not a whole number"),
                   {levelNumber, level.sizeName, level.sizeText});
    case TLevelFault::SizeTooSmall:
      return fault(QT_TRANSLATE_NOOP("LoadErrors", "level %1: %2 must be at least 1"),
                   {levelNumber, level.sizeName});
    case TLevelFault::TooLarge:
      return fault(
          QT_TRANSLATE_NOOP("LoadErrors", "level %1 is too large (%2 x %3 squares; at most %4)"),
          {levelNumber, std::to_string(level.width), std::to_string(level.height),
           std::to_string(kMaxLevelSquares)});
    case TLevelFault::TooFewRows:  // not asked for: a missing row is outside space
    case TLevelFault::None:
      break;
  }

  // BuildPuzzleField takes UTF-16 rows, so each UTF-8 row is converted.
  std::vector<std::u16string> rows;
  rows.reserve(level.rows.size());
  for (const std::string& row : level.rows) rows.push_back(Utf8ToUtf16(row));
  TBuiltLevel built;
  switch (
      BuildPuzzleField(level.width, level.height, rows, built.field, built.data, built.targets)) {
    case TBuildError::NoKeeper:
      return fault(QT_TRANSLATE_NOOP("LoadErrors", "level %1 has no keeper"), {levelNumber});
    case TBuildError::SecondKeeper:
      return fault(QT_TRANSLATE_NOOP("LoadErrors", "level %1 has more than one keeper"),
                   {levelNumber});
    case TBuildError::None:
      break;
  }
  const auto crates = static_cast<long long>(built.data.FCratesPosX.size());
  // Fewer crates than store squares is refused, while more crates than store squares passes.
  // Example: 2 crates and 3 store squares give "level 1 has 2 crates but 3 store squares".
  if (crates < built.targets) {
    return fault(QT_TRANSLATE_NOOP("LoadErrors", "level %1 has %2 crates but %3 store squares"),
                 {levelNumber, std::to_string(crates), std::to_string(built.targets)});
  }
  // A level's own name is its Id where that is more than its number.
  if (level.id != levelNumber) built.title = std::move(level.id);
  built.author = std::move(level.author);
  // Assigned only here, so a caller's level survives any fault.
  out = std::move(built);
  return true;
}

// Puts level ActiveLevel of AFileName in play. Returns false with err set when the file, its
// collection element or the level fails. An out-of-range number is reported to the player and
// still returns true.
bool TLevelSelection::LoadPuzzle(const std::string& AFileName, std::string* err) {
  TProgramValues& values = FGame.Values();
  IMainWindow& window = FGame.Window();
  // Cleared first, so after any failure below no old level remains in play.
  FGame.ClearGameState();

  // The pasted collection lives only in memory; any file put in play ends it.
  if (!FPasted || AFileName != FPastedName) {
    FDocument.ErrorText = ErrorText();
    if (!FDocument.Load(AFileName, err)) return false;
    FPasted = false;
    if (WriteSettings) WriteSettings();
  }
  FGame.RestartClock();

  const TLoadErrorText text = ErrorText();
  if (!FDocument.HasLevelCollection()) {
    return Fail(err,
                AFileName + ": " +
                    text(QT_TRANSLATE_NOOP("LoadErrors", "there is no LevelCollection element")));
  }

  const std::size_t levelCount = FDocument.LevelCount();
  // An FLevelCount of 0 means the list and texts are not yet built for this collection;
  // ClearLevelList forces a rebuild. The texts start from the current collection data, so fields
  // not read here keep their values.
  if (FLevelCount == 0) {
    TPuzzleCollectionData texts = FGame.CollectionData();
    texts.FTitle = FDocument.RootText("Title");
    texts.FDescription = FDocument.RootText("Description", LanguageCode(values.ActiveLanguage));
    texts.FEmail = FDocument.RootText("Email");
    const std::optional<std::string> copyright = FDocument.CollectionCopyright();
    // On this fault FLevelCount stays 0, so the next call reads the texts and tries the list
    // again.
    if (!copyright) {
      // What was read so far stays, as the collection's texts.
      FGame.SetCollectionData(texts);
      return Fail(err,
                  AFileName + ": " +
                      text(QT_TRANSLATE_NOOP(
                          "LoadErrors", "the LevelCollection element has no Copyright attribute")));
    }
    texts.FCopyright = *copyright;
    texts.FUrl = FDocument.RootText("Url");
    FGame.SetCollectionData(texts);
    // One entry per level, numbered from 1, each carrying the title shown as one line.
    for (std::size_t n = 1; n <= levelCount; ++n) {
      window.LevelListAppend(values.Msg(3) + " " + std::to_string(n) + "   -   " +
                             ShownText(texts.FTitle, TShown::Line));
      ++FLevelCount;
    }
    // ActiveLevel counts from 1, the list from 0.
    window.LevelListSelect(values.ActiveLevel - 1);
    window.SetStatusPanel(
        5, values.Text("InfoDialogs", QT_TRANSLATE_NOOP("InfoDialogs", "Copyright:")) + " " +
               (texts.FCopyright.empty() ? std::string("---") : texts.FCopyright));
  }

  const int number = values.ActiveLevel;
  // An ActiveLevel outside 1..levelCount, including any level of a collection with no levels, is
  // reported to the player; err is left unset and the call counts as done.
  if (number < 1 || static_cast<std::size_t>(number) > levelCount) {
    ReportOutOfRange();
    return true;
  }
  TBuiltLevel built;
  // A bad level fails here with the level list already built and the game state cleared.
  if (!BuildLevel(FDocument, number, AFileName, built, err, text)) return false;
  FGame.StartLevel(std::move(built.field), std::move(built.data), built.targets,
                   std::move(built.title), std::move(built.author));
  window.SetCaption(FGame.MainCaption());

  // Reset to "---" before the record look-up, so an earlier level's bests never show on a level
  // without a record.
  window.SetStatusPanel(1, values.Msg(6) + " ---");
  window.SetStatusPanel(2, values.Msg(7) + " ---");
  window.SetStatusPanel(3, values.Msg(8) + " ---");

  TSession& session = FGame.Session();
  if (const TLevelsPlayed* record =
          session.TakeLevelRecord(FileNameOf(values.ActiveLevelSet), number, !FPasted)) {
    // Copied before AdoptSolutionsOfEarlierVersions runs, so the panels show the record as it was
    // taken.
    const TLevelsPlayed shown = *record;
    session.AdoptSolutionsOfEarlierVersions(FGame.Field(), FGame.Data(), FGame.CrateTargetCount(),
                                            FGame.LevelFingerprint());
    window.SetStatusPanel(1, values.Msg(6) + " " + std::to_string(shown.FBestMoves));
    window.SetStatusPanel(2, values.Msg(7) + " " + std::to_string(shown.FBestPushes));
    window.SetStatusPanel(3, values.Msg(8) + " " + FormatClockTime(shown.FBestCrono));
  }

  FGame.RequestRedraw();
  values.SkinData.FMustRedrawLayer = true;
  FGame.Play();
  window.Invalidate();
  return true;
}

void TLevelSelection::ClearLevelList() {
  FGame.Window().LevelListClear();
  // Zero makes the next LoadPuzzle fill the list and collection texts again.
  FLevelCount = 0;
}

void TLevelSelection::ReportOutOfRange() {
  TProgramValues& values = FGame.Values();
  IMainWindow& window = FGame.Window();
  // Play is stopped and the board hidden before the message, so nothing of the level stays shown
  // behind it.
  FGame.StopAction();
  FGame.HideBoard();
  window.ShowError(FormatText(values.Msg(9),
                              {std::to_string(values.ActiveLevel), FileNameOf(CollectionName())}) +
                   "\n" + values.Msg(10) + "\n\n" + values.Msg(1));
  // Offer another collection; one chosen here is opened as the open-collection command would.
  if (std::optional<std::string> path = window.ChooseFileToOpen(OpenCollectionDialog(values))) {
    OpenCollection(*path);
  }
}

bool TLevelSelection::LoadActiveLevel(std::string* err) {
  // The pasted name while pasted, since that collection has no file.
  return LoadPuzzle(FPasted ? FPastedName : FGame.Values().ActiveLevelSet, err);
}

TLevelSelection::TPasteResult TLevelSelection::OpenPasted(std::string_view text,
                                                          const std::string& name,
                                                          std::string* err) {
  // Pasted text never goes through Load, so the byte limit for files is checked here.
  if (text.size() > TCollectionFile::kMaxBytes) {
    if (err != nullptr) {
      *err = name + ": " +
             FormatArgs(
                 FGame.Values().Text(
                     kErrors, QT_TRANSLATE_NOOP("LoadErrors", "the text is larger than %1 bytes")),
                 {std::to_string(TCollectionFile::kMaxBytes)});
    }
    return TPasteResult::Failed;
  }
  TCollectionFile pasted;
  pasted.ErrorText = ErrorText();
  if (!pasted.ParseText(text, name, err)) {
    // HeldNoLevel tells a text without any level from a faulty one, so the caller can treat such
    // text as something other than a collection.
    return pasted.HeldNoLevel() ? TPasteResult::NoLevel : TPasteResult::Failed;
  }
  // The level it would put in play is built first: a paste that fails changes nothing.
  TBuiltLevel first;
  // Built from the local document before anything held changes, so a failed paste leaves the
  // collection in play untouched.
  if (!BuildLevel(pasted, 1, name, first, err, ErrorText())) return TPasteResult::Failed;
  TProgramValues& values = FGame.Values();
  // Stored only on entering paste mode, so a second paste still returns to the file in play before
  // the first.
  if (!FPasted) {
    FStoredCollection = values.ActiveLevelSet;
    FStoredLevel = values.ActiveLevel;
  }
  // With FPasted set and the name stored, LoadPuzzle keeps this document instead of reading a
  // file.
  FDocument = std::move(pasted);
  FPasted = true;
  FPastedName = name;
  FGame.ClearGameState();
  values.ActiveLevel = 1;
  // Cleared so that LoadPuzzle builds the list for the pasted levels.
  ClearLevelList();
  return LoadPuzzle(FPastedName, err) ? TPasteResult::Opened : TPasteResult::Failed;
}

bool TLevelSelection::LeavePasted(std::string* err) {
  if (!FPasted) return true;
  TProgramValues& values = FGame.Values();
  // The stored file and level come back before LoadPuzzle reads the file, which ends paste mode on
  // a successful read.
  values.ActiveLevelSet = FStoredCollection;
  values.ActiveLevel = FStoredLevel;
  FGame.ClearGameState();
  ClearLevelList();
  return LoadPuzzle(values.ActiveLevelSet, err);
}

const std::string& TLevelSelection::StoredCollection() const {
  // While pasted, the file and level to return to; otherwise the ones in play.
  return FPasted ? FStoredCollection : FGame.Values().ActiveLevelSet;
}

std::int32_t TLevelSelection::StoredLevel() const {
  return FPasted ? FStoredLevel : FGame.Values().ActiveLevel;
}

const std::string& TLevelSelection::CollectionName() const {
  return FPasted ? FPastedName : FGame.Values().ActiveLevelSet;
}

bool TLevelSelection::LevelCBSelect(int index, std::string* err) {
  // The list index counts from 0, levels from 1.
  FGame.Values().ActiveLevel = index + 1;
  const bool ok = LoadActiveLevel(err);
  FGame.Window().ClearFocus();
  return ok;
}

bool TLevelSelection::PrevLevelActionExecute(std::string* err) {
  // When CanPrevLevel refuses, nothing changes and the call succeeds.
  if (!CanPrevLevel()) return true;
  --FGame.Values().ActiveLevel;
  return LoadActiveLevel(err);
}

bool TLevelSelection::NextLevelActionExecute(std::string* err) {
  if (!CanNextLevel()) return true;
  ++FGame.Values().ActiveLevel;
  return LoadActiveLevel(err);
}

void TLevelSelection::LoadLevelActionExecute() {
  FGame.StopAction();
  const TProgramValues& values = FGame.Values();
  const std::optional<std::string> path =
      FGame.Window().ChooseFileToOpen(OpenCollectionDialog(values));
  if (!path) return;
  OpenCollection(*path);
}

bool TLevelSelection::OpenCollection(const std::string& path) {
  TProgramValues& values = FGame.Values();
  IMainWindow& window = FGame.Window();
  // Whatever comes of the file, a pasted collection is left; a failure falls back to the
  // default collection.
  FPasted = false;
  values.ActiveLevelSet = path;
  std::string err;
  bool ok = false;
  FGame.ClearGameState();
  values.ActiveLevel = 1;
  // A file refused by this check leaves the level list as it was; only a file that passes has the
  // list cleared and loaded.
  if (platform::CheckOutsideFile(path, TCollectionFile::kMaxBytes, &err)) {
    ClearLevelList();
    ok = LoadPuzzle(values.ActiveLevelSet, &err);
  }
  if (ok) {
    if (WriteSettings) WriteSettings();
    // A successful LoadPuzzle does not promise a level in play, since an out-of-range number is
    // only reported, so the game's state decides the result.
    return FGame.IsPlaying();
  }
  // On failure the board is hidden and the clock started before the message, which quotes the file
  // name and err.
  FGame.HideBoard();
  window.StartClock();
  window.ShowError("\"" + FileNameOf(path) + "\"\n" + values.Msg(10) + "\n\n" + err + "\n\n" +
                   values.Msg(1));
  // Only what named the file falls back: the player's language, skin and help stay.
  values.ActiveLevel = 1;
  values.ActiveLevelSet = values.DefaultLevelSet();
  return false;
}

}  // namespace boxhall
