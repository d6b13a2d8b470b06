/*
 * Picks the stream a block plays and manages its auto reload timer. load_stream_quality looks the
 * quality up in streams_, passes streams of other than the direct protocol through the add_stream
 * command, and emits load_video with the final address. If no stream or no proxy address is found,
 * it shows a status text and ends in network_error. The reload interval is kept in the record in
 * minutes and set on reload_timer_ in milliseconds.
 */
#include "widgets/video_block.h"

#include "dialogs/spinbox_input.h"
#include "player/commands.h"
#include "player/context.h"
#include "utils/qt_helpers.h"

#include <algorithm>

namespace {

constexpr int MS_PER_MINUTE = 60000;

}  // namespace

void VideoBlock::switch_stream_quality(const QString& quality) {
  if (!can_run({Guard::Streamable})) return;
  // The record holds the name of the stream last picked, so asking for that same name does not
  // interrupt playback.
  if (quality == video_params_->stream_quality) return;
  reset();
  load_stream_quality(quality);
}

void VideoBlock::load_stream_quality(const QString& quality) {
  if (!can_run({})) return;
  const std::optional<StreamEntry> picked = streams_.by_quality(quality);
  if (!picked) {
    log_.error(id_ + QStringLiteral(": no stream to play for ") + video_params_->uri.text());
    show_status_text(translate("Video Error", "Failed to resolve URL"));
    network_error();
    return;
  }
  const auto& [name, stream] = *picked;
  // A wish such as "best" becomes the name of the stream it chose.
  video_params_->stream_quality = name;
  QString url = stream.url();
  if (stream.protocol() != stream_protocol::DIRECT) {
    // The proxy is reached only through a registered command. A missing command and a call that
    // returns nothing both leave the address empty and share one error path.
    const bool has_proxy = ctx_.commands().contains(QStringLiteral("add_stream"));
    url = has_proxy ? ctx_.commands().call(QStringLiteral("add_stream"), {QVariant::fromValue(stream)}).toString()
                    : QString();
    if (url.isEmpty()) {
      log_.error(id_ + QStringLiteral(": no stream proxy to play ") + stream.protocol() + QStringLiteral(" stream ") +
                 stream.url());
      show_status_text(translate("Video Error", "Stream proxy is not available"));
      network_error();
      return;
    }
  }
  // The record travels with the input, so the quality name has to be stored before this point.
  Q_EMIT load_video(MediaInput(url, is_live_, stream.is_audio_only(), size(), *video_params_));
}

void VideoBlock::auto_reload_timer() {
  if (!can_run({Guard::Initialized, Guard::Live})) return;
  // A cancelled input gives back the current value, which restarts the countdown.
  const int minutes = QCustomSpinboxInput::get_int(
      parentWidget(), translate("Dialog - Set auto reload timer", "Set auto reload timer", "Header"),
      translate("Auto Reload Timer", "Disabled"), video_params_->auto_reload_timer_min, 0, MAX_AUTO_RELOAD_TIMER_MIN);
  set_auto_reload_timer(minutes);
}

void VideoBlock::set_auto_reload_timer(int minutes) {
  if (!can_run({Guard::Initialized, Guard::Live})) return;
  const int bounded = std::clamp(minutes, 0, MAX_AUTO_RELOAD_TIMER_MIN);
  video_params_->auto_reload_timer_min = bounded;
  // Zero means disabled.
  if (bounded == 0) {
    reload_timer_.stop();
    reload_timer_.setInterval(0);
  } else {
    reload_timer_.setInterval(bounded * MS_PER_MINUTE);
    // Starting a running timer begins its countdown anew, so setting the same value again
    // postpones the reload. Five minutes become 300000 ms.
    reload_timer_.start();
  }
}

QString VideoBlock::get_auto_reload_timer() const {
  if (!can_run({Guard::Initialized, Guard::Live})) return QString();
  const int minutes = video_params_->auto_reload_timer_min;
  if (minutes == 0) return translate("Auto Reload Timer", "Disabled");
  return QString::number(minutes) + QLatin1Char(' ') + translate("Auto Reload Timer", "minute(s)");
}
