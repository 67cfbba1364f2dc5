#include "app/info_dialogs.h"

#include <QDesktopServices>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "core/clock.h"

namespace boxhall::app {

namespace {

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}
QString T(bool portuguese, const char* pt, const char* en) {
  return QString::fromUtf8(portuguese ? pt : en);
}

}  // namespace

QString VersionText() {
  QStringList parts = QString(BOXHALL_VERSION).split('.');
  while (parts.size() < 4) parts << "0";
  return parts.mid(0, 4).join('.');
}

TInfoWindow::TInfoWindow(QWidget* parent, int width, int height) : QDialog(parent) {
  setFixedSize(width, height);
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  FLayout = new QVBoxLayout(this);
  FRows = new QGridLayout;
  FLayout->addLayout(FRows);
}

QLabel* TInfoWindow::AddRow(const QString& label) {
  const int row = FRows->rowCount();
  auto* name = new QLabel(label, this);
  name->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  auto* value = new QLabel("---", this);
  value->setTextInteractionFlags(Qt::TextSelectableByMouse);
  FRows->addWidget(name, row, 0);
  FRows->addWidget(value, row, 1);
  return value;
}

QPlainTextEdit* TInfoWindow::AddTextBox(const QString& label, int width, int height) {
  const int row = FRows->rowCount();
  auto* name = new QLabel(label, this);
  name->setAlignment(Qt::AlignRight | Qt::AlignTop);
  auto* box = new QPlainTextEdit("---", this);
  box->setReadOnly(true);
  box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  box->setFixedSize(width, height);
  FRows->addWidget(name, row, 0);
  FRows->addWidget(box, row, 1);
  return box;
}

void TInfoWindow::AddOkButton() {
  FLayout->addStretch();
  auto* row = new QHBoxLayout;
  auto* ok = new QPushButton("OK", this);
  ok->setFixedSize(80, 24);
  ok->setDefault(true);
  row->addStretch();
  row->addWidget(ok);
  FLayout->addLayout(row);
  connect(ok, &QPushButton::clicked, this, [this] {
    if (OnOk) OnOk();
    accept();
  });
}

TfrmLevInfo::TfrmLevInfo(QWidget* parent, bool pt) : TInfoWindow(parent, 500, 342) {
  setWindowTitle(T(pt, "Informação sobre o conjunto de níveis", "Levelset information"));
  FValues[0] = AddRow(T(pt, "Nome do conjunto:", "Set name:"));
  FValues[1] = AddRow("Copyright:");
  FValues[2] = AddRow("E-mail:");
  FValues[3] = AddRow("Url:");
  FDescription = AddTextBox(T(pt, "Descrição:", "Description:"), 275, 199);
  AddOkButton();
}

void TfrmLevInfo::Fill(const TPuzzleCollectionData& t) {
  const std::string* texts[4] = {&t.FTitle, &t.FCopyright, &t.FEmail, &t.FUrl};
  for (int i = 0; i < 4; ++i) FValues[i]->setText(Q(*texts[i]));
  FDescription->setPlainText(Q(t.FDescription));
}

TfrmSkinInfo::TfrmSkinInfo(QWidget* parent, bool pt) : TInfoWindow(parent, 451, 259) {
  setWindowTitle(T(pt, "Detalhes da película", "Skin details"));
  FValues[0] = AddRow(T(pt, "Nome da película:", "Skin name:"));
  FValues[1] = AddRow(T(pt, "Autor:", "Author:"));
  FValues[2] = AddRow("Copyright:");
  FValues[3] = AddRow(T(pt, "Site na internet:", "Website:"));
  FValues[4] = AddRow("E-mail:");
  FDescription = AddTextBox(T(pt, "Descrição:", "Description:"), 227, 106);
  AddOkButton();
}

void TfrmSkinInfo::Fill(const TSkinData& s) {
  const std::string* texts[5] = {&s.FName, &s.FAuthor, &s.FCopyright, &s.FWebsite, &s.FEmail};
  for (int i = 0; i < 5; ++i) FValues[i]->setText(Q(*texts[i]));
  FDescription->setPlainText(Q(s.FDescription));
}

TfrmGameDetails::TfrmGameDetails(QWidget* parent, bool pt) : TInfoWindow(parent, 332, 278) {
  setWindowTitle(T(pt, "Detalhes do Jogo", "Game details"));
  setModal(false);
  const char* labels[7][2] = {
      {"Comprimento do Nível:", "Level width:"},
      {"Altura do Nível:", "Level height:"},
      {"Posições das Caixas:", "Boxes positions:"},
      {"Cestos acumulados:", "Crates stored:"},
      {"Movimentos do peão:", "Keeper moves:"},
      {"Movimentos das caixas:", "Boxes moves:"},
      {"Tempo decorrido:", "Timer:"},
  };
  for (int i = 0; i < 7; ++i) {
    FValues[i] = AddRow(T(pt, labels[i][0], labels[i][1]));
    FValues[i]->clear();  // empty until the first fill
  }
  AddOkButton();
}

