#pragma once

#include <QWidget>

class QSequentialAnimationGroup;

// One bar of the loading animation: it grows quickly and wanes slowly, in a loop, only while it
// is shown, and carries on from where it was when shown again.
class JumpingBar : public QWidget {
  Q_OBJECT
  Q_PROPERTY(qreal percent READ percent WRITE set_percent)
 public:
  // The starting height sets the bar's phase in the loop.
  explicit JumpingBar(int start_percent, QWidget* parent = nullptr);

  qreal percent() const { return percent_; }
  void set_percent(qreal percent);
  // Time into the loop: the running time while shown, the remembered time while hidden.
  int animation_time() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  QSequentialAnimationGroup* animation_;
  qreal percent_;
  int resume_time_;
};
