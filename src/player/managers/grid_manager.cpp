/*
 * Arranges the video blocks in a grid layout on the main window and derives the window's minimum
 * size from it. Changes of mode, size or fit go through reload_video_grid, which empties the
 * layout and rebuilds it, while place_appended_blocks adds newcomers without moving the others.
 * The two are linked by plain_grid_, which holds the dimensions of the last rebuild only if no
 * line was shared; when it is unset, appending falls back to a rebuild. Receivers of
 * minimum_size_changed should be connected before init, which emits the first value.
 */
#include "player/managers/grid_manager.h"

#include "dialogs/spinbox_input.h"
#include "params/constants.h"
#include "player/context.h"
#include "player/video_blocks.h"
#include "settings/settings.h"
#include "utils/qt_helpers.h"
#include "widgets/video_block.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>

#include <cmath>

// One side is the fixed size or the rounded-up square root, the other the count divided by it,
// rounded up. For 5 blocks without a fixed size, n = 3 and m = (5 + 3 - 1) / 3 = 2, giving {3, 2}
// for AUTO_ROWS and {2, 3} otherwise. The early return also keeps a count of 0 from making n zero
// and dividing by it.
GridDimensions grid_dimensions(int visible_count, GridMode mode, int fixed_size) {
  if (visible_count <= 1) return {1, 1};
  const int n = fixed_size != 0 ? fixed_size : static_cast<int>(std::ceil(std::sqrt(visible_count)));
  const int m = (visible_count + n - 1) / n;
  return mode == GridMode::AUTO_ROWS ? GridDimensions{n, m} : GridDimensions{m, n};
}

GridManager::GridManager(Context& context, QObject* parent)
    : ManagerBase(context, parent), mode_(Settings::instance().value<GridMode>("playlist/grid_mode")),
      is_fit_(Settings::instance().value<bool>("playlist/grid_fit")),
      size_(Settings::instance().value<int>("playlist/grid_size")), minimum_size_(constants::PLAYER_INITIAL_SIZE) {
  // Constructing the layout with the window installs it there, so widgets added to it become the
  // window's children.
  layout_ = new QGridLayout(window());
  layout_->setSpacing(0);
  layout_->setContentsMargins(0, 0, 0, 0);

  hint_label_ = new QLabel(translate("Main Window", "Drag and drop media files or URLs here"), window());
  hint_label_->setAlignment(Qt::AlignCenter);
  hint_label_->setWordWrap(true);
  hint_label_->setMargin(20);
  QFont font(QStringLiteral("Hack"), constants::FONT_SIZE_BIG_INFO);
  font.setBold(true);
  hint_label_->setFont(font);
  hint_label_->hide();

  // Provided as a function, so the context reads the current state rather than a copy taken at
  // start-up.
  ctx.grid_state.provide([this] { return grid_state(); });
}

const VideoBlocks& GridManager::blocks() const { return *ctx.video_blocks; }

GridState GridManager::grid_state() const {
  GridState state;
  state.mode = mode_;
  state.is_fit = is_fit_;
  state.size = size_;
  return state;
}

CommandMap GridManager::commands() {
  return {
      {"set_grid_mode",
       [this](const QVariantList& a) {
         set_grid_mode(a.value(0).value<GridMode>());
         return QVariant();
       }},
      {"is_grid_mode_set_to",
       [this](const QVariantList& a) -> QVariant { return mode_ == a.value(0).value<GridMode>(); }},
      {"ask_grid_size",
       [this](const QVariantList&) {
         ask_grid_size();
         return QVariant();
       }},
      {"get_grid_size", [this](const QVariantList&) -> QVariant { return get_grid_size(); }},
      {"switch_is_grid_fit",
       [this](const QVariantList&) {
         switch_is_grid_fit();
         return QVariant();
       }},
      {"is_grid_fit", [this](const QVariantList&) -> QVariant { return is_fit_; }},
  };
}

void GridManager::init() {
  // Emitted here because the reload does not emit a size when there are no blocks.
  Q_EMIT minimum_size_changed(minimum_size_);
  reload_video_grid();
}

