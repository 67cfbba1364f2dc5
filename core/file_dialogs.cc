#include "core/file_dialogs.h"

// Marks a text for Qt's translation tools; the text itself is what the catalogues are keyed by.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, text) text
#endif

namespace boxhall {

TFileDialog OpenCollectionDialog(const TProgramValues& values) {
  // Only the description before "|" is translated; the patterns after it are the same for all.
  return {
      values.SetsFolder(),
      values.Text(
          kFileDialogsContext,
          QT_TRANSLATE_NOOP("FileDialogs", "Boxhall level files (*.xml;*.slc;*.txt;*.sok;*.xsb)")) +
          "|*.xml;*.slc;*.txt;*.sok;*.xsb",
      values.Text(kFileDialogsContext, QT_TRANSLATE_NOOP("FileDialogs", "Open Level set")), "slc"};
}

TFileDialog OpenSkinDialog(const TProgramValues& values) {
  return {values.SkinsFolder(),
          values.Text(kFileDialogsContext, QT_TRANSLATE_NOOP("FileDialogs", "Skin files (*.ini)")) +
              "|*.ini",
          values.Text(kFileDialogsContext, QT_TRANSLATE_NOOP("FileDialogs", "Open skin")), "ini"};
}

}  // namespace boxhall
