#pragma once

#include <QDialog>
#include <QString>
#include <QVector>

// One credit line of the about dialog.
struct Attribution {
  QString title;
  QString version;  // may be empty
  QString author;
  QString license;
  QString url;
};

// "<p ...><b>{title version}</b><br>{author link}<br><i>Licensed under<br>{license}</i></p>"
QString credit_line(const Attribution& attribution);

class AboutDialog : public QDialog {
  Q_OBJECT
 public:
  explicit AboutDialog(QWidget* parent = nullptr);

  // The rich text of the credits box: style line, then Core, libraries, Graphics, Translations.
  static QString credits_html();
};
