#pragma once

#include "multiprocess/process_manager.h"

// The process manager of the libVLC back-ends: its workers are InstanceProcessVLC and start
// with the libVLC log level of the settings.
class ProcessManagerVLC : public ProcessManager {
  Q_OBJECT
 public:
  using ProcessManager::ProcessManager;

  // Sends the libVLC log level to every live worker.
  void set_log_level_vlc(int level);

 protected:
  std::shared_ptr<InstanceProcess> create_instance(const QStringList& options) override;
};
