#pragma once

#include <QColor>
#include <QDialog>

#include <optional>
#include <utility>

class QColorPalette;
class QLineEdit;
class QPushButton;

// Edits a video's title and colour; Reset puts back the title the video shows by default.
class QVideoRenameDialog : public QDialog {
  Q_OBJECT
 public:
  QVideoRenameDialog(QWidget* parent, const QString& window_title, const QString& reset_title,
                     const QString& current_title, const QColor& current_color);

  QLineEdit* title_edit() const { return title_edit_; }
  QPushButton* reset_button() const { return reset_button_; }
  QColorPalette* color_palette() const { return palette_; }

  // The stripped title (the current one when that leaves nothing) and the colour as "#rrggbb".
  std::pair<QString, QString> edits() const;

  // The edits when accepted; absent when cancelled.
  static std::optional<std::pair<QString, QString>> get_edits(QWidget* parent, const QString& window_title,
                                                              const QString& reset_title, const QString& current_title,
                                                              const QColor& current_color);

 private:
  QString reset_title_;
  QString current_title_;
  QColor current_color_;
  QLineEdit* title_edit_;
  QPushButton* reset_button_;
  QColorPalette* palette_;
};
