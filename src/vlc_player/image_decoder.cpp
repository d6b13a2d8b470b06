#include "vlc_player/image_decoder.h"

#include <algorithm>
#include <exception>
#include <mutex>

ImageDecoder::ImageDecoder(std::shared_ptr<SafeSharedMemory> shared_memory, FrameReadyFunc frame_ready)
    : shared_memory_(std::move(shared_memory)), frame_ready_(std::move(frame_ready)) {}

void ImageDecoder::set_frame(int width, int height) {
  log_.debug(QStringLiteral("Allocating shared memory for %1x%2 frame").arg(width).arg(height));
  width_ = width;
  height_ = height;
  row_size_ = width * BYTES_PER_PIXEL;
  shared_memory_->allocate(std::size_t(height_) * std::size_t(row_size_));
}

void ImageDecoder::attach_media_player(libvlc_media_player_t* media_player) {
  vlc().libvlc_video_set_callbacks(media_player, &ImageDecoder::lock_callback, &ImageDecoder::unlock_callback,
                                   nullptr, this);
  vlc().libvlc_video_set_format(media_player, CHROMA, unsigned(width_), unsigned(height_), unsigned(row_size_));
}

void ImageDecoder::stop() {
  log_.debug(QStringLiteral("Stopping image decoder"));
  is_stopped_ = true;
  // A holder that never gives the lock back (a picture libVLC dropped while it was locked)
  // would keep the reader, and the lines below, waiting for ever. A free lock stays free.
  shared_memory_->shared_lock().release();
  const std::lock_guard<SafeSharedMemory> hold(*shared_memory_);
  shared_memory_->close();
}

void* ImageDecoder::lock_callback(void* opaque, void** planes) {
  *planes = static_cast<ImageDecoder*>(opaque)->lock_picture();
  return nullptr;
}

void ImageDecoder::unlock_callback(void* opaque, void*, void* const*) {
  static_cast<ImageDecoder*>(opaque)->unlock_picture();
}

// Nothing may leave a libVLC callback: a failure only costs this picture.
void* ImageDecoder::lock_picture() {
  if (is_stopped_) return discard_buffer();
  try {
    shared_memory_->lock();
    holds_lock_ = true;
    // stop() frees the lock before it closes the block, so a waiting writer may get it first.
    if (!is_stopped_) return shared_memory_->ptr();
  } catch (const std::exception& error) {
    log_.error(QStringLiteral("Cannot lock the frame: %1").arg(QString::fromUtf8(error.what())));
  }
  if (holds_lock_) shared_memory_->unlock();
  holds_lock_ = false;
  return discard_buffer();
}

void ImageDecoder::unlock_picture() {
  if (!holds_lock_) return;
  bool is_announced = false;
  {
    releasing release(shared_memory_->shared_lock());
    holds_lock_ = false;
    try {
      is_announced = !is_stopped_ && (!is_paused_ || is_changed_picture());
    } catch (const std::exception& error) {
      log_.warning(QStringLiteral("Cannot compare the frame: %1").arg(QString::fromUtf8(error.what())));
    }
  }
  // Announced only once the lock is free: the reader takes it, and a full channel must never
  // block this thread while it holds the lock the reader needs to drain the channel.
  if (!is_announced || is_stopped_) return;
  try {
    frame_ready_();
  } catch (const std::exception& error) {
    log_.warning(QStringLiteral("Cannot announce the frame: %1").arg(QString::fromUtf8(error.what())));
  }
}

bool ImageDecoder::is_changed_picture() {
  const SafeSharedMemory::Block block = shared_memory_->memory();
  const int size = int(std::min<std::size_t>(block.size, FRAME_HEAD_SIZE));
  const QByteArray head = QByteArray::fromRawData(reinterpret_cast<const char*>(block.data), size);
  if (head == previous_head_) return false;
  previous_head_ = QByteArray(head.constData(), head.size());
  return true;
}

void* ImageDecoder::discard_buffer() {
  const std::size_t size = std::max<std::size_t>(std::size_t(height_) * std::size_t(row_size_), 1);
  if (discard_.size() < size) discard_.resize(size);
  return discard_.data();
}
