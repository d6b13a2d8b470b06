// A block whose player's process died comes back once on its own.
#include "widgets/video_block.h"

#include "vlc_player/player_texts.h"

void VideoBlock::restart_after_process_end(const QString& error_text) {
  if (error_text != QLatin1String(player_error::PROCESS_ENDED)) return;
  const auto now = restart_clock_();
  if (last_process_restart_ && now - *last_process_restart_ < PROCESS_RESTART_WINDOW) {
    log_.warning(id_ + QStringLiteral(": player process ended again, not restarting"));
    return;
  }
  last_process_restart_ = now;
  log_.info(id_ + QStringLiteral(": player process ended, restarting"));
  // Later, so the error shows meanwhile.
  process_restart_timer_.start();
}
