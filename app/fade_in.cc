/*
 * Shows, raises and activates a window at zero opacity, then animates windowOpacity to one; the
 * animation is a child of the window and deletes itself when it stops.
 */
#include "app/fade_in.h"

#include <QPropertyAnimation>
#include <QWidget>

namespace boxhall::app {

void FadeIn(QWidget& window, int milliseconds) {
  window.setWindowOpacity(0.0);
  window.show();
  window.raise();
  window.activateWindow();
  auto* fade = new QPropertyAnimation(&window, "windowOpacity", &window);
  fade->setDuration(milliseconds);
  fade->setStartValue(0.0);
  fade->setEndValue(1.0);
  fade->start(QAbstractAnimation::DeleteWhenStopped);
}

}  // namespace boxhall::app
