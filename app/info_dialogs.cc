/*
 * Builds the program's information windows from one pattern: a fixed-size dialog whose grid gains
 * a label and a value per row, then an OK button that also settles the final size. Each subclass
 * adds its rows in its constructor, keeps pointers to the value widgets, and writes them in Fill
 * in the same order as the rows were added. Texts that come from collections, skins or levels are
 * shown as plain text and never widen the window. The about window builds its own layout, swaps
 * between two pictures on key presses and reports every close through OnClosed.
 */
#include "app/info_dialogs.h"

#include <QDesktopServices>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "app/fade_in.h"
#include "core/clock.h"
#include "core/text.h"
#include "core/version.h"
#include "i18n/translator.h"
#include "platform/qt_text.h"

namespace boxhall::app {

namespace {

// A text from outside (a collection's, a skin's) as a one-line label shows it.
QString Line(const std::string& text) {
  // The line form of ShownText is used for every row value; the description boxes use the box form
  // instead.
  return Q(ShownText(text, TShown::Line));
}
// A label that shows its text as it is: never read as rich text.
QLabel* PlainLabel(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);
  return label;
}
// A label for a text from outside: however long the text, it never widens its window.
QLabel* OutsideValue(QWidget* parent) {
  auto* label = PlainLabel("---", parent);
  // An ignored width lets the layout shrink the label below its text, so a long value is clipped
  // instead of growing the fixed-size window.
  label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  return label;
}
// Keeps the designed size of `window`, or more where its texts (in the window's language)
// need it.
void FixSize(QDialog& window, const QLayout& layout) {
  // Takes the larger of each dimension: a designed 500×342 with a layout needing 520×300 gives
  // 520×342.
  window.setFixedSize(window.size().expandedTo(layout.totalMinimumSize()));
}
// The texts of one window in its language.
struct TTexts {
  int language;
  // Every lookup uses the InfoDialogs context and the language the window was built with.
  QString operator()(const char* source) const { return i18n::Tr(language, "InfoDialogs", source); }
};

}  // namespace

QString VersionText() {
  QStringList parts = QString(kProgramVersion).split('.');
  while (parts.size() < 4) parts << "0";
  return parts.mid(0, 4).join('.');
}

TInfoWindow::TInfoWindow(QWidget* parent, int width, int height) : QDialog(parent) {
  // A starting size only: AddOkButton fixes it again, grown wherever the finished layout needs
  // more.
  setFixedSize(width, height);
  // A title bar with a close button only, without minimise or maximise buttons.
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  FLayout = new QVBoxLayout(this);
  FRows = new QGridLayout;
  FLayout->addLayout(FRows);
}

QLabel* TInfoWindow::AddRow(const QString& label) {
  // The new row goes below every row added so far.
  const int row = FRows->rowCount();
  auto* name = PlainLabel(label, this);
  name->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  auto* value = OutsideValue(this);
  // Values can be selected and copied with the mouse but not edited.
  value->setTextInteractionFlags(Qt::TextSelectableByMouse);
  FRows->addWidget(name, row, 0);
  FRows->addWidget(value, row, 1);
  return value;
}

QPlainTextEdit* TInfoWindow::AddTextBox(const QString& label, int width, int height) {
  const int row = FRows->rowCount();
  auto* name = PlainLabel(label, this);
  name->setAlignment(Qt::AlignRight | Qt::AlignTop);
  auto* box = new QPlainTextEdit("---", this);
  box->setReadOnly(true);
  box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // A fixed box, so a long description scrolls inside it rather than resizing the window.
  box->setFixedSize(width, height);
  FRows->addWidget(name, row, 0);
  FRows->addWidget(box, row, 1);
  return box;
}

void TInfoWindow::AddOkButton() {
  // The stretch keeps the rows at the top and the button at the bottom when the window is taller
  // than its content.
  FLayout->addStretch();
  auto* row = new QHBoxLayout;
  auto* ok = new QPushButton("OK", this);
  ok->setFixedSize(80, 24);
  // Enter presses OK.
  ok->setDefault(true);
  row->addStretch();
  row->addWidget(ok);
  FLayout->addLayout(row);
  // OnOk runs before the window closes, and only for this button; closing from the title bar does
  // not run it.
  connect(ok, &QPushButton::clicked, this, [this] {
    if (OnOk) OnOk();
    accept();
  });
  // The size is fixed from the finished layout, so AddOkButton is the last step of each
  // constructor.
  FixSize(*this, *FLayout);
}

