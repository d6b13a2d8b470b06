#include "dialogs/table_widget_drag_rows.h"

#include <QDropEvent>
#include <QHeaderView>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>

namespace {

// Within this many pixels of a row's edge a drop goes to that side of the row.
constexpr int EDGE_PIXELS = 2;

}  // namespace

RowDropIndicatorStyle::RowDropIndicatorStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void RowDropIndicatorStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                          const QWidget* widget) const {
  if (element != PE_IndicatorItemViewItemDrop || option->rect.isNull()) {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  QStyleOption line(*option);
  line.rect.setLeft(0);
  if (widget) line.rect.setRight(widget->width());
  line.rect.setHeight(0);  // drawn as a one-pixel line rather than a frame
  QProxyStyle::drawPrimitive(element, &line, painter, widget);
}

TableWidgetDragRows::TableWidgetDragRows(QWidget* parent)
    : QTableWidget(parent), drop_style_(new RowDropIndicatorStyle) {
  setStyle(drop_style_);
  setDragEnabled(true);
  setAcceptDrops(true);
  viewport()->setAcceptDrops(true);
  setDragDropOverwriteMode(false);
  setDropIndicatorShown(true);
  setDragDropMode(QAbstractItemView::DragDrop);
  setDefaultDropAction(Qt::MoveAction);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  connect(this, &QTableWidget::itemSelectionChanged, this,
          [this] { Q_EMIT is_something_selected(!selectedIndexes().isEmpty()); });
}

// The style is not parented to the table, so the table lets it go.
TableWidgetDragRows::~TableWidgetDragRows() { delete drop_style_; }

QList<int> TableWidgetDragRows::selected_rows() const {
  QList<int> rows;
  for (const QModelIndex& index : selectionModel()->selectedRows()) rows.append(index.row());
  std::sort(rows.begin(), rows.end());
  return rows;
}

int TableWidgetDragRows::drop_row(const QPoint& position) const {
  const QModelIndex index = indexAt(position);
  if (!index.isValid()) return rowCount();
  const QRect rect = visualRect(index);
  if (position.y() - rect.top() <= EDGE_PIXELS) return index.row();
  if (rect.bottom() - position.y() <= EDGE_PIXELS || position.y() >= rect.center().y()) return index.row() + 1;
  return index.row();
}

void TableWidgetDragRows::move_selected_rows(int target) {
  const QList<int> rows = selected_rows();
  if (rows.isEmpty()) return;

  struct TakenRow {
    QList<QTableWidgetItem*> items;
    WidgetState widgets;
  };
  QList<TakenRow> taken;
  for (int row : rows) {
    TakenRow cells;
    for (int column = 0; column < columnCount(); ++column) cells.items.append(takeItem(row, column));
    if (widget_columns_.take) cells.widgets = widget_columns_.take(row);
    taken.append(cells);
  }

  // New rows first, then the emptied ones go; rows before the target shift it down as they leave.
  for (int i = 0; i < taken.size(); ++i) insertRow(target + i);
  for (int i = 0; i < taken.size(); ++i) {
    for (int column = 0; column < columnCount(); ++column) setItem(target + i, column, taken[i].items[column]);
    if (widget_columns_.put) widget_columns_.put(target + i, taken[i].widgets);
  }
  int first_moved = target;
  for (int k = rows.size() - 1; k >= 0; --k) {
    const int old_row = rows[k] >= target ? rows[k] + taken.size() : rows[k];
    removeRow(old_row);
    if (old_row < target) --first_moved;
  }

  clearSelection();
  setCurrentCell(first_moved, 0, QItemSelectionModel::NoUpdate);
  for (int i = 0; i < taken.size(); ++i)
    selectionModel()->select(model()->index(first_moved + i, 0),
                             QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void TableWidgetDragRows::dropEvent(QDropEvent* event) {
  if (event->source() != this) {
    QTableWidget::dropEvent(event);
    return;
  }
  move_selected_rows(drop_row(event->pos()));
  // The rows are moved already: a copy keeps the drag's source from removing them again.
  event->setDropAction(Qt::CopyAction);
  event->accept();
}
