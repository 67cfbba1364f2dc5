// The open dialogs for a level collection and for a skin, in the active language.
#pragma once

#include "core/main_window.h"
#include "core/program_values.h"

namespace boxhall {

// The translation context of the open dialogs' titles and filters.
inline constexpr const char* kFileDialogsContext = "FileDialogs";

// Chooses a collection (".xml" or ".slc", or plain text: ".txt", ".sok", ".xsb") in the
// collections folder.
TFileDialog OpenCollectionDialog(const TProgramValues& values);
// Chooses a skin file (".ini") in the skins folder.
TFileDialog OpenSkinDialog(const TProgramValues& values);

}  // namespace boxhall
