#pragma once

class QDialog;
class QDialogButtonBox;
class QWidget;

// OK and Cancel without icons, wired to the dialog's accept and reject.
QDialogButtonBox* make_ok_cancel_buttons(QDialog* dialog);

// The window buttons a dialog has: a title and a close button, no minimise or maximise.
// Call before the dialog is shown.
void set_dialog_window_buttons(QWidget* dialog);

// Keeps the dialog wide enough that a title bar shows its whole title.
void fit_title(QWidget* dialog);
