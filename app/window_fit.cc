/*
 * Keeps windows inside the available area of their screen. Frame margins are measured from the
 * window itself if visible, else from its nearest enclosing window, else estimated as a title bar
 * on top. FitOnScreen uses them to shrink the minimum size and size to the room left and to move
 * the frame inside the area. FitFileDialog switches to Qt's own dialog, widens its file-type list,
 * then fits it the same way.
 */
#include "app/window_fit.h"

#include <QComboBox>
#include <QFileDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWidget>
#include <algorithm>

namespace boxhall::app {

namespace {

// A hidden window has no frame yet, so it gives zero margins and callers fall back.
QMargins FrameOf(const QWidget& window) {
  if (!window.isVisible()) return {};
  const QRect outer = window.frameGeometry();
  const QRect inner = window.geometry();
  return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
          outer.bottom() - inner.bottom()};
}

}  // namespace

// For a hidden dialog this borrows the frame of the first enclosing window, on the grounds that
// both get the same decoration.
QMargins FrameMargins(const QWidget& window) {
  const QMargins own = FrameOf(window);
  if (!own.isNull()) return own;
  for (const QWidget* w = window.parentWidget(); w != nullptr; w = w->parentWidget()) {
    if (w->isWindow()) return FrameOf(*w);
  }
  return {};
}

QMargins FrameAllowance(const QWidget& window) {
  const QMargins known = FrameMargins(window);
  if (!known.isNull()) return known;
  // Used only when no frame is known: the style's title bar height, at the top only.
  return {0, window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window), 0, 0};
}

QRect AvailableArea(const QWidget& window) {
  const QScreen* screen = window.screen();
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  return screen == nullptr ? QRect() : screen->availableGeometry();
}

QSize RoomOnScreen(const QWidget& window) {
  return AvailableArea(window).marginsRemoved(FrameAllowance(window)).size();
}

int TitleWidth(const QWidget& window) {
  // The window manager's icon, buttons and margins take about this much of a title bar.
  constexpr int kTitleBarControls = 120;
  return window.fontMetrics().horizontalAdvance(window.windowTitle()) + kTitleBarControls;
}

// For example, an area of 1920x1040 with a frame of 8,31,8,8 leaves room for 1904x1001; a
// 2000x1200 window is shrunk to that size, and its frame then fills the whole area.
void FitOnScreen(QWidget& window) {
  const QRect area = AvailableArea(window);
  if (area.isEmpty()) return;
  const QMargins frame = FrameAllowance(window);
  const QSize room = area.marginsRemoved(frame).size();
  const QSize least = window.minimumSize().boundedTo(room);
  if (least != window.minimumSize()) window.setMinimumSize(least);
  const QSize size = window.size().boundedTo(room);
  if (size != window.size()) window.resize(size);
  // The frame's top-left corner, kept inside the area.
  QRect outer(window.pos(), size.grownBy(frame));
  // A window not yet shown is centred before clamping.
  if (!window.isVisible()) outer.moveCenter(area.center());
  // For an area spanning 0..1919, a frame 800 wide at 1500 moves to min(1500, 1120) = 1120; a
  // frame wider than the area is pinned to the left edge.
  outer.moveLeft(std::max(area.left(), std::min(outer.left(), area.right() + 1 - outer.width())));
  outer.moveTop(std::max(area.top(), std::min(outer.top(), area.bottom() + 1 - outer.height())));
  window.move(outer.topLeft());
}

// Qt's own file dialog, in the player's language, wide enough for its filter and on the screen.
void FitFileDialog(QFileDialog& dialog) {
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  if (auto* types = dialog.findChild<QComboBox*>("fileTypeCombo")) {
    // The list of file types as wide as its longest entry, arrow and frame included.
    int longest = 0;
    for (int i = 0; i < types->count(); ++i) {
      longest = std::max(longest, types->fontMetrics().horizontalAdvance(types->itemText(i)));
    }
    QStyleOptionComboBox option;
    option.initFrom(types);
    const QSize need = types->style()->sizeFromContents(
        QStyle::CT_ComboBox, &option, QSize(longest, types->fontMetrics().height()), types);
    types->setMinimumWidth(need.width() + 8);
  }
  dialog.adjustSize();
  FitOnScreen(dialog);
}

}  // namespace boxhall::app
