#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <memory>
#include <mutex>
#include <vector>

class VideoDriverVLCSW;

// Puts the new pictures of all software-decoded videos on their items together, at most once a
// tick. Shown one by one, every picture of every cell would cost the window its own paint pass,
// its own transfer to the display server and its own wake-up of the interface thread; with many
// cells that costs more than the scaling itself.
//
// Owned jointly by the drivers that use it; made on the interface thread by the first driver and
// gone with the last.
class PicturePresenterSW : public QObject {
 public:
  // Short against a picture's 40 ms at 25 fps, so a cell's pictures rarely replace each other.
  static constexpr int TICK_MS = 10;

  // Interface thread.
  static std::shared_ptr<PicturePresenterSW> shared();

  // Any thread: the driver holds a new picture; the presenter calls its image_ready() on the
  // interface thread at the next tick.
  void request(VideoDriverVLCSW* driver);
  // Interface thread: the driver shows nothing more through this presenter.
  void forget(VideoDriverVLCSW* driver);

 private:
  PicturePresenterSW();
  void schedule();
  void present();

  std::mutex mutex_;
  std::vector<VideoDriverVLCSW*> pending_;
  bool is_scheduled_ = false;
  // Interface thread.
  QTimer timer_;
  QElapsedTimer since_presented_;
};