void GridManager::set_grid_mode(GridMode mode) {
  if (mode == mode_) return;
  mode_ = mode;
  reload_video_grid();
}

void GridManager::ask_grid_size() {
  // A size of 0 means automatic, which is the lowest value the spin box takes.
  const int size =
      QCustomSpinboxInput::get_int(window(), translate("Dialog - Set grid size", "Set grid size", "Header"),
                                   translate("Grid Size", "Auto"), size_, 0, MAX_GRID_SIZE);
  if (size == size_) return;
  size_ = size;
  reload_video_grid();
}

QString GridManager::get_grid_size() const {
  return size_ == 0 ? translate("Grid Size", "Auto") : QString::number(size_);
}

void GridManager::switch_is_grid_fit() {
  is_fit_ = !is_fit_;
  reload_video_grid();
}

// Sets all three values before a single reload, so no half-applied state is laid out.
void GridManager::set_grid_state(const GridState& state) {
  mode_ = state.mode;
  is_fit_ = state.is_fit;
  size_ = state.size;
  reload_video_grid();
}

int GridManager::visible_count() const {
  // Records still waiting for their block are blocks not shown yet: the grid keeps their cells,
  // so that the blocks already there stay put while the rest arrive.
  int count = blocks().size_with_queued() - blocks().size();
  // Qt sets this attribute once a widget is explicitly shown or hidden, so a block that has seen
  // neither still counts and one hidden on purpose does not. With 3 blocks, one of them hidden,
  // and 2 queued records, the result is 2 + 2 = 4.
  for (VideoBlock* block : blocks())
    if (block->isVisible() || !block->testAttribute(Qt::WA_WState_ExplicitShowHide)) ++count;
  return count;
}

void GridManager::clear_layout() {
  // Deleting a layout item leaves its widget alive. A nested layout is its own item, so it is
  // released through deleteLater alone and not deleted a second time.
  while (QLayoutItem* item = layout_->takeAt(0)) {
    if (QLayout* nested = item->layout()) {
      // The blocks inside stay children of the window; only the box goes.
      while (QLayoutItem* inner = nested->takeAt(0)) delete inner;
      nested->deleteLater();
    } else {
      delete item;
    }
  }
}

void GridManager::reload_video_grid() {
  QWidget* w = window();
  // Painting is off during the rebuild so that no half-built grid shows. Each way out has to turn
  // it on again.
  w->setUpdatesEnabled(false);
  hint_label_->hide();
  clear_layout();
  // Forgotten up front; place_blocks sets it again only for a grid without a shared line.
  plain_grid_.reset();
  if (blocks().isEmpty()) {
    layout_->addWidget(hint_label_, 0, 0);
    hint_label_->show();
    adapt_grid();
    layout_->activate();
    w->setUpdatesEnabled(true);
    return;
  }
  const GridDimensions dims = grid_dimensions(visible_count(), mode_, size_);
  const QSize& initial = constants::PLAYER_INITIAL_SIZE;
  const QSize& cell = constants::PLAYER_MIN_VIDEO_SIZE;
  // Each side is the larger of the room the cells need and the initial player size, so a small
  // grid does not shrink the window's minimum.
  minimum_size_ =
      QSize(std::max(dims.cols * cell.width(), initial.width()), std::max(dims.rows * cell.height(), initial.height()));
  Q_EMIT minimum_size_changed(minimum_size_);
  const QSize block_minimum(minimum_size_.width() / dims.cols, minimum_size_.height() / dims.rows);
  for (VideoBlock* block : blocks()) block->setMinimumSize(block_minimum);
  place_blocks(dims);
  adapt_grid();
  // Applies the geometry at once, before painting is switched back on.
  layout_->activate();
  w->setUpdatesEnabled(true);
}

