// Every window in every language, as a player on a small screen sees it: each caption, label,
// button and column title should show whole, and the main window should keep its counters and
// its status bar in view down to 800 × 600.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QTextDocumentFragment>
#include <QToolBar>
#include <QToolButton>
#include <set>

#include "app/frm_begin.h"
#include "app/help_window.h"
#include "app/info_dialogs.h"
#include "app/main_fixture.h"
#include "app/message_dialog.h"
#include "app/play_assist.h"
#include "i18n/translator.h"
#include "skins/frm_thumbnails.h"
#include "storage/frm_pontos.h"

namespace boxhall::app {
namespace {

using test::CollectionXml;
using test::LevelXml;
using test::MainFixture;
using test::WhileOpen;

const std::string kRoom = LevelXml(7, 3, {"#######", "#@ $ .#", "#######"});

const struct {
  int language;
  const char* name;
} kLanguages[] = {
    {langPortuguese, "Portuguese"}, {langEnglish, "English"}, {langFrench, "French"},
    {langSpanish, "Spanish"},       {langGerman, "German"},   {langItalian, "Italian"},
};

// The game's fixed texts: the Portuguese and English texts of the main window, the start
// dialog and the message lists came with the game and stay as they are, even where they do not
// fit. (None of them is cut at present; one that is would be named here.)
const std::set<QString> kFixedTexts = {};

// The collection's copyright, which the status bar shows: outside text, cut where it is long.
const QString kOutsideText = "Boxhall team";

// Room a title bar needs beside the title: the window's icon and its close button.
constexpr int kTitleBarControls = 64;

// A text that does not show whole: where, what, and the pixels it needs and has.
struct TCut {
  std::string where;
  QString text;
  int need;
  int room;
};

std::ostream& operator<<(std::ostream& out, const TCut& cut) {
  return out << cut.where << ": \"" << cut.text.toStdString() << "\" needs " << cut.need
             << " px, has " << cut.room;
}

// The lines a label shows, as plain text.
QStringList LinesOf(const QLabel& label) {
  const QString text = label.textFormat() == Qt::PlainText || !Qt::mightBeRichText(label.text())
                           ? label.text()
                           : QTextDocumentFragment::fromHtml(label.text()).toPlainText();
  return text.split('\n', Qt::SkipEmptyParts);
}

class TFitCheck {
 public:
  explicit TFitCheck(std::string language) : FLanguage(std::move(language)) {}

  // Checks the title of `window` and every label, button, column title and file-type list in
  // it that is in view.
  void Window(const QWidget& window, const std::string& name, bool checkTitle = true) {
    const std::string where = FLanguage + " / " + name;
    if (checkTitle) {
      Fits(where + " title", window.windowTitle(),
           window.fontMetrics().horizontalAdvance(window.windowTitle()) + kTitleBarControls,
           window.width());
    }
    for (const QLabel* label : window.findChildren<QLabel*>()) {
      if (!label->isVisibleTo(&window) || label->text().isEmpty()) continue;
      if (label->text().contains(kOutsideText)) continue;
      const int room = label->contentsRect().width();
      const QFontMetrics metrics = label->fontMetrics();
      for (const QString& line : LinesOf(*label)) {
        if (!label->wordWrap()) {
          Fits(where, line, metrics.horizontalAdvance(line), room);
          continue;
        }
        for (const QString& word : line.split(' ', Qt::SkipEmptyParts)) {
          Fits(where, word, metrics.horizontalAdvance(word), room);
        }
      }
      if (label->wordWrap()) {
        Fits(where + " (height)", label->text(), label->heightForWidth(label->width()),
             label->height());
      }
    }
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
      if (!button->isVisibleTo(&window) || button->text().isEmpty()) continue;
      if (const auto* tool = qobject_cast<const QToolButton*>(button);
          tool != nullptr && tool->toolButtonStyle() == Qt::ToolButtonIconOnly) {
        continue;
      }
      QString text = button->text();
      text.replace("&&", "\x01").remove('&').replace("\x01", "&");
      // The room inside the button's frame, where the style draws its caption.
      QStyleOptionButton option;
      option.initFrom(button);
      option.rect = button->rect();
      const QRect contents =
          button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
      const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
      Fits(where, text, button->fontMetrics().horizontalAdvance(text) + icon, contents.width());
    }
    for (const QTableView* table : window.findChildren<QTableView*>()) {
      if (!table->isVisibleTo(&window)) continue;
      const QHeaderView* header = table->horizontalHeader();
      const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
      for (int i = 0; i < header->count(); ++i) {
        if (header->isSectionHidden(i)) continue;
        const QString title = table->model()->headerData(i, Qt::Horizontal).toString();
        Fits(where + " column", title, header->fontMetrics().horizontalAdvance(title) + 2 * margin,
             header->sectionSize(i));
      }
    }
    // Qt's file dialogs: the file-type list shows the game's filter.
    if (const auto* types = window.findChild<QComboBox*>("fileTypeCombo");
        types != nullptr && types->isVisibleTo(&window)) {
      QStyleOptionComboBox option;
      option.initFrom(types);
      option.rect = types->rect();
      const QRect field = types->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                         QStyle::SC_ComboBoxEditField, types);
      Fits(where + " file types", types->currentText(),
           types->fontMetrics().horizontalAdvance(types->currentText()), field.width());
    }
  }

