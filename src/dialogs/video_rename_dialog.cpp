/*
 * Lets the user change a title and a colour together in a modal dialog. The constructor keeps the
 * starting values next to the widgets, and edits() falls back on them when a field yields nothing
 * usable. The static call runs the dialog and reads the result while its widgets still exist.
 */
#include "dialogs/video_rename_dialog.h"

#include "dialogs/color_palette.h"
#include "dialogs/dialog_buttons.h"
#include "utils/qt_helpers.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

QVideoRenameDialog::QVideoRenameDialog(QWidget* parent, const QString& window_title, const QString& reset_title,
                                       const QString& current_title, const QColor& current_color)
    : QDialog(parent), reset_title_(reset_title), current_title_(current_title), current_color_(current_color),
      title_edit_(new QLineEdit(current_title, this)),
      reset_button_(new QPushButton(translate("Dialog - Rename video", "Reset"), this)),
      palette_(new QColorPalette(this)) {
  set_dialog_window_buttons(this);
  setWindowTitle(window_title);
  // Enter in the title accepts the dialog instead of resetting it.
  reset_button_->setAutoDefault(false);
  // Reset changes just the text field: the chosen colour stays, and nothing is final until the
  // dialog is accepted.
  connect(reset_button_, &QPushButton::clicked, this, [this] { title_edit_->setText(reset_title_); });
  palette_->set_color(current_color);

  auto* title_row = new QHBoxLayout;
  title_row->addWidget(title_edit_);
  title_row->addWidget(reset_button_);
  auto* layout = new QVBoxLayout(this);
  // The dialog keeps the size its layout asks for and cannot be resized by hand.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addLayout(title_row);
  layout->addWidget(palette_);
  layout->addWidget(make_ok_cancel_buttons(this));
}

std::pair<QString, QString> QVideoRenameDialog::edits() const {
  const QString stripped = title_edit_->text().trimmed();
  // A custom swatch checked from the keyboard has no colour yet: keep the video's colour.
  const QColor color = palette_->color().value_or(current_color_);
  // "  Cat  " becomes "Cat", while a title of spaces alone gives back the current title exactly as
  // it was passed in. HexRgb leaves out alpha, so a half-transparent red is returned as "#ff0000".
  return {stripped.isEmpty() ? current_title_ : stripped, color.name(QColor::HexRgb)};
}

std::optional<std::pair<QString, QString>> QVideoRenameDialog::get_edits(QWidget* parent, const QString& window_title,
                                                                         const QString& reset_title,
                                                                         const QString& current_title,
                                                                         const QColor& current_color) {
  QVideoRenameDialog dialog(parent, window_title, reset_title, current_title, current_color);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.edits();
}
