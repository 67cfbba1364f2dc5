/*
 * Builds the start dialog: a picture above three rows of text and button, for Start, Restart and
 * Exit. Restart is enabled only when the database reports stored scores. It asks for a name, looks
 * the player up and loads the first match's user and points into the main window's session. Start
 * and Restart both hand over to Play, which shows the main window maximized and application-modal
 * and waits in a nested event loop until the main window's OnClosed callback fires. Exit rejects
 * the dialog.
 */
#include "app/frm_begin.h"

#include <QEventLoop>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "app/frm_main.h"
#include "app/message_dialog.h"
#include "i18n/translator.h"

namespace boxhall::app {

TfrmBegin::TfrmBegin(TProgramValues& values, TGameDatabase& database, TfrmMain& main)
    : QDialog(nullptr), FValues(values), FDatabase(database), FMain(main) {
  setWindowTitle("Boxhall");
  setFixedSize(456, 395);
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  auto* layout = new QVBoxLayout(this);
  auto* picture = new QLabel(this);
  picture->setPixmap(QPixmap(":/pictures/start.png")
                         .scaled(425, 233, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  picture->setAlignment(Qt::AlignCenter);
  layout->addWidget(picture);

  auto* rows = new QGridLayout;
  auto addRow = [&](int row, const QString& text, const QString& caption) {
    auto* label = new QLabel(text, this);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    auto* button = new QPushButton(caption, this);
    // Buttons are at least 80 pixels wide but grow to fit a longer translated caption; the height
    // is fixed at 24.
    button->setFixedSize(std::max(80, button->sizeHint().width()), 24);
    rows->addWidget(label, row, 0);
    rows->addWidget(button, row, 1);
    return button;
  };
  QPushButton* start = addRow(
      0, Text(QT_TRANSLATE_NOOP("TfrmBegin", "To play for the 1st time, click on ''Start''.")),
      Text(QT_TRANSLATE_NOOP("TfrmBegin", "Start")));
  FRestart = addRow(
      1,
      Text(QT_TRANSLATE_NOOP(
          "TfrmBegin", "If you've played and want to increase your score, click on ''Restart''.")),
      Text(QT_TRANSLATE_NOOP("TfrmBegin", "Restart")));
  QPushButton* exit =
      addRow(2,
             Text(QT_TRANSLATE_NOOP("TfrmBegin",
                                    "To close the program without playing, click on ''Exit''.")),
             Text(QT_TRANSLATE_NOOP("TfrmBegin", "Exit")));
  layout->addLayout(rows);
  connect(start, &QPushButton::clicked, this, [this] { StartClick(); });
  connect(FRestart, &QPushButton::clicked, this, [this] { RestartClick(); });
  connect(exit, &QPushButton::clicked, this, [this] { reject(); });
  start->setDefault(true);

  // A failed query counts the same as having no scores, so Restart stays disabled; the error text
  // is dropped.
  bool any = false;
  std::string err;
  if (!FDatabase.HasScores(any, &err)) any = false;
  FRestart->setEnabled(any);
}

QString TfrmBegin::Text(const char* source) const {
  return i18n::Tr(FValues.ActiveLanguage, "TfrmBegin", source);
}

void TfrmBegin::StartClick() {
  Play();
}

void TfrmBegin::RestartClick() {
  const QString name = AskForName(this, Text(QT_TRANSLATE_NOOP("TfrmBegin", "Continue the game")),
                                  Text(QT_TRANSLATE_NOOP("TfrmBegin", "Enter the name:")), 0);
  // An empty name ends the restart with no message.
  if (name.isEmpty()) return;
  std::vector<TScoreRow> rows;
  std::string err;
  // A failed lookup and an empty result both lead here. The message shows the database's error
  // text if it gave one, otherwise the not-found text.
  if (!FDatabase.FindPlayer(name.toStdString(), rows, &err) || rows.empty()) {
    TMessageBox box;
    box.title = Text(QT_TRANSLATE_NOOP("TfrmBegin", "Attention")).toStdString();
    box.text = err.empty()
                   ? Text(QT_TRANSLATE_NOOP("TfrmBegin", "The name was not found.")).toStdString()
                   : err;
    ShowMessageBox(this, box);
    return;
  }
  // When several rows match, only the first one's user and points are used.
  FMain.Game().Session().SetPlayer(rows.front().user, rows.front().points);
  FMain.update();
  Play();
}

void TfrmBegin::Play() {
  hide();
  QEventLoop loop;
  // The callback holds the local loop by reference, so it is cleared once exec returns; if it
  // stayed set it would point at a loop that no longer exists.
  FMain.OnClosed = [&loop] { loop.quit(); };
  FMain.setWindowModality(Qt::ApplicationModal);
  FMain.FitScreen();
  FMain.showMaximized();
  loop.exec();
  FMain.OnClosed = nullptr;
  // Accepting only after the main window has closed keeps this dialog's result pending for as long
  // as the game runs.
  accept();
}

}  // namespace boxhall::app