  // Checks that `window`, frame and all, is no larger than the screen's available area.
  void OnScreen(const QWidget& window, const std::string& name) {
    const QSize room = window.screen()->availableGeometry().size();
    if (window.frameGeometry().width() > room.width() ||
        window.frameGeometry().height() > room.height()) {
      FOffScreen.push_back(FLanguage + " / " + name);
    }
  }

  const std::vector<TCut>& Cuts() const { return FCuts; }
  const std::vector<std::string>& OffScreen() const { return FOffScreen; }

 private:
  void Fits(const std::string& where, const QString& text, int need, int room) {
    if (need > room && kFixedTexts.count(text) == 0) FCuts.push_back({where, text, need, room});
  }

  std::string FLanguage;
  std::vector<TCut> FCuts;
  std::vector<std::string> FOffScreen;
};

// Shows `window`, lets it lay itself out, checks it and hides it again.
void ShowAndCheck(QWidget& window, const std::string& name, TFitCheck& check) {
  window.show();
  QApplication::processEvents();
  check.Window(window, name);
  check.OnScreen(window, name);
  window.hide();
}

// Runs `open`, which opens a modal window, and checks that window.
void CheckWhileOpen(const std::function<void()>& open, const std::string& name, TFitCheck& check,
                    bool checkTitle = true) {
  bool seen = false;
  WhileOpen(open, [&](QWidget& window) {
    seen = true;
    check.Window(window, name, checkTitle);
    check.OnScreen(window, name);
  });
  EXPECT_TRUE(seen) << name << " did not open";
}

