// The high-score window: the rank labels beside the ten best score rows, with "Delete" and
// "Close". Its grids cannot be edited or scrolled.
#pragma once

#include <QDialog>
#include <functional>

#include "core/main_window.h"
#include "core/messages.h"
#include "storage/game_database.h"

class QPushButton;
class QStandardItemModel;
class QTableView;

namespace boxhall {

class TfrmPontos : public QDialog {
 public:
  // `language` picks the window's texts; `ask` shows the confirmation box and returns the answer.
  TfrmPontos(TGameDatabase& database, int language,
             std::function<TMsgResult(const TMessageBox&)> ask, QWidget* parent = nullptr);

  // Refills the grids from the database; errors are shown through `ask`.
  void Refresh();
  // "Delete": after confirmation, empties the score table.
  void DeleteClick();

  const QStandardItemModel& Scores() const { return *FScores; }
  // The rank labels beside the scores.
  const QStandardItemModel& Positions() const { return *FPositions; }
  bool DeleteEnabled() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // `source` of this window's texts in its language.
  QString Text(const char* source) const;
  void ShowError(const std::string& text);

  TGameDatabase& FDatabase;
  int FLanguage;
  std::function<TMsgResult(const TMessageBox&)> FAsk;
  QStandardItemModel* FPositions = nullptr;
  QStandardItemModel* FScores = nullptr;
  QTableView* tblPositions = nullptr;
  QTableView* tblScore = nullptr;
  QPushButton* LMDsbDelete = nullptr;
};

// A date and time as the high-score window shows it: day, month and four-digit year joined by
// the locale's date separator, a blank and the time in the locale's long format; the time is
// left out at exactly midnight.
QString ScoreDateText(const QDateTime& when);

}  // namespace boxhall
