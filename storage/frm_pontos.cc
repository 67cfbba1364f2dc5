#include "storage/frm_pontos.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include "core/messages.h"
#include "core/text.h"

namespace boxhall {

namespace {

constexpr int kVisibleRows = 10;
constexpr int kTitleRowHeight = 17;
constexpr int kRowHeight = 33;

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
  if (when.time() != QTime(0, 0)) {
    text += " " + QLocale::system().toString(when.time(), QLocale::LongFormat);
  }
  return text;
}

TfrmPontos::TfrmPontos(TGameDatabase& database, int language,
                       std::function<TMsgResult(const TMessageBox&)> ask, QWidget* parent)
    : QDialog(parent), FDatabase(database), FLanguage(language), FAsk(std::move(ask)) {
  setWindowTitle(Text({{"Pontuação máxima", "Top score", "Meilleurs scores", "Mejores puntuaciones",
                        "Bestenliste", "Punteggi migliori"}}));
  setFixedSize(454, 433);
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  auto* layout = new QVBoxLayout(this);
  auto* frame = new QFrame(this);
  frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
  auto* grids = new QHBoxLayout(frame);
  FPositions = new QStandardItemModel(0, 1, this);
  FScores = new QStandardItemModel(0, 4, this);
  FPositions->setHorizontalHeaderLabels(
      {Text({{"POSIÇÃO", "POSITION", "RANG", "PUESTO", "PLATZ", "POSIZIONE"}})});
  FScores->setHorizontalHeaderLabels(
      {"ID", Text({{"PONTOS", "POINTS", "POINTS", "PUNTOS", "PUNKTE", "PUNTI"}}),
       Text({{"NOME", "NAME", "NOM", "NOMBRE", "NAME", "NOME"}}),
       Text({{"DATA E HORA", "DATE & TIME", "DATE ET HEURE", "FECHA Y HORA", "DATUM & ZEIT",
              "DATA E ORA"}})});
  tblPositions = MakeGrid(frame, FPositions);
  tblPositions->setColumnWidth(0, 60);
  tblPositions->setFixedWidth(62);
  tblScore = MakeGrid(frame, FScores);
  tblScore->setColumnHidden(0, true);
  tblScore->setColumnWidth(1, 58);
  tblScore->setColumnWidth(2, 176);
  tblScore->setColumnWidth(3, 114);
  grids->addWidget(tblPositions);
  grids->addWidget(tblScore, 1);
  layout->addWidget(frame);

  auto* buttons = new QHBoxLayout;
  LMDsbDelete = new QPushButton(
      Text({{"Eliminar", "Delete", "Supprimer", "Borrar", "Löschen", "Elimina"}}), this);
  auto* close =
      new QPushButton(Text({{"Fechar", "Close", "Fermer", "Cerrar", "Schließen", "Chiudi"}}), this);
  for (QPushButton* b : {LMDsbDelete, close}) b->setFixedSize(80, 24);
  LMDsbDelete->setEnabled(false);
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
    w->installEventFilter(this);
  }
  Refresh();
}

QString TfrmPontos::Text(const TText& text) const {
  return QString::fromUtf8(text.In(FLanguage));
}

bool TfrmPontos::DeleteEnabled() const {
  return LMDsbDelete->isEnabled();
}

bool TfrmPontos::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Wheel) return true;
  return QDialog::eventFilter(watched, event);
}

void TfrmPontos::ShowError(const std::string& text) {
  TMessageBox box;
  box.title = Text({{"Atenção", "Attention", "Attention", "Atención", "Achtung", "Attenzione"}})
                  .toStdString();
  box.text = text;
  FAsk(box);
}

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
    auto* item = new QStandardItem(QString::fromStdString(ShownText(label, TShown::Line)));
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

void TfrmPontos::DeleteClick() {
  if (FScores->rowCount() == 0) return;
  TMessageBox box;
  box.title = Text({{"Atenção", "Attention", "Attention", "Atención", "Achtung", "Attenzione"}})
                  .toStdString();
  box.text =
      Text({{"Tem a certeza que quer eliminar as pontuações?",
             "Are you sure you want to delete the score?",
             "Voulez-vous vraiment supprimer les scores ?",
             "¿Seguro que quiere borrar las puntuaciones?",
             "Möchten Sie die Punkte wirklich löschen?", "Vuoi davvero eliminare i punteggi?"}})
          .toStdString();
  box.buttons = TMsgButtons::YesNo;
  if (FAsk(box) != TMsgResult::Yes) return;
  std::string err;
  if (!FDatabase.DeleteAllScores(&err)) ShowError(err);
  Refresh();
}

}  // namespace boxhall
