/*
 * Asks for a time of day in a modal dialog and turns it into an offset in milliseconds, with
 * cancelling kept apart from a time of zero.
 */
#include "dialogs/time_input.h"

#include "dialogs/dialog_buttons.h"

#include "utils/qt_helpers.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QTimeEdit>
#include <QVBoxLayout>

QCustomSpinboxTimeInput::QCustomSpinboxTimeInput(QWidget* parent) : QDialog(parent), time_edit_(new QTimeEdit(this)) {
  set_dialog_window_buttons(this);
  time_edit_->setDisplayFormat(QStringLiteral("hh:mm:ss"));
  auto* field = new QFormLayout;
  field->addRow(translate("Dialog - Enter timecode", "Position (hh:mm:ss):"), time_edit_);
  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetMinAndMaxSize);
  layout->addLayout(field);
  layout->addWidget(make_ok_cancel_buttons(this));
}

std::optional<int> QCustomSpinboxTimeInput::get_time_ms_int(QWidget* parent, const QString& title) {
  QCustomSpinboxTimeInput dialog(parent);
  dialog.setWindowTitle(title);
  fit_title(&dialog);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // Counting from midnight makes 01:02:03 come out as 3723000. The highest time the format can
  // show, 23:59:59, gives 86399000, which fits an int.
  return QTime(0, 0).msecsTo(dialog.time_edit()->time());
}
