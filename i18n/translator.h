// The translated texts of the interface, looked up per language so that windows of two languages
// can live in one process, and Qt's own texts for the active language.
#pragma once

#include <QString>

#include "core/messages.h"

namespace boxhall::i18n {

// `source`, the English text of `context`, in `language`. Catalogues are loaded at their first
// use and kept for the run. A text without a translation (or an unknown language) reads as the
// source text.
QString Tr(int language, const char* context, const char* source);

// The look-up for TProgramValues::Translate.
TTranslate Translations();

// Makes Qt's own texts (dialog buttons, file dialogs, text-box menus) follow `language`,
// replacing what an earlier call installed. Needs a QCoreApplication. Returns false when no
// catalogue of Qt's texts is found for the language: Qt's texts then stay in English.
bool UseStockTexts(int language);

}  // namespace boxhall::i18n
