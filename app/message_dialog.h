// The game's message boxes and its one-line name dialog.
#pragma once

#include <QDialog>
#include <QString>

#include "core/main_window.h"

class QLineEdit;

namespace boxhall::app {

// A message box with the buttons, size and sound that the game chooses. Returns the button the
// player pressed, or TMsgResult::Closed when the box was closed another way.
// `yes` and `no` caption those buttons in the player's language (Qt's own texts when empty).
TMsgResult ShowMessageBox(QWidget* parent, const TMessageBox& box, const QString& yes = {},
                          const QString& no = {});

// Asks for a name: returns the text typed (at most `maxLength` characters when positive), or an
// empty text when the player cancels.
QString AskForName(QWidget* parent, const QString& caption, const QString& prompt, int maxLength);

}  // namespace boxhall::app
