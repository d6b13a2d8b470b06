#pragma once

#include <QElapsedTimer>
#include <QGraphicsOpacityEffect>
#include <QPixmap>
#include <QTimer>

// An opacity effect that keeps what it rendered of its widget. A plain opacity effect renders the
// widget and all its children again whenever anything beneath it repaints: over a playing video,
// every picture. This one renders again when the widget or a child was moved, resized, shown,
// hidden or handled input, and otherwise at most every REFRESH_MS, so a change made by other
// means shows after that time at the latest.
class CachedOpacityEffect : public QGraphicsOpacityEffect {
 public:
  static constexpr int REFRESH_MS = 200;

  // `widget` is the widget the effect is set on; its children present and future are watched.
  explicit CachedOpacityEffect(QWidget* widget);

  // The next paint renders the widget again.
  void invalidate();

 protected:
  void draw(QPainter* painter) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void watch(QObject* object);

  QPixmap pixmap_;
  QPoint offset_;
  QElapsedTimer rendered_;
  QTimer refresh_;
};
