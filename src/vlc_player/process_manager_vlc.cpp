/*
 * Makes libVLC workers that start with the log level currently in the settings, and passes later
 * changes of that level on to the workers already running.
 */
#include "vlc_player/process_manager_vlc.h"

#include "settings/settings.h"
#include "vlc_player/instance_process_vlc.h"

void ProcessManagerVLC::set_log_level_vlc(int level) {
  for (const std::shared_ptr<InstanceProcess>& instance : active_instances())
    if (auto* worker = dynamic_cast<InstanceProcessVLC*>(instance.get())) worker->request_set_log_level_vlc(level);
}

std::shared_ptr<InstanceProcess> ProcessManagerVLC::create_instance(const QStringList& options) {
  WorkerParams params = instance_params(options);
  // Extra parameters travel as text, hence the number's conversion.
  params.extra.insert(QString::fromLatin1(InstanceProcessVLC::LOG_LEVEL_VLC),
                      QString::number(Settings::instance().value<int>(QStringLiteral("logging/log_level_vlc"))));
  return make_instance(std::move(params));
}
