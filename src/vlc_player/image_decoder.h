#pragma once

#include "multiprocess/safe_shared_memory.h"
#include "utils/logging.h"
#include "vlc_player/libvlc_api.h"

#include <QByteArray>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

// Lets libVLC decode every picture of a media player into one block of shared frame memory and
// announces each new picture, so that the interface process can copy it out under the block's
// lock. While paused it announces a picture only when its top rows changed: libVLC redraws the
// paused picture again and again.
//
// Threads: the callbacks run on libVLC's video output thread; everything else on the player's
// loop thread. stop() comes after the media player was released, so libVLC no longer writes
// into the block when it goes.
class ImageDecoder {
 public:
  // libVLC's chroma: 4 bytes per pixel, rows of exactly width × 4 bytes, top row first; read as
  // QImage::Format_RGB32.
  static constexpr const char* CHROMA = "RV32";
  static constexpr int BYTES_PER_PIXEL = 4;
  // How much of a picture the change test compares.
  static constexpr int FRAME_HEAD_SIZE = 1024;

  // Called once per announced picture, after the block's lock was given back.
  using FrameReadyFunc = std::function<void()>;

  ImageDecoder(std::shared_ptr<SafeSharedMemory> shared_memory, FrameReadyFunc frame_ready);
  ImageDecoder(const ImageDecoder&) = delete;
  ImageDecoder& operator=(const ImageDecoder&) = delete;

  // Records the size and allocates the block (height × width × 4 bytes). Throws what
  // SafeSharedMemory::allocate throws.
  void set_frame(int width, int height);
  // Hands libVLC the callbacks and the format; before playback of the media starts.
  void attach_media_player(libvlc_media_player_t* media_player);
  // No picture is announced afterwards; frees a lock that someone holds, then closes the block
  // and removes its name. Never waits for a holder that does not come back.
  void stop();

  void set_paused(bool is_paused) { is_paused_ = is_paused; }
  bool is_paused() const { return is_paused_; }
  int width() const { return width_; }
  int height() const { return height_; }
  int row_size() const { return row_size_; }

  // libVLC's video callbacks; `opaque` is the decoder.
  static void* lock_callback(void* opaque, void** planes);
  static void unlock_callback(void* opaque, void* picture, void* const* planes);

 private:
  void* lock_picture();
  void unlock_picture();
  // Only while paused: compares the head of the block with the last one compared.
  bool is_changed_picture();
  // Where libVLC writes once the block is gone.
  void* discard_buffer();

  std::shared_ptr<SafeSharedMemory> shared_memory_;
  FrameReadyFunc frame_ready_;
  std::atomic<bool> is_paused_{true};
  std::atomic<bool> is_stopped_{false};
  int width_ = 0;
  int height_ = 0;
  int row_size_ = 0;
  // Video output thread only.
  bool holds_lock_ = false;
  QByteArray previous_head_;
  std::vector<unsigned char> discard_;
  Logger log_{QStringLiteral("ImageDecoder")};
};
