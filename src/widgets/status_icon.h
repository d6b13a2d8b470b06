#pragma once

#include <QIcon>
#include <QWidget>

// An icon drawn as large as the widget allows, centred.
class StatusIcon : public QWidget {
  Q_OBJECT
 public:
  explicit StatusIcon(QWidget* parent = nullptr);

  const QIcon& icon() const { return icon_; }
  void set_icon(const QIcon& icon);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QIcon icon_;
};