TEST(TextFit, EveryWindowShowsItsTextsWholeInEveryLanguage) {
  // Given each window in each language, on the test screen (800 × 600), every text of it should
  // fit its label, button or column, and the window should fit the screen.
  for (const auto& l : kLanguages) {
    SCOPED_TRACE(l.name);
    TFitCheck check(l.name);
    MainFixture f(CollectionXml({kRoom, kRoom}), "Ana", "skin");
    f.values.ActiveLanguage = l.language;
    f.main.SetLanguage(l.language);
    f.main.FitScreen();
    f.main.Game().FormKeyDown(TKey::Right);  // a move enables the save command
    f.main.ActionManagerUpdate();
    QApplication::processEvents();
    check.Window(f.main, "main window", false);  // its title is the collection's own
    check.OnScreen(f.main, "main window");

    const auto answer = [](const TMessageBox&) { return TMsgResult::Ok; };
    TfrmBegin begin(f.values, f.database, f.main);
    ShowAndCheck(begin, "start dialog", check);
    TfrmPontos scores(f.database, l.language, answer, &f.main);
    ShowAndCheck(scores, "top score", check);
    TfrmLevInfo collection(&f.main, l.language);
    ShowAndCheck(collection, "set details", check);
    TfrmSkinInfo skin(&f.main, l.language);
    ShowAndCheck(skin, "skin details", check);
    TfrmGameDetails details(&f.main, l.language);
    details.Fill(f.main.Game());
    ShowAndCheck(details, "game details", check);
    TAboutBox about(&f.main, l.language, "Version 1.0.0.0");
    ShowAndCheck(about, "about", check);

    const QString continueTitle = i18n::Tr(l.language, "TfrmBegin", "Continue the game");
    const QString enterName = i18n::Tr(l.language, "TfrmBegin", "Enter the name:");
    CheckWhileOpen([&] { AskForName(&begin, continueTitle, enterName, 0); }, "name prompt", check);
    CheckWhileOpen(
        [&] {
          AskForName(&f.main, QString::fromStdString(f.values.Msg(27)),
                     QString::fromStdString(f.values.Msg(28)), kMaxUserLength);
        },
        "closing name prompt", check);
    TMessageBox box;
    box.title = f.values.Msg(26);
    box.text = f.values.Msg(29);
    box.buttons = TMsgButtons::YesNoCancel;
    CheckWhileOpen([&] { f.main.ShowMessage(box); }, "message box", check);
    CheckWhileOpen([&] { f.main.Execute("LoadThumbNailsAction"); }, "thumbnails", check);
    for (const char* command : {"LoadLevelAction", "LoadSkinAction", "SaveLevelAction"}) {
      // The file dialogs' titles are Qt's window titles; their file-type lists are checked.
      CheckWhileOpen([&] { f.main.Execute(command); }, command, check, false);
    }

    for (const TCut& cut : check.Cuts()) ADD_FAILURE() << cut;
    EXPECT_EQ(check.OffScreen(), std::vector<std::string>{}) << "larger than the screen";
  }
}

// Lays the main window out at `size` as a screen of that size would show it. (The test
// platform's windows are no larger than its screen, so the window is laid out hidden.)
void LayOut(QMainWindow& window, QSize size) {
  window.hide();
  window.setMinimumSize(0, 0);
  window.resize(size);
  QResizeEvent resized(size, size);
  QApplication::sendEvent(&window, &resized);
  window.layout()->activate();
  for (QWidget* child : window.findChildren<QWidget*>()) {
    if (child->isVisibleTo(&window) && child->layout() != nullptr) child->layout()->activate();
    QResizeEvent event(child->size(), child->size());
    QApplication::sendEvent(child, &event);
  }
  ASSERT_EQ(window.size(), size);
}

TEST(TextFit, TheCountersAndTheStatusBarStayInViewOnSmallScreens) {
  // Given the window's inner area on a 1024 × 768 and an 800 × 600 screen (a title bar of 30
  // pixels above it), the four counters should be in view, not in the toolbar's overflow (on a
  // second row where the toolbar leaves no room beside it), and the status bar should be whole
  // at the window's bottom.
  const QSize cases[] = {{1280, 994}, {1024, 738}, {800, 570}};
  for (const auto& c : cases) {
    for (const auto& l : kLanguages) {
      SCOPED_TRACE(std::string(l.name) + " at " + std::to_string(c.width()));
      MainFixture f(CollectionXml({kRoom}), "Ana", "skin");
      f.main.SetLanguage(l.language);
      LayOut(f.main, c);
      auto* counters = f.main.findChild<QToolBar*>("CountersBar");
      ASSERT_NE(counters, nullptr);
      if (c.width() <= 800) {
        EXPECT_TRUE(f.main.toolBarBreak(counters));
      }
      const QList<QLabel*> panels = counters->findChildren<QLabel*>();
      ASSERT_EQ(panels.size(), 4);
      for (const QLabel* panel : panels) {
        EXPECT_TRUE(panel->isVisibleTo(&f.main)) << panel->text().toStdString();
        const QRect at(panel->mapTo(&f.main, QPoint(0, 0)), panel->size());
        EXPECT_TRUE(f.main.rect().contains(at)) << panel->text().toStdString();
        const int need = panel->fontMetrics().horizontalAdvance(panel->text());
        EXPECT_LE(need, panel->contentsRect().width()) << panel->text().toStdString();
      }
      QStatusBar* bar = f.main.statusBar();
      EXPECT_TRUE(bar->isVisibleTo(&f.main));
      EXPECT_EQ(bar->geometry().bottom(), f.main.rect().bottom());
      EXPECT_LE(bar->geometry().right(), f.main.rect().right());
      // The board lies between the bars.
      EXPECT_GE(f.main.centralWidget()->y(), counters->geometry().bottom());
    }
  }
}

