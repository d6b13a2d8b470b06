#include "player/player.h"

#include "params/constants.h"
#include "params/identity.h"
#include "player/managers/log_manager.h"

namespace {

template <class T>
ManagersManager::Factory make() {
  return [](Context& ctx, QObject* parent) { return new T(ctx, parent); };
}

}  // namespace

Player::Player(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  setAcceptDrops(true);
  setWindowTitle(QString::fromLatin1(identity::APP_DISPLAY_NAME));
  resize(constants::PLAYER_INITIAL_SIZE);

  // Creation order is fixed: a manager may read context entries of those made before it.
  add_manager(QStringLiteral("log"), make<LogManager>());

  init_managers(this);
}

void Player::process_arguments(const QStringList& arguments) { Q_EMIT arguments_received(arguments); }

bool Player::eventFilter(QObject* watched, QEvent* event) { return global_filter_event(watched, event); }

void Player::connect_managers() {}
