/*
 * Tests the high-score window against a freshly created game database. The fixture builds that
 * database with four rank labels and opens it. In place of a message box it hands the window a
 * callback that records each question and returns a preset answer. Each test stores scores through
 * AppendScoreRow, builds TfrmPontos, then reads its models and drives DeleteClick.
 */
#include "storage/frm_pontos.h"

#include <gtest/gtest.h>

#include <QStandardItemModel>

#include "test_util.h"

namespace boxhall {
namespace {

struct PontosFixture {
  test::TTempDir dir;
  TGameDatabase database;
  std::vector<TMessageBox> asked;
  // Every question gets this answer, so tests set it before each DeleteClick.
  TMsgResult answer = TMsgResult::Yes;

  PontosFixture() {
    std::string err;
    const std::string path = dir.File("stowbox.mdb");
    // "Champion" is not a shipped label, so SpeaksThePlayersLanguage expects it unchanged while
    // the first three are translated.
    EXPECT_TRUE(CreateGameDatabase(path, {"1st", "2nd", "3rd", "Champion"}, &err)) << err;
    EXPECT_TRUE(database.Open(path, &err)) << err;
  }
  std::function<TMsgResult(const TMessageBox&)> Ask() {
    // The lambda captures this, so the fixture must outlive the window; each test declares the
    // fixture first, so it is destroyed last.
    return [this](const TMessageBox& box) {
      asked.push_back(box);
      return answer;
    };
  }
};

TEST(TfrmPontos, ListsScoresBestFirstAndDeletesOnlyAfterYes) {
  // Given three players, the window lists them by points, highest first, beside the rank
  // labels; "Delete" asks first and empties the table only on "Yes".
  PontosFixture f;
  std::string err;
  const QDateTime when(QDate(2026, 12, 12), QTime(14, 5, 0));
  // The rows are appended out of point order (30, 250, 120), so the listing must come from sorting
  // by points. "Zoë" checks that UTF-8 names survive.
  for (auto [name, points] : {std::pair{"Ana", 30}, {"Zoë", 250}, {"Bo", 120}}) {
    ASSERT_TRUE(f.database.AppendScoreRow(name, points, when, &err)) << err;
  }
  TfrmPontos window(f.database, langEnglish, f.Ask());
  const QStandardItemModel& scores = window.Scores();
  ASSERT_EQ(scores.rowCount(), 3);
  // Column 2 holds the name and column 1 the points; row 0 is the best score.
  EXPECT_EQ(scores.item(0, 2)->text(), QString::fromUtf8("Zoë"));
  EXPECT_EQ(scores.item(0, 1)->text(), "250");
  EXPECT_EQ(scores.item(2, 2)->text(), "Ana");
  EXPECT_TRUE(window.DeleteEnabled());

  // Answering No first shows that the question is asked but the table is kept.
  f.answer = TMsgResult::No;
  window.DeleteClick();
  EXPECT_EQ(window.Scores().rowCount(), 3);
  ASSERT_EQ(f.asked.size(), 1u);
  EXPECT_EQ(f.asked[0].text, "Are you sure you want to delete the score?");
  EXPECT_EQ(f.asked[0].title, "Attention");
  EXPECT_TRUE(f.asked[0].destructive) << "Enter must answer No";

  f.answer = TMsgResult::Yes;
  window.DeleteClick();
  EXPECT_EQ(window.Scores().rowCount(), 0);
  EXPECT_TRUE(window.DeleteEnabled());  // stays enabled for the rest of the run
  bool any = true;
  ASSERT_TRUE(f.database.HasScores(any, &err));
  EXPECT_FALSE(any);
}

TEST(TfrmPontos, DeleteStartsDisabledOnAnEmptyTable) {
  PontosFixture f;
  TfrmPontos window(f.database, langEnglish, f.Ask());
  // With no rows the button starts disabled, and a click asks nothing.
  EXPECT_FALSE(window.DeleteEnabled());
  window.DeleteClick();
  EXPECT_TRUE(f.asked.empty());
}

TEST(TfrmPontos, SpeaksThePlayersLanguage) {
  // Given each language, the shipped rank labels and the delete question should read in it; a
  // label the game did not ship is shown as stored.
  const struct {
    TLanguage language;
    std::vector<QString> ranks;
    const char* question;
    const char* attention;
  } cases[] = {
      {langPortuguese,
       {"1º", "2º", "3º"},
       "Tem a certeza que quer eliminar as pontuações?",
       "Atenção"},
      {langEnglish,
       {"1st", "2nd", "3rd"},
       "Are you sure you want to delete the score?",
       "Attention"},
      {langFrench, {"1er", "2e", "3e"}, "Voulez-vous vraiment supprimer les scores ?", "Attention"},
      {langGerman, {"1.", "2.", "3."}, "Möchten Sie die Punktzahlen wirklich löschen?", "Achtung"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.question);
    PontosFixture f;
    std::string err;
    ASSERT_TRUE(f.database.AppendScoreRow("Ana", 30, QDateTime::currentDateTime(), &err)) << err;
    TfrmPontos window(f.database, c.language, f.Ask());
    std::vector<QString> ranks;
    // Positions holds one row per rank label, in stored order.
    for (int row = 0; row < window.Positions().rowCount(); ++row) {
      ranks.push_back(window.Positions().item(row)->text());
    }
    std::vector<QString> expected = c.ranks;
    expected.push_back("Champion");
    EXPECT_EQ(ranks, expected);
    f.answer = TMsgResult::No;
    window.DeleteClick();
    ASSERT_EQ(f.asked.size(), 1u);
    EXPECT_EQ(f.asked[0].text, c.question);
    EXPECT_EQ(f.asked[0].title, c.attention);
  }
}

// Only day-first, year-last and a longer text when a time is present are checked, not the exact
// format.
TEST(ScoreDateText, LeavesTheTimeOutAtMidnight) {
  const QString midnight = ScoreDateText(QDateTime(QDate(2026, 3, 4), QTime(0, 0)));
  EXPECT_TRUE(midnight.startsWith("04")) << midnight.toStdString();
  EXPECT_TRUE(midnight.endsWith("2026")) << midnight.toStdString();
  const QString afternoon = ScoreDateText(QDateTime(QDate(2026, 3, 4), QTime(15, 6, 7)));
  EXPECT_GT(afternoon.size(), midnight.size());
}

}  // namespace
}  // namespace boxhall
