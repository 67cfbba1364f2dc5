// Keeping windows on the screen: every window of the game, frame included, fits the available
// area of the screen it opens on (the desktop's panels left out), however small that screen is.
#pragma once

#include <QMargins>
#include <QRect>

class QFileDialog;
class QWidget;

namespace boxhall::app {

// The frame a window manager puts around `window`: its own when it is shown and framed, else
// that of the window it belongs to (the frames of one desktop look alike); none when neither
// is known yet.
QMargins FrameMargins(const QWidget& window);

// The room to leave for the frame: FrameMargins, or, before any frame is known, a title bar's
// height above the window.
QMargins FrameAllowance(const QWidget& window);

// The available area of the screen `window` is (or will be) on.
QRect AvailableArea(const QWidget& window);

// The largest inner size of `window` whose frame (FrameAllowance) still fits the available area.
QSize RoomOnScreen(const QWidget& window);

// The width `window` needs for its title to show whole in the title bar, beside the window
// manager's icon and buttons.
int TitleWidth(const QWidget& window);

// Lowers the least size of `window` where the screen is smaller than it, shrinks the window to
// fit, and moves it, frame included, into the available area.
void FitOnScreen(QWidget& window);

// Qt's own file dialog, in the player's language, wide enough for its filter and on the screen.
void FitFileDialog(QFileDialog& dialog);

}  // namespace boxhall::app
