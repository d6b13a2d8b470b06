/*
 * Shows resolver patterns in a table whose first column is an editable text item and whose other
 * two columns hold combo boxes placed over blank items. The widgets themselves are the data store:
 * row_data() reads a row back from its cells, and the marking, counting and exporting code all go
 * through it, so there is no separate model to keep in step. A change of pattern text or pattern
 * type makes the row be checked and painted again.
 */
#include "dialogs/resolver_patterns_list.h"

#include "dialogs/table_widget_drag_rows.h"
#include "utils/url_resolve/resolver_names.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

const QColor ResolverPatternsList::INVALID_COLOR{0xff, 0xc0, 0xc0};

namespace {

// The order here is the order in the drop-down. A new type has to be added here as well as in
// pattern_type_label(), because make_box() looks up the current value in this list.
const ResolverPatternType PATTERN_TYPES[] = {ResolverPatternType::WILDCARD_HOST, ResolverPatternType::WILDCARD_URL,
                                             ResolverPatternType::REGEX, ResolverPatternType::DISABLED};
const URLResolver RESOLVERS[] = {URLResolver::LIVE_EXTRACTOR, URLResolver::SITE_EXTRACTOR, URLResolver::DIRECT};

QString pattern_type_label(ResolverPatternType type) {
  switch (type) {
    case ResolverPatternType::WILDCARD_HOST:
      return QCoreApplication::translate("SettingsDialog - Resolver Pattern Type", "Host Wildcard");
    case ResolverPatternType::WILDCARD_URL:
      return QCoreApplication::translate("SettingsDialog - Resolver Pattern Type", "URL Wildcard");
    case ResolverPatternType::REGEX:
      return QCoreApplication::translate("SettingsDialog - Resolver Pattern Type", "URL Regex");
    // Leaves the switch for the shared return below, which also covers a value that matches no
    // enumerator.
    case ResolverPatternType::DISABLED: break;
  }
  return QCoreApplication::translate("SettingsDialog - Resolver Pattern Type", "Disabled");
}

QString resolver_label(URLResolver resolver) {
  if (resolver == URLResolver::DIRECT) return QCoreApplication::translate("SettingsDialog", "Direct");
  return resolver_display_name(resolver);
}

// Both the enum type and the array length are deduced from the array. The item data is the enum as
// a plain int, which row_data() casts back.
template <class E, size_t N>
QComboBox* make_box(const E (&values)[N], QString (*label)(E), E current) {
  // Created without a parent; the table takes ownership once put_row_widgets() hands the box to
  // setCellWidget().
  auto* box = new QComboBox;
  for (E value : values) box->addItem(label(value), static_cast<int>(value));
  // The distance from the start of the array to the match is the item index, since items were
  // added in array order: WILDCARD_URL in PATTERN_TYPES gives 1.
  box->setCurrentIndex(static_cast<int>(std::find(std::begin(values), std::end(values), current) - values));
  return box;
}

// Cells take no drops, so a drop always lands between rows.
QTableWidgetItem* make_cell(const QString& text, bool editable) {
  auto* item = new QTableWidgetItem(text);
  Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled;
  // The blank items under the combo boxes go without this flag, so no text editor opens in those
  // cells.
  if (editable) flags |= Qt::ItemIsEditable;
  item->setFlags(flags);
  return item;
}

QPushButton* make_button(const QString& text, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setFixedSize(ResolverPatternsList::BUTTON_SIZE, ResolverPatternsList::BUTTON_SIZE);
  return button;
}

}  // namespace

