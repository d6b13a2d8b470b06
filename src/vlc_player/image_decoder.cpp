#include "vlc_player/image_decoder.h"

#include "vlc_player/frame_header_sw.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <exception>

namespace {

constexpr unsigned ROW_ALIGNMENT = 32;
constexpr std::chrono::milliseconds LOCK_TIMEOUT{500};
// Room for a few more pixels than asked for, so that a growing cell does not move the block at
// every step.
constexpr std::size_t GROWTH_PERCENT = 125;

unsigned align_up(unsigned value, unsigned alignment) { return (value + alignment - 1) / alignment * alignment; }

FrameHeaderSW* header_of(const SafeSharedMemory::Block& block) { return reinterpret_cast<FrameHeaderSW*>(block.data); }

// libVLC reports the decoder's padded size (1088 lines for 1080, 386 for 360); the known size is
// the visible part, turned when a transform turned the picture. A known size far inside the
// reported one is from before the stream changed.
QSize visible_size(QSize reported, QSize known) {
  constexpr int MOST_PADDING = 64;
  const auto covers = [&](QSize inner) {
    return !inner.isEmpty() && inner.width() <= reported.width() && inner.height() <= reported.height() &&
           reported.width() - inner.width() < MOST_PADDING && reported.height() - inner.height() < MOST_PADDING;
  };
  if (covers(known)) return known;
  if (covers(known.transposed())) return known.transposed();
  return reported;
}

}  // namespace

ImageDecoder::ImageDecoder(std::shared_ptr<SafeSharedMemory> shared_memory, FrameReadyFunc frame_ready,
                           BlockMovedFunc block_moved)
    : block_name_(shared_memory->name()), frame_ready_(std::move(frame_ready)), block_moved_(std::move(block_moved)),
      shared_memory_(std::move(shared_memory)) {}

void ImageDecoder::set_frame(int width, int height) {
  log_.debug(QStringLiteral("Allocating shared memory for %1x%2 frame").arg(width).arg(height));
  const std::lock_guard<std::timed_mutex> guard(mutex_);
  width_ = width;
  height_ = height;
  if (has_block_) return;
  shared_memory_->allocate(FrameHeaderSW::PICTURE_OFFSET + std::size_t(width) * std::size_t(height) * 4);
  const std::lock_guard<SafeSharedMemory> hold(*shared_memory_);
  *header_of(shared_memory_->memory()) = FrameHeaderSW{generation_, 0, 0, 0, 0, 0, 0, 1};
  has_block_ = true;
}

void ImageDecoder::attach_media_player(libvlc_media_player_t* media_player) {
  vlc().libvlc_video_set_callbacks(media_player, &ImageDecoder::lock_callback, &ImageDecoder::unlock_callback, nullptr,
                                   this);
  vlc().libvlc_video_set_format_callbacks(media_player, &ImageDecoder::format_callback,
                                          &ImageDecoder::cleanup_callback);
}

std::shared_ptr<SafeSharedMemory> ImageDecoder::shared_memory() const {
  const std::lock_guard<std::timed_mutex> guard(mutex_);
  return shared_memory_;
}

void ImageDecoder::set_view(QSize cell, VideoAspect aspect, double zoom) {
  bool is_made = false;
  {
    const std::lock_guard<std::timed_mutex> guard(mutex_);
    const CellView view{cell, aspect, zoom};
    if (view == view_) return;
    view_ = view;
    if (has_picture_) is_made = make_picture(true);
  }
  if (is_made) announce();
}

void ImageDecoder::stop() {
  log_.debug(QStringLiteral("Stopping image decoder"));
  is_stopped_ = true;
  std::unique_lock<std::timed_mutex> guard(mutex_, std::defer_lock);
  // A picture that libVLC locked and dropped is never unlocked; it writes nothing shared.
  if (!guard.try_lock_for(2 * LOCK_TIMEOUT)) log_.warning(QStringLiteral("A picture is never given back"));
  // A holder that never gives the frame lock back would keep the lines below waiting for ever.
  // A free lock stays free.
  shared_memory_->shared_lock().release();
  const std::lock_guard<SafeSharedMemory> hold(*shared_memory_);
  shared_memory_->close();
}

unsigned ImageDecoder::format_callback(void** opaque, char* chroma, unsigned* width, unsigned* height,
                                       unsigned* pitches, unsigned* lines) {
  return static_cast<ImageDecoder*>(*opaque)->set_format(chroma, width, height, pitches, lines);
}

void ImageDecoder::cleanup_callback(void*) {}

void* ImageDecoder::lock_callback(void* opaque, void** planes) {
  static_cast<ImageDecoder*>(opaque)->lock_picture(planes);
  return nullptr;
}

void ImageDecoder::unlock_callback(void* opaque, void*, void* const*) {
  static_cast<ImageDecoder*>(opaque)->unlock_picture();
}

