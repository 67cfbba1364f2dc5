// The access keys of the main window's menus, in every language: Alt plus a letter opens one menu
// of the menu bar, and a letter in an open menu runs one command. Two items with the same letter
// in one place make the key stop at the first and leave the other out of reach.
#include <gtest/gtest.h>

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/frm_main.h"
#include "test_util.h"

namespace boxhall::app {
namespace {

using test::TTempDir;

// The caption's access key ("Alt+F" for "&File"), or empty when it marks none.
QString AccessKey(const QString& caption) {
  return QKeySequence::mnemonic(caption).toString(QKeySequence::PortableText);
}

// The items of `actions` that share an access key with an earlier one, as "where: key: first /
// second"; separators and items without a key take part in nothing.
void AddClashes(const QString& where, const QList<QAction*>& actions,
                std::vector<std::string>& clashes) {
  std::map<QString, QString> seen;  // access key to the first caption with it
  for (const QAction* action : actions) {
    if (action->isSeparator()) continue;
    const QString key = AccessKey(action->text());
    if (key.isEmpty()) continue;
    const auto [at, first] = seen.emplace(key, action->text());
    if (!first) {
      clashes.push_back(
          QString("%1: %2: %3 / %4").arg(where, key, at->second, action->text()).toStdString());
    }
  }
}

// Every clash of the menu bar's titles, and of the commands within each of its menus.
std::vector<std::string> Clashes(const QMenuBar& bar) {
  std::vector<std::string> clashes;
  AddClashes("menu bar", bar.actions(), clashes);
  for (const QAction* title : bar.actions()) {
    if (title->menu() != nullptr) AddClashes(title->text(), title->menu()->actions(), clashes);
  }
  return clashes;
}

// The menu bar's titles and commands that mark no access key.
std::vector<std::string> WithoutKey(const QMenuBar& bar) {
  std::vector<std::string> found;
  for (const QAction* title : bar.actions()) {
    if (AccessKey(title->text()).isEmpty()) found.push_back(title->text().toStdString());
    if (title->menu() == nullptr) continue;
    for (const QAction* action : title->menu()->actions()) {
      if (!action->isSeparator() && AccessKey(action->text()).isEmpty()) {
        found.push_back((title->text() + " / " + action->text()).toStdString());
      }
    }
  }
  return found;
}

// The main window in one language.
struct TMainInLanguage {
  TTempDir dir;
  TProgramValues values;
  TGameDatabase database;  // not opened: the menus read in the language all the same
  std::unique_ptr<TfrmMain> main;

  explicit TMainInLanguage(int language) {
    values.ActiveLanguage = language;
    values.ProgramFolder = dir.path().string();
    main = std::make_unique<TfrmMain>(values, database);
  }
};

TEST(AccessKeys, ClashesAreFoundPerMenuWhateverTheCase) {
  // Given a menu bar whose titles and menus repeat letters in the ways a translation can, the
  // check should name exactly the repeats within one place: upper or lower case and accented
  // letters alike, never a literal "&&", a separator or an item without a key, nor the same
  // letter in two different menus.
  QMenuBar bar;
  QMenu* file = bar.addMenu("&File");
  file->addAction("&Open");
  file->addSeparator();
  file->addAction("Save");
  file->addAction("Cl&ose");
  bar.addMenu("&Levels")->addAction("&Open level");
  QMenu* language = bar.addMenu("&language");
  language->addAction("&Über");
  language->addAction("A && B");
  language->addAction("&Andere");
  language->addAction("&übrige");
  bar.addMenu("Hel&p")->addAction("&Previous");

  EXPECT_EQ(Clashes(bar), (std::vector<std::string>{
                              "menu bar: Alt+L: &Levels / &language",
                              "&File: Alt+O: &Open / Cl&ose",
                              "&language: Alt+Ü: &Über / &übrige",
                          }));
  EXPECT_EQ(WithoutKey(bar), (std::vector<std::string>{"&File / Save", "&language / A && B"}));
}

TEST(AccessKeys, NoTwoItemsOfTheMenuBarOrOfOneMenuShareAKeyInAnyLanguage) {
  // Given the main window in each language, no two menu titles and no two commands of one menu
  // should share an access key.
  for (int language = 1; language <= kLanguageCount; ++language) {
    SCOPED_TRACE("language " + std::to_string(language));
    const TMainInLanguage shown(language);
    ASSERT_EQ(shown.main->menuBar()->actions().size(), 6);  // the menus are there to check
    EXPECT_EQ(Clashes(*shown.main->menuBar()), std::vector<std::string>{});
  }
}

// The board's right-click menu: the main window's own menu that is no menu of the menu bar.
const QMenu* BoardMenu(const TfrmMain& main) {
  for (const QMenu* menu : main.findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly)) {
    bool inBar = false;
    for (const QAction* title : main.menuBar()->actions()) inBar = inBar || title->menu() == menu;
    if (!inBar && menu->actions().size() > 10) return menu;
  }
  return nullptr;
}

TEST(AccessKeys, TheBoardsMenuHasNoClashInFrenchSpanishGermanAndItalian) {
  // Given the board's right-click menu, which gathers commands of several menus, no two of them
  // should share a key in the languages that mark one on every command. (Portuguese keeps the
  // keys its menus always had, which repeat there.)
  for (const int language : {langFrench, langSpanish, langGerman, langItalian}) {
    SCOPED_TRACE("language " + std::to_string(language));
    const TMainInLanguage shown(language);
    const QMenu* menu = BoardMenu(*shown.main);
    ASSERT_NE(menu, nullptr);
    std::vector<std::string> clashes;
    AddClashes("board menu", menu->actions(), clashes);
    EXPECT_EQ(clashes, std::vector<std::string>{});
  }
}

TEST(AccessKeys, EveryMenuAndCommandHasOneInFrenchSpanishGermanAndItalian) {
  // Given the main window in French, Spanish, German and Italian, every menu title and every
  // command of the menus should mark an access key; Portuguese and English keep the captions
  // they had, and mark keys only where a free letter was left.
  for (const int language : {langFrench, langSpanish, langGerman, langItalian}) {
    SCOPED_TRACE("language " + std::to_string(language));
    const TMainInLanguage shown(language);
    EXPECT_EQ(WithoutKey(*shown.main->menuBar()), std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace boxhall::app
