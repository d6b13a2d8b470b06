#pragma once

#include <QString>

#include <any>
#include <memory>

class InstanceProcess;

// What a video driver keeps of its player: the worker that hosts it and the player's id.
class PlayerInstance {
 public:
  PlayerInstance(std::shared_ptr<InstanceProcess> instance, QString player_id);

  const std::shared_ptr<InstanceProcess>& instance() const { return instance_; }
  const QString& player_id() const { return player_id_; }
  // The back-end's interface-side data of the player; empty when it has none.
  std::any get_player_shared_data() const;
  // Drops that data.
  void cleanup();

 private:
  std::shared_ptr<InstanceProcess> instance_;
  QString player_id_;
};