// Nothing may leave a libVLC callback.
unsigned ImageDecoder::set_format(char* chroma, unsigned* width, unsigned* height, unsigned* pitches, unsigned* lines) {
  std::memcpy(chroma, CHROMA, 4);
  try {
    const std::lock_guard<std::timed_mutex> guard(mutex_);
    const QSize visible = visible_size(QSize(int(*width), int(*height)), QSize(width_, height_));
    // Asked for the padded size, libVLC would stretch every picture to it with a bicubic pass
    // before handing it over; at the visible size its filter only crops.
    *width = unsigned(visible.width());
    *height = unsigned(visible.height());
    const unsigned luma_pitch = align_up(std::max(*width, 2u), ROW_ALIGNMENT);
    const unsigned luma_lines = align_up(std::max(*height, 2u), 2);
    pitches[0] = luma_pitch;
    pitches[1] = pitches[2] = luma_pitch / 2;
    lines[0] = luma_lines;
    lines[1] = lines[2] = luma_lines / 2;
    const std::size_t luma_size = std::size_t(luma_pitch) * luma_lines;
    const std::size_t colour_size = luma_size / 4;
    planes_memory_.assign(luma_size + 2 * colour_size + ROW_ALIGNMENT, 0);
    unsigned char* base = planes_memory_.data();
    planes_.data = {base, base + luma_size, base + luma_size + colour_size};
    planes_.pitches = {int(pitches[0]), int(pitches[1]), int(pitches[2])};
    picture_size_ = visible;
    has_picture_ = false;
    previous_head_.clear();
  } catch (const std::exception& error) {
    log_.error(QStringLiteral("Cannot hold the pictures: %1").arg(QString::fromUtf8(error.what())));
    return 0;
  }
  return 1;
}

void ImageDecoder::lock_picture(void** planes) {
  // Held until the picture's unlock, on this same thread: the loop thread never scales a
  // picture that libVLC is writing.
  mutex_.lock();
  for (std::size_t i = 0; i < planes_.data.size(); ++i) planes[i] = const_cast<unsigned char*>(planes_.data[i]);
}

void ImageDecoder::unlock_picture() {
  bool is_made = false;
  {
    const std::lock_guard<std::timed_mutex> guard(mutex_, std::adopt_lock);
    has_picture_ = true;
    if (is_stopped_) return;
    const bool is_paused = is_paused_;
    if (!is_paused || is_changed_picture()) is_made = make_picture(is_paused);
  }
  // Announced only once the locks are free: a full channel must never block this thread while
  // it holds the lock the reader needs to drain the channel.
  if (is_made) announce();
}

bool ImageDecoder::is_changed_picture() {
  const int size = std::min(FRAME_HEAD_SIZE, planes_.pitches[0] * std::max(picture_size_.height(), 1));
  const QByteArray head = QByteArray::fromRawData(reinterpret_cast<const char*>(planes_.data[0]), size);
  if (head == previous_head_) return false;
  previous_head_ = QByteArray(head.constData(), head.size());
  return true;
}

bool ImageDecoder::make_picture(bool is_urgent) {
  try {
    return write_picture(is_urgent);
  } catch (const std::exception& error) {
    log_.warning(QStringLiteral("Cannot make the picture: %1").arg(QString::fromUtf8(error.what())));
  }
  return false;
}

bool ImageDecoder::write_picture(bool is_urgent) {
  if (is_stopped_ || !has_block_) return false;
  const PicturePlacement placement = PicturePlacement::place(picture_size_, view_);
  const QRect& target = placement.target;
  if (target.isEmpty() || !ensure_room(target.width(), target.height())) return false;
  std::unique_lock<SafeSharedMemory> hold(*shared_memory_, std::defer_lock);
  // Bounded: an interface that died holding the lock must not stop the video thread for good.
  if (!hold.try_lock_for(LOCK_TIMEOUT) || is_stopped_) return false;
  const SafeSharedMemory::Block block = shared_memory_->memory();
  FrameHeaderSW* header = header_of(block);
  const QSize made_for(header->cell_width, header->cell_height);
  // Faster than the interface shows them: this one would replace the last before it was seen.
  if (!is_urgent && !header->is_taken && made_for == view_.cell) return false;
  if (!scaler_.convert(planes_, placement, block.data + FrameHeaderSW::PICTURE_OFFSET)) {
    log_.warning(QStringLiteral("Cannot scale %1x%2 to %3x%4")
                     .arg(placement.source.width())
                     .arg(placement.source.height())
                     .arg(target.width())
                     .arg(target.height()));
    return false;
  }
  *header = FrameHeaderSW{generation_, target.width(),     target.height(),     target.x(),
                          target.y(),  view_.cell.width(), view_.cell.height(), 0};
  return true;
}

bool ImageDecoder::ensure_room(int width, int height) {
  if (FrameHeaderSW::fits(width, height, shared_memory_->memory().size)) return true;
  const std::size_t size =
      FrameHeaderSW::PICTURE_OFFSET + std::size_t(width) * std::size_t(height) * 4 * GROWTH_PERCENT / 100;
  std::shared_ptr<SafeSharedMemory> block;
  try {
    block = new_block(generation_ + 1, size);
  } catch (const std::exception& error) {
    log_.error(QStringLiteral("Cannot allocate frame memory: %1").arg(QString::fromUtf8(error.what())));
    return false;
  }
  // The interface maps its own view of the old block; this side's goes with the name.
  shared_memory_->close();
  shared_memory_ = std::move(block);
  ++generation_;
  // Before any picture there: the interface follows on to the new block in order.
  block_moved_(generation_);
  return true;
}

std::shared_ptr<SafeSharedMemory> ImageDecoder::new_block(int generation, std::size_t size) {
  auto block = std::make_shared<SafeSharedMemory>(FrameHeaderSW::block_name(block_name_, generation),
                                                  shared_memory_->shared_lock());
  block->allocate(size);
  const std::lock_guard<SafeSharedMemory> hold(*block);
  *header_of(block->memory()) = FrameHeaderSW{generation, 0, 0, 0, 0, 0, 0, 1};
  return block;
}

void ImageDecoder::announce() {
  if (is_stopped_) return;
  try {
    frame_ready_();
  } catch (const std::exception& error) {
    log_.warning(QStringLiteral("Cannot announce the frame: %1").arg(QString::fromUtf8(error.what())));
  }
}