ResolverPatternsList::ResolverPatternsList(QWidget* parent)
    : QWidget(parent), table_(new TableWidgetDragRows(this)), add_button_(make_button(QStringLiteral("+"), this)),
      remove_button_(make_button(QStringLiteral("-"), this)), up_button_(make_button(QStringLiteral("▲"), this)),
      down_button_(make_button(QStringLiteral("▼"), this)) {
  auto* buttons = new QHBoxLayout;
  for (QPushButton* button : {add_button_, remove_button_, up_button_, down_button_}) buttons->addWidget(button);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(buttons);
  layout->addWidget(table_);

  table_->setColumnCount(3);
  table_->setHorizontalHeaderLabels({QCoreApplication::translate("SettingsDialog", "Pattern"),
                                     QCoreApplication::translate("SettingsDialog", "Pattern Type"),
                                     QCoreApplication::translate("SettingsDialog", "Resolver")});
  table_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  table_->horizontalHeader()->setSectionResizeMode(PATTERN, QHeaderView::Stretch);
  table_->setColumnWidth(PATTERN_TYPE, CHOICE_COLUMN_WIDTH);
  table_->setColumnWidth(RESOLVER, CHOICE_COLUMN_WIDTH);
  table_->verticalHeader()->hide();
  // Combo boxes are cell widgets and not part of the items, so their choices have to be carried
  // separately when rows are moved. The first callback captures them as type, then resolver; the
  // second reads them by the same positions 0 and 1, so both orders must change together.
  table_->set_widget_columns({[this](int row) {
                                const ResolverPattern data = row_data(row);
                                return TableWidgetDragRows::WidgetState{QVariant::fromValue(data.pattern_type),
                                                                        QVariant::fromValue(data.resolver)};
                              },
                              [this](int row, const TableWidgetDragRows::WidgetState& state) {
                                put_row_widgets(row, state.at(0).value<ResolverPatternType>(),
                                                state.at(1).value<URLResolver>());
                              }});

  for (QPushButton* button : {remove_button_, up_button_, down_button_}) {
    // Nothing is selected in the new, empty table, so these start disabled and then follow the
    // signal's bool argument.
    button->setEnabled(false);
    connect(table_, &TableWidgetDragRows::is_something_selected, button, &QPushButton::setEnabled);
  }
  connect(add_button_, &QPushButton::clicked, this, &ResolverPatternsList::add_empty_row);
  connect(remove_button_, &QPushButton::clicked, this, &ResolverPatternsList::remove_selected_rows);
  connect(up_button_, &QPushButton::clicked, this, &ResolverPatternsList::move_up);
  connect(down_button_, &QPushButton::clicked, this, &ResolverPatternsList::move_down);
  connect(table_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    // Only the text column matters here; a change of type reaches mark_row() through the combo
    // box's own signal.
    if (item->column() == PATTERN) mark_row(item->row());
  });
}

// Null when the cell holds no combo box, as in a row that was just inserted; row_data() checks for
// that.
QComboBox* ResolverPatternsList::type_box(int row) const {
  return qobject_cast<QComboBox*>(table_->cellWidget(row, PATTERN_TYPE));
}

QComboBox* ResolverPatternsList::resolver_box(int row) const {
  return qobject_cast<QComboBox*>(table_->cellWidget(row, RESOLVER));
}

// Appends to the rows already present and does not clear them, so it expects an empty table. The
// last pattern added ends up as the current row.
void ResolverPatternsList::setDataRows(const ResolverPatterns& patterns) {
  for (const ResolverPattern& pattern : patterns.rows) add_row(pattern);
}

// Uses the same test as rows_data(), so the two always add up: with five rows of which one has an
// error, this returns 1 and rows_data() returns four patterns.
int ResolverPatternsList::unusable_row_count() const {
  int count = 0;
  for (int row = 0; row < table_->rowCount(); ++row)
    if (!row_data(row).error().isEmpty()) ++count;
  return count;
}

ResolverPatterns ResolverPatternsList::rows_data() const {
  ResolverPatterns patterns;
  for (int row = 0; row < table_->rowCount(); ++row) {
    const ResolverPattern data = row_data(row);
    if (data.error().isEmpty()) patterns.rows.append(data);
  }
  return patterns;
}

// The items go in before the widgets because put_row_widgets() ends by marking the row, and
// mark_row() does nothing without a pattern item.
void ResolverPatternsList::add_row(const ResolverPattern& pattern) {
  const int row = table_->rowCount();
  table_->insertRow(row);
  table_->setItem(row, PATTERN, make_cell(pattern.pattern, true));
  table_->setItem(row, PATTERN_TYPE, make_cell(QString(), false));
  table_->setItem(row, RESOLVER, make_cell(QString(), false));
  put_row_widgets(row, pattern.pattern_type, pattern.resolver);
  table_->resizeColumnToContents(PATTERN_TYPE);
  table_->resizeColumnToContents(RESOLVER);
  table_->setCurrentCell(row, PATTERN);
}

