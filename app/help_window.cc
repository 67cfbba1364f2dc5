/*
 * Keeps a single help dialog for the whole run: it is built on first use, or again once destroyed,
 * and each call then loads the given file, scrolls to the anchor, titles the window from the page
 * and brings it forward.
 */
#include "app/help_window.h"

#include <QDialog>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "app/window_fit.h"

namespace boxhall::app {

void ShowHelp(QWidget* parent, const QString& path, const QString& topic) {
  // Becomes null when the dialog is destroyed, which makes the next call rebuild both widgets.
  static QPointer<QDialog> window;
  static QTextBrowser* browser = nullptr;
  if (window.isNull()) {
    window = new QDialog(parent);
    window->resize(720, 640);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    browser = new QTextBrowser(window);
    browser->setOpenExternalLinks(true);
    layout->addWidget(browser);
  }
  browser->setSource(QUrl::fromLocalFile(path));
  browser->scrollToAnchor(topic);
  const QString title = browser->documentTitle().simplified();
  window->setWindowTitle(title.isEmpty() ? QString("Boxhall")
                                         : QString("Boxhall \u2014 %1").arg(title));
  if (!window->isVisible()) FitOnScreen(*window);
  window->show();
  window->raise();
  window->activateWindow();
}

}  // namespace boxhall::app
