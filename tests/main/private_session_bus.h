#pragma once

// A session bus of the test's own, as dbus-run-session makes one: a fresh dbus-daemon that ends
// with the object, so that no other test or desktop sees what the program publishes.
#include <QProcess>
#include <QString>

class PrivateSessionBus {
 public:
  PrivateSessionBus() {
    daemon_.setProgram("dbus-daemon");
    daemon_.setArguments({"--session", "--nofork", "--nopidfile", "--print-address=1"});
    daemon_.start();
    if (!daemon_.waitForStarted(5000)) return;
    for (int i = 0; i < 50 && address_.isEmpty(); ++i)
      if (daemon_.waitForReadyRead(200)) address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
  }
  ~PrivateSessionBus() {
    daemon_.kill();
    daemon_.waitForFinished(5000);
  }
  PrivateSessionBus(const PrivateSessionBus&) = delete;
  PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

  // Empty when the daemon did not start.
  const QString& address() const { return address_; }
  // A shell command run with this bus as its session bus.
  QString on_bus(const QString& command) const { return "DBUS_SESSION_BUS_ADDRESS='" + address_ + "' " + command; }

 private:
  QProcess daemon_;
  QString address_;
};
