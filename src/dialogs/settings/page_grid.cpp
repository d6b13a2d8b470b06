/*
 * Stacks widgets into a four-column grid laid on the page, one row after another. row_ holds the
 * next free row: the adding methods fill it and then step past it, so the order of calls is the
 * order on screen. finish() comes last, because it depends on whether a wide() call has claimed
 * the free height.
 */
#include "dialogs/settings/page_grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

namespace {

constexpr int CONTROL_COLUMN = 1;
constexpr int UNIT_COLUMN = 2;
constexpr int SPARE_COLUMN = 3;
constexpr int COLUMNS = 4;

}  // namespace

PageGrid::PageGrid(QWidget* page) : page_(page), grid_(new QGridLayout(page)) {
  grid_->setContentsMargins(0, 0, 0, 0);
  // This column holds no control of its own and takes the spare width, so labels, controls and
  // units keep together on the left.
  grid_->setColumnStretch(SPARE_COLUMN, 1);
}

QLabel* PageGrid::bold_label(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  return label;
}

QCheckBox* PageGrid::check(const QString& object_name, const QString& text) {
  auto* box = new QCheckBox(text, page_);
  box->setObjectName(object_name);
  grid_->addWidget(box, row_++, 0, 1, COLUMNS);
  return box;
}

QSpinBox* PageGrid::spin(const QString& object_name, QWidget* lead, const QString& unit) {
  auto* box = new QSpinBox(page_);
  box->setObjectName(object_name);
  grid_->addWidget(lead, row_, 0);
  grid_->addWidget(box, row_, CONTROL_COLUMN);
  if (!unit.isEmpty()) grid_->addWidget(new QLabel(unit, page_), row_, UNIT_COLUMN);
  ++row_;
  return box;
}

QSpinBox* PageGrid::spin(const QString& object_name, const QString& text, const QString& unit) {
  return spin(object_name, new QLabel(text, page_), unit);
}

QComboBox* PageGrid::combo(const QString& object_name, const QString& text) {
  auto* box = new QComboBox(page_);
  box->setObjectName(object_name);
  grid_->addWidget(new QLabel(text, page_), row_, 0);
  // Spans 4 - 1 - 1 = 2 columns, control and unit, and leaves the stretching column free.
  grid_->addWidget(box, row_, CONTROL_COLUMN, 1, COLUMNS - CONTROL_COLUMN - 1);
  ++row_;
  return box;
}

QLabel* PageGrid::header(const QString& text) {
  QLabel* label = bold_label(text, page_);
  grid_->addWidget(label, row_++, 0, 1, COLUMNS);
  return label;
}

void PageGrid::wide(QWidget* widget, int stretch) {
  grid_->addWidget(widget, row_, 0, 1, COLUMNS);
  if (stretch > 0) {
    grid_->setRowStretch(row_, stretch);
    stretched_ = true;
  }
  ++row_;
}

void PageGrid::finish() {
  // row_ is one past the last filled row here, so an empty row takes the height.
  if (!stretched_) grid_->setRowStretch(row_, 1);
}
