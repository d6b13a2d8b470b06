/*
 * Forwards a driver's requests to the worker object under the stored player id; the shared pointer
 * keeps that object alive meanwhile.
 */
#include "multiprocess/player_instance.h"

#include "multiprocess/instance_process.h"

PlayerInstance::PlayerInstance(std::shared_ptr<InstanceProcess> instance, QString player_id)
    : instance_(std::move(instance)), player_id_(std::move(player_id)) {}

std::any PlayerInstance::get_player_shared_data() const { return instance_->get_player_shared_data(player_id_); }

void PlayerInstance::cleanup() { instance_->cleanup_player_shared_data(player_id_); }
