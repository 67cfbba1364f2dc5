// The help window: the help file of the active language, shown at a topic.
#pragma once

#include <QString>

class QWidget;

namespace boxhall::app {

// Shows `path` (an HTML file) in the help window, scrolled to the anchor `topic`. The window
// stays open beside the game and is reused.
void ShowHelp(QWidget* parent, const QString& path, const QString& topic);

}  // namespace boxhall::app
