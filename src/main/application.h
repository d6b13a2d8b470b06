#pragma once

#include <QApplication>

// The Qt application: any exception escaping an event handler reaches the crash hook, and the
// icon theme follows palette changes.
class Application : public QApplication {
  Q_OBJECT
 public:
  Application(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;

 protected:
  bool event(QEvent* event) override;
};
