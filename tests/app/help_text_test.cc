// The help documents quote the game's captions (<span class="ui">…</span>) and keys (<kbd>…</kbd>):
// every one of them should be shown by the windows of that language, so that a player who reads
// "File → Open set..." finds exactly that in the game.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QKeySequence>
#include <QMenu>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <QTimer>
#include <set>

#include "app/frm_begin.h"
#include "app/frm_main.h"
#include "app/info_dialogs.h"
#include "i18n/translator.h"
#include "skins/frm_thumbnails.h"
#include "storage/frm_pontos.h"
#include "storage/settings.h"
#include "test_util.h"

namespace boxhall::app {
namespace {

using test::TTempDir;

// A caption as a help text quotes it: without the access-key marker, and without the "..." or
// "…" that says a command opens a window.
QString Bare(QString caption) {
  caption.remove('&');
  caption = caption.simplified();
  if (caption.endsWith("...")) {
    caption.chop(3);
  } else if (caption.endsWith(QChar(0x2026))) {
    caption.chop(1);
  }
  return caption.trimmed();
}

struct TQuoted {
  std::vector<QString> captions;
  std::vector<QString> keys;
};

// The captions and keys an HTML text marks, as the reader sees them (entities decoded).
TQuoted QuotedIn(const QString& html) {
  auto collect = [&html](const char* pattern) {
    std::vector<QString> found;
    const QRegularExpression mark(pattern, QRegularExpression::DotMatchesEverythingOption);
    for (auto it = mark.globalMatch(html); it.hasNext();) {
      found.push_back(
          QTextDocumentFragment::fromHtml(it.next().captured(1)).toPlainText().simplified());
    }
    return found;
  };
  return {collect(R"(<span class="ui">(.*?)</span>)"), collect(R"(<kbd>(.*?)</kbd>)")};
}

// Titles, menus, commands and buttons of `window` and of everything in it.
void AddCaptions(const QWidget& window, std::set<QString>& captions) {
  captions.insert(Bare(window.windowTitle()));
  for (const QAction* action : window.findChildren<QAction*>())
    captions.insert(Bare(action->text()));
  for (const QMenu* menu : window.findChildren<QMenu*>()) captions.insert(Bare(menu->title()));
  for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    captions.insert(Bare(button->text()));
  }
}

// The buttons of the main window's message boxes with `buttons`.
void AddMessageBoxButtons(TfrmMain& main, TMsgButtons buttons, std::set<QString>& captions) {
  QTimer::singleShot(0, [&captions] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (dialog == nullptr) return;
    AddCaptions(*dialog, captions);
    dialog->close();
  });
  TMessageBox box;
  box.buttons = buttons;
  main.ShowMessage(box);
}

// What the windows of one language show: captions, and the keys of the commands and the board.
struct TShownInLanguage {
  TTempDir dir;
  TProgramValues values;
  TGameDatabase database;  // not opened: the windows show their captions all the same
  std::unique_ptr<TfrmMain> main;
  std::set<QString> captions;
  std::set<QString> keys;

  explicit TShownInLanguage(int language) {
    // The keys are named through Qt's own texts, as the game shows them: "Strg+L" in German.
    i18n::UseStockTexts(language);
    values.ActiveLanguage = language;
    values.ProgramFolder = dir.path().string();
    main = std::make_unique<TfrmMain>(values, database);
    AddCaptions(*main, captions);
    AddMessageBoxButtons(*main, TMsgButtons::Ok, captions);
    AddMessageBoxButtons(*main, TMsgButtons::YesNoCancel, captions);

    const auto answer = [](const TMessageBox&) { return TMsgResult::Ok; };
    TfrmBegin begin(values, database, *main);
    TfrmPontos scores(database, language, answer);
    TfrmThumbnails thumbnails(values, main->Selection(), answer);
    TfrmLevInfo collection(nullptr, language);
    TfrmSkinInfo skin(nullptr, language);
    TfrmGameDetails details(nullptr, language);
    TAboutBox about(nullptr, language, "Version");
    for (const QWidget* w : std::initializer_list<const QWidget*>{
             &begin, &scores, &thumbnails, &collection, &skin, &details, &about}) {
      AddCaptions(*w, captions);
    }

    for (const QAction* action : main->findChildren<QAction*>()) {
      if (!action->shortcut().isEmpty()) {
        keys.insert(action->shortcut().toString(QKeySequence::NativeText));
      }
    }
    // The keys the board takes itself; the arrow keys are named in words.
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Pause}) {
      keys.insert(QKeySequence(key).toString(QKeySequence::NativeText));
    }
  }
  ~TShownInLanguage() { i18n::UseStockTexts(langEnglish); }
};

TEST(HelpText, CaptionsAndKeysCompareLikeThePlayerReadsThem) {
  const struct {
    const char* shown;
    const char* quoted;
    bool same;
  } cases[] = {
      {"&Abrir conjunto...", "Abrir conjunto...", true},
      {"Check Update…", "Check Update", true},
      {"A&yuda", "Ayuda", true},
      {"Mode '&miniatures'...", "Mode 'miniatures'...", true},
      {"Détails de la &série...", "Détails de la collection...", false},
      {"&Tempo", "Cronometro", false},
      {"Open set...", "Open set", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Bare(QString::fromUtf8(c.shown)) == Bare(QString::fromUtf8(c.quoted)), c.same)
        << c.shown << " / " << c.quoted;
  }

  const TQuoted quoted = QuotedIn(
      "<p><span class=\"ui\">D&eacute;tails de l'&amp;habillage...</span> or\n"
      "<kbd>Ctrl+L</kbd>, <b>not this</b>, <span class=\"ui\">Two\nlines</span></p>");
  EXPECT_EQ(quoted.captions,
            (std::vector<QString>{QString::fromUtf8("Détails de l'&habillage..."), "Two lines"}));
  EXPECT_EQ(quoted.keys, std::vector<QString>{"Ctrl+L"});
}

TEST(HelpText, EveryQuotedCaptionAndKeyIsShownByTheGameInThatLanguage) {
  // Given each language's help document, every caption and key it marks should be one that the
  // menus, commands, buttons and window titles of the game in that language show.
  const struct {
    int language;
    const char* name;
  } languages[] = {
      {langPortuguese, "Portuguese"}, {langEnglish, "English"}, {langFrench, "French"},
      {langSpanish, "Spanish"},       {langGerman, "German"},   {langItalian, "Italian"},
  };
  for (const auto& l : languages) {
    QFile file(
        QString::fromStdString(std::string(BOXHALL_DATA_DIR) + "/" + HelpFileName(l.language)));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    const TQuoted quoted = QuotedIn(QString::fromUtf8(file.readAll()));
    EXPECT_FALSE(quoted.captions.empty()) << l.name << ": no caption is marked";
    EXPECT_FALSE(quoted.keys.empty()) << l.name << ": no key is marked";

    const TShownInLanguage shown(l.language);
    std::set<std::string> missingCaptions;
    for (const QString& caption : quoted.captions) {
      if (shown.captions.count(Bare(caption)) == 0) missingCaptions.insert(caption.toStdString());
    }
    std::set<std::string> missingKeys;
    for (const QString& key : quoted.keys) {
      if (shown.keys.count(key) == 0) missingKeys.insert(key.toStdString());
    }
    EXPECT_EQ(missingCaptions, std::set<std::string>{}) << l.name << ": captions not in the game";
    EXPECT_EQ(missingKeys, std::set<std::string>{}) << l.name << ": keys not in the game";
  }
}

}  // namespace
}  // namespace boxhall::app
