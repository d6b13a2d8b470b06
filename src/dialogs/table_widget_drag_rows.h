#pragma once

#include <QList>
#include <QProxyStyle>
#include <QTableWidget>
#include <QVariant>

#include <functional>

// Draws the drop indicator of a row table as a one-pixel line across the whole table.
class RowDropIndicatorStyle : public QProxyStyle {
  Q_OBJECT
 public:
  RowDropIndicatorStyle();
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

// A table whose selected rows move as one block, by dragging or on request. Cell widgets are
// rebuilt by the owner's factory when their row moves, so each row keeps its values.
class TableWidgetDragRows : public QTableWidget {
  Q_OBJECT
 public:
  // The state of a row's cell widgets, taken out and put back when the row moves.
  using WidgetState = QList<QVariant>;
  struct WidgetColumns {
    std::function<WidgetState(int row)> take;
    std::function<void(int row, const WidgetState& state)> put;
  };

  explicit TableWidgetDragRows(QWidget* parent = nullptr);
  ~TableWidgetDragRows() override;

  void set_widget_columns(WidgetColumns columns) { widget_columns_ = std::move(columns); }

  QList<int> selected_rows() const;
  // Where a drop at a viewport position lands, as the row the moved block goes before.
  int drop_row(const QPoint& position) const;
  // Moves the selected rows, in their order, to just before `target`, and keeps them selected.
  void move_selected_rows(int target);

 Q_SIGNALS:
  void is_something_selected(bool selected);

 protected:
  void dropEvent(QDropEvent* event) override;

 private:
  WidgetColumns widget_columns_;
  RowDropIndicatorStyle* drop_style_;
};
