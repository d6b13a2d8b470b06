/*
 * Shows message boxes with one common look and returns the button that ended them. The static
 * functions differ just in kind and buttons; each passes through show_box(), which builds a box,
 * runs it modally and hands back the result. The constructor does the styling, so a box created
 * directly looks the same.
 */
#include "dialogs/custom_message_box.h"

#include "dialogs/dialog_buttons.h"

#include <QAbstractButton>
#include <QIcon>

namespace {

QMessageBox::StandardButton show_box(QMessageBox::Icon kind, QWidget* parent, const QString& title, const QString& text,
                                     QMessageBox::StandardButtons buttons) {
  QCustomMessageBox box(kind, title, text, buttons, parent);
  // For standard buttons exec() returns the button's enum value as an int, hence the cast. The box
  // lives on the stack and is gone once the answer is known.
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace

QCustomMessageBox::QCustomMessageBox(Icon kind, const QString& title, const QString& text, StandardButtons buttons,
                                     QWidget* parent)
    : QMessageBox(kind, title, text, buttons, parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
  set_dialog_window_buttons(this);
  // Lets the user select and copy the text and follow links in it.
  setTextInteractionFlags(Qt::TextBrowserInteraction);
  for (QAbstractButton* button : this->buttons()) button->setIcon(QIcon());
  // Replaces the picture QMessageBox chose for the kind. A name the theme lacks gives a null
  // pixmap, so no picture.
  setIconPixmap(QIcon::fromTheme(theme_icon_name(kind)).pixmap(64, 64));
}

QString QCustomMessageBox::theme_icon_name(Icon kind) {
  switch (kind) {
    case Critical: return QStringLiteral("error");
    case Information: return QStringLiteral("information");
    case Warning: return QStringLiteral("warning");
    case Question: return QStringLiteral("question");
    case NoIcon: break;
  }
  // NoIcon ends here with an empty name.
  return QString();
}

QMessageBox::StandardButton QCustomMessageBox::critical(QWidget* parent, const QString& title, const QString& text) {
  return show_box(Critical, parent, title, text, Ok);
}

QMessageBox::StandardButton QCustomMessageBox::information(QWidget* parent, const QString& title, const QString& text) {
  return show_box(Information, parent, title, text, Ok);
}

QMessageBox::StandardButton QCustomMessageBox::warning(QWidget* parent, const QString& title, const QString& text) {
  return show_box(Warning, parent, title, text, Ok);
}

QMessageBox::StandardButton QCustomMessageBox::question(QWidget* parent, const QString& title, const QString& text) {
  // Without a Cancel button, Qt takes the sole button with the No role as the escape button, so
  // closing the box answers No.
  return show_box(Question, parent, title, text, Yes | No);
}

QMessageBox::StandardButton QCustomMessageBox::cancellable_question(QWidget* parent, const QString& title,
                                                                    const QString& text) {
  // The third button lets callers tell a refusal from a dismissal.
  return show_box(Question, parent, title, text, Yes | No | Cancel);
}
