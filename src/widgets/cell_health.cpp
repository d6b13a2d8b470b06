/*
 * Follows one cell through loading, playing and waiting, and brings it back after a failure. The
 * block reports loads, picture times and errors; the watch calls tick, which notices a stall or a
 * wait that has run out. A failure asks the recovery plan for a wait, during which the source is
 * probed, and the wait's end, a click or a probe's answer leads to start_try, which has the block
 * load again. The plan's count is cleared by a new picture or the user's reload, not by a load
 * alone.
 */
#include "widgets/cell_health.h"

#include "settings/settings.h"
#include "utils/qt_helpers.h"
#include "utils/url_redaction.h"
#include "widgets/cell_watch.h"
#include "widgets/video_block.h"
#include "widgets/video_status.h"

#include <cmath>

namespace {

// Marked for translation here; tick hands over the untranslated source text.
const char* const STALLED = QT_TRANSLATE_NOOP("Video Error", "No new picture");

int setting(const char* key) { return Settings::instance().value<int>(QString::fromLatin1(key)); }

}  // namespace

// The stall time is read once, so a changed setting reaches cells created later. A setting of 0 or
// less becomes 1 s, otherwise each tick would see a stall.
CellHealth::CellHealth(VideoBlock& block)
    : QObject(&block), block_(block), log_(QStringLiteral("CellHealth")),
      stall_time_(std::max(1, setting("player/stall_timeout"))) {
  CellWatch::instance().add(this);
}

CellHealth::~CellHealth() { CellWatch::instance().remove(this); }

bool CellHealth::is_network() const {
  const auto& video = block_.video_params();
  return video && video->uri.is_url();
}

void CellHealth::loading() {
  // The mark is taken even when the cell is closed, so it covers one load only. For the cell's own
  // try the plan must keep its count, or the tries would never reach their limit.
  if (std::exchange(is_own_try_, false) || state_ == State::Closed) return;
  // The user's reload: a fresh start, tried now.
  if (state_ == State::Waiting || state_ == State::GivenUp)
    log_.info(block_.id() + QStringLiteral(": reloaded by the user"));
  plan_.recovered();
  state_ = State::Loading;
}

void CellHealth::loaded() {
  if (state_ == State::Closed) return;
  state_ = State::Playing;
  has_played_ = true;
  was_live_ = block_.is_live();
  has_moved_since_load_ = false;
  // The stall time runs from the load, so a media that loads but shows no picture is caught too.
  // The plan's count stays until moved() sees a picture.
  last_move_ = Clock::now();
}

void CellHealth::moved() {
  if (state_ != State::Playing) return;
  last_move_ = Clock::now();
  // The rest is needed once per load; later pictures only renew last_move_.
  if (has_moved_since_load_) return;
  has_moved_since_load_ = true;
  was_source_down_ = false;
  if (plan_.tries() > 0) {
    log_.info(block_.id() + QStringLiteral(": playing again after %1 tries").arg(plan_.tries()));
    plan_.recovered();
  }
}

bool CellHealth::should_move() const {
  const auto& video = block_.video_params();
  // is_network() has to come before the use of `video`: it is false when the block has no
  // parameters.
  return state_ == State::Playing && is_network() && block_.is_video_initialized() && !video->is_paused;
}

void CellHealth::failed(const QString& reason) {
  // Taken before the early return, so that a death noted during a wait does not mark a later,
  // unrelated failure.
  const bool is_death = std::exchange(is_worker_death_, false);
  // A further error during a wait must not restart the countdown or use up another wait.
  if (state_ == State::Waiting || state_ == State::GivenUp || state_ == State::Closed) return;
  reason_ = reason;
  const QString logged = redact_url_userinfo(reason);
  const auto now = Clock::now();
  // A death skips the test for a network cell that has played, so a local file's cell is restarted
  // as well.
  if (is_death) {
    has_lost_worker_ = true;
    if (!plan_.worker_died(death_clock_())) {
      state_ = State::GivenUp;
      log_.info(block_.id() + QStringLiteral(": its media ended its worker %1 times within a minute, the error stays")
                                  .arg(CellRecoveryPlan::MAX_WORKER_DEATHS));
      return;
    }
    log_.info(block_.id() + QStringLiteral(": player process ended, restarting"));
  } else if (!has_played_ || !is_network()) {
    // A local file's error stays, and so does a link that never played.
    state_ = State::Idle;
    return;
  }
  // Set before next_wait() is asked. Whether the media was live was noted at its load, and the
  // limit is read anew at each failure.
  plan_.set_try_limit(setting(was_live_ ? "player/reconnect_tries_live" : "player/reconnect_tries"));
  if (!is_death) log_.info(block_.id() + QStringLiteral(": unhealthy: ") + logged);
  wait_or_give_up(now);
}

