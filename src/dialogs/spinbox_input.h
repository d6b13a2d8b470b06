#pragma once

#include <QDialog>

#include <optional>

class QSpinBox;

// Asks for a whole number with one spin box.
class QCustomSpinboxInput : public QDialog {
  Q_OBJECT
 public:
  explicit QCustomSpinboxInput(QWidget* parent = nullptr);

  QSpinBox* spin_box() const { return spin_box_; }

  // The entered number, or the initial value when cancelled (accepted tells which, when given).
  // The special text, when given, is shown in place of the minimum.
  static int get_int(QWidget* parent, const QString& title, const std::optional<QString>& special_text = std::nullopt,
                     int initial = 0, int minimum = -2147483647, int maximum = 2147483647, int step = 1,
                     bool* accepted = nullptr);

 private:
  QSpinBox* spin_box_;
};
