#include "vlc_player/video_driver_vlc_sw.h"

#include "multiprocess/process_manager.h"
#include "vlc_player/instance_process_vlc_sw.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPixmap>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <mutex>

namespace {

qint64 monotonic_ms() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

VideoDriverVLCSW::VideoDriverVLCSW(QGraphicsPixmapItem* item, ProcessManager* process_manager,
                                   const QStringList& vlc_options, QObject* parent)
    : VLCVideoDriverThreaded(QStringLiteral("VideoDriverVLCSW"), parent),
      item_(item),
      presenter_(PicturePresenterSW::shared()) {
  connect(this, &VideoDriverVLCSW::set_dummy_frame_sig, this, &VideoDriverVLCSW::set_dummy_frame,
          Qt::QueuedConnection);
  cmd_register(QStringLiteral("init_frame"), this, &VideoDriverVLCSW::init_frame);
  cmd_register(QStringLiteral("process_image"), this, &VideoDriverVLCSW::process_image);
  // Only now: the player may talk as soon as it exists.
  player_.emplace(process_manager->init_player({}, cmd_child_pipe(), vlc_options));
}

VideoDriverVLCSW::~VideoDriverVLCSW() {
  cmd_loop_join();
  // Only now: the loop thread may have asked for one more picture after the cleanup.
  presenter_->forget(this);
}

QSize VideoDriverVLCSW::frame_size() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return size_;
}

void VideoDriverVLCSW::cleanup() {
  is_cleaned_up_ = true;
  // Nothing is drawn any more; the frame that owns the item deletes it.
  if (QGraphicsScene* scene = item_->scene()) {
    repaint_views();
    scene->removeItem(item_);
  }
  std::shared_ptr<SafeSharedMemory> memory;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    memory.swap(shared_memory_);
    last_image_ = QImage();
  }
  if (memory) {
    std::unique_lock<SafeSharedMemory> hold(*memory, std::defer_lock);
    // Without the lock the mapping goes with the last reference, which the loop thread may
    // still hold for a copy.
    if (hold.try_lock_for(FRAME_LOCK_TIMEOUT))
      memory->close();
    else
      log().warning(QStringLiteral("The frame lock is not given back; closing without it"));
  }
  VLCVideoDriverThreaded::cleanup();
  player_->cleanup();
}

void VideoDriverVLCSW::init_frame(int width, int height) {
  if (is_cleaned_up_) return;
  std::shared_ptr<SafeSharedMemory> memory = InstanceProcessVLCSW::player_shared_memory(*player_);
  if (!memory) {
    log().error(QStringLiteral("The player has no frame memory"));
    return;
  }
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    shared_memory_ = std::move(memory);
    size_ = QSize(width, height);
  }
  Q_EMIT set_dummy_frame_sig();
}

void VideoDriverVLCSW::process_image() {
  std::shared_ptr<SafeSharedMemory> memory;
  QSize size;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    memory = shared_memory_;
    size = size_;
  }
  if (!memory) return;
  QImage& image = free_image(size);
  {
    std::unique_lock<SafeSharedMemory> hold(*memory, std::defer_lock);
    if (!hold.try_lock_for(FRAME_LOCK_TIMEOUT)) {
      log().warning(QStringLiteral("The frame lock is not given back; picture skipped"));
      return;
    }
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      if (shared_memory_ != memory) {
        log().warning(QStringLiteral("Shared memory is cleared already"));
        return;
      }
    }
    SafeSharedMemory::Block block;
    try {
      // The first read attaches to the block.
      block = memory->memory();
    } catch (const SharedMemoryError& error) {
      log().warning(QString::fromUtf8(error.what()));
      return;
    }
    std::memcpy(image.bits(), block.data, std::min<std::size_t>(block.size, std::size_t(image.sizeInBytes())));
  }
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    last_image_ = image;
    last_image_queued_ms_ = monotonic_ms();
  }
  presenter_->request(this);
}

QImage& VideoDriverVLCSW::free_image(QSize size) {
  // Held elsewhere means shared: by the item's pixmap, or waiting in last_image_.
  for (QImage& image : images_)
    if (image.size() == size && image.isDetached()) return image;
  for (QImage& image : images_)
    if (image.isNull() || image.isDetached()) return image = QImage(size, QImage::Format_RGB32);
  // Only while the interface thread holds on to all of them for a moment; the oldest goes.
  std::rotate(images_.begin(), images_.begin() + 1, images_.end());
  return images_.back() = QImage(size, QImage::Format_RGB32);
}

void VideoDriverVLCSW::set_dummy_frame() {
  if (is_cleaned_up_) return;
  QPixmap black(frame_size());
  black.fill(Qt::black);
  item_->setPixmap(black);
  repaint_views();
}

void VideoDriverVLCSW::image_ready() {
  if (is_cleaned_up_) return;
  QImage image;
  qint64 queued_ms = 0;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    image.swap(last_image_);
    queued_ms = last_image_queued_ms_;
  }
  if (image.isNull()) return;
  item_->setPixmap(QPixmap::fromImage(std::move(image)));
  repaint_views();
  count_shown_picture(queued_ms);
}

void VideoDriverVLCSW::repaint_views() {
  QGraphicsScene* scene = item_->scene();
  if (!scene) return;
  for (QGraphicsView* view : scene->views()) view->viewport()->update();
}

void VideoDriverVLCSW::count_shown_picture(qint64 queued_ms) {
  const qint64 now = monotonic_ms();
  if (shown_.period_start_ms == 0) shown_.period_start_ms = now;
  ++shown_.frames;
  shown_.longest_wait_ms = std::max(shown_.longest_wait_ms, now - queued_ms);
  const qint64 elapsed = now - shown_.period_start_ms;
  if (elapsed < SHOWN_REPORT_PERIOD_MS) return;
  log().debug(QStringLiteral("Shown %1 frames in %2 s, longest wait %3 ms")
                  .arg(shown_.frames)
                  .arg(double(elapsed) / 1000, 0, 'f', 2)
                  .arg(shown_.longest_wait_ms));
  shown_ = ShownStats{now, 0, 0};
}
