#pragma once

#include <QDialog>

class QPushButton;
class QTextBrowser;

// Shown once when an unhandled error ends the program: the report, a way to copy it, Close.
class ExceptionDialog : public QDialog {
  Q_OBJECT
 public:
  explicit ExceptionDialog(const QString& report, QWidget* parent = nullptr);

  QPushButton* copy_button() const { return copy_button_; }
  QTextBrowser* report_view() const { return report_view_; }

 private:
  QString report_;
  QPushButton* copy_button_;
  QTextBrowser* report_view_;
};
