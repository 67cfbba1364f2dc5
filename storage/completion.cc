/*
 * Ties level completion to the game. The constructor hooks CompleteLevel into the game's
 * OnLevelSolved, and the destructor unhooks it. CompleteLevel copies the finished result into
 * FShown, stores it, and starts the celebration. CelebrationOver then builds the summary from
 * FShown and loads what comes next. Storing goes StoreLevelResult → StoreResults, which bundles
 * StorePlayerScore, the levels played and the changed kept solutions into one database store.
 * FPending remembers a failed store until a later call succeeds.
 */
#include "storage/completion.h"

#include <limits>
#include <vector>

#include "core/clock.h"
#include "core/move_check.h"
#include "core/text.h"

namespace boxhall {

namespace {

constexpr int kCelebrationSeconds = 2;

// Puts a blank line between paragraphs but none before the first; an empty list gives an empty
// string.
std::string JoinParagraphs(const std::vector<std::string>& paragraphs) {
  std::string text;
  for (const std::string& paragraph : paragraphs) {
    if (!text.empty()) text += "\n\n";
    text += paragraph;
  }
  return text;
}

}  // namespace

TCompletion::TCompletion(TGame& game, TLevelSelection& selection, TGameDatabase& database)
    : FGame(game), FSelection(selection), FDatabase(database) {
  FGame.SetOnLevelSolved([this] { CompleteLevel(); });
}

TCompletion::~TCompletion() {
  // Clears the callback so the game never calls into a destroyed TCompletion.
  FGame.SetOnLevelSolved(nullptr);
}

bool TCompletion::StoreLevelResult(const TSolveResult& result, const QDateTime& when,
                                   std::string* err) {
  const TProgramValues& values = FGame.Values();
  FGame.Session().ScoreSolve(FileNameOf(values.ActiveLevelSet), values.ActiveLevel,
                             FGame.LevelFingerprint(), result);
  // Set on every store, so any later successful store clears it again.
  FPending = !StoreResults(FGame, FDatabase, when, err);
  return !FPending;
}

bool TCompletion::StorePending(const QDateTime& when, std::string* err) {
  if (FPending) {
    FPending = !StoreResults(FGame, FDatabase, when, err);
    return !FPending;
  }
  // Nothing of the run is pending here, so only the database's own protection step is retried.
  return FDatabase.RetryProtect(err);
}

std::string ProvisionalPlayerName(const QDateTime& when,
                                  const std::function<bool(const std::string&)>& taken) {
  const std::string name = when.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toStdString();
  // Without a `taken` check the bare timestamp is used. Otherwise suffixes b through y are tried
  // in order, and z is appended without asking.
  if (!taken || !taken(name)) return name;
  for (char letter = 'b'; letter < 'z'; ++letter) {
    if (!taken(name + letter)) return name + letter;
  }
  return name + 'z';
}

bool StorePlayerScore(const TGame& game, TGameDatabase& database, const QDateTime& when,
                      std::string* err) {
  const TSession& session = game.Session();
  // A named player's row is written even when the score is zero or less.
  if (!session.sUser.empty()) {
    return database.SaveScoreRow(session.sUser, session.iScores, when, err);
  }
  // No points and no existing row: there is nothing to write, which counts as success.
  if (session.iScores <= 0 && !database.HasPlayerRow()) return true;
  // The name is used only when the player has no row (yet, or any more).
  std::string failure;
  const std::string name = ProvisionalPlayerName(when, [&](const std::string& candidate) {
    bool found = false;
    // A failed lookup counts as taken and leaves its text in `failure`. So one error runs the loop
    // out, and the error is reported below instead of saving under that name.
    return !database.HasUser(candidate, found, &failure) || found;
  });
  if (!failure.empty()) {
    if (err != nullptr) *err = failure;
    return false;
  }
  return database.SaveScoreRow(name, session.iScores, when, err);
}

bool StoreResults(TGame& game, TGameDatabase& database, const QDateTime& when, std::string* err) {
  TSession& session = game.Session();
  const bool stored = database.StoreTogether(
      [&](std::string* failure) {
        // Order is the score, then the levels played, then each changed kept solution; the first
        // failure stops the rest.
        if (!StorePlayerScore(game, database, when, failure) ||
            !database.SaveLevelsPlayed(session.FLevelsPlayed, failure)) {
          return false;
        }
        for (const std::string& fingerprint : session.FKeptSolutionsChanged) {
          if (!database.SaveKeptSolutions(fingerprint, session.FKeptSolutions[fingerprint],
                                          failure)) {
            return false;
          }
        }
        return true;
      },
      err);
  // Cleared only after success, so a failed batch is written again by the next store.
  if (stored) session.FKeptSolutionsChanged.clear();
  return stored;
}

void TCompletion::ShowError(const std::string& text) {
  FGame.Window().ShowError(text);
}

void TCompletion::LoadActiveLevel() {
  std::string err;
  if (!FSelection.LoadActiveLevel(&err)) ShowError(err);
}

void TCompletion::CompleteLevel() {
  TProgramValues& values = FGame.Values();
  IMainWindow& window = FGame.Window();
  const TGameData& data = FGame.Data();

  FShown.movesPushes = data.FMovesPushes;
  FShown.pushes = data.FPushes;
  FShown.cratesStored = data.FCratesStoredCount;
  FShown.time = FGame.ClockSeconds();
  FShown.solution =
      HistoryMoves(FGame.History(), static_cast<std::size_t>(FGame.HistoryCount() - 1));
  // The moves, pushes, clock and history are read above, before the action stops.
  FGame.StopAction();
  std::string err;
  // A pasted collection keeps no records and earns no points. A result that cannot be stored is
  // kept and stored later: the player hears of it when it first fails and when it is stored.
  if (!FSelection.Pasted()) {
    // Read before storing so the failure message shows only when the run first goes pending, and
    // the recovery message only when a pending run gets stored.
    const bool wasPending = Pending();
    // Uses the injected clock when there is one, so the stored time can be fixed in tests.
    if (!StoreLevelResult(FShown, Now ? Now() : QDateTime::currentDateTime(), &err)) {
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
  const TBoardView view = BoardView ? BoardView() : TBoardView{};
  SquareWindowOrigin(view, data.FPlayerPosX, data.FPlayerPosY, x, y);
  // Adds one pixel per board row of the keeper; a keeper in row 5 is drawn 5 pixels lower.
  window.ShowCelebration(x, y + data.FPlayerPosY);
  FGame.BeginCelebration();
  window.StartCelebrationTimer(kCelebrationSeconds);
}

void TCompletion::CelebrationOver() {
  // Guards against a timer tick arriving when no celebration is running.
  if (!FGame.Celebrating()) return;
  TProgramValues& values = FGame.Values();
  IMainWindow& window = FGame.Window();
  FGame.EndCelebration();
  window.HideCelebration();

  // The score line depends on the collection: a pasted one never scores, otherwise it shows the
  // session's points when positive or a no-points message.
  const std::string scoreLine =
      FSelection.Pasted()
          ? values.Text(
                "TfrmMain",
                QT_TRANSLATE_NOOP("TfrmMain", "A pasted set keeps no records and earns no points."))
      : FGame.Session().iScores > 0
          ? FormatText(values.Msg(19), {std::to_string(FGame.Session().iScores)})
          : values.Msg(22);
  std::vector<std::string> paragraphs = {
      FormatText(values.Msg(15), {std::to_string(FShown.movesPushes)}),
      FormatText(values.Msg(16), {std::to_string(FShown.pushes)}),
      FormatText(values.Msg(17), {FormatClockTime(FShown.time)}),
  };
  TMessageBox box;
  box.title = values.Msg(21);
  box.sound = TSound::Yes;
  box.width = 250;
  box.height = 220;

  std::string err;
  // Level numbers count from 1, so equality means the collection's last level was solved.
  if (FSelection.LevelCount() == values.ActiveLevel) {
    paragraphs.push_back(values.Msg(18));
    paragraphs.push_back(scoreLine);
    paragraphs.push_back(values.Msg(20));
    box.text = JoinParagraphs(paragraphs);
    box.buttons = TMsgButtons::YesNoCancel;
    switch (window.ShowMessage(box)) {
      case TMsgResult::Yes:
        // Yes starts the collection again at its first level, No opens level loading, and Cancel
        // reloads the solved level.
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
    // Any other level moves on to the next one; a failure to load is shown but the flow still
    // ends.
    if (!FSelection.NextLevelActionExecute(&err)) ShowError(err);
  }

  // Resets the clock panel to zero for the level now in play.
  window.SetClockPanel(values.Msg(2) + " --> 00:00:00");
}

}  // namespace boxhall
