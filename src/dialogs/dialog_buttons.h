#pragma once

class QDialog;
class QDialogButtonBox;

// OK and Cancel without icons, wired to the dialog's accept and reject.
QDialogButtonBox* make_ok_cancel_buttons(QDialog* dialog);
