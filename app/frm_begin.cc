#include "app/frm_begin.h"

#include <QEventLoop>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "app/frm_main.h"
#include "app/message_dialog.h"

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
    button->setFixedSize(80, 24);
    rows->addWidget(label, row, 0);
    rows->addWidget(button, row, 1);
    return button;
  };
  QPushButton* start =
      addRow(0,
             Text({{"Para jogar pela 1ª vez, clique em ''Iniciar''.",
                    "To play for the 1st time, click on ''Start''.",
                    "Pour jouer la 1re fois, cliquez sur ''Commencer''.",
                    "Para jugar por 1ª vez, haga clic en ''Empezar''.",
                    "Um zum ersten Mal zu spielen, klicken Sie auf ''Start''.",
                    "Per giocare la 1ª volta, fai clic su ''Inizia''."}}),
             Text({{"Iniciar", "Start", "Commencer", "Empezar", "Start", "Inizia"}}));
  FRestart = addRow(
      1,
      Text({{"Se já jogou e quer aumentar a sua pontuação, clique em ''Continuar''.",
             "If you've played and want to increase your score, click on ''Restart''.",
             "Si vous avez déjà joué et voulez augmenter votre score, cliquez sur ''Reprendre''.",
             "Si ya ha jugado y quiere aumentar su puntuación, haga clic en ''Continuar''.",
             "Wenn Sie schon gespielt haben und Ihre Punkte erhöhen möchten, klicken Sie auf "
             "''Fortsetzen''.",
             "Se hai già giocato e vuoi aumentare il punteggio, fai clic su ''Continua''."}}),
      Text({{"Continuar", "Restart", "Reprendre", "Continuar", "Fortsetzen", "Continua"}}));
  QPushButton* exit =
      addRow(2,
             Text({{"Para fechar o programa sem jogar, clique em ''Sair''.",
                    "To close the program without playing, click on ''Exit''.",
                    "Pour fermer le programme sans jouer, cliquez sur ''Quitter''.",
                    "Para cerrar el programa sin jugar, haga clic en ''Salir''.",
                    "Um das Programm ohne zu spielen zu schließen, klicken Sie auf ''Beenden''.",
                    "Per chiudere il programma senza giocare, fai clic su ''Esci''."}}),
             Text({{"Sair", "Exit", "Quitter", "Salir", "Beenden", "Esci"}}));
  layout->addLayout(rows);
  connect(start, &QPushButton::clicked, this, [this] { StartClick(); });
  connect(FRestart, &QPushButton::clicked, this, [this] { RestartClick(); });
  connect(exit, &QPushButton::clicked, this, [this] { reject(); });
  start->setDefault(true);

  bool any = false;
  std::string err;
  if (!FDatabase.HasScores(any, &err)) any = false;
  FRestart->setEnabled(any);
}

QString TfrmBegin::Text(const TText& text) const {
  return QString::fromUtf8(text.In(FValues.ActiveLanguage));
}

void TfrmBegin::StartClick() {
  Play();
}

void TfrmBegin::RestartClick() {
  const QString name =
      AskForName(this,
                 Text({{"Continuação do jogo", "Continue the game", "Reprise de la partie",
                        "Continuación del juego", "Spiel fortsetzen", "Continuazione del gioco"}}),
                 Text({{"Digite o nome:", "Enter the name:", "Entrez le nom :",
                        "Escriba el nombre:", "Geben Sie den Namen ein:", "Inserisci il nome:"}}),
                 0);
  if (name.isEmpty()) return;
  std::vector<TScoreRow> rows;
  std::string err;
  if (!FDatabase.FindPlayer(name.toStdString(), rows, &err) || rows.empty()) {
    TMessageBox box;
    box.title = Text({{"Atenção", "Attention", "Attention", "Atención", "Achtung", "Attenzione"}})
                    .toStdString();
    box.text = err.empty()
                   ? Text({{"O nome não foi encontrado.", "The name was not found.",
                            "Le nom est introuvable.", "No se encontró el nombre.",
                            "Der Name wurde nicht gefunden.", "Il nome non è stato trovato."}})
                         .toStdString()
                   : err;
    ShowMessageBox(this, box);
    return;
  }
  FMain.Game().sUser = rows.front().user;
  FMain.Game().iScores = rows.front().points;
  FMain.update();
  Play();
}

void TfrmBegin::Play() {
  hide();
  QEventLoop loop;
  FMain.OnClosed = [&loop] { loop.quit(); };
  FMain.setWindowModality(Qt::ApplicationModal);
  FMain.setGeometry(FMain.screen()->availableGeometry());
  FMain.showMaximized();
  loop.exec();
  FMain.OnClosed = nullptr;
  accept();
}

}  // namespace boxhall::app
