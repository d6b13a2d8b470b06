#pragma once

#include "models/resolver_patterns.h"

#include <QWidget>

class QComboBox;
class QPushButton;
class TableWidgetDragRows;

// Edits the resolver priority patterns: a table of pattern, type and resolver rows under buttons
// that add, remove and move the selected rows.
class ResolverPatternsList : public QWidget {
  Q_OBJECT
 public:
  enum Column { PATTERN, PATTERN_TYPE, RESOLVER };
  static constexpr int BUTTON_SIZE = 24;
  static constexpr int CHOICE_COLUMN_WIDTH = 100;
  // The pattern cell of a row that can never be used is painted in this colour.
  static const QColor INVALID_COLOR;

  explicit ResolverPatternsList(QWidget* parent = nullptr);

  void setDataRows(const ResolverPatterns& patterns);
  // Every usable row in table order; a regular expression that does not compile is left out.
  ResolverPatterns rows_data() const;
  // How many rows rows_data() leaves out.
  int unusable_row_count() const;

  TableWidgetDragRows* table() const { return table_; }
  QPushButton* add_button() const { return add_button_; }
  QPushButton* remove_button() const { return remove_button_; }
  QPushButton* up_button() const { return up_button_; }
  QPushButton* down_button() const { return down_button_; }
  QComboBox* type_box(int row) const;
  QComboBox* resolver_box(int row) const;

 private:
  void add_row(const ResolverPattern& pattern);
  void put_row_widgets(int row, ResolverPatternType type, URLResolver resolver);
  ResolverPattern row_data(int row) const;
  void mark_row(int row);
  void mark_row_of(const QWidget* box);
  void add_empty_row();
  void remove_selected_rows();
  void move_up();
  void move_down();

  TableWidgetDragRows* table_;
  QPushButton* add_button_;
  QPushButton* remove_button_;
  QPushButton* up_button_;
  QPushButton* down_button_;
};
