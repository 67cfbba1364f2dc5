// Text from outside the program (a collection's title and copyright, a skin's name and author,
// a player's name, an error naming them) in the real windows: shown literally, never as rich
// text, and cut to what a window can show.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>

#include "app/frm_main.h"
#include "app/info_dialogs.h"
#include "app/main_fixture.h"
#include "app/message_dialog.h"
#include "core/text.h"
#include "storage/frm_pontos.h"
#include "test_util.h"

namespace boxhall::app {
namespace {

using test::CollectionXml;
using test::LevelXml;
using test::TTempDir;

// Markup that rich text would turn into a picture read from a file. The game was made to read
// /dev/zero until it aborted by the same markup; a missing file here lets a fault show as a
// failed check instead. Short enough for a player's name.
const std::string kMarkup = "<img src=/no/b.png>";

// Every text a window shows: its title, its labels, its text boxes, its list entries and
// table cells. `richLabels` collects the texts of labels that read markup.
struct TShownTexts {
  std::vector<QString> texts;
  std::vector<QString> richLabels;
  // Labels that read markup and hold `part` as it is.
  std::vector<std::string> RichWith(const std::string& part) const {
    std::vector<std::string> found;
    for (const QString& t : richLabels) {
      if (t.contains(QString::fromStdString(part))) found.push_back(t.toStdString());
    }
    return found;
  }
  bool Shows(const std::string& part) const {
    const QString wanted = QString::fromStdString(part);
    return std::any_of(texts.begin(), texts.end(),
                       [&](const QString& t) { return t.contains(wanted); });
  }
  std::size_t Longest() const {
    std::size_t longest = 0;
    for (const QString& t : texts) longest = std::max(longest, static_cast<std::size_t>(t.size()));
    return longest;
  }
};

TShownTexts ShownTexts(const QWidget& window) {
  TShownTexts shown;
  shown.texts.push_back(window.windowTitle());
  for (const QLabel* label : window.findChildren<QLabel*>()) {
    shown.texts.push_back(label->text());
    if (label->textFormat() != Qt::PlainText && Qt::mightBeRichText(label->text())) {
      shown.richLabels.push_back(label->text());
    }
  }
  for (const QPlainTextEdit* box : window.findChildren<QPlainTextEdit*>()) {
    shown.texts.push_back(box->toPlainText());
  }
  for (const QComboBox* list : window.findChildren<QComboBox*>()) {
    for (int i = 0; i < list->count(); ++i) shown.texts.push_back(list->itemText(i));
  }
  for (const QAbstractItemView* view : window.findChildren<QAbstractItemView*>()) {
    const QAbstractItemModel* model = view->model();
    if (model == nullptr || qobject_cast<const QComboBox*>(view->parent()) != nullptr) continue;
    for (int row = 0; row < model->rowCount(); ++row) {
      for (int column = 0; column < model->columnCount(); ++column) {
        shown.texts.push_back(model->index(row, column).data().toString());
      }
    }
  }
  return shown;
}

// What the message box ShowMessageBox opens for `box` shows; the box is closed after.
TShownTexts ShownInMessageBox(const TMessageBox& box) {
  TShownTexts shown;
  QTimer::singleShot(0, [&shown] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (dialog == nullptr) return;
    shown = ShownTexts(*dialog);
    dialog->close();
  });
  ShowMessageBox(nullptr, box);
  return shown;
}

using test::MainFixture;

const std::string kRoom = LevelXml(5, 3, {"#####", "#@$.#", "#####"});

TEST(OutsideText, IsShownLiterallyInEveryWindow) {
  // Given markup as a collection's title, copyright, e-mail and url, a skin's name and author,
  // a player's name and an error text, each window that shows them should show the markup as
  // it is, in no label that reads rich text.
  const std::string escaped = "&lt;img src=/no/b.png&gt;";  // kMarkup in a collection file
  TPuzzleCollectionData collection;
  collection.FTitle = collection.FCopyright = collection.FEmail = collection.FUrl = kMarkup;
  collection.FDescription = kMarkup;
  TSkinData skin;
  skin.FName = skin.FAuthor = skin.FCopyright = skin.FWebsite = skin.FEmail = kMarkup;
  skin.FDescription = kMarkup;

  const struct {
    const char* window;
    std::function<TShownTexts()> show;
  } windows[] = {
      {"main window: caption, level list, player and copyright panels",
       [&] {
         MainFixture f(CollectionXml({kRoom}, escaped, escaped), kMarkup, kMarkup);
         return ShownTexts(f.main);
       }},
      {"collection information",
       [&] {
         TfrmLevInfo window(nullptr, langEnglish);
         window.Fill(collection);
         return ShownTexts(window);
       }},
      {"skin details",
       [&] {
         TfrmSkinInfo window(nullptr, langEnglish);
         window.Fill(skin);
         return ShownTexts(window);
       }},
      {"about window",
       [&] {
         TAboutBox window(nullptr, langEnglish, "Version");
         window.Open(skin, collection);
         return ShownTexts(window);
       }},
      {"message box",
       [&] {
         TMessageBox box;
         box.title = kMarkup;
         box.text = "set.xml: level 2 of " + kMarkup + " has no keeper";
         return ShownInMessageBox(box);
       }},
      {"high-score window",
       [&] {
         TTempDir dir;
         TGameDatabase database;
         std::string err;
         EXPECT_TRUE(CreateGameDatabase(dir.File("scores.mdb"), {kMarkup}, &err)) << err;
         EXPECT_TRUE(database.Open(dir.File("scores.mdb"), &err)) << err;
         EXPECT_TRUE(database.AppendScoreRow(kMarkup, 10, QDateTime::currentDateTime(), &err))
             << err;
         TfrmPontos window(database, langEnglish,
                           [](const TMessageBox&) { return TMsgResult::Ok; });
         return ShownTexts(window);
       }},
  };
  for (const auto& w : windows) {
    const TShownTexts shown = w.show();
    EXPECT_TRUE(shown.Shows(kMarkup)) << w.window;
    EXPECT_EQ(shown.RichWith(kMarkup), std::vector<std::string>{}) << w.window;
  }
}

TEST(OutsideText, AHugeTitleIsCutForDisplayAndKeptWhole) {
  // Given a collection with a 50 MB title and a skin with a long name, the caption, the level
  // list, the collection information and an error naming the title should each show a cut
  // text ending in "…"; the collection's title stays whole for the game.
  const std::string title(50u << 20, 'T');
  const std::string skinName(1000, 'S');
  MainFixture f(CollectionXml({kRoom, kRoom}, title), "Ana", skinName);
  EXPECT_EQ(f.main.Game().CollectionData().FTitle.size(), title.size());

  const TShownTexts main = ShownTexts(f.main);
  EXPECT_LE(main.Longest(), kShownLineLength);
  EXPECT_TRUE(main.Shows("Level 2   -   TTTT")) << "the level list";
  EXPECT_TRUE(main.Shows("TTT…")) << "the caption";

  TfrmLevInfo information(nullptr, langEnglish);
  information.Fill(f.main.Game().CollectionData());
  const TShownTexts info = ShownTexts(information);
  EXPECT_TRUE(info.Shows(std::string(kShownLineLength - 1, 'T') + "…"));
  EXPECT_LE(info.Longest(), kShownLineLength);

  TMessageBox box;
  box.text = "set.xml (" + title + "): level 3 has no keeper";
  const TShownTexts message = ShownInMessageBox(box);
  EXPECT_TRUE(message.Shows("set.xml (TTT"));
  EXPECT_LE(message.Longest(), kShownMessageLength);
}

}  // namespace
}  // namespace boxhall::app
