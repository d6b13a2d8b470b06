#pragma once

#include <QMessageBox>

// The program's message box: dialog window flags, a fixed size, no icons on its buttons, and its
// kind's picture taken from the icon theme.
class QCustomMessageBox : public QMessageBox {
  Q_OBJECT
 public:
  QCustomMessageBox(Icon kind, const QString& title, const QString& text, StandardButtons buttons,
                    QWidget* parent = nullptr);

  static StandardButton critical(QWidget* parent, const QString& title, const QString& text);
  static StandardButton information(QWidget* parent, const QString& title, const QString& text);
  static StandardButton warning(QWidget* parent, const QString& title, const QString& text);
  static StandardButton question(QWidget* parent, const QString& title, const QString& text);
  // Yes, No, Cancel; closing the box counts as Cancel.
  static StandardButton cancellable_question(QWidget* parent, const QString& title, const QString& text);

  static QString theme_icon_name(Icon kind);
};
