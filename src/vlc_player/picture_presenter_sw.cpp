#include "vlc_player/picture_presenter_sw.h"

#include "vlc_player/video_driver_vlc_sw.h"

#include <algorithm>

PicturePresenterSW::PicturePresenterSW() {
  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &PicturePresenterSW::present);
}

std::shared_ptr<PicturePresenterSW> PicturePresenterSW::shared() {
  static std::weak_ptr<PicturePresenterSW> current;
  std::shared_ptr<PicturePresenterSW> presenter = current.lock();
  if (!presenter) {
    presenter.reset(new PicturePresenterSW());
    current = presenter;
  }
  return presenter;
}

void PicturePresenterSW::request(VideoDriverVLCSW* driver) {
  const std::lock_guard<std::mutex> lock(mutex_);
  if (std::find(pending_.begin(), pending_.end(), driver) == pending_.end()) pending_.push_back(driver);
  if (is_scheduled_) return;
  is_scheduled_ = true;
  // Discarded with the presenter if it goes first.
  QMetaObject::invokeMethod(this, &PicturePresenterSW::schedule, Qt::QueuedConnection);
}

void PicturePresenterSW::forget(VideoDriverVLCSW* driver) {
  const std::lock_guard<std::mutex> lock(mutex_);
  pending_.erase(std::remove(pending_.begin(), pending_.end(), driver), pending_.end());
}

void PicturePresenterSW::schedule() {
  // A picture after a quiet spell is shown at once; the ones that follow wait for the tick.
  const qint64 elapsed = since_presented_.isValid() ? since_presented_.elapsed() : TICK_MS;
  timer_.start(int(std::max<qint64>(0, TICK_MS - elapsed)));
}

void PicturePresenterSW::present() {
  std::vector<VideoDriverVLCSW*> drivers;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    drivers.swap(pending_);
    is_scheduled_ = false;
  }
  since_presented_.start();
  // Drivers forget themselves on this thread only, so none of these is gone yet.
  for (VideoDriverVLCSW* driver : drivers) driver->image_ready();
}
