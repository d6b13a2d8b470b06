/*
 * Holds off the screensaver by asking a session service over D-Bus, without blocking on that
 * service's replies. The constructor picks one service; screensaver_off then sends Inhibit, and
 * the reply brings a cookie that screensaver_on must hand back with UnInhibit. Since the two calls
 * can overtake the reply, is_screensaver_off_ records what the caller wants now, and the reply
 * handler compares it with what was granted.
 */
#include "utils/keep_awake.h"

#include "params/identity.h"
#include "utils/logging.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include <array>
#include <optional>

namespace {

const Logger& log() {
  static const Logger logger(QStringLiteral("keep_awake_linux"));
  return logger;
}

struct InhibitService {
  const char* name;
  const char* path;
};

// Tried in this order; the service name is also the interface name.
constexpr std::array<InhibitService, 4> SERVICES{{
    {"org.freedesktop.ScreenSaver", "/ScreenSaver"},
    {"org.freedesktop.PowerManagement.Inhibit", "/org/freedesktop/PowerManagement"},
    {"org.mate.SessionManager", "/org/mate/SessionManager"},
    {"org.gnome.SessionManager", "/org/gnome/SessionManager"},
}};

void log_error(const QDBusError& error) {
  log().debug(QStringLiteral("DBUS Error: ") + error.name());
  log().debug(QStringLiteral("DBUS Error Message: ") + error.message());
}

// Runs on_reply with the finished call once the reply arrives; the watcher belongs to owner.
template <class Handler>
void when_replied(const QDBusPendingCall& call, QObject* owner, Handler on_reply) {
  // With owner as parent and as connection context, the handler cannot run once the owner is
  // destroyed, which the captured this pointer below relies on.
  auto* watcher = new QDBusPendingCallWatcher(call, owner);
  QObject::connect(watcher, &QDBusPendingCallWatcher::finished, owner, [on_reply](QDBusPendingCallWatcher* w) {
    // Deletion waits for the event loop because the watcher is still emitting its signal and
    // on_reply reads it next.
    w->deleteLater();
    on_reply(*w);
  });
}

}  // namespace

// The service stays empty when none was found, and the cookie is set only while a granted
// inhibition is held.
struct KeepAwake::Platform {
  std::optional<InhibitService> service;
  std::optional<quint32> cookie;
  // Inhibit replies still on their way: the window never waits for the bus.
  bool is_inhibit_pending = false;

  // Dereferences service, so callers check that one was found first.
  QDBusMessage call(const QString& method) const {
    const QString name = QString::fromLatin1(service->name);
    return QDBusMessage::createMethodCall(name, QString::fromLatin1(service->path), name, method);
  }
  void uninhibit(quint32 value, QObject* owner) const {
    QDBusMessage message = call(QStringLiteral("UnInhibit"));
    message << value;
    // The cookie is given up whatever the answer; an error is only logged and the call is not
    // repeated.
    when_replied(QDBusConnection::sessionBus().asyncCall(message), owner, [](const QDBusPendingCall& reply) {
      if (reply.isError()) log_error(reply.error());
    });
  }
};

// Takes the first registered service and keeps it for the object's lifetime. With no bus or no
// match the object still works, but screensaver_off only logs a warning.
KeepAwake::KeepAwake(QObject* parent) : QObject(parent), platform_(std::make_unique<Platform>()) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) {
    log().warning(QStringLiteral("DBus failed to connected"));
    return;
  }
  // Asks the bus daemon only, which always answers at once; the services themselves may be slow.
  for (const InhibitService& service : SERVICES) {
    const QString name = QString::fromLatin1(service.name);
    if (bus.interface() && bus.interface()->isServiceRegistered(name).value()) {
      platform_->service = service;
      return;
    }
    log().debug(QStringLiteral("DBus interface %1 is not valid").arg(name));
  }
}

KeepAwake::~KeepAwake() = default;

void KeepAwake::screensaver_off() {
  if (is_screensaver_off_) return;
  log().debug(QStringLiteral("Inhibiting screensaver"));
  if (!platform_->service) {
    log().warning(QStringLiteral("DBus interface is not initialized"));
    return;
  }
  // Set before the reply so that a screensaver_on arriving in between is not ignored as a repeat.
  is_screensaver_off_ = true;
  // On the sequence off, on, off before the first reply, the request already sent serves the last
  // call too. A second Inhibit would bring a second cookie, and there is room for one.
  if (platform_->is_inhibit_pending) return;
  QDBusMessage message = platform_->call(QStringLiteral("Inhibit"));
  message << QString::fromLatin1(identity::APP_DISPLAY_NAME) << QStringLiteral("Playing media.");
  platform_->is_inhibit_pending = true;
  when_replied(QDBusConnection::sessionBus().asyncCall(message), this, [this](const QDBusPendingCall& call) {
    platform_->is_inhibit_pending = false;
    const QDBusPendingReply<quint32> reply = call;
    if (reply.isError() || reply.count() == 0) {
      if (reply.isError()) log_error(reply.error());
      // Clearing the flag lets a later screensaver_off try again.
      is_screensaver_off_ = false;
      return;
    }
    const quint32 cookie = reply.value();
    log().debug(QStringLiteral("New DBus Cookie: %1").arg(cookie));
    // Allowed again while the reply was on its way: give the inhibition back at once.
    if (!is_screensaver_off_) {
      platform_->uninhibit(cookie, this);
      return;
    }
    platform_->cookie = cookie;
  });
}

void KeepAwake::screensaver_on() {
  if (!is_screensaver_off_) return;
  log().debug(QStringLiteral("UnInhibiting screensaver"));
  if (!platform_->service) {
    log().warning(QStringLiteral("DBus interface is not initialized"));
    return;
  }
  is_screensaver_off_ = false;
  if (!platform_->cookie) {
    // The reply handler of a pending inhibition releases it.
    if (!platform_->is_inhibit_pending) log().warning(QStringLiteral("DBus Cookie is empty"));
    return;
  }
  platform_->uninhibit(*platform_->cookie, this);
  // Forgotten once handed back, so the same cookie is not released twice.
  platform_->cookie.reset();
}
