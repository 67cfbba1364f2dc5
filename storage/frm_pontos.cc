/*
 * Shows the rank labels and the score rows of a game database in two read-only grids side by side,
 * and lets the player empty the score table. The constructor builds the layout, widens columns to
 * fit their translated titles, and fills both grids through Refresh. DeleteClick asks for
 * confirmation through the injected callback, deletes through the database and refreshes again.
 * Database errors reach the player through that same callback as a message box, and ScoreDateText
 * formats the date column.
 */
#include "storage/frm_pontos.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "core/messages.h"
#include "core/text.h"
#include "i18n/translator.h"

namespace boxhall {

namespace {

constexpr int kVisibleRows = 10;
constexpr int kTitleRowHeight = 17;
constexpr int kRowHeight = 33;

// Both grids only display data. Their height is 17 + 10 * 33 + 2 = 349 pixels and scroll bars are
// off, so exactly ten rows are visible; any further rows stay in the model but out of sight.
QTableView* MakeGrid(QWidget* parent, QStandardItemModel* model) {
  auto* grid = new QTableView(parent);
  grid->setModel(model);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionMode(QAbstractItemView::NoSelection);
  grid->setFocusPolicy(Qt::NoFocus);
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->verticalHeader()->hide();
  grid->verticalHeader()->setDefaultSectionSize(kRowHeight);
  grid->horizontalHeader()->setFixedHeight(kTitleRowHeight);
  grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid->setFixedHeight(kTitleRowHeight + kVisibleRows * kRowHeight + 2);
  return grid;
}

}  // namespace

// The separator is the first '/', '.' or '-' in the locale's short date format, so "dd.MM.yy"
// gives the pattern "dd.MM.yyyy". A format with none of these falls back to '/'. The year always
// has four digits, whatever the locale's short format uses.
QString ScoreDateText(const QDateTime& when) {
  const QString shortDate = QLocale::system().dateFormat(QLocale::ShortFormat);
  QString separator = "/";
  for (const QChar c : shortDate) {
    if (c == '/' || c == '.' || c == '-') {
      separator = c;
      break;
    }
  }
  QString text = when.date().toString("dd" + separator + "MM" + separator + "yyyy");
  // Only a time of exactly 00:00:00.000 drops the time part; one millisecond later, the time is
  // shown.
  if (when.time() != QTime(0, 0)) {
    text += " " + QLocale::system().toString(when.time(), QLocale::LongFormat);
  }
  return text;
}

TfrmPontos::TfrmPontos(TGameDatabase& database, int language,
                       std::function<TMsgResult(const TMessageBox&)> ask, QWidget* parent)
    : QDialog(parent), FDatabase(database), FLanguage(language), FAsk(std::move(ask)) {
  setWindowTitle(Text(QT_TRANSLATE_NOOP("TfrmPontos", "Top score")));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  auto* layout = new QVBoxLayout(this);
  auto* frame = new QFrame(this);
  frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
  auto* grids = new QHBoxLayout(frame);
  FPositions = new QStandardItemModel(0, 1, this);
  FScores = new QStandardItemModel(0, 4, this);
  FPositions->setHorizontalHeaderLabels({Text(QT_TRANSLATE_NOOP("TfrmPontos", "POSITION"))});
  FScores->setHorizontalHeaderLabels({"ID", Text(QT_TRANSLATE_NOOP("TfrmPontos", "POINTS")),
                                      Text(QT_TRANSLATE_NOOP("TfrmPontos", "NAME")),
                                      Text(QT_TRANSLATE_NOOP("TfrmPontos", "DATE & TIME"))});
  tblPositions = MakeGrid(frame, FPositions);
  tblScore = MakeGrid(frame, FScores);
  // Column 0 holds the row ID; it stays in the model but is never shown.
  tblScore->setColumnHidden(0, true);
  // Each column as designed, or wider where its title needs it; the window widens with them.
  int wider = 0;
  // Returns the width given to the column, which is never less than the designed one. For example,
  // a designed width of 58 with a title needing 70 gives 70 and adds 12 to `wider`.
  auto column = [&wider](QTableView* grid, int index, int width) {
    const QHeaderView* header = grid->horizontalHeader();
    const QString title = grid->model()->headerData(index, Qt::Horizontal).toString();
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const int need = header->fontMetrics().horizontalAdvance(title) + 2 * margin + 2;
    grid->setColumnWidth(index, std::max(width, need));
    wider += std::max(0, need - width);
    return std::max(width, need);
  };
  // The positions grid is exactly its only column plus 2 pixels wide.
  tblPositions->setFixedWidth(column(tblPositions, 0, 60) + 2);
  column(tblScore, 1, 58);
  column(tblScore, 2, 176);
  column(tblScore, 3, 114);
  // The designed width of 454 grows by the total widening; the 12 pixels from the example above
  // give 466.
  setFixedSize(454 + wider, 433);
  grids->addWidget(tblPositions);
  grids->addWidget(tblScore, 1);
  layout->addWidget(frame);

  auto* buttons = new QHBoxLayout;
  LMDsbDelete = new QPushButton(Text(QT_TRANSLATE_NOOP("TfrmPontos", "Delete")), this);
  auto* close = new QPushButton(Text(QT_TRANSLATE_NOOP("TfrmPontos", "Close")), this);
  for (QPushButton* b : {LMDsbDelete, close}) b->setFixedSize(80, 24);
  // Stays disabled until Refresh has read at least one score row.
  LMDsbDelete->setEnabled(false);
  // Enter closes the window; deleting every score takes a deliberate click.
  LMDsbDelete->setAutoDefault(false);
  close->setDefault(true);
  buttons->addStretch();
  buttons->addWidget(LMDsbDelete);
  buttons->addWidget(close);
  layout->addLayout(buttons);
  connect(LMDsbDelete, &QPushButton::clicked, this, [this] { DeleteClick(); });
  connect(close, &QPushButton::clicked, this, &QDialog::accept);

  // The window takes no wheel turns: its grids never scroll.
  for (QWidget* w :
       {static_cast<QWidget*>(this), static_cast<QWidget*>(tblPositions),
        static_cast<QWidget*>(tblScore), tblPositions->viewport(), tblScore->viewport()}) {
    // The viewports get the filter too, because wheel events over a grid's cells arrive at its
    // viewport before the grid itself.
    w->installEventFilter(this);
  }
  Refresh();
}

QString TfrmPontos::Text(const char* source) const {
  return i18n::Tr(FLanguage, "TfrmPontos", source);
}

bool TfrmPontos::DeleteEnabled() const {
  return LMDsbDelete->isEnabled();
}

// Returning true consumes every wheel event sent to the watched widgets; all other events go on as
// usual.
bool TfrmPontos::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Wheel) return true;
  return QDialog::eventFilter(watched, event);
}

