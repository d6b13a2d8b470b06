// A recovery's try of a block that failed or stalled (its health decides when).
#include "widgets/video_block.h"

#include "widgets/cell_health.h"

void VideoBlock::set_restart_clock(Clock clock) { health_->set_clock(std::move(clock)); }

void VideoBlock::try_again(bool resolve_again) {
  if (!video_params_) return;
  if (resolve_again || streams_.is_empty()) {
    reload();
    return;
  }
  // The stream it played, from where the record stands (a live stream from its live edge).
  reset();
  load_stream_quality(video_params_->stream_quality);
}