void GridManager::place_blocks(const GridDimensions& dims) {
  QList<QWidget*> widgets;
  for (VideoBlock* block : blocks()) widgets.append(block);
  // Queued records count as taken cells, so space kept for blocks still to come is not treated as
  // empty.
  const int empty = dims.max_size() - blocks().size_with_queued();
  if (empty == 0 || !is_fit_) {
    plain_grid_ = dims;
    return fill_grid(widgets, dims);
  }

  const bool by_cols = mode_ == GridMode::AUTO_COLS;
  // Counts the blocks in complete lines. With 2 columns, 3 rows and 5 blocks filled by columns,
  // full is 3 * (2 - 1) = 3, and the last 2 blocks share the second column.
  const int full = by_cols ? dims.rows * (dims.cols - 1) : dims.cols * (dims.rows - 1);
  fill_grid(widgets.mid(0, full), dims);
  // The incomplete last column (or row) is shared equally by what remains.
  auto* box = new QBoxLayout(by_cols ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
  box->setSpacing(0);
  box->setContentsMargins(0, 0, 0, 0);
  for (QWidget* widget : widgets.mid(full)) box->addWidget(widget, 1);
  if (by_cols) layout_->addLayout(box, 0, dims.cols - 1, dims.rows, 1);
  else layout_->addLayout(box, dims.rows - 1, 0, 1, dims.cols);
}

void GridManager::fill_grid(const QList<QWidget*>& widgets, const GridDimensions& dims) {
  // Stops at the smaller of the two counts, so it neither reads past the list nor places a widget
  // outside the grid.
  const int cells = std::min(dims.max_size(), static_cast<int>(widgets.size()));
  for (int i = 0; i < cells; ++i) {
    const QPoint cell = cell_of(i, dims);
    layout_->addWidget(widgets[i], cell.y(), cell.x(), 1, 1);
  }
}

// Returns the column as x and the row as y, while addWidget wants the row first. In 2 columns by 3
// rows, index 4 lands in column 1, row 1 when filling by columns, and in column 0, row 2 when
// filling by rows.
QPoint GridManager::cell_of(int index, const GridDimensions& dims) const {
  if (mode_ == GridMode::AUTO_COLS) return {index / dims.rows, index % dims.rows};
  return {index % dims.cols, index / dims.cols};
}

void GridManager::place_appended_blocks() {
  const GridDimensions dims = grid_dimensions(visible_count(), mode_, size_);
  const bool needs_shared_line = is_fit_ && dims.max_size() != blocks().size_with_queued();
  // Rebuilds if the last layout had a shared line, if the dimensions changed, or if fitting now
  // has empty cells to absorb.
  if (!plain_grid_ || !(*plain_grid_ == dims) || needs_shared_line) return reload_video_grid();
  // The blocks already placed keep their cells and sizes: only the newcomers are laid out and
  // painted.
  const QSize block_minimum(minimum_size_.width() / dims.cols, minimum_size_.height() / dims.rows);
  // Counts placed blocks too, because a cell follows from the position in the whole list.
  // Newcomers must therefore stand at the end, or they would get a cell already in use.
  int index = 0;
  for (VideoBlock* block : blocks()) {
    if (layout_->indexOf(block) < 0) {
      block->setMinimumSize(block_minimum);
      const QPoint cell = cell_of(index, dims);
      layout_->addWidget(block, cell.y(), cell.x(), 1, 1);
    }
    ++index;
  }
  layout_->activate();
}

void GridManager::adapt_grid() {
  // A QGridLayout never reduces its row and column counts, so stretches left from a larger grid
  // would keep claiming space for empty lines.
  for (int c = 0; c < layout_->columnCount(); ++c) layout_->setColumnStretch(c, 0);
  for (int r = 0; r < layout_->rowCount(); ++r) layout_->setRowStretch(r, 0);
  const int visible = visible_count();
  if (visible <= 1) return;
  const GridDimensions dims = grid_dimensions(visible, mode_, size_);
  for (int c = 0; c < dims.cols; ++c) layout_->setColumnStretch(c, 1);
  for (int r = 0; r < dims.rows; ++r) layout_->setRowStretch(r, 1);
}
