/*
 * Ties one libVLC instance to the life of a worker process and lets its log level be changed by a
 * command that the worker sends to itself and handles in set_log_level_vlc.
 */
#include "vlc_player/instance_process_vlc.h"

#include "vlc_player/vlc_discovery.h"

namespace {

// A missing or non-numeric entry gives DISABLED; a valid 0 is kept as it is.
int log_level_vlc(const WorkerParams& params) {
  bool ok = false;
  const int level = params.extra.value(QString::fromLatin1(InstanceProcessVLC::LOG_LEVEL_VLC)).toInt(&ok);
  return ok ? level : log_level::DISABLED;
}

}  // namespace

// The argument `params` is moved from by then, so the level is read from the base's copy.
InstanceProcessVLC::InstanceProcessVLC(WorkerParams params, WorkerEnds ends)
    : InstanceProcess(std::move(params), std::move(ends)), instance_vlc_(log_level_vlc(this->params()), options()) {
  cmd_register(QStringLiteral("set_log_level_vlc"), this, &InstanceProcessVLC::set_log_level_vlc);
}

void InstanceProcessVLC::request_set_log_level_vlc(int level) {
  cmd_send_self(QStringLiteral("set_log_level_vlc"), level);
}

void InstanceProcessVLC::set_log_level_vlc(int level) { instance_vlc_.set_log_level_vlc(level); }

void InstanceProcessVLC::init_instance() {
  init_vlc();
  instance_vlc_.init_instance();
}

void InstanceProcessVLC::cleanup_instance() { instance_vlc_.cleanup_instance(); }

std::any InstanceProcessVLC::init_player_shared_data(const QString&) { return {}; }

void InstanceProcessVLC::release_player_shared_data(const QString&) {}
