#include "storage/completion.h"

#include <limits>
#include <vector>

#include "core/clock.h"
#include "core/move_check.h"
#include "core/text.h"

namespace boxhall {

namespace {

constexpr std::int32_t kFirstSolutionPoints = 200;
constexpr std::int32_t kPointsPerCrate = 3;
constexpr std::int32_t kImprovementPoints = 25;
constexpr int kCelebrationSeconds = 2;

// Adds without running past the largest 32-bit total.
std::int32_t AddPoints(std::int32_t total, std::int32_t points) {
  const std::int64_t sum = static_cast<std::int64_t>(total) + points;
  return sum > std::numeric_limits<std::int32_t>::max() ? std::numeric_limits<std::int32_t>::max()
                                                        : static_cast<std::int32_t>(sum);
}

std::string JoinParagraphs(const std::vector<std::string>& paragraphs) {
  std::string text;
  for (const std::string& paragraph : paragraphs) {
    if (!text.empty()) text += "\n\n";
    text += paragraph;
  }
  return text;
}

}  // namespace

std::int32_t FirstSolutionPoints(std::int32_t cratesStored) {
  return kFirstSolutionPoints + kPointsPerCrate * cratesStored;
}

std::int32_t ImproveRecord(TLevelsPlayed& record, std::int32_t movesPushes, std::int32_t pushes,
                           std::int32_t time) {
  std::int32_t points = 0;
  for (auto [best, result] :
       {std::pair{&record.FBestMoves, movesPushes}, std::pair{&record.FBestPushes, pushes},
        std::pair{&record.FBestCrono, time}}) {
    if (*best > result) {
      *best = result;
      points += kImprovementPoints;
    }
  }
  return points;
}

TCompletion::TCompletion(TGame& game, TLevelSelection& selection, TGameDatabase& database)
    : FGame(game), FSelection(selection), FDatabase(database) {
  FGame.OnLevelSolved = [this] { CompleteLevel(); };
}

TCompletion::~TCompletion() {
  FGame.OnLevelSolved = nullptr;
}

bool TCompletion::StoreLevelResult(const QDateTime& when, std::string* err) {
  const TProgramValues& values = FGame.Values();
  const TGameData& data = FGame.FGameData;
  std::vector<TLevelsPlayed>& records = FGame.FLevelsPlayed;
  const auto index = static_cast<std::size_t>(FGame.FNumberInLevelsPlayed);
  const std::string solution =
      HistoryMoves(FGame.FHistory, static_cast<std::size_t>(FGame.FHistoryCount - 1));
  if (FGame.FLevelSolved && FGame.FNumberInLevelsPlayed >= 0 && index < records.size()) {
    FGame.iScores = AddPoints(
        FGame.iScores, ImproveRecord(records[index], data.FMovesPushes, data.FPushes, FGame.FTime));
  } else {
    TLevelsPlayed record;
    record.FLevelNumberPlayed = values.ActiveLevel;
    record.FDataFileName = FileNameOf(values.ActiveLevelSet);
    record.FBestMoves = data.FMovesPushes;
    record.FBestPushes = data.FPushes;
    record.FBestCrono = FGame.FTime;
    records.push_back(record);
    FGame.iScores = AddPoints(FGame.iScores, FirstSolutionPoints(data.FCratesStoredCount));
    FGame.FLevelSolved = true;
    FGame.FNumberInLevelsPlayed = static_cast<std::int32_t>(records.size() - 1);
  }
  // The solution belongs to the level itself, whatever its file and number.
  if (!FGame.FLevelFingerprint.empty()) {
    TKeptSolutions& kept = FGame.FKeptSolutions[FGame.FLevelFingerprint];
    const TKeptSolutions before = kept;
    KeepBestSolutions(kept, solution, data.FMovesPushes, data.FPushes);
    if (kept != before) FGame.FKeptSolutionsChanged.insert(FGame.FLevelFingerprint);
  }
  FPending = !StoreResults(FGame, FDatabase, when, err);
  return !FPending;
}

bool TCompletion::StorePending(const QDateTime& when, std::string* err) {
  if (FPending) {
    FPending = !StoreResults(FGame, FDatabase, when, err);
    return !FPending;
  }
  return FDatabase.RetryProtect(err);
}

std::string ProvisionalPlayerName(const QDateTime& when,
                                  const std::function<bool(const std::string&)>& taken) {
  const std::string name = when.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toStdString();
  if (!taken || !taken(name)) return name;
  for (char letter = 'b'; letter < 'z'; ++letter) {
    if (!taken(name + letter)) return name + letter;
  }
  return name + 'z';
}

bool StorePlayerScore(const TGame& game, TGameDatabase& database, const QDateTime& when,
                      std::string* err) {
  if (!game.sUser.empty()) return database.SaveScoreRow(game.sUser, game.iScores, when, err);
  if (game.iScores <= 0 && !database.HasPlayerRow()) return true;
  // The name is used only when the player has no row (yet, or any more).
  std::string failure;
  const std::string name = ProvisionalPlayerName(when, [&](const std::string& candidate) {
    bool found = false;
    return !database.HasUser(candidate, found, &failure) || found;
  });
  if (!failure.empty()) {
    if (err != nullptr) *err = failure;
    return false;
  }
  return database.SaveScoreRow(name, game.iScores, when, err);
}

bool StoreResults(TGame& game, TGameDatabase& database, const QDateTime& when, std::string* err) {
  const bool stored = database.StoreTogether(
      [&](std::string* failure) {
        if (!StorePlayerScore(game, database, when, failure) ||
            !database.SaveLevelsPlayed(game.FLevelsPlayed, failure)) {
          return false;
        }
        for (const std::string& fingerprint : game.FKeptSolutionsChanged) {
          if (!database.SaveKeptSolutions(fingerprint, game.FKeptSolutions[fingerprint], failure)) {
            return false;
          }
        }
        return true;
      },
      err);
  if (stored) game.FKeptSolutionsChanged.clear();
  return stored;
}

void TCompletion::ShowError(const std::string& text) {
  TMessageBox box;
  box.title = FGame.Values().Msg(26);
  box.text = text;
  box.sound = TSound::Oooh;
  FGame.Window().ShowMessage(box);
}

void TCompletion::LoadActiveLevel() {
  std::string err;
  if (!FSelection.LoadActiveLevel(&err)) ShowError(err);
}

void TCompletion::CompleteLevel() {
  TProgramValues& values = FGame.Values();
  IMainWindow& window = FGame.Window();
  const TGameData& data = FGame.FGameData;

  FGame.FTime = FGame.startCrono;
  FGame.StopAction();
  std::string err;
  // A pasted collection keeps no records and earns no points. A result that cannot be stored is
  // kept and stored later: the player hears of it when it first fails and when it is stored.
  if (!FSelection.Pasted()) {
    const bool wasPending = Pending();
    if (!StoreLevelResult(Now ? Now() : QDateTime::currentDateTime(), &err)) {
      if (!wasPending) {
        ShowError(values.Text("TfrmMain",
                              QT_TRANSLATE_NOOP("TfrmMain",
                                                "Your result could not be stored. It is kept and "
                                                "stored as soon as that works again, at the latest "
                                                "when you close the game.")) +
                  "\n\n" + err);
      }
    } else if (wasPending) {
      TMessageBox box;
      box.title = values.Msg(21);
      box.text = values.Text(
          "TfrmMain", QT_TRANSLATE_NOOP("TfrmMain",
                                        "The results that could not be stored before are now "
                                        "stored."));
      window.ShowMessage(box);
    }
  }

  // The picture's top-left corner on the keeper's square. The extra pixel per row is how the
  // celebration has always been placed; the animation is drawn centred in its box.
  int x = 0;
  int y = 0;
  SquareWindowOrigin(FGame.BoardView(), data.FPlayerPosX, data.FPlayerPosY, x, y);
  window.ShowCelebration(x, y + data.FPlayerPosY);
  FGame.FCelebrating = true;
  window.Pause(kCelebrationSeconds);
  FGame.FCelebrating = false;
  window.HideCelebration();

  const std::string scoreLine =
      FSelection.Pasted()
          ? values.Text(
                "TfrmMain",
                QT_TRANSLATE_NOOP("TfrmMain", "A pasted set keeps no records and earns no points."))
      : FGame.iScores > 0 ? FormatText(values.Msg(19), {std::to_string(FGame.iScores)})
                          : values.Msg(22);
  std::vector<std::string> paragraphs = {
      FormatText(values.Msg(15), {std::to_string(data.FMovesPushes)}),
      FormatText(values.Msg(16), {std::to_string(data.FPushes)}),
      FormatText(values.Msg(17), {FormatClockTime(FGame.startCrono)}),
  };
  TMessageBox box;
  box.title = values.Msg(21);
  box.sound = TSound::Yes;
  box.width = 250;
  box.height = 220;

  if (window.LevelListCount() == values.ActiveLevel) {
    paragraphs.push_back(values.Msg(18));
    paragraphs.push_back(scoreLine);
    paragraphs.push_back(values.Msg(20));
    box.text = JoinParagraphs(paragraphs);
    box.buttons = TMsgButtons::YesNoCancel;
    switch (window.ShowMessage(box)) {
      case TMsgResult::Yes:
        values.ActiveLevel = 1;
        LoadActiveLevel();
        break;
      case TMsgResult::No:
        FSelection.LoadLevelActionExecute();
        break;
      case TMsgResult::Cancel:
        LoadActiveLevel();
        break;
      default:  // closed without choosing: the solved position stays
        break;
    }
  } else {
    paragraphs.push_back(FormatText(values.Msg(23), {std::to_string(values.ActiveLevel)}));
    paragraphs.push_back(scoreLine);
    paragraphs.push_back(FormatText(values.Msg(24), {std::to_string(values.ActiveLevel + 1)}));
    box.text = JoinParagraphs(paragraphs);
    box.buttons = TMsgButtons::Ok;
    window.ShowMessage(box);
    if (!FSelection.NextLevelActionExecute(&err)) ShowError(err);
  }

  window.SetClockPanel(values.Msg(2) + " --> 00:00:00");
}

}  // namespace boxhall
