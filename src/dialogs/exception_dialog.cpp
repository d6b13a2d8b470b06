/*
 * Shows an error report in a scrolling view, with a link to the bug tracker above it and copy and
 * close buttons below. The report is held twice: the view displays it, while report_ keeps the
 * original text for the clipboard.
 */
#include "dialogs/exception_dialog.h"

#include "dialogs/dialog_buttons.h"
#include "params/identity.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

ExceptionDialog::ExceptionDialog(const QString& report, QWidget* parent) : QDialog(parent), report_(report) {
  set_dialog_window_buttons(this);
  setWindowTitle(tr("Unhandled Exception"));

  auto* icon = new QLabel;
  icon->setPixmap(QIcon::fromTheme(QStringLiteral("close")).pixmap(64, 64));
  // The replace() applies to the second paragraph alone, as a member call binds tighter than the
  // plus.
  auto* message = new QLabel(
      tr("<p><b>Program terminated due to unhandled exception!</b></p>") +
      tr("<p>Please consider sending a bug report to the <a href=\"{APP_BUGTRACKER_URL}\">bug tracker</a>.</p>")
          .replace(QStringLiteral("{APP_BUGTRACKER_URL}"), QString::fromLatin1(identity::APP_BUGTRACKER_URL)));
  message->setTextFormat(Qt::RichText);
  message->setOpenExternalLinks(true);
  message->setWordWrap(true);
  auto* top = new QHBoxLayout;
  top->addWidget(icon);
  // The stretch factor gives the message all the width the icon leaves.
  top->addWidget(message, 1);

  report_view_ = new QTextBrowser;
  report_view_->setReadOnly(true);
  // Set as plain text, so angle brackets in a report appear as written instead of being read as
  // markup.
  report_view_->setPlainText(report);
  report_view_->setMinimumSize(500, 200);
  report_view_->setMaximumHeight(200);

  copy_button_ = new QPushButton(tr("Copy to Clipboard"));
  copy_button_->setMinimumWidth(150);
  // Copies the stored string, so what is selected in the view does not matter.
  connect(copy_button_, &QPushButton::clicked, this, [this] { QApplication::clipboard()->setText(report_); });
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(copy_button_);
  // Takes up the free width, pushing the copy button to the left edge and Close to the right.
  bottom->addStretch();
  bottom->addWidget(buttons);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(report_view_);
  layout->addLayout(bottom);
  // The layout dictates the window's size, so the user cannot drag it larger; long reports scroll
  // in the view.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  resize(518, 297);
}
