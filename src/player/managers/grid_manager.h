#pragma once

#include "models/grid_state.h"
#include "player/manager_base.h"

#include <QPoint>
#include <QSize>

#include <optional>

class QGridLayout;
class QLabel;
class QWidget;
class VideoBlocks;

struct GridDimensions {
  int cols = 1;
  int rows = 1;
  int max_size() const { return cols * rows; }
  bool operator==(const GridDimensions& other) const { return cols == other.cols && rows == other.rows; }
};

// Columns and rows for a number of visible blocks, a mode and a fixed size (0: automatic).
GridDimensions grid_dimensions(int visible_count, GridMode mode, int fixed_size);

// Arranges the blocks in a grid that fills the window, sets cell and window minimum sizes, and
// shows a hint when the grid is empty.
class GridManager : public ManagerBase {
  Q_OBJECT
 public:
  GridManager(Context& ctx, QObject* parent);

  CommandMap commands() override;
  void init() override;

  GridState grid_state() const;
  QSize minimum_size() const { return minimum_size_; }
  QLabel* hint_label() const { return hint_label_; }
  int visible_count() const;

  void set_grid_mode(GridMode mode);
  void ask_grid_size();
  QString get_grid_size() const;
  void switch_is_grid_fit();

 public Q_SLOTS:
  void reload_video_grid();
  // Puts blocks that arrived since the last rebuild into their cells; rebuilds when the grid
  // they need differs from the one laid out.
  void place_appended_blocks();
  void adapt_grid();
  void set_grid_state(const GridState& state);

 Q_SIGNALS:
  void minimum_size_changed(const QSize& size);

 private:
  const VideoBlocks& blocks() const;
  void clear_layout();
  void place_blocks(const GridDimensions& dims);
  void fill_grid(const QList<QWidget*>& widgets, const GridDimensions& dims);
  QPoint cell_of(int index, const GridDimensions& dims) const;

  GridMode mode_;
  bool is_fit_;
  int size_;
  QSize minimum_size_;
  // The grid the layout holds: the cells of a plain grid, without a shared last row or column.
  std::optional<GridDimensions> plain_grid_;
  QGridLayout* layout_;
  QLabel* hint_label_;
};
