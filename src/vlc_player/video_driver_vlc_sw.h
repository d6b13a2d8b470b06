#pragma once

#include "multiprocess/player_instance.h"
#include "multiprocess/safe_shared_memory.h"
#include "vlc_player/picture_placement.h"
#include "vlc_player/picture_presenter_sw.h"
#include "vlc_player/video_driver_threaded.h"

#include <QImage>
#include <QPointer>
#include <QSize>
#include <QStringList>

#include <array>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>

class ProcessManager;
class VideoSurfaceSW;

// The driver of the software back-end: its player in a worker process decodes and scales each
// picture to the cell into shared frame memory, and the driver's loop thread copies each
// announced picture out under the frame lock. The interface thread then puts the latest picture
// on the surface, together with those of the other cells (PicturePresenterSW); pictures that
// arrive faster than the interface shows them replace each other instead of queueing up.
class VideoDriverVLCSW : public VLCVideoDriverThreaded {
  Q_OBJECT
 public:
  // How often the pictures shown are counted into the log (debug level).
  static constexpr qint64 SHOWN_REPORT_PERIOD_MS = 5000;
  // The longest the interface waits for the frame lock. The player holds it for a picture's
  // writing only; a worker that died holding it never gives it back.
  static constexpr std::chrono::milliseconds FRAME_LOCK_TIMEOUT{500};

  // Asks the process manager for a player with these libVLC options at once. Throws what
  // ProcessManager::init_player throws.
  VideoDriverVLCSW(VideoSurfaceSW* surface, ProcessManager* process_manager, const QStringList& vlc_options,
                   QObject* parent = nullptr);
  ~VideoDriverVLCSW() override;

  // Closes the frame memory under its lock, then releases the player. The surface turns black
  // and is not touched any more.
  void cleanup() override;
  // Interface thread: the cell in device pixels (empty while it is not seen), its aspect mode
  // and zoom. Sent to the player once the calls of this event-loop turn are over, and only
  // when it changed: a resize storm costs one message per cell.
  void adjust_view(QSize cell, VideoAspect aspect, double zoom);

  // Messages from the player, on the loop thread.
  // The player allocated frame memory for pictures of this size.
  void init_frame(int width, int height);
  // A new picture is in the frame memory.
  void process_image();
  // The pictures moved on to a new, larger block of that generation.
  void frame_block(int generation);

  const PlayerInstance& player() const { return *player_; }
  QSize frame_size() const;

 Q_SIGNALS:
  // Loop thread to interface thread.
  void set_dummy_frame_sig();

 private:
  friend class PicturePresenterSW;

  // Interface thread.
  void set_dummy_frame();
  // Puts the latest picture on the surface.
  void image_ready();
  void send_view();
  void count_shown_picture(qint64 queued_ms);
  // Loop thread: copies the picture out of the block, under its lock; false when there is none.
  bool copy_picture(SafeSharedMemory& memory);
  // Closes this side's mapping of a block under its lock, or without it after the time-out.
  void close_memory(const std::shared_ptr<SafeSharedMemory>& memory);
  // Loop thread: a picture of the size to copy into that nobody else holds any more.
  QImage& free_image(QSize size);

  QPointer<VideoSurfaceSW> surface_;
  std::optional<PlayerInstance> player_;
  std::atomic<bool> is_cleaned_up_{false};

  // The view the player was last told, and the latest asked for; interface thread.
  std::optional<CellView> sent_view_;
  CellView wanted_view_;
  bool is_view_queued_ = false;

  // Guards the frame memory handles, the size and the latest picture between the loop thread
  // and the interface thread.
  mutable std::mutex mutex_;
  // The first block, named by the player's id, and the one pictures are in now.
  std::shared_ptr<SafeSharedMemory> first_memory_;
  std::shared_ptr<SafeSharedMemory> shared_memory_;
  QSize size_;
  QImage last_image_;
  QSize last_image_cell_;
  qint64 last_image_queued_ms_ = 0;
  std::shared_ptr<PicturePresenterSW> presenter_;
  // Loop thread: pictures copied into again once free, so that no frame costs fresh memory: one
  // on the surface, one waiting for the interface thread, one being written.
  std::array<QImage, 3> images_;

  // Pictures shown in the current period and the longest an announced picture waited for the
  // interface thread; interface thread only.
  struct ShownStats {
    qint64 period_start_ms = 0;
    int frames = 0;
    qint64 longest_wait_ms = 0;
  } shown_;
};