TfrmLevInfo::TfrmLevInfo(QWidget* parent, int language) : TInfoWindow(parent, 500, 342) {
  const TTexts Text{language};
  setWindowTitle(Text(QT_TRANSLATE_NOOP("InfoDialogs", "Levelset information")));
  FValues[0] = AddRow(Text(QT_TRANSLATE_NOOP("InfoDialogs", "Set name:")));
  FValues[1] = AddRow(Text(QT_TRANSLATE_NOOP("InfoDialogs", "Copyright:")));
  FValues[2] = AddRow(Text(QT_TRANSLATE_NOOP("InfoDialogs", "E-mail:")));
  FValues[3] = AddRow(Text(QT_TRANSLATE_NOOP("InfoDialogs", "Url:")));
  FDescription = AddTextBox(Text(QT_TRANSLATE_NOOP("InfoDialogs", "Description:")), 275, 199);
  AddOkButton();
}

void TfrmLevInfo::Fill(const TPuzzleCollectionData& t) {
  const std::string* texts[4] = {&t.FTitle, &t.FCopyright, &t.FEmail, &t.FUrl};
  for (int i = 0; i < 4; ++i) FValues[i]->setText(Line(*texts[i]));
  // The description goes through the box form of ShownText rather than the line form.
  FDescription->setPlainText(Q(ShownText(t.FDescription, TShown::Box)));
}

TfrmSkinInfo::TfrmSkinInfo(QWidget* parent, int language) : TInfoWindow(parent, 451, 259) {
  const TTexts Text{language};
  setWindowTitle(Text(QT_TRANSLATE_NOOP("InfoDialogs", "Skin details")));
  FValues[0] = AddRow(Text(QT_TRANSLATE_NOOP("InfoDialogs", "Skin name:")));
  FValues[1] = AddRow(Text(QT_TRANSLATE_NOOP("InfoDialogs", "Author:")));
  FValues[2] = AddRow(Text(QT_TRANSLATE_NOOP("InfoDialogs", "Copyright:")));
  FValues[3] = AddRow(Text(QT_TRANSLATE_NOOP("InfoDialogs", "Website:")));
  FValues[4] = AddRow(Text(QT_TRANSLATE_NOOP("InfoDialogs", "E-mail:")));
  FDescription = AddTextBox(Text(QT_TRANSLATE_NOOP("InfoDialogs", "Description:")), 227, 106);
  AddOkButton();
}

void TfrmSkinInfo::Fill(const TSkinData& s) {
  const std::string* texts[5] = {&s.FName, &s.FAuthor, &s.FCopyright, &s.FWebsite, &s.FEmail};
  for (int i = 0; i < 5; ++i) FValues[i]->setText(Line(*texts[i]));
  FDescription->setPlainText(Q(ShownText(s.FDescription, TShown::Box)));
}

TfrmGameDetails::TfrmGameDetails(QWidget* parent, int language) : TInfoWindow(parent, 332, 330) {
  const TTexts Text{language};
  setWindowTitle(Text(QT_TRANSLATE_NOOP("InfoDialogs", "Game details")));
  setModal(false);
  static constexpr const char* kLabels[7] = {
      QT_TRANSLATE_NOOP("InfoDialogs", "Level width:"),
      QT_TRANSLATE_NOOP("InfoDialogs", "Level height:"),
      QT_TRANSLATE_NOOP("InfoDialogs", "Boxes positions:"),
      QT_TRANSLATE_NOOP("InfoDialogs", "Crates stored:"),
      QT_TRANSLATE_NOOP("InfoDialogs", "Keeper moves:"),
      QT_TRANSLATE_NOOP("InfoDialogs", "Boxes moves:"),
      QT_TRANSLATE_NOOP("InfoDialogs", "Timer:"),
  };
  for (int i = 0; i < 7; ++i) {
    FValues[i] = AddRow(Text(kLabels[i]));
    // Clearing replaces the "---" that AddRow sets; the title and author rows below keep it until
    // filled.
    FValues[i]->clear();  // empty until the first fill
  }
  // The level's own title and author, where its collection names them.
  FTitle = AddRow(Text(QT_TRANSLATE_NOOP("InfoDialogs", "Level title:")));
  FAuthor = AddRow(Text(QT_TRANSLATE_NOOP("InfoDialogs", "Author:")));
  AddOkButton();
}

void TfrmGameDetails::Fill(TGame& game) {
  // The action in progress is stopped first, so every figure is read after it.
  game.StopAction();
  const TGameData& d = game.Data();
  // Index order follows the labels: width, height, store squares (CrateTargetCount), stored
  // crates, moves, pushes; the seventh row, the timer, is formatted separately.
  const long long numbers[6] = {game.Field().Width(),    game.Field().Height(),
                                game.CrateTargetCount(), d.FCratesStoredCount,
                                d.FMovesPushes,          d.FPushes};
  for (int i = 0; i < 6; ++i) FValues[i]->setText(QString::number(numbers[i]));
  FValues[6]->setText(Q(FormatClockTime(game.ClockSeconds())));
  // An empty title or author shows "---", matching the placeholder of unfilled rows.
  FTitle->setText(Line(game.LevelTitle().empty() ? std::string("---") : game.LevelTitle()));
  FAuthor->setText(Line(game.LevelAuthor().empty() ? std::string("---") : game.LevelAuthor()));
}

