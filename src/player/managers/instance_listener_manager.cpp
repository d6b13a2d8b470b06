#include "player/managers/instance_listener_manager.h"

#include "settings/settings.h"
#include "utils/single_instance/instance_listener.h"
#include "utils/single_instance/single_instance.h"

InstanceListenerManager::InstanceListenerManager(Context& ctx, QObject* parent)
    : ManagerBase(ctx, parent), listener_(new Listener(take_instance_endpoint(), this)) {
  connect(listener_, &Listener::open_files, this, &InstanceListenerManager::files_opened);
  // With one instance off start-up asked for no endpoint, so there is nothing to listen on or warn about.
  if (Settings::instance().value<bool>(QStringLiteral("player/one_instance"))) listener_->start();
}

void InstanceListenerManager::cleanup() { listener_->cleanup(); }
