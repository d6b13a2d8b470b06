#pragma once

#include "params/constants.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

// Stands in for the video block under an overlay: counts what reaches it.
class RecordingBlock : public QWidget {
 public:
  using QWidget::QWidget;

  int activity_events = 0;
  int presses = 0;
  int releases = 0;
  QPoint last_press_pos;

 protected:
  void customEvent(QEvent* event) override {
    if (event->type() == constants::OVERLAY_ACTIVITY_EVENT) ++activity_events;
  }
  void mousePressEvent(QMouseEvent* event) override {
    ++presses;
    last_press_pos = event->pos();
  }
  void mouseReleaseEvent(QMouseEvent*) override { ++releases; }
};

// A mouse event delivered as the window system would, with propagation to the parents when the
// widget ignores it; unlike QTest it carries the held buttons on moves.
inline bool send_mouse(QWidget* widget, QEvent::Type type, const QPoint& pos, Qt::MouseButton button,
                       Qt::MouseButtons buttons) {
  QMouseEvent event(type, pos, widget->mapTo(widget->window(), pos), widget->mapToGlobal(pos), button, buttons,
                    Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
  return event.isAccepted();
}

inline void hover_at(QWidget* widget, const QPoint& pos) {
  send_mouse(widget, QEvent::MouseMove, pos, Qt::NoButton, Qt::NoButton);
}

inline void drag_to(QWidget* widget, const QPoint& pos) {
  send_mouse(widget, QEvent::MouseMove, pos, Qt::NoButton, Qt::LeftButton);
}
