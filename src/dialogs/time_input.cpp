/*
 * Asks for a time of day in a modal dialog and turns it into a millisecond offset.
 */
#include "dialogs/time_input.h"

#include "dialogs/dialog_buttons.h"

#include <QDialogButtonBox>
#include <QTimeEdit>
#include <QVBoxLayout>

QCustomSpinboxTimeInput::QCustomSpinboxTimeInput(QWidget* parent)
    : QDialog(parent), time_edit_(new QTimeEdit(this)) {
  time_edit_->setDisplayFormat(QStringLiteral("hh:mm:ss"));
  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetMinAndMaxSize);
  layout->addWidget(time_edit_);
  layout->addWidget(make_ok_cancel_buttons(this));
}

std::optional<int> QCustomSpinboxTimeInput::get_time_ms_int(QWidget* parent, const QString& title) {
  QCustomSpinboxTimeInput dialog(parent);
  dialog.setWindowTitle(title);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // For example, 01:02:03 gives 3723000. The largest entry, 23:59:59, gives 86399000, which fits
  // an int. Accepting an untouched dialog gives 0, which differs from the absent value of a
  // cancel.
  return QTime(0, 0).msecsTo(dialog.time_edit()->time());
}
