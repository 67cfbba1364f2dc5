// Windows that blend in instead of appearing at once.
#pragma once

class QWidget;

namespace boxhall::app {

// Shows `window` in front, its opacity rising from nothing to full over `milliseconds`; the
// window takes input from the start. Where the window system cannot blend windows it simply
// appears.
void FadeIn(QWidget& window, int milliseconds);

}  // namespace boxhall::app