TAboutBox::TAboutBox(QWidget* parent, int language, const QString& versionLine) : QDialog(parent) {
  const TTexts Text{language};
  setWindowTitle(Text(QT_TRANSLATE_NOOP("InfoDialogs", "About Boxhall")));
  // Fixed like the info windows, and grown by FixSize at the end where the translated texts need
  // more.
  setFixedSize(391, 434);
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  auto* layout = new QVBoxLayout(this);
  FPicture = new QLabel(this);
  FPicture->setFixedSize(336, 105);
  FPicture->setScaledContents(true);
  // The version line is a child of the picture, laid over its top-right corner rather than placed
  // in the layout.
  auto* version = PlainLabel(versionLine, FPicture);
  version->setGeometry(0, 2, 330, 18);
  version->setAlignment(Qt::AlignRight | Qt::AlignTop);
  version->setStyleSheet("color: white; font-weight: bold;");
  layout->addWidget(FPicture, 0, Qt::AlignHCenter);
  // Sets the first picture as the initial one.
  ShowSecond(false);

  auto* credits = new QLabel(this);
  // The one window text built as rich text, for its mail links: the sentences are escaped, so
  // nothing in them is read as markup.
  credits->setText("<p>" +
                   Text(QT_TRANSLATE_NOOP("InfoDialogs", "Designed and made by the Boxhall team"))
                       .toHtmlEscaped() +
                   "<br><a href=\"mailto:team@boxhall.example\">team@boxhall.example</a></p><p>" +
                   Text(QT_TRANSLATE_NOOP("InfoDialogs", "Support")).toHtmlEscaped() +
                   "<br><a href=\"mailto:support@boxhall.example\">" +
                   "support@boxhall.example</a></p>");
  credits->setTextFormat(Qt::RichText);
  // The label does not open links itself; the handler below passes each activated link to the
  // desktop.
  credits->setOpenExternalLinks(false);
  connect(credits, &QLabel::linkActivated, this,
          [](const QString& link) { QDesktopServices::openUrl(QUrl(link)); });
  credits->setAlignment(Qt::AlignHCenter);
  layout->addWidget(credits);
  auto* rows = new QGridLayout;
  rows->addWidget(PlainLabel(Text(QT_TRANSLATE_NOOP("InfoDialogs", "Active skin:")), this), 0, 0);
  FSkinAuthor = OutsideValue(this);
  rows->addWidget(FSkinAuthor, 0, 1);
  rows->addWidget(PlainLabel(Text(QT_TRANSLATE_NOOP("InfoDialogs", "Set in use:")), this), 1, 0);
  FSetCopyright = OutsideValue(this);
  rows->addWidget(FSetCopyright, 1, 1);
  layout->addLayout(rows);
  auto* publisher =
      PlainLabel(Text(QT_TRANSLATE_NOOP("InfoDialogs", "Published by the Boxhall team.")), this);
  publisher->setAlignment(Qt::AlignHCenter);
  layout->addWidget(publisher);
  layout->addStretch();
  auto* okRow = new QHBoxLayout;
  auto* ok = new QPushButton("OK", this);
  ok->setFixedSize(80, 24);
  okRow->addStretch();
  okRow->addWidget(ok);
  layout->addLayout(okRow);
  // accept ends in done, so OnClosed runs for this button too.
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  FixSize(*this, *layout);
}

void TAboutBox::ShowSecond(bool second) {
  FSecond = second;
  // Both pictures come from the compiled resources; FSecond records which one is shown.
  FPicture->setPixmap(
      QPixmap(second ? ":/pictures/about-secret.png" : ":/pictures/about-product.png"));
}

void TAboutBox::Open(const TSkinData& skin, const TPuzzleCollectionData& texts) {
  FSkinAuthor->setText(Line(skin.FAuthor));
  FSetCopyright->setText(Line(texts.FCopyright));
  // The two values are written at each opening, so they follow the skin and collection given at
  // that moment.
  FadeIn(*this, 1000);
}

void TAboutBox::keyPressEvent(QKeyEvent* event) {
  // The keypad flag is masked out, so keys on the numeric keypad match the same checks.
  const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
  // The comparison is exact: Ctrl+Alt+Shift matches neither branch and goes on to QDialog.
  if (mods == (Qt::ControlModifier | Qt::AltModifier)) {
    ShowSecond(true);
  } else if (mods == Qt::ControlModifier || event->key() == Qt::Key_Escape) {
    ShowSecond(false);  // Escape does not close this window
  } else {
    QDialog::keyPressEvent(event);
  }
}

// Each close that ends through done, from OK or the title bar, resets the picture so the next
// opening starts with the first, then runs OnClosed.
void TAboutBox::done(int result) {
  ShowSecond(false);
  if (OnClosed) OnClosed();
  QDialog::done(result);
}

}  // namespace boxhall::app
