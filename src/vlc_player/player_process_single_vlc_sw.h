#pragma once

#include "multiprocess/process_player.h"
#include "multiprocess/safe_shared_memory.h"
#include "vlc_player/image_decoder.h"
#include "vlc_player/vlc_player_threaded.h"

#include <memory>

// The player of the software back-end. libVLC decodes into the player's shared frame memory and
// the decoder scales each picture to its cell, so the player has no window of its own.
//
// The frame memory is sized once the video size is known. A media whose parse found its picture
// size (a local file) sets the decoder up before it plays and loads in one pass. Otherwise the
// size comes only while playing: the first load plays the media without the decoder until the
// size is known, then stops and asks the driver to load the same input again; the second load
// sets the decoder up before it plays (load_video_st2_set_media) and finishes normally. Media
// without a video track loads once, without a decoder.
class PlayerProcessSingleVLCSW : public VlcPlayerThreaded, public ProcessPlayer {
 public:
  // Added to every media: decoding without hardware acceleration.
  static constexpr const char* MEDIA_OPTION = "avcodec-hw=none";

  // Starts the loop thread at once. `shared_memory` is the player's frame memory, allocated by
  // the decoder. Cleanup stops the decoder before it calls `release`.
  PlayerProcessSingleVLCSW(QString player_id, ReleaseFunc release, std::shared_ptr<SafeSharedMemory> shared_memory,
                           QVariantMap init_data, libvlc_instance_t* instance, CrashFunc crash, ChannelPair pipe);
  // Ends the loop and releases the media player before the decoder it calls goes.
  ~PlayerProcessSingleVLCSW() override;

  bool is_preparse_required() const override { return true; }
  // Media without a video track has no size to wait for: it plays without the decoder.
  bool is_video_size_required() const override;

  // The base's, then the decoder.
  void init_player() override;
  void play() override;
  void set_pause(bool is_paused) override;
  // The cell in device pixels (empty while hidden) with its aspect mode and zoom: the decoder
  // makes the pictures for it.
  void adjust_view(QSize size, VideoAspect aspect, double scale) override;
  // Nothing for libVLC: its crop and scale would only cut the picture the decoder places.
  void apply_view() override {}
  void cleanup_final() override;

  void load_video_st2_set_media() override;
  void load_video_st4_loaded() override;

 private:
  // The decoder's frame-ready callback, on libVLC's video thread.
  void ready_signal();
  // Sizes the frame memory for the video (libVLC's size, else `parsed`, else the first pass's)
  // and hands it to libVLC; tells the driver the size.
  bool set_up_decoder(QSize parsed = {});
  // The first video track with a size as the parse found it; absent when unknown or not shown.
  std::optional<VideoTrack> parsed_video_track() const;
  // Sizes the decoder's threads for the picture (decoder_threads.h).
  void limit_decoder_threads(const VideoTrack& track);
  // Known media with a video track to show.
  bool has_video() const;

  std::shared_ptr<SafeSharedMemory> shared_memory_;
  std::unique_ptr<ImageDecoder> decoder_;
  bool is_decoder_set_up_ = false;
};
