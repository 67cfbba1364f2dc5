#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/program_values.h"
#include "i18n/translator.h"

namespace boxhall {
namespace {

const QString kCatalogues = QStringLiteral(BOXHALL_SOURCE_DIR "/i18n/");

// One message of a catalogue, as the file holds it.
struct TEntry {
  QString translation;
  QString type;  // "unfinished", "obsolete", "vanished", or empty for a finished entry
};
// (context, source) to entry.
using TCatalogue = std::map<std::pair<QString, QString>, TEntry>;

// Reads a .ts file; an unreadable or malformed file fails the test that reads it.
TCatalogue ReadCatalogue(const QString& path) {
  TCatalogue catalogue;
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  QXmlStreamReader xml(&file);
  QString context, source;
  TEntry entry;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == u"name") {
      context = xml.readElementText();
    } else if (xml.name() == u"message") {
      source.clear();
      entry = {};
    } else if (xml.name() == u"source") {
      source = xml.readElementText();
    } else if (xml.name() == u"translation") {
      entry.type = xml.attributes().value("type").toString();
      entry.translation = xml.readElementText();
      catalogue[{context, source}] = entry;
    }
  }
  EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
  return catalogue;
}

// The placeholders a text is filled through, in order: "%s" and Qt's "%1".."%99".
std::vector<QString> Placeholders(const QString& text) {
  static const QRegularExpression kPlaceholder("%(s|L?\\d{1,2})");
  std::vector<QString> found;
  for (auto it = kPlaceholder.globalMatch(text); it.hasNext();)
    found.push_back(it.next().captured());
  return found;
}

std::set<std::pair<QString, QString>> Keys(const TCatalogue& catalogue) {
  std::set<std::pair<QString, QString>> keys;
  for (const auto& [key, entry] : catalogue) keys.insert(key);
  return keys;
}

std::string Name(const std::pair<QString, QString>& key) {
  return (key.first + " / " + key.second).toStdString();
}

// Given every language's catalogue, each should hold exactly the texts that Portuguese holds,
// every one finished and filled through the same placeholders as its source text; a text that
// lost a "%s" would print a wrong value or none.
TEST(Catalogues, EveryLanguageHasEveryTextFinishedWithTheSourcePlaceholders) {
  const TCatalogue portuguese = ReadCatalogue(kCatalogues + "boxhall_pt.ts");
  ASSERT_FALSE(portuguese.empty());
  for (int language = 1; language <= kLanguageCount; ++language) {
    const QString file = QString("boxhall_%1.ts").arg(LanguageCode(language));
    SCOPED_TRACE(file.toStdString());
    const TCatalogue catalogue = ReadCatalogue(kCatalogues + file);
    EXPECT_EQ(Keys(catalogue), Keys(portuguese));
    for (const auto& [key, entry] : catalogue) {
      EXPECT_TRUE(entry.type.isEmpty()) << Name(key) << " is " << entry.type.toStdString();
      EXPECT_FALSE(entry.translation.isEmpty()) << Name(key);
      EXPECT_EQ(Placeholders(entry.translation), Placeholders(key.second)) << Name(key);
    }
  }
  // Qt's texts in Portuguese: finished, with Qt's placeholders.
  for (const auto& [key, entry] : ReadCatalogue(kCatalogues + "qtbase_pt.ts")) {
    EXPECT_TRUE(entry.type.isEmpty()) << Name(key);
    EXPECT_FALSE(entry.translation.isEmpty()) << Name(key);
    EXPECT_EQ(Placeholders(entry.translation), Placeholders(key.second)) << Name(key);
  }
}

