// The thumbnails window with a recording main window behind the game: the items, "Open Level"
// with and without a selection, closing, a faulty collection and a second collection.
#include "skins/frm_thumbnails.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QListView>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>

#include "core/game.h"
#include "core/recording_window.h"
#include "i18n/translator.h"
#include "test_util.h"

namespace boxhall {
namespace {

using test::CollectionXml;
using test::LevelXml;
using test::TTempDir;

struct ThumbsFixture {
  TTempDir dir;
  TProgramValues values;
  TRecordingWindow window;
  TGame game{values, window};
  TLevelSelection selection{game};
  std::vector<TMessageBox> shown;
  std::vector<std::string> loadErrors;
  int closed = 0;
  TfrmThumbnails form{values, selection, [this](const TMessageBox& box) {
                        shown.push_back(box);
                        return TMsgResult::Ok;
                      }};

  ThumbsFixture() {
    values.ActiveLanguage = langEnglish;
    values.Translate = i18n::Translations();
    values.ProgramFolder = dir.path().string();
    form.OnClosed = [this] { ++closed; };
    form.OnLoadError = [this](const std::string& err) { loadErrors.push_back(err); };
  }
  // Opens a collection written from `levels` at its first level, as the game does.
  void Open(const std::string& name, const std::vector<std::string>& levels) {
    ASSERT_TRUE(selection.OpenCollection(dir.Write(name, CollectionXml(levels))));
  }
  QModelIndex Item(int row) const { return form.ListView().model()->index(row, 0); }
  void Select(int row) { form.ListView().setCurrentIndex(Item(row)); }
  std::vector<std::string> Captions() const {
    std::vector<std::string> captions;
    for (int i = 0; i < form.ListView().model()->rowCount(); ++i) {
      captions.push_back(Item(i).data().toString().toStdString());
    }
    return captions;
  }
};

// A one-row room: the keeper, `crates` crates and one store square.
std::string Room(int crates) {
  const std::string wall(static_cast<std::size_t>(crates) + 4, '#');
  return LevelXml(crates + 4, 3, {wall, "#@" + std::string(crates, '$') + ".#", wall});
}

TEST(TfrmThumbnails, OpenLevelLoadsTheSelectedLevelAndCloses) {
  // Given a collection of 50 levels, the window should list "1" to "50" with read-only
  // captions; "Open Level" without a selection (the level in play, chosen at opening, taken
  // away) does nothing, and with the item "7" selected it
  // makes level 7 the level in play and closes the window once; a double click on item "12"
  // does the same for level 12.
  ThumbsFixture f;
  std::vector<std::string> levels(50, LevelXml(5, 3, {"#####", "#@$.#", "#####"}));
  f.Open("Fifty.xml", levels);
  f.form.show();
  ASSERT_TRUE(f.form.LoadThumbnails()) << f.form.LastError();
  std::vector<std::string> numbers;
  for (int n = 1; n <= 50; ++n) numbers.push_back(std::to_string(n));
  EXPECT_EQ(f.Captions(), numbers);
  EXPECT_FALSE(f.Item(6).flags() & Qt::ItemIsEditable);
  EXPECT_EQ(f.form.windowTitle(), "Thumbnail viewer");

  f.form.ListView().selectionModel()->clear();
  f.window.calls.clear();
  f.form.LMDsbOpenLevelClick();
  EXPECT_TRUE(f.window.calls.empty());
  EXPECT_EQ(f.values.ActiveLevel, 1);
  EXPECT_TRUE(f.form.isVisible());
  EXPECT_EQ(f.closed, 0);

  f.Select(6);
  f.form.LMDsbOpenLevelClick();
  EXPECT_EQ(f.values.ActiveLevel, 7);
  EXPECT_TRUE(f.game.IsPlaying());
  EXPECT_EQ(f.window.caption.rfind("Boxhall - Level 7 from", 0), 0u) << f.window.caption;
  EXPECT_FALSE(f.form.isVisible());
  EXPECT_EQ(f.closed, 1);
  EXPECT_TRUE(f.loadErrors.empty());

  // A double click on the picture of level 12 opens it the same way.
  f.form.show();
  QWidget& viewport = *f.form.ListView().viewport();
  const QPoint at = f.form.ListView().visualRect(f.Item(11)).center();
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                            QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
    QMouseEvent event(type, at, viewport.mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&viewport, &event);
  }
  EXPECT_EQ(f.values.ActiveLevel, 12);
  EXPECT_FALSE(f.form.isVisible());
  EXPECT_EQ(f.closed, 2);
}

TEST(TfrmThumbnails, EachNumberStandsUnderThePictureOfItsOwnLevel) {
  // Given levels of 5 x 3 and 9 x 4 squares, each list picture should be the level's own drawn
  // part (2 pixels a square), so that the view centres it over its number rather than leaving
  // the number under the blank rest of a 50-pixel square.
  ThumbsFixture f;
  f.Open("Two.xml", {LevelXml(5, 3, {"#####", "#@$.#", "#####"}),
                     LevelXml(9, 4, {"#########", "#@$.    #", "#       #", "#########"})});
  ASSERT_TRUE(f.form.LoadThumbnails()) << f.form.LastError();
  const QSize expected[] = {{10, 6}, {18, 8}};
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(f.Item(i).data(Qt::DecorationRole).value<QPixmap>().size(), expected[i]) << i;
  }
}