// Shows `text` under the "Attention" title and ignores the answer.
void TfrmPontos::ShowError(const std::string& text) {
  TMessageBox box;
  box.title = Text(QT_TRANSLATE_NOOP("TfrmPontos", "Attention")).toStdString();
  box.text = text;
  FAsk(box);
}

// Reads both lists before touching the grids, so on a database error the grids keep what they
// showed and only the error box appears. Each score row fills the columns in header order: ID,
// points, name, date.
void TfrmPontos::Refresh() {
  std::string err;
  std::vector<std::string> labels;
  std::vector<TScoreRow> rows;
  if (!FDatabase.RankLabels(labels, &err) || !FDatabase.HighScores(rows, &err)) {
    ShowError(err);
    return;
  }
  FPositions->setRowCount(0);
  for (const std::string& label : labels) {
    // The shipped labels read in the player's language; others are shown as stored.
    const std::string shown = ShownText(label, TShown::Line);
    auto* item = new QStandardItem(i18n::Tr(FLanguage, "TfrmPontos", shown.c_str()));
    item->setTextAlignment(Qt::AlignCenter);
    FPositions->appendRow(item);
  }
  FScores->setRowCount(0);
  for (const TScoreRow& row : rows) {
    auto* date = new QStandardItem(ScoreDateText(row.ddate));
    date->setTextAlignment(Qt::AlignCenter);
    FScores->appendRow(
        {new QStandardItem(QString::number(row.ID)), new QStandardItem(QString::number(row.points)),
         new QStandardItem(QString::fromStdString(ShownText(row.user, TShown::Line))), date});
  }
  // Once there was something to delete, "Delete" stays enabled.
  if (!rows.empty()) LMDsbDelete->setEnabled(true);
}

// With no rows shown, nothing is asked. A failed delete still refreshes, so the grid shows
// whatever the database now holds.
void TfrmPontos::DeleteClick() {
  if (FScores->rowCount() == 0) return;
  TMessageBox box;
  box.title = Text(QT_TRANSLATE_NOOP("TfrmPontos", "Attention")).toStdString();
  box.text = Text(QT_TRANSLATE_NOOP("TfrmPontos", "Are you sure you want to delete the score?"))
                 .toStdString();
  box.buttons = TMsgButtons::YesNo;
  box.destructive = true;
  if (FAsk(box) != TMsgResult::Yes) return;
  std::string err;
  if (!FDatabase.DeleteAllScores(&err)) ShowError(err);
  Refresh();
}

}  // namespace boxhall