// Serves new rows as well as the table's restore callback, so it must work for whatever row number
// it is given and builds fresh boxes each time.
void ResolverPatternsList::put_row_widgets(int row, ResolverPatternType type, URLResolver resolver) {
  QComboBox* type_choice = make_box(PATTERN_TYPES, pattern_type_label, type);
  QComboBox* resolver_choice = make_box(RESOLVERS, resolver_label, resolver);
  table_->setCellWidget(row, PATTERN_TYPE, type_choice);
  table_->setCellWidget(row, RESOLVER, resolver_choice);
  // The box is captured rather than the row number, because rows shift: a box created in row 3
  // sits in row 2 once row 0 is removed.
  connect(type_choice, qOverload<int>(&QComboBox::currentIndexChanged), this,
          [this, type_choice] { mark_row_of(type_choice); });
  // The boxes got their values before the signal was connected, so the first check has to be made
  // explicitly.
  mark_row(row);
}

// A cell that has no item or no box leaves that field at the default of ResolverPattern, which
// lets this run on a partly built row.
ResolverPattern ResolverPatternsList::row_data(int row) const {
  ResolverPattern data;
  if (const QTableWidgetItem* item = table_->item(row, PATTERN)) data.pattern = item->text();
  if (const QComboBox* box = type_box(row))
    data.pattern_type = static_cast<ResolverPatternType>(box->currentData().toInt());
  if (const QComboBox* box = resolver_box(row)) data.resolver = static_cast<URLResolver>(box->currentData().toInt());
  return data;
}

void ResolverPatternsList::mark_row(int row) {
  QTableWidgetItem* item = table_->item(row, PATTERN);
  if (!item) return;
  const QString error = row_data(row).error();
  // Painting the item would raise itemChanged and enter this method again from within itself. Only
  // the table's signals are blocked; its model still tells the view to repaint.
  const QSignalBlocker blocker(table_);
  // An invalid QVariant removes the colour, so a corrected row returns to the normal background.
  item->setData(Qt::BackgroundRole, error.isEmpty() ? QVariant() : QVariant(INVALID_COLOR));
  item->setToolTip(error);
}

// Finds the row by comparing pointers at the time of the signal; a box that is no longer in the
// table matches no row.
void ResolverPatternsList::mark_row_of(const QWidget* box) {
  for (int row = 0; row < table_->rowCount(); ++row)
    if (type_box(row) == box) mark_row(row);
}

void ResolverPatternsList::add_empty_row() {
  for (int row = 0; row < table_->rowCount(); ++row) {
    // An empty row that already exists is made current instead of adding another, so repeated
    // clicks do not pile up blank rows. A pattern of spaces does not count as empty.
    if (!row_data(row).pattern.isEmpty()) continue;
    table_->setCurrentCell(row, PATTERN);
    return;
  }
  add_row(ResolverPattern{});
}

void ResolverPatternsList::remove_selected_rows() {
  const QList<int> rows = table_->selected_rows();
  // Removes from the bottom up so the remaining numbers stay valid: with rows 1 and 3 selected,
  // removing 1 first would turn row 3 into row 2. This relies on selected_rows() being in
  // ascending order, as do move_up() and move_down().
  for (auto row = rows.crbegin(); row != rows.crend(); ++row) table_->removeRow(*row);
}

void ResolverPatternsList::move_up() {
  const QList<int> rows = table_->selected_rows();
  // A selection that already touches the top stays where it is, even if other selected rows
  // further down could still move.
  if (rows.isEmpty() || rows.first() == 0) return;
  table_->move_selected_rows(rows.first() - 1);
}

void ResolverPatternsList::move_down() {
  const QList<int> rows = table_->selected_rows();
  if (rows.isEmpty() || rows.last() == table_->rowCount() - 1) return;
  // The target is counted with the selected rows still in place: a selection ending at row 2
  // passes 4, the position just past row 3, which it has to jump over. Passing 3 would mean the
  // position directly below the selection itself.
  table_->move_selected_rows(rows.last() + 2);
}