void CellHealth::wait_or_give_up(Clock::time_point now) {
  const std::optional<std::chrono::seconds> wait = plan_.next_wait();
  if (!wait) {
    // The watch does nothing in this state and try_now refuses it; a reload by the user starts
    // over.
    state_ = State::GivenUp;
    log_.info(block_.id() + QStringLiteral(": giving up after %1 tries, the error stays").arg(plan_.tries()));
    return;
  }
  state_ = State::Waiting;
  try_due_ = now + *wait;
  log_.info(block_.id() + QStringLiteral(": trying again in %1 s").arg(wait->count()));
  show_countdown(now);
  // A local file whose worker died waits too, but has no source to probe.
  if (!is_probing_ && is_network()) start_probe();
}

void CellHealth::show_countdown(Clock::time_point now) {
  const double left = std::chrono::duration<double>(try_due_ - now).count();
  // Rounded up and at least 1: with 2.3 s left it shows 3, and a try that is due never shows 0.
  const int seconds = std::max(1, int(std::ceil(left)));
  // A line separator: the status box lays the reason out on a line of its own.
  block_.video_status()->set_status_text(translate("Video Status", "Reconnecting in %1 s").arg(seconds) +
                                         QChar(QChar::LineSeparator) + reason_);
}

bool CellHealth::try_now() {
  if (state_ != State::Waiting) return false;
  start_try("asked by the user");
  return true;
}

void CellHealth::start_try(const char* why) {
  const bool resolve_again = plan_.start_try();
  log_.info(block_.id() + QStringLiteral(": trying again, try %1 (%2%3)")
                              .arg(plan_.tries())
                              .arg(QString::fromLatin1(why))
                              .arg(resolve_again ? QStringLiteral(", resolving again") : QString()));
  state_ = State::Loading;
  // Set before try_again, since loading() reads it to tell this reload from the user's.
  is_own_try_ = true;
  block_.try_again(resolve_again);
  // A try that never reached the reload (no record) is not pending.
  is_own_try_ = false;
}

void CellHealth::tick(Clock::time_point now) {
  switch (state_) {
    case State::Playing:
      if (should_move() && now - last_move_ >= stall_time_) {
        log_.info(block_.id() + QStringLiteral(": no new picture for %1 s").arg(stall_time_.count()));
        block_.video_driver_error(QString::fromLatin1(STALLED));
      }
      return;
    case State::Waiting:
      // The watch ticks once a second: a try due before the next tick comes now.
      if (now + std::chrono::milliseconds(CellWatch::TICK_MS / 2) >= try_due_) {
        start_try("its wait ended");
        return;
      }
      show_countdown(now);
      // One probe at a time: a slow answer delays the next probe instead of piling up requests.
      if (now >= next_probe_ && !is_probing_ && is_network()) start_probe();
      return;
    default: return;
  }
}

// At once when a wait starts, then every PROBE_INTERVAL: an expired link or a source that is down
// shows at once.
void CellHealth::start_probe() {
  // Counted from the start of the probe, not from its answer. Callers check is_network() first, so
  // `video` is set below.
  next_probe_ = Clock::now() + PROBE_INTERVAL;
  const auto& video = block_.video_params();
  QString url = video->uri.text();
  HeaderMap headers;
  if (const std::optional<StreamEntry> picked = block_.streams().by_quality(video->stream_quality)) {
    url = picked->second.url();
    if (picked->second.session()) headers = picked->second.session()->session_headers();
  }
  // Noted at the start, for the answer: without a picked stream the page itself is asked, and its
  // refusal is no expired link.
  is_probing_link_ = url != video->uri.text();
  is_probing_ = true;
  CellWatch::instance().probe(this, url, headers);
}

void CellHealth::probe_answered(const SourceProbe& probe) {
  // Cleared before the state is checked: an answer that comes after the wait has ended must still
  // let the next wait probe.
  is_probing_ = false;
  if (state_ != State::Waiting) return;
  // A page that refuses is down; only a media link expires.
  const bool is_expired = probe.answer == SourceProbe::Answer::LinkExpired && is_probing_link_;
  if (!is_expired && probe.answer != SourceProbe::Answer::Back) {
    log_.debug(block_.id() + QStringLiteral(": source down: ") + probe.reason);
    was_source_down_ = true;
    return;
  }
  if (is_expired) {
    log_.info(block_.id() + QStringLiteral(": media link answers HTTP %1, resolving again").arg(probe.status));
    // Told to the plan before start_try, which asks the plan whether to resolve again.
    plan_.link_expired();
    start_try("its link expired");
    return;
  }
  // Up all along, or its return used already: the player fails for another reason (a resolver, a
  // decoder), and the wait stands.
  if (!was_source_down_) return;
  // One return cuts one wait short: after the answers down, back, back, the second starts a try
  // and the third changes nothing.
  was_source_down_ = false;
  log_.info(block_.id() + QStringLiteral(": source answers again"));
  start_try("its source answers");
}
