/*
 * Builds and runs modal boxes in code. ShowMessageBox lays out an icon, a plain-text message that
 * scrolls when taller than the screen allows, and the buttons the box asks for, then returns which
 * button closed it. AskForName wraps a text input dialog with an optional length limit. Both size
 * the window from its title and contents and fit it on screen before exec.
 */
#include "app/message_dialog.h"

#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include "app/window_fit.h"
#include "core/text.h"
#include "platform/qt_text.h"

namespace boxhall::app {

TMsgResult ShowMessageBox(QWidget* parent, const TMessageBox& box, const QString& yes,
                          const QString& no) {
  QDialog dialog(parent);
  // Messages often carry outside text (a file name, a collection's title): they are shown as
  // plain text, cut to what a box can show.
  dialog.setWindowTitle(Q(ShownText(box.title, TShown::Line)));
  dialog.setModal(true);
  auto* layout = new QVBoxLayout(&dialog);
  auto* row = new QHBoxLayout;
  auto* icon = new QLabel(&dialog);
  // Only an OK box gets the information icon; boxes that ask get the question icon.
  const QStyle::StandardPixmap kind = box.buttons == TMsgButtons::Ok
                                          ? QStyle::SP_MessageBoxInformation
                                          : QStyle::SP_MessageBoxQuestion;
  icon->setPixmap(dialog.style()->standardIcon(kind).pixmap(32, 32));
  icon->setAlignment(Qt::AlignTop);
  auto* text = new QLabel(Q(ShownText(box.text, TShown::Message)), &dialog);
  text->setTextFormat(Qt::PlainText);
  text->setWordWrap(true);
  text->setTextInteractionFlags(Qt::TextSelectableByMouse);
  text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // The game asks for small boxes; the text decides if more room is needed.
  const QSize room = RoomOnScreen(dialog);
  // At least 360 and at most the room less 80: a request of 200 in a 1000-wide room gives 360, in
  // a 400-wide room 320.
  const int width = std::min(std::max(box.width, 360), room.width() - 80);
  text->setMinimumWidth(width);
  row->addWidget(icon);
  // A text taller than the screen scrolls.
  const int buttonsAndMargins = 120;
  // 120 pixels are kept for the buttons and margins; a taller text moves into a scroll area at
  // least as high as what remains.
  if (text->heightForWidth(width) > room.height() - buttonsAndMargins) {
    auto* scroll = new QScrollArea(&dialog);
    scroll->setWidget(text);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll bar's width is added so the wrapped text keeps its full width beside it.
    scroll->setMinimumWidth(width + scroll->verticalScrollBar()->sizeHint().width());
    scroll->setMinimumHeight(room.height() - buttonsAndMargins);
    row->addWidget(scroll, 1);
  } else {
    row->addWidget(text, 1);
  }
  layout->addLayout(row, 1);

  auto* buttons = new QDialogButtonBox(&dialog);
  // Stays Closed when the window is shut without a button.
  TMsgResult result = TMsgResult::Closed;
  auto add = [&](QDialogButtonBox::StandardButton which, TMsgResult answer) {
    QPushButton* button = buttons->addButton(which);
    if (which == QDialogButtonBox::Yes && !yes.isEmpty()) button->setText(yes);
    if (which == QDialogButtonBox::No && !no.isEmpty()) button->setText(no);
    // Capturing by reference holds because exec runs within this function.
    QObject::connect(button, &QPushButton::clicked, &dialog, [&dialog, &result, answer] {
      result = answer;
      dialog.accept();
    });
    return button;
  };
  switch (box.buttons) {
    case TMsgButtons::Ok:
      add(QDialogButtonBox::Ok, TMsgResult::Ok)->setDefault(true);
      break;
    case TMsgButtons::YesNo:
    case TMsgButtons::YesNoCancel: {
      QPushButton* yesButton = add(QDialogButtonBox::Yes, TMsgResult::Yes);
      QPushButton* noButton = add(QDialogButtonBox::No, TMsgResult::No);
      if (box.buttons == TMsgButtons::YesNoCancel)
        add(QDialogButtonBox::Cancel, TMsgResult::Cancel);
      // A destructive question defaults to No, so Enter does not confirm it.
      QPushButton* byDefault = box.destructive ? noButton : yesButton;
      for (QAbstractButton* b : buttons->buttons()) {
        // Auto-default stays only on the chosen button, so moving focus to another button does not
        // change what Enter presses.
        static_cast<QPushButton*>(b)->setAutoDefault(b == byDefault);
      }
      byDefault->setDefault(true);
      byDefault->setFocus();
      break;
    }
  }
  layout->addWidget(buttons);
  dialog.setMinimumHeight(std::min(box.height, room.height()));
  // Wide enough for the whole title, but never wider than the room on screen.
  dialog.setMinimumWidth(std::min(TitleWidth(dialog), room.width()));
  dialog.adjustSize();
  FitOnScreen(dialog);
  dialog.exec();
  return result;
}

QString AskForName(QWidget* parent, const QString& caption, const QString& prompt, int maxLength) {
  QInputDialog dialog(parent);
  dialog.setWindowTitle(caption);
  dialog.setLabelText(prompt);
  dialog.setInputMode(QInputDialog::TextInput);
  if (maxLength > 0) {
    if (auto* edit = dialog.findChild<QLineEdit*>()) edit->setMaxLength(maxLength);
  }
  // Qt's own size leaves a long title cut in the title bar; its layout sizes the window from
  // the widgets, so the entry field is widened.
  if (auto* edit = dialog.findChild<QLineEdit*>()) {
    const int margins = 2 * dialog.style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
    edit->setMinimumWidth(std::min(TitleWidth(dialog), RoomOnScreen(dialog).width()) - margins);
  }
  dialog.adjustSize();
  FitOnScreen(dialog);
  // Cancel or closing returns an empty string, the same as an empty name.
  if (dialog.exec() != QDialog::Accepted) return {};
  QString name = dialog.textValue().trimmed();
  // Cut again after trimming, which keeps the result within maxLength even when no line edit was
  // found.
  if (maxLength > 0) name.truncate(maxLength);
  return name;
}

}  // namespace boxhall::app
