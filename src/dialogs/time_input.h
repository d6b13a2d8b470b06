#pragma once

#include <QDialog>

#include <optional>

class QTimeEdit;

// Asks for a time code "hh:mm:ss".
class QCustomSpinboxTimeInput : public QDialog {
  Q_OBJECT
 public:
  explicit QCustomSpinboxTimeInput(QWidget* parent = nullptr);

  QTimeEdit* time_edit() const { return time_edit_; }

  // Milliseconds from 00:00:00 to the entered time; absent when cancelled.
  static std::optional<int> get_time_ms_int(QWidget* parent, const QString& title);

 private:
  QTimeEdit* time_edit_;
};
