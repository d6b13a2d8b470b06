/*
 * Moves pictures from a worker process to a surface across two threads. On the loop thread,
 * init_frame and frame_block choose the current memory block, and process_image copies a picture
 * out of it into last_image_ and asks the presenter for a turn; image_ready then takes that
 * picture to the surface. mutex_ guards what both threads touch, while the frame lock guards the
 * block's contents. A thread that needs both takes the frame lock first, so nothing waits for the
 * frame lock while holding mutex_.
 */
#include "vlc_player/video_driver_vlc_sw.h"

#include "multiprocess/process_manager.h"
#include "vlc_player/frame_header_sw.h"
#include "vlc_player/instance_process_vlc_sw.h"
#include "widgets/video_surface_sw.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <mutex>
#include <utility>

namespace {

// A steady clock, so a change of the system time cannot distort the waits; the value has a meaning
// only as a difference.
qint64 monotonic_ms() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

VideoDriverVLCSW::VideoDriverVLCSW(VideoSurfaceSW* surface, ProcessManager* process_manager,
                                   const QStringList& vlc_options, QObject* parent)
    : VLCVideoDriverThreaded(QStringLiteral("VideoDriverVLCSW"), parent), surface_(surface),
      presenter_(PicturePresenterSW::shared()) {
  // Queued, because init_frame emits on the loop thread while the surface belongs to the interface
  // thread.
  connect(this, &VideoDriverVLCSW::set_dummy_frame_sig, this, &VideoDriverVLCSW::set_dummy_frame, Qt::QueuedConnection);
  cmd_register(QStringLiteral("init_frame"), this, &VideoDriverVLCSW::init_frame);
  cmd_register(QStringLiteral("process_image"), this, &VideoDriverVLCSW::process_image);
  cmd_register(QStringLiteral("frame_block"), this, &VideoDriverVLCSW::frame_block);
  // Only now: the player may talk as soon as it exists.
  player_.emplace(process_manager->init_player({}, cmd_child_pipe(), vlc_options));
}

VideoDriverVLCSW::~VideoDriverVLCSW() {
  // The base destructor joins too, but by then the members of this class are gone, and the
  // handlers use them.
  cmd_loop_join();
  // Only now: the loop thread may have asked for one more picture after the cleanup.
  presenter_->forget(this);
}

// Holds what init_frame last reported; a move to a larger block does not change it.
QSize VideoDriverVLCSW::frame_size() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return size_;
}

void VideoDriverVLCSW::cleanup() {
  // Set first, so that view messages and surface updates still queued on the interface thread do
  // nothing when their turn comes.
  is_cleaned_up_ = true;
  // Nothing is drawn any more.
  if (surface_) surface_->set_picture(QImage(), QSize());
  // The handle is taken out under mutex_ but closed after it is released: copy_picture takes
  // mutex_ while holding the frame lock, so waiting here for the frame lock with mutex_ held would
  // block both threads until the time-out.
  std::shared_ptr<SafeSharedMemory> memory;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    memory.swap(shared_memory_);
    first_memory_.reset();
    last_image_ = QImage();
  }
  if (memory) close_memory(memory);
  VLCVideoDriverThreaded::cleanup();
  player_->cleanup();
}

void VideoDriverVLCSW::close_memory(const std::shared_ptr<SafeSharedMemory>& memory) {
  std::unique_lock<SafeSharedMemory> hold(*memory, std::defer_lock);
  // Without the lock the mapping goes with the last reference, which the loop thread may
  // still hold for a copy.
  if (hold.try_lock_for(FRAME_LOCK_TIMEOUT)) memory->close();
  else log().warning(QStringLiteral("The frame lock is not given back; closing without it"));
}

// Stores the newest view and queues at most one send_view. Cells of 640x360, 800x450 and 1280x720
// asked for before it runs lead to one message, with 1280x720.
void VideoDriverVLCSW::adjust_view(QSize cell, VideoAspect aspect, double zoom) {
  wanted_view_ = CellView{cell, aspect, zoom};
  if (is_view_queued_) return;
  is_view_queued_ = true;
  QMetaObject::invokeMethod(this, &VideoDriverVLCSW::send_view, Qt::QueuedConnection);
}

void VideoDriverVLCSW::send_view() {
  is_view_queued_ = false;
  // sent_view_ is empty until the first message, so the first view always differs from it. A view
  // changed and changed back within one turn sends nothing.
  if (is_cleaned_up_ || sent_view_ == wanted_view_) return;
  sent_view_ = wanted_view_;
  cmd_send(QStringLiteral("adjust_view"), wanted_view_.cell, wanted_view_.aspect, wanted_view_.zoom);
}

void VideoDriverVLCSW::init_frame(int width, int height) {
  if (is_cleaned_up_) return;
  std::shared_ptr<SafeSharedMemory> memory = InstanceProcessVLCSW::player_shared_memory(*player_);
  if (!memory) {
    log().error(QStringLiteral("The player has no frame memory"));
    return;
  }
  {
    // Both handles mean the same block until frame_block moves shared_memory_ on; first_memory_
    // stays behind as the source of later names and of the lock.
    const std::lock_guard<std::mutex> lock(mutex_);
    first_memory_ = memory;
    shared_memory_ = std::move(memory);
    size_ = QSize(width, height);
  }
  Q_EMIT set_dummy_frame_sig();
}

