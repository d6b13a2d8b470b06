/*
 * Builds a small modal dialog around one spin box; the static call sets it up, runs it and reads
 * the number before the dialog goes out of scope.
 */
#include "dialogs/spinbox_input.h"

#include "dialogs/dialog_buttons.h"

#include <QDialogButtonBox>
#include <QSpinBox>
#include <QVBoxLayout>

QCustomSpinboxInput::QCustomSpinboxInput(QWidget* parent) : QDialog(parent), spin_box_(new QSpinBox(this)) {
  set_dialog_window_buttons(this);
  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetMinAndMaxSize);
  layout->addWidget(spin_box_);
  layout->addWidget(make_ok_cancel_buttons(this));
}

int QCustomSpinboxInput::get_int(QWidget* parent, const QString& title, const std::optional<QString>& special_text,
                                 int initial, int minimum, int maximum, int step, bool* accepted) {
  QCustomSpinboxInput dialog(parent);
  dialog.setWindowTitle(title);
  fit_title(&dialog);
  QSpinBox* spin_box = dialog.spin_box();
  // The range must come before the value: a new QSpinBox allows 0 to 99, so an initial 500 set
  // first would be cut to 99.
  spin_box->setRange(minimum, maximum);
  spin_box->setValue(initial);
  spin_box->setSingleStep(step);
  if (special_text) spin_box->setSpecialValueText(*special_text);
  const bool ok = dialog.exec() == QDialog::Accepted;
  if (accepted) *accepted = ok;
  return ok ? spin_box->value() : initial;
}
