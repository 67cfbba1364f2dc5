/*
 * Looks up interface texts in per-language Qt catalogues compiled into the resources, and installs
 * Qt's own catalogue for one language. Catalogue loads a language's catalogue on its first request
 * and keeps it for the run, and it remembers a failed load so that load is not tried again. Tr,
 * and the look-up that Translations returns, both go through Catalogue and fall back to the source
 * text. UseStockTexts keeps the one catalogue it installed, so each call first removes the
 * previous one.
 */
#include "i18n/translator.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <array>
#include <memory>

namespace boxhall::i18n {

namespace {

bool Known(int language) {
  return language >= 1 && language <= kLanguageCount;
}

// Null when the language has no catalogue.
const QTranslator* Catalogue(int language) {
  static std::array<std::unique_ptr<QTranslator>, kLanguageCount> catalogues;
  static std::array<bool, kLanguageCount> tried{};
  // Checked before indexing, so a language outside 1 to kLanguageCount never reaches the arrays;
  // language n sits at index n - 1.
  if (!Known(language)) return nullptr;
  const int at = language - 1;
  if (!tried[at]) {
    tried[at] = true;
    auto catalogue = std::make_unique<QTranslator>();
    if (catalogue->load(QString(":/i18n/boxhall_%1.qm").arg(LanguageCode(language)))) {
      catalogues[at] = std::move(catalogue);
    }
  }
  return catalogues[at].get();
}

}  // namespace

QString Tr(int language, const char* context, const char* source) {
  if (const QTranslator* catalogue = Catalogue(language)) {
    QString text = catalogue->translate(context, source);
    // An empty translation means the catalogue lacks the text, so the source is used instead.
    if (!text.isEmpty()) return text;
  }
  return QString::fromUtf8(source);
}

TTranslate Translations() {
  return [](int language, const char* context, const char* source) {
    return Tr(language, context, source).toStdString();
  };
}

bool UseStockTexts(int language) {
  static std::unique_ptr<QTranslator> installed;
  // Only one stock catalogue is installed at a time: the earlier one leaves before any new one is
  // loaded.
  if (installed) QCoreApplication::removeTranslator(installed.get());
  installed.reset();
  // English needs no catalogue; the earlier one is already gone, so Qt's texts read in English.
  if (language == langEnglish) return true;
  auto stock = std::make_unique<QTranslator>();
  const QString name = QString("qtbase_%1.qm").arg(LanguageCode(language));
  // Qt ships no European Portuguese catalogue; ours is compiled in.
  const bool found = language == langPortuguese
                         ? stock->load(":/i18n/" + name)
                         : stock->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  // The earlier catalogue is already removed, so on this failure Qt's texts stay in English.
  if (!found) return false;
  QCoreApplication::installTranslator(stock.get());
  installed = std::move(stock);
  return true;
}

}  // namespace boxhall::i18n