void VideoDriverVLCSW::frame_block(int generation) {
  std::shared_ptr<SafeSharedMemory> old;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (!first_memory_ || is_cleaned_up_) return;
    // The new block reuses the first one's lock, so the frame lock remains the same one across
    // generations.
    auto next = std::make_shared<SafeSharedMemory>(FrameHeaderSW::block_name(first_memory_->name(), generation),
                                                   first_memory_->shared_lock());
    old = std::exchange(shared_memory_, std::move(next));
  }
  // The first block stays with the player's handle; only this side's mapping goes.
  if (old) close_memory(old);
}

void VideoDriverVLCSW::process_image() {
  std::shared_ptr<SafeSharedMemory> memory;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    // This reference keeps the block object alive during the copy even if cleanup drops the member
    // meanwhile.
    memory = shared_memory_;
  }
  if (!memory || !copy_picture(*memory)) return;
  presenter_->request(this);
}

bool VideoDriverVLCSW::copy_picture(SafeSharedMemory& memory) {
  std::unique_lock<SafeSharedMemory> hold(memory, std::defer_lock);
  if (!hold.try_lock_for(FRAME_LOCK_TIMEOUT)) {
    log().warning(QStringLiteral("The frame lock is not given back; picture skipped"));
    return false;
  }
  {
    // The wait above may have outlasted a cleanup, so the handle is compared again. Cleanup takes
    // the handle away first and closes it only under the frame lock, so a block that is still
    // current here stays mapped until `hold` is released.
    const std::lock_guard<std::mutex> lock(mutex_);
    if (shared_memory_.get() != &memory) {
      log().warning(QStringLiteral("Shared memory is cleared already"));
      return false;
    }
  }
  SafeSharedMemory::Block block;
  try {
    // The first read attaches to the block.
    block = memory.memory();
  } catch (const SharedMemoryError& error) {
    log().warning(QString::fromUtf8(error.what()));
    return false;
  }
  // Tested before the header is read, since a shorter block could end inside it.
  if (block.size < FrameHeaderSW::PICTURE_OFFSET) return false;
  auto* header = reinterpret_cast<FrameHeaderSW*>(block.data);
  // A picture that is already copied, or none yet.
  if (header->is_taken || header->width <= 0 || header->height <= 0) return false;
  // The copy below is as long as the whole RGB32 image, four bytes a pixel: 640x360 needs 921600
  // bytes after PICTURE_OFFSET.
  if (!FrameHeaderSW::fits(header->width, header->height, block.size)) {
    log().warning(QStringLiteral("The picture does not fit its frame memory; skipped"));
    return false;
  }
  QImage& image = free_image(QSize(header->width, header->height));
  std::memcpy(image.bits(), block.data + FrameHeaderSW::PICTURE_OFFSET, std::size_t(image.sizeInBytes()));
  image.setOffset(QPoint(header->x, header->y));
  const QSize cell(header->cell_width, header->cell_height);
  // Marked while the frame lock is still held; a second announcement of the same picture then ends
  // at the is_taken test above.
  header->is_taken = 1;
  hold.unlock();
  const std::lock_guard<std::mutex> lock(mutex_);
  // The assignment shares the pixels, which marks the buffer as in use for free_image. It also
  // replaces a picture not yet shown, whose buffer becomes free again.
  last_image_ = image;
  last_image_cell_ = cell;
  last_image_queued_ms_ = monotonic_ms();
  return true;
}

QImage& VideoDriverVLCSW::free_image(QSize size) {
  // Held elsewhere means shared: by the surface, or waiting in last_image_.
  for (QImage& image : images_)
    if (image.size() == size && image.isDetached()) return image;
  // No free buffer has the right size, so an empty or free slot gets a new one. A null image does
  // not count as detached, hence its own test.
  for (QImage& image : images_)
    if (image.isNull() || image.isDetached()) return image = QImage(size, QImage::Format_RGB32);
  // Only while the interface thread holds on to all of them for a moment; the oldest goes.
  std::rotate(images_.begin(), images_.begin() + 1, images_.end());
  // Slots A, B, C become B, C and a new image; A's pixels live on until their last holder lets go.
  return images_.back() = QImage(size, QImage::Format_RGB32);
}

void VideoDriverVLCSW::set_dummy_frame() {
  // Tested again here because cleanup may have run between the signal and its queued delivery.
  if (is_cleaned_up_ || !surface_) return;
  QImage black(frame_size(), QImage::Format_RGB32);
  black.fill(Qt::black);
  surface_->set_picture(std::move(black), QSize());
}

void VideoDriverVLCSW::image_ready() {
  if (is_cleaned_up_ || !surface_) return;
  QImage image;
  QSize cell;
  qint64 queued_ms = 0;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    // The swap leaves last_image_ null, so a picture is shown once and a further call without a
    // new one returns below. The surface is then updated without the lock.
    image.swap(last_image_);
    cell = last_image_cell_;
    queued_ms = last_image_queued_ms_;
  }
  if (image.isNull()) return;
  surface_->set_picture(std::move(image), cell);
  count_shown_picture(queued_ms);
}

// Only a shown picture triggers the report, so a pause in the stream lengthens the period. With
// pictures 40 ms apart, the first period reports 126 frames in 5.00 s, as the picture that opens
// it counts too; the following ones report 125.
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