// Given the program's sources, the texts that lupdate finds marked for translation should be
// exactly the catalogues' texts: none missing from the catalogues, none left behind there.
TEST(Catalogues, HoldExactlyTheTextsOfTheCode) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString found = dir.filePath("found.ts");
  QProcess lupdate;
  lupdate.setWorkingDirectory(BOXHALL_SOURCE_DIR);
  lupdate.start(BOXHALL_LUPDATE, {"-silent", "-locations", "none", "-extensions", "cc,h", "core",
                                  "levels", "skins", "storage", "solver", "app", "-ts", found});
  ASSERT_TRUE(lupdate.waitForFinished(120000));
  ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
  const auto inCode = Keys(ReadCatalogue(found));
  const auto inCatalogue = Keys(ReadCatalogue(kCatalogues + "boxhall_pt.ts"));
  for (const auto& key : inCode) EXPECT_TRUE(inCatalogue.count(key)) << "missing: " << Name(key);
  for (const auto& key : inCatalogue) EXPECT_TRUE(inCode.count(key)) << "left over: " << Name(key);
}

// Given the compiled-in catalogues, every main message should be there in every language, keep
// its placeholders and, in every language, the support address; "Yes" differs in every
// language, so it shows a language that fell back to English.
TEST(MainMessages, EveryLanguageHasEveryMessage) {
  TProgramValues values;
  values.Translate = i18n::Translations();
  for (int language = 1; language <= kLanguageCount; ++language) {
    values.ActiveLanguage = language;
    for (int n = 0; n < kMainMessageCount; ++n) {
      SCOPED_TRACE("language " + std::to_string(language) + ", message " + std::to_string(n));
      const QString text = QString::fromStdString(values.Msg(n));
      EXPECT_FALSE(text.isEmpty());
      EXPECT_EQ(Placeholders(text), Placeholders(MainMessageSource(n)));
    }
    EXPECT_NE(values.Msg(1).find(kSupportEmail), std::string::npos) << "language " << language;
    if (language != langEnglish) {
      EXPECT_NE(values.Msg(31), MainMessageSource(31)) << "language " << language;
    }
  }
  EXPECT_EQ(values.Msg(kMainMessageCount), "");
}

// Given two languages used one after the other in one process, each look-up should read in its
// own language.
TEST(MainMessages, LanguagesLiveSideBySide) {
  const struct {
    TLanguage language;
    const char* attention;  // main message 26
    const char* keeper;     // main message 15
  } cases[] = {
      {langPortuguese, "Atenção", "Peão: %s movimentos"},
      {langEnglish, "Attention", "Keeper: %s movements"},
      {langGerman, "Achtung", "Lagerist: %s Schritte"},
      {langPortuguese, "Atenção", "Peão: %s movimentos"},
  };
  TProgramValues values;
  values.Translate = i18n::Translations();
  for (const auto& c : cases) {
    values.ActiveLanguage = c.language;
    EXPECT_EQ(values.Msg(26), c.attention);
    EXPECT_EQ(values.Msg(15), c.keeper);
  }
  // Without a look-up every language reads the source texts.
  values.Translate = nullptr;
  EXPECT_EQ(values.Msg(26), "Attention");
}

// Given a language for Qt's own texts, stock buttons should read in it, and back in English
// after English is chosen again.
TEST(StockTexts, FollowTheChosenLanguage) {
  const struct {
    TLanguage language;
    const char* cancel;
    const char* yes;
  } cases[] = {
      {langGerman, "Abbrechen", "&Ja"},     {langFrench, "Annuler", "&Oui"},
      {langPortuguese, "Cancelar", "&Sim"}, {langSpanish, "Cancelar", "&Sí"},
      {langItalian, "Annulla", "&Sì"},      {langEnglish, "Cancel", "&Yes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cancel);
    EXPECT_TRUE(i18n::UseStockTexts(c.language));
    QDialogButtonBox box(QDialogButtonBox::Yes | QDialogButtonBox::Cancel);
    EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text(), QString::fromUtf8(c.cancel));
    EXPECT_EQ(box.button(QDialogButtonBox::Yes)->text(), QString::fromUtf8(c.yes));
  }
}

}  // namespace
}  // namespace boxhall
