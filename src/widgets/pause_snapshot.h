#pragma once

#include "params/enums.h"

#include <QLabel>
#include <QPixmap>

#include <optional>

// The still picture shown over a paused live stream, which cannot really pause.
class PauseSnapshot : public QLabel {
  Q_OBJECT
 public:
  explicit PauseSnapshot(QWidget* parent = nullptr);

  // An empty path stands for a failed snapshot: a 1x1 black picture.
  void set_snapshot_file(const QString& path);
  void adjust_view(const QSize& size, VideoAspect aspect, double scale);
  void reset();
  bool has_snapshot() const { return snapshot_.has_value(); }

 private:
  std::optional<QPixmap> snapshot_;
};