TEST(TextFit, TheStatusBarShowsAShortDeadEndNoteAndTheWholeOneAsItsToolTip) {
  // Given a crate pushed into a corner in each language, the status bar's note should be the
  // short form, whole at a usual window width, and its tool tip the whole sentence.
  const std::string corner = LevelXml(6, 4, {"######", "#.   #", "# $@ #", "######"});
  for (const auto& l : kLanguages) {
    SCOPED_TRACE(l.name);
    MainFixture f(CollectionXml({corner}), "Ana", "skin");
    f.main.SetLanguage(l.language);
    LayOut(f.main, {1280, 994});
    f.main.Game().FormKeyDown(TKey::Left);
    f.main.ActionManagerUpdate();
    ASSERT_EQ(f.main.Assist().DeadCrates().size(), 1u);
    const QString note = i18n::Tr(l.language, "TfrmMain", "Dead end: %1");
    const QString shortNote = note.arg(i18n::Tr(l.language, "TfrmMain", "crate in a corner"));
    const QString wholeNote = note.arg(i18n::Tr(
        l.language, "Deadlocks", "this crate is stuck in a corner away from any store square"));
    const QLabel* shown = nullptr;
    for (const QLabel* label : f.main.statusBar()->findChildren<QLabel*>()) {
      if (label->toolTip() == wholeNote) shown = label;
    }
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text(), shortNote);
  }
}

TEST(Polish, TheLanguageInUseIsTickedAndStaysSoWhenAChangeIsRefused) {
  MainFixture f(CollectionXml({kRoom}), "Ana", "skin");
  const struct {
    const char* command;
    int language;
  } commands[] = {{"DeutschAction", langGerman},  {"EnglishAction", langEnglish},
                  {"SpanishAction", langSpanish}, {"FrenchAction", langFrench},
                  {"ItalianAction", langItalian}, {"PortugueseAction", langPortuguese}};
  auto ticked = [&f, &commands] {
    std::vector<int> languages;
    for (const auto& c : commands) {
      const QAction* action = f.main.findChild<QAction*>(c.command);
      EXPECT_TRUE(action->isCheckable()) << c.command;
      if (action->isChecked()) languages.push_back(c.language);
    }
    return languages;
  };
  f.main.ActionManagerUpdate();  // as after any command
  EXPECT_EQ(ticked(), std::vector<int>{langEnglish});
  // Asked whether to change to French, the player says no: English stays ticked.
  WhileOpen([&] { f.main.Execute("FrenchAction"); }, [](QWidget&) {});
  EXPECT_EQ(f.values.ActiveLanguage, langEnglish);
  EXPECT_EQ(ticked(), std::vector<int>{langEnglish});
}

TEST(Polish, TheHelpWindowIsTitledWithTheDocumentsTitle) {
  const struct {
    int language;
    const char* title;
  } cases[] = {{langEnglish, "Boxhall \u2014 Boxhall Help"},
               {langGerman, "Boxhall \u2014 Boxhall-Hilfe"}};
  QWidget parent;
  for (const auto& c : cases) {
    ShowHelp(&parent,
             QString::fromStdString(std::string(BOXHALL_DATA_DIR) + "/" + HelpFileName(c.language)),
             "202");
    QWidget* window = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->parentWidget() == &parent && w->isVisible()) window = w;
    }
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle().toStdString(), c.title);
    const QSize room = window->screen()->availableGeometry().size();
    EXPECT_LE(window->frameGeometry().height(), room.height());
    EXPECT_LE(window->frameGeometry().width(), room.width());
    window->close();
  }
}

}  // namespace
}  // namespace boxhall::app
