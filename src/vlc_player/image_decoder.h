#pragma once

#include "multiprocess/safe_shared_memory.h"
#include "params/enums.h"
#include "utils/logging.h"
#include "vlc_player/libvlc_api.h"
#include "vlc_player/picture_placement.h"
#include "vlc_player/picture_scaler_sw.h"

#include <QByteArray>
#include <QSize>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

// Takes every picture of a media player from libVLC in its planar YUV form, and converts and
// scales it into the player's shared frame block at the size of the cell that shows it, placed
// by the cell's aspect mode and zoom (FrameHeaderSW). The interface then only copies it to the
// screen. No picture is made for a hidden cell (an empty cell size), nor while the interface
// has not taken the last one: a picture that the screen would not show costs nothing.
//
// While paused libVLC redraws the same picture again and again; then a picture is made only
// when its top rows changed or the cell changed.
//
// A picture that outgrows the block moves to a new, larger block of the next generation; the
// old one goes at once and `block_moved` tells the interface, before the first picture there.
//
// Threads: the callbacks run on libVLC's video output thread; everything else on the player's
// loop thread. stop() comes after the media player was released, so libVLC no longer writes
// into the block when it goes.
class ImageDecoder {
 public:
  // libVLC's chroma: planar YUV 4:2:0, the colour planes at half width and height.
  static constexpr const char* CHROMA = "I420";
  // How much of a picture the change test compares.
  static constexpr int FRAME_HEAD_SIZE = 1024;

  // Called once per announced picture, after the block's lock was given back.
  using FrameReadyFunc = std::function<void()>;
  // Called with the generation of a new block, before any picture is announced in it.
  using BlockMovedFunc = std::function<void(int generation)>;

  ImageDecoder(std::shared_ptr<SafeSharedMemory> shared_memory, FrameReadyFunc frame_ready, BlockMovedFunc block_moved);
  ImageDecoder(const ImageDecoder&) = delete;
  ImageDecoder& operator=(const ImageDecoder&) = delete;

  // Records the video's size and allocates the first block, room for a picture of that size.
  // Throws what SafeSharedMemory::allocate throws.
  void set_frame(int width, int height);
  // Hands libVLC the callbacks; before playback of the media starts.
  void attach_media_player(libvlc_media_player_t* media_player);
  // The cell in device pixels (empty while hidden), its aspect mode and zoom. A changed cell
  // gets the last picture again at once.
  void set_view(QSize cell, VideoAspect aspect, double zoom);
  // No picture is announced afterwards; frees a lock that someone holds, then closes the block
  // and removes its name. Never waits for a holder that does not come back.
  void stop();

  void set_paused(bool is_paused) { is_paused_ = is_paused; }
  bool is_paused() const { return is_paused_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // The shared block in use; it changes when a picture outgrows it.
  std::shared_ptr<SafeSharedMemory> shared_memory() const;

  // libVLC's video callbacks; the opaque pointer is the decoder.
  static unsigned format_callback(void** opaque, char* chroma, unsigned* width, unsigned* height, unsigned* pitches,
                                  unsigned* lines);
  static void cleanup_callback(void* opaque);
  static void* lock_callback(void* opaque, void** planes);
  static void unlock_callback(void* opaque, void* picture, void* const* planes);

 private:
  unsigned set_format(char* chroma, unsigned* width, unsigned* height, unsigned* pitches, unsigned* lines);
  void lock_picture(void** planes);
  void unlock_picture();
  // The rest hold mutex_.
  // Only while paused: compares the head of the picture with the last one compared.
  bool is_changed_picture();
  // Writes the last picture into the block for the view; false when none was written. A picture
  // the interface has not taken yet is replaced only when `is_urgent`. Logs what fails.
  bool make_picture(bool is_urgent);
  bool write_picture(bool is_urgent);
  // A block with room for a picture of that size; false when none can be had.
  bool ensure_room(int width, int height);
  std::shared_ptr<SafeSharedMemory> new_block(int generation, std::size_t size);
  void announce();

  const QString block_name_;
  FrameReadyFunc frame_ready_;
  BlockMovedFunc block_moved_;
  std::atomic<bool> is_paused_{true};
  std::atomic<bool> is_stopped_{false};
  int width_ = 0;
  int height_ = 0;

  // Guards everything below between the video output thread and the loop thread; the video
  // output thread holds it from a picture's lock to its unlock.
  mutable std::timed_mutex mutex_;
  std::shared_ptr<SafeSharedMemory> shared_memory_;
  int generation_ = 0;
  bool has_block_ = false;
  CellView view_;
  // The picture as libVLC writes it: its visible size, the planes and their row lengths.
  QSize picture_size_;
  PictureScalerSW::Planes planes_;
  std::vector<unsigned char> planes_memory_;
  bool has_picture_ = false;
  QByteArray previous_head_;
  PictureScalerSW scaler_;
  Logger log_{QStringLiteral("ImageDecoder")};
};
