#pragma once

#include "params/enums.h"
#include "utils/logging.h"
#include "vlc_player/media.h"
#include "vlc_player/media_input.h"
#include "vlc_player/player_commands.h"

#include <QStringList>
#include <QWidget>

#include <optional>

class PauseSnapshot;
class QStackedLayout;
class VLCVideoDriver;
class VideoStatus;

// Base of every frame widget: owns the back-end's driver, keeps its own copy of the loaded media,
// stacks the video surface with the paused-live still picture and the audio-only placeholder,
// guards against overlapping play/pause requests and passes the driver's reports on.
class VideoFrameVLC : public QWidget {
  Q_OBJECT
 public:
  static constexpr double DEFAULT_FPS = 25.0;

  // Builds a frame of a back-end: construction, then the parts that need the back-end's overrides.
  template <class Frame, class... Args>
  static Frame* create(const QStringList& vlc_options, Args&&... args) {
    auto* frame = new Frame(std::forward<Args>(args)...);
    frame->setup(vlc_options);
    return frame;
  }

  ~VideoFrameVLC() override;

  // Absent in the base; whether libVLC draws into a native window of this frame.
  virtual std::optional<bool> is_opengl() const { return std::nullopt; }

  const std::optional<Media>& media() const { return media_; }
  bool is_video_initialized() const { return media_.has_value(); }
  qint64 length() const { return media_->length; }
  bool is_live() const { return media_->is_live(); }
  bool is_live_video() const { return media_->is_live() && !media_->is_audio_only(); }
  const TrackMap<VideoTrack>& video_tracks() const { return media_->video_tracks; }
  const TrackMap<AudioTrack>& audio_tracks() const { return media_->audio_tracks; }
  const TrackMap<SubtitleTrack>& subtitle_tracks() const { return media_->subtitle_tracks; }
  std::optional<int> cur_video_track_id() const { return media_->cur_video_track_id; }
  std::optional<int> cur_audio_track_id() const { return media_->cur_audio_track_id; }
  VideoAspect aspect() const { return aspect_; }
  double scale() const { return scale_; }

  virtual void load_video(const MediaInput& input);
  virtual void play();
  virtual void set_pause(bool is_paused);
  virtual void take_snapshot();
  virtual void set_time(qint64 seek_ms);
  // Passed on to the driver unchanged.
#define TESSAMORPH_DECLARE_COMMAND(name, params, args) void name params;
  TESSAMORPH_PLAYER_PASS_THROUGH_COMMANDS(TESSAMORPH_DECLARE_COMMAND)
#undef TESSAMORPH_DECLARE_COMMAND
  virtual int get_ms_per_frame() const;
  void set_aspect_ratio(VideoAspect aspect);
  void set_scale(double scale);
  void set_audio_track(int track_id);
  void set_video_track(int track_id);
  void set_subtitle_track(int track_id);
  void cleanup();
  virtual void adjust_view();

  VLCVideoDriver* video_driver() const { return video_driver_; }
  QWidget* video_surface() const { return video_surface_; }
  PauseSnapshot* pause_snapshot() const { return pause_snapshot_; }
  VideoStatus* audio_only_placeholder() const { return audio_only_placeholder_; }

 Q_SIGNALS:
  void time_changed(qint64 time_ms);
  void playback_status_changed(bool is_paused);
  void video_ready();
  void error(const QString& error_text);
  void crash(const QString& report);
  void update_status(const QString& status, int percent);

 protected:
  explicit VideoFrameVLC(QWidget* parent = nullptr);

  // Mouse input goes through to the block beneath, which handles it; tracking stays on.
  static void make_transparent_for_input(QWidget* widget);

  // The back-end's parts.
  virtual VLCVideoDriver* driver_setup(const QStringList& vlc_options) = 0;
  virtual QWidget* ui_video_surface() = 0;

  enum class ViewOutcome { Stop, NotLoaded, Proceed };
  // Whether a back-end has a view to adjust; rescales the live pause picture on the way.
  ViewOutcome adjust_view_base();

  void resizeEvent(QResizeEvent* event) override;

  void playback_status_changed_emit(int is_paused);
  void time_changed_emit(qint64 time_ms);
  void crash_emit(const QString& report);
  void update_status_emit(const QString& status, int percent);
  void error_emit(const QString& error_text);
  void load_video_finish(const Media& media);
  void snapshot_taken(const QString& path);

  const Logger& log() const;
  bool is_status_change_in_progress = false;

 private:
  void setup(const QStringList& vlc_options);
  void show_placeholder(bool placeholder);
  static void remove_snapshot_file(const QString& path);
  // True, and logged, when the frame was cleaned up: the report belongs to a load that is over.
  bool is_late_report(const char* what) const;

  std::optional<Media> media_;
  VideoAspect aspect_ = VideoAspect::FIT;
  double scale_ = 1.0;
  bool is_cleanup_requested_ = false;
  QStackedLayout* layout_ = nullptr;
  QWidget* video_surface_ = nullptr;
  PauseSnapshot* pause_snapshot_ = nullptr;
  VideoStatus* audio_only_placeholder_ = nullptr;
  VLCVideoDriver* video_driver_ = nullptr;
  mutable std::optional<Logger> log_;
};
