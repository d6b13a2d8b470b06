/*
 * Collects URLs from either a one-line field or a text box, of which one is visible at a time. The
 * flag multiline_ says which, and both urls() and paste() go by it, so it has to change together
 * with the visibility, as switch_mode() does. The clipboard's change signal keeps the paste
 * button's state current while the dialog lives. get_urls() wraps the whole exchange: it runs the
 * dialog modally and reads the input after acceptance.
 */
#include "dialogs/add_urls_dialog.h"

#include "dialogs/dialog_buttons.h"
#include "utils/qt_helpers.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Trimmed, so a clipboard holding nothing but white space counts as empty for both the button
// state and paste().
QString clipboard_text() { return QApplication::clipboard()->text().trimmed(); }

// The schemes are taken by value because they are sorted here; the caller's list keeps its order.
// The sites stay in the order given.
QString info_text(QStringList schemes, const QList<SupportedSites>& sites) {
  schemes.sort();
  QStringList links;
  for (const SupportedSites& site : sites)
    links.append(QStringLiteral("<a href='{1}'>{0}</a>").replace("{0}", site.name).replace("{1}", site.url));
  return translate("Dialog - Add URLs", "Supported URL schemas: {SCHEMAS}").replace("{SCHEMAS}", schemes.join(", ")) +
         "<br>" + translate("Dialog - Add URLs", "Supported sites: {SERVICES}").replace("{SERVICES}", links.join(", "));
}

}  // namespace

QAddURLsDialog::QAddURLsDialog(QWidget* parent, const QString& title, const QStringList& schemes,
                               const QList<SupportedSites>& sites)
    : QDialog(parent), line_edit_(new QLineEdit(this)), text_edit_(new QPlainTextEdit(this)),
      info_label_(new QLabel(info_text(schemes, sites), this)),
      switch_button_(new QPushButton(translate("Dialog - Add URLs", "+"), this)),
      paste_button_(new QPushButton(translate("Dialog - Add URLs", "Paste"), this)) {
  set_dialog_window_buttons(this);
  setWindowTitle(title);
  line_edit_->setMinimumWidth(DIALOG_WIDTH);
  text_edit_->setMinimumSize(DIALOG_WIDTH, MULTILINE_HEIGHT);
  text_edit_->setLineWrapMode(QPlainTextEdit::NoWrap);
  // Matches the initial multiline_ = false.
  text_edit_->hide();
  info_label_->setTextFormat(Qt::RichText);
  info_label_->setOpenExternalLinks(true);

  QDialogButtonBox* buttons = make_ok_cancel_buttons(this);
  // The reset role neither accepts nor rejects, so these two buttons leave the dialog open.
  buttons->addButton(switch_button_, QDialogButtonBox::ResetRole);
  buttons->addButton(paste_button_, QDialogButtonBox::ResetRole);
  connect(switch_button_, &QPushButton::clicked, this, &QAddURLsDialog::switch_mode);
  connect(paste_button_, &QPushButton::clicked, this, &QAddURLsDialog::paste);
  connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &QAddURLsDialog::update_paste_enabled);
  // The signal reports later changes alone, so the state at opening is set by hand.
  update_paste_enabled();

  auto* layout = new QVBoxLayout(this);
  // Keeps the window at its size hint, so it grows and shrinks as the inputs swap.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(line_edit_);
  layout->addWidget(text_edit_);
  layout->addWidget(info_label_);
  layout->addWidget(buttons);
}

QStringList QAddURLsDialog::urls() const {
  QStringList result;
  const QStringList lines =
      multiline_ ? text_edit_->toPlainText().split(QLatin1Char('\n')) : QStringList{line_edit_->text()};
  // For example "a\n\n b " gives "a" and "b"; input with no text gives an empty list.
  for (const QString& line : lines) {
    const QString trimmed = line.trimmed();
    if (!trimmed.isEmpty()) result.append(trimmed);
  }
  return result;
}

void QAddURLsDialog::switch_mode() {
  // Read before the flag flips, since urls() looks at the input the flag selects. Just the first
  // URL is carried over, so going back to one line drops the rest; with no input, value(0) yields
  // an empty string.
  const QString first = urls().value(0);
  multiline_ = !multiline_;
  line_edit_->setVisible(!multiline_);
  text_edit_->setVisible(multiline_);
  switch_button_->setText(multiline_ ? translate("Dialog - Add URLs", "-") : translate("Dialog - Add URLs", "+"));
  if (multiline_) {
    text_edit_->setPlainText(first);
    text_edit_->setFocus();
  } else {
    line_edit_->setText(first);
    line_edit_->setFocus();
  }
}

void QAddURLsDialog::paste() {
  const QString text = clipboard_text();
  if (text.isEmpty()) return;
  // Switches when text and mode disagree: "a\nb" in line mode gives true != false. This must
  // precede setting the text, because switch_mode() fills the newly shown input with the old first
  // URL.
  if (text.contains(QLatin1Char('\n')) != multiline_) switch_mode();
  if (multiline_) text_edit_->setPlainText(text);
  else line_edit_->setText(text);
}

void QAddURLsDialog::update_paste_enabled() { paste_button_->setEnabled(!clipboard_text().isEmpty()); }

QStringList QAddURLsDialog::get_urls(QWidget* parent, const QString& title, const QStringList& schemes,
                                     const QList<SupportedSites>& sites) {
  QAddURLsDialog dialog(parent, title, schemes, sites);
  // Cancelling and closing the window both end here, whatever was typed.
  if (dialog.exec() != QDialog::Accepted) return {};
  return dialog.urls();
}
