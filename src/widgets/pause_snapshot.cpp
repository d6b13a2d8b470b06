/*
 * Keeps the full-size picture apart from the one on show: set_snapshot_file() only loads it, and
 * adjust_view() has to follow to display it.
 */
#include "widgets/pause_snapshot.h"

#include "utils/qt_helpers.h"

PauseSnapshot::PauseSnapshot(QWidget* parent) : QLabel(parent) {
  setAlignment(Qt::AlignCenter);
  setStyleSheet(QStringLiteral("background-color:black;"));
}

void PauseSnapshot::set_snapshot_file(const QString& path) {
  if (path.isEmpty()) {
    QPixmap black(1, 1);
    black.fill(Qt::black);
    snapshot_ = black;
  } else {
    snapshot_ = QPixmap(path);
  }
}

void PauseSnapshot::adjust_view(const QSize& size, VideoAspect aspect, double scale) {
  if (!snapshot_) return;
  const QSize scaled(static_cast<int>(size.width() * scale), static_cast<int>(size.height() * scale));
  // Scaling starts from the kept picture each time, so repeated resizing does not add up losses.
  setPixmap(snapshot_->scaled(scaled, qt_aspect_mode(aspect), Qt::SmoothTransformation));
}

void PauseSnapshot::reset() {
  snapshot_.reset();
  clear();
}
