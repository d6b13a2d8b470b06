#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// An extractor and the address of its list of supported sites.
struct SupportedSites {
  QString name;
  QString url;
};

// Asks for one URL in a line or several in a text box, one per line; "+"/"-" switches between
// the two and "Paste" takes the clipboard into whichever fits its text.
class QAddURLsDialog : public QDialog {
  Q_OBJECT
 public:
  static constexpr int DIALOG_WIDTH = 500;
  static constexpr int MULTILINE_HEIGHT = 300;

  QAddURLsDialog(QWidget* parent, const QString& title, const QStringList& schemes, const QList<SupportedSites>& sites);

  // The trimmed non-empty lines of the visible input.
  QStringList urls() const;
  bool is_multiline() const { return multiline_; }

  QLineEdit* line_edit() const { return line_edit_; }
  QPlainTextEdit* text_edit() const { return text_edit_; }
  QPushButton* switch_button() const { return switch_button_; }
  QPushButton* paste_button() const { return paste_button_; }
  QLabel* info_label() const { return info_label_; }

  // The entered URLs; empty when cancelled.
  static QStringList get_urls(QWidget* parent, const QString& title, const QStringList& schemes,
                              const QList<SupportedSites>& sites);

 private:
  void switch_mode();
  void paste();
  void update_paste_enabled();

  bool multiline_ = false;
  QLineEdit* line_edit_;
  QPlainTextEdit* text_edit_;
  QLabel* info_label_;
  QPushButton* switch_button_;
  QPushButton* paste_button_;
};