void TfrmGameDetails::Fill(TGame& game) {
  game.StopAction();
  const TGameData& d = game.FGameData;
  const long long numbers[6] = {game.FPuzzleField.Width(),
                                game.FPuzzleField.Height(),
                                game.FCrateTargetCount,
                                d.FCratesStoredCount,
                                d.FMovesPushes,
                                d.FPushes};
  for (int i = 0; i < 6; ++i) FValues[i]->setText(QString::number(numbers[i]));
  FValues[6]->setText(Q(FormatClockTime(game.startCrono)));
}

TAboutBox::TAboutBox(QWidget* parent, bool pt, const QString& versionLine) : QDialog(parent) {
  setWindowTitle(T(pt, "Acerca do Boxhall", "About Boxhall"));
  setFixedSize(391, 434);
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  auto* layout = new QVBoxLayout(this);
  FPicture = new QLabel(this);
  FPicture->setFixedSize(336, 105);
  FPicture->setScaledContents(true);
  auto* version = new QLabel(versionLine, FPicture);
  version->setGeometry(0, 2, 330, 18);
  version->setAlignment(Qt::AlignRight | Qt::AlignTop);
  version->setStyleSheet("color: white; font-weight: bold;");
  layout->addWidget(FPicture, 0, Qt::AlignHCenter);
  ShowSecond(false);

  auto* credits = new QLabel(this);
  credits->setText(
      "<p>" +
      T(pt, "Concebido e feito pela equipa Boxhall", "Designed and made by the Boxhall team") +
      "<br><a href=\"mailto:team@boxhall.example\">team@boxhall.example</a></p><p>" +
      T(pt, "Suporte", "Support") + "<br><a href=\"mailto:support@boxhall.example\">" +
      "support@boxhall.example</a></p>");
  credits->setTextFormat(Qt::RichText);
  credits->setOpenExternalLinks(false);
  connect(credits, &QLabel::linkActivated, this,
          [](const QString& link) { QDesktopServices::openUrl(QUrl(link)); });
  credits->setAlignment(Qt::AlignHCenter);
  layout->addWidget(credits);
  auto* rows = new QGridLayout;
  rows->addWidget(new QLabel(T(pt, "Película activa:", "Active skin:"), this), 0, 0);
  FSkinAuthor = new QLabel("---", this);
  rows->addWidget(FSkinAuthor, 0, 1);
  rows->addWidget(new QLabel(T(pt, "Conjunto em uso:", "Set in use:"), this), 1, 0);
  FSetCopyright = new QLabel("---", this);
  rows->addWidget(FSetCopyright, 1, 1);
  layout->addLayout(rows);
  auto* publisher =
      new QLabel(T(pt, "Publicado pela equipa Boxhall.", "Published by the Boxhall team."), this);
  publisher->setAlignment(Qt::AlignHCenter);
  layout->addWidget(publisher);
  layout->addStretch();
  auto* okRow = new QHBoxLayout;
  auto* ok = new QPushButton("OK", this);
  ok->setFixedSize(80, 24);
  okRow->addStretch();
  okRow->addWidget(ok);
  layout->addLayout(okRow);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void TAboutBox::ShowSecond(bool second) {
  FSecond = second;
  FPicture->setPixmap(
      QPixmap(second ? ":/pictures/about-secret.png" : ":/pictures/about-product.png"));
}

void TAboutBox::Open(const TSkinData& skin, const TPuzzleCollectionData& texts) {
  FSkinAuthor->setText(Q(skin.FAuthor));
  FSetCopyright->setText(Q(texts.FCopyright));
  setWindowOpacity(0.0);
  show();
  raise();
  activateWindow();
  auto* fade = new QPropertyAnimation(this, "windowOpacity", this);
  fade->setDuration(1000);
  fade->setStartValue(0.0);
  fade->setEndValue(1.0);
  fade->start(QAbstractAnimation::DeleteWhenStopped);
}

void TAboutBox::keyPressEvent(QKeyEvent* event) {
  const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
  if (mods == (Qt::ControlModifier | Qt::AltModifier)) {
    ShowSecond(true);
  } else if (mods == Qt::ControlModifier || event->key() == Qt::Key_Escape) {
    ShowSecond(false);  // Escape does not close this window
  } else {
    QDialog::keyPressEvent(event);
  }
}

void TAboutBox::done(int result) {
  ShowSecond(false);
  if (OnClosed) OnClosed();
  QDialog::done(result);
}

}  // namespace boxhall::app
