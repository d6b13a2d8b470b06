#pragma once

#include <QVector>
#include <QWidget>

class JumpingBar;
class QHBoxLayout;

// Five jumping bars, out of step with each other, filling a centred square.
class LoadingBars : public QWidget {
  Q_OBJECT
 public:
  explicit LoadingBars(QWidget* parent = nullptr);

  const QVector<JumpingBar*>& bars() const { return bars_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QHBoxLayout* layout_;
  QVector<JumpingBar*> bars_;
};
