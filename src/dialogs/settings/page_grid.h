#pragma once

#include <QString>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QSpinBox;
class QWidget;

// Lays out one settings page: a leading text or check box, a control and a unit per row,
// bold headers between groups, free space at the bottom.
class PageGrid {
 public:
  explicit PageGrid(QWidget* page);

  QCheckBox* check(const QString& object_name, const QString& text);
  // A spin box after a leading widget (a check box that switches it, or a label).
  QSpinBox* spin(const QString& object_name, QWidget* lead, const QString& unit = QString());
  QSpinBox* spin(const QString& object_name, const QString& text, const QString& unit = QString());
  QComboBox* combo(const QString& object_name, const QString& text);
  QLabel* header(const QString& text);
  // A widget over the whole width; stretch > 0 lets it take the free height.
  void wide(QWidget* widget, int stretch = 0);
  // Pushes the rows to the top unless a wide widget takes the free height.
  void finish();

  static QLabel* bold_label(const QString& text, QWidget* parent);

 private:
  QWidget* page_;
  QGridLayout* grid_;
  int row_ = 0;
  bool stretched_ = false;
};