TEST(TfrmThumbnails, EveryWayOfClosingRunsOnClosed) {
  // Given the window shown, "Close", the close box and Esc should each close it and run
  // OnClosed exactly once.
  ThumbsFixture f;
  f.Open("One.xml", {Room(1)});
  const std::vector<std::function<void()>> ways = {
      [&] { f.form.LMDsbCloseClick(); },
      [&] { f.form.close(); },
      [&] {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&f.form, &escape);
      },
  };
  for (std::size_t i = 0; i < ways.size(); ++i) {
    f.form.show();
    ways[i]();
    EXPECT_FALSE(f.form.isVisible()) << "way " << i;
    EXPECT_EQ(f.closed, static_cast<int>(i) + 1) << "way " << i;
  }
}

TEST(TfrmThumbnails, AFaultyCollectionShowsTheMessageAndTheLevelsBeforeIt) {
  // Given a collection whose third level has no Height, the window should show the first two
  // levels and the message box under "Attention"; after another collection is opened, the view
  // shows that collection's levels only.
  ThumbsFixture f;
  f.Open("Broken.xml", {Room(1), Room(2), "<Level Width=\"3\"><L>#@#</L></Level>", Room(1)});
  EXPECT_FALSE(f.form.LoadThumbnails());
  EXPECT_EQ(f.Captions(), (std::vector<std::string>{"1", "2"}));
  ASSERT_EQ(f.shown.size(), 1u);
  EXPECT_EQ(f.shown[0].title, "Attention");
  EXPECT_EQ(f.shown[0].text,
            std::string("''Thumbnail viewer'' can not be opened!\n") + f.values.Msg(1));
  EXPECT_NE(f.form.LastError().find("level 3 has no Height"), std::string::npos);

  f.Open("Three.xml", {Room(1), Room(2), Room(3)});
  EXPECT_TRUE(f.form.LoadThumbnails());
  EXPECT_EQ(f.Captions(), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(f.shown.size(), 1u);
}

TEST(TfrmThumbnails, ALevelThatCannotLoadIsReportedAndTheWindowStaysOpen) {
  // Given a level without a keeper (drawn, but not playable), "Open Level" on it should report
  // the loader's message and leave the window open.
  ThumbsFixture f;
  f.Open("Keeperless.xml", {Room(1), LevelXml(3, 3, {"###", "# #", "###"})});
  f.form.show();
  ASSERT_TRUE(f.form.LoadThumbnails());
  f.Select(1);
  f.form.LMDsbOpenLevelClick();
  EXPECT_EQ(f.values.ActiveLevel, 2);
  ASSERT_EQ(f.loadErrors.size(), 1u);
  EXPECT_NE(f.loadErrors[0].find("level 2 has no keeper"), std::string::npos) << f.loadErrors[0];
  EXPECT_TRUE(f.form.isVisible());
  EXPECT_EQ(f.closed, 0);
  EXPECT_FALSE(f.game.IsPlaying());
  // Loading read the file again; the pictures still shown come from the document now loaded.
  f.form.grab();
  EXPECT_EQ(f.Captions(), (std::vector<std::string>{"1", "2"}));
  EXPECT_FALSE(f.Item(0).data(Qt::DecorationRole).value<QPixmap>().isNull());
  EXPECT_EQ(f.form.ListView().currentIndex().row(), 1);
}

TEST(TfrmThumbnails, SpeaksThePlayersLanguage) {
  // Given each language, the caption, the buttons and the message box should be in it, the box
  // ending with the request to write to the support address.
  struct Case {
    TLanguage language;
    const char* title;
    const char* openLevel;
    const char* close;
    const char* message;
    const char* attention;
  };
  const Case cases[] = {
      {langPortuguese, "Visualizador de miniaturas", "Abrir nível", "Fechar",
       "O modo ''versão reduzida'' das imagens não pode ser aberto!", "Atenção"},
      {langFrench, "Visionneuse de miniatures", "Ouvrir le niveau", "Fermer",
       "Impossible d'ouvrir la ''visionneuse de miniatures'' !", "Attention"},
      {langSpanish, "Visor de miniaturas", "Abrir nivel", "Cerrar",
       "¡No se puede abrir el ''visor de miniaturas''!", "Atención"},
      {langGerman, "Miniaturansicht", "Level öffnen", "Schließen",
       "Die ''Miniaturansicht'' kann nicht geöffnet werden!", "Achtung"},
      {langItalian, "Visualizzatore di miniature", "Apri livello", "Chiudi",
       "Impossibile aprire il ''visualizzatore di miniature''!", "Attenzione"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    ThumbsFixture f;
    f.values.ActiveLanguage = c.language;
    f.Open("Broken.xml", {Room(1), "<Level Height=\"3\"/>"});
    EXPECT_FALSE(f.form.LoadThumbnails());
    EXPECT_EQ(f.form.windowTitle(), QString::fromUtf8(c.title));
    std::vector<QString> buttons;
    for (const QPushButton* button : f.form.findChildren<QPushButton*>()) {
      buttons.push_back(button->text());
    }
    EXPECT_EQ(buttons,
              (std::vector<QString>{QString::fromUtf8(c.openLevel), QString::fromUtf8(c.close)}));
    ASSERT_EQ(f.shown.size(), 1u);
    EXPECT_EQ(f.shown[0].title, c.attention);
    EXPECT_EQ(f.shown[0].text, std::string(c.message) + "\n" + f.values.Msg(1));
    EXPECT_NE(f.shown[0].text.find(kSupportEmail), std::string::npos);
  }
}

}  // namespace
}  // namespace boxhall
