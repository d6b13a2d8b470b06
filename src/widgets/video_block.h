#pragma once

#include "models/streams.h"
#include "models/video.h"
#include "models/video_block_mime.h"
#include "params/block_guard.h"
#include "params/enums.h"
#include "player/context.h"
#include "utils/logging.h"
#include "utils/url_resolve/video_url_resolver.h"
#include "vlc_player/media_input.h"
#include "vlc_player/media_tracks.h"
#include "vlc_player/track_map.h"

#include <QString>
#include <QTimer>
#include <QVariantList>
#include <QWidget>

#include <chrono>
#include <functional>
#include <initializer_list>
#include <optional>

class CellHealth;
class OverlayBlock;
class QStackedLayout;
class VideoFrameVLC;
class VideoStatus;

// One video of the grid: its record, the frame that plays it, the resolver of its web URL, the
// overlay of controls and the status display, stacked in one rectangle. It follows the player
// through loading, playing, errors and reloads, keeps the record in step with what the player
// reports, and carries every per-video command. A command whose guard fails does nothing.
class VideoBlock : public QWidget {
  Q_OBJECT
  // The attributes that menus may ask about by name.
  Q_PROPERTY(bool is_live READ is_live)
  Q_PROPERTY(bool is_active READ is_active)
  Q_PROPERTY(bool is_video_initialized READ is_video_initialized)
  Q_PROPERTY(bool is_local_file READ is_local_file)
  Q_PROPERTY(bool is_state_change_in_progress READ is_state_change_in_progress)
 public:
  static constexpr int IN_PROGRESS_THRESHOLD_MS = 500;
  // A time report this much before the loop start is still taken as inside the loop.
  static constexpr qint64 LOOP_START_TOLERANCE_MS = 100;
  // The overlay draws no loop end mark at this value.
  static constexpr double NO_LOOP_END = 100.0;
  static constexpr double RATE_STEP = 0.1;
  static constexpr double SCALE_STEP = 0.1;
  static constexpr double VOLUME_STEP = 0.05;
  static constexpr int MAX_AUTO_RELOAD_TIMER_MIN = 1000;
  using Clock = std::function<std::chrono::steady_clock::time_point()>;

  // The back-end is the context's "video_driver" factory at this moment; every reset makes a new
  // frame of it. Resolvers come from make_resolver, or are plain VideoURLResolvers.
  explicit VideoBlock(Context& ctx, QWidget* parent = nullptr, VideoURLResolverFactory make_resolver = {});
  ~VideoBlock() override;

  const QString& id() const { return id_; }
  // Absent until the first set_video.
  const std::optional<Video>& video_params() const { return video_params_; }
  VideoFrameVLC* video_driver() const { return video_driver_; }
  VideoURLResolver* url_resolver() const { return url_resolver_; }
  OverlayBlock* overlay() const { return overlay_; }
  VideoStatus* video_status() const { return video_status_; }
  bool is_live() const { return is_live_; }
  const Streams& streams() const { return streams_; }
  // What the overlay shows.
  const std::optional<QString>& title() const { return title_; }
  const std::optional<QString>& color() const { return color_; }
  bool is_active() const { return is_active_; }
  // A pause or play request waits for the player's answer.
  bool is_state_change_in_progress() const { return is_state_change_in_progress_; }
  const QTimer& overlay_hide_timer() const { return overlay_hide_timer_; }
  const QTimer& in_progress_timer() const { return in_progress_timer_; }
  const QTimer& reload_timer() const { return reload_timer_; }

  // The record's position in milliseconds.
  qint64 time() const;
  // The time as a fraction of the length; 0 while either is unknown or 0.
  double position() const;
  // The loop range in effect: the record's marks, else the start and half a second before the end.
  qint64 loop_start() const;
  qint64 loop_end() const;
  bool is_video_initialized() const;
  bool is_local_file() const;
  // Both empty while no media is loaded.
  TrackMap<VideoTrack> video_tracks() const;
  TrackMap<AudioTrack> audio_tracks() const;
  TrackMap<SubtitleTrack> subtitle_tracks() const;
  VideoBlockMime drag_data() const;
  // The file name or the URL, without user information; empty before the first record.
  QString name_for_user() const;
  bool is_under_cursor() const;
  // Whether the cell plays as it should, and its recovery.
  CellHealth* health() const { return health_; }
  // What the health's worker-death window reads the time from.
  void set_restart_clock(Clock clock);
  // A recovery's try: reloads the record, resolving a web page again only when asked (or when no
  // stream is known); otherwise plays the stream it had again (video_block_restart.cpp).
  void try_again(bool resolve_again);
  // Whether manual_seek knows the command.
  static bool is_seek_command(const QString& command);
  // Whether every guard holds; every operation also needs a record.
  bool can_run(std::initializer_list<BlockGuard> guards) const;

 Q_SIGNALS:
  void load_video(const MediaInput& input);
  void about_to_close(const QString& block_id);
  void sync_percent_single(double fraction);
  void sync_time_single(qint64 time_ms);
  void sync_percent(double fraction);
  void sync_time(qint64 time_ms);
  void sync_paused(bool is_paused);
  // A frame step by the user that moved this paused block (a first step only pauses).
  void sync_frame_step(int frames);
  void time_change(qint64 time_ms, qint64 length_ms);
  void volume_change(double volume);
  void label_change(const QString& title);
  void color_change(const QString& color);
  void loop_start_change(double fraction);
  void loop_end_change(double fraction);
  void is_paused_change(bool is_paused);
  void is_muted_change(bool is_muted);
  void info_change(const QString& text);
  void is_in_progress_change();
  void is_active_change(bool is_active);
  void is_audio_present_change(bool is_audio_present);

 public Q_SLOTS:
  // Life cycle (video_block.cpp).
  void set_video(const Video& video);
  void set_video_url(const ResolvedVideo& resolved);
  void load_video_finish();
  void reset();
  void reload();
  void error();
  void network_error();
  // An untranslated player error text.
  void video_driver_error(const QString& error_text);
  // A player crash ends the program through the crash hook, reported as a PlayerException.
  void crash(const QString& traceback);
  void set_status(const QString& icon);
  // An untranslated status text.
  void update_status(const QString& status, int percent = 0);
  void cleanup();
  void close(bool notify = true);
  void close_silently();

  // Overlay and activity (video_block_input.cpp).
  void show_overlay();
  // A short note on the block's information line, with the overlay shown to carry it.
  void show_info(const QString& text);
  void hide_overlay();
  void set_is_active(bool is_active);

  // Seeking, loops and folder navigation (video_block_seek.cpp, video_block_loop.cpp).
  void seek(qint64 time_ms);
  void seek_percent(double fraction);
  void seek_shift_percent(int percent);
  void seek_shift_ms(qint64 shift_ms);
  void seek_random();
  void next_frame();
  void previous_frame();
  void step_frame(int frames);
  // A seek by the user on this block: runs the named seek command, then reports the new position
  // so that the other blocks may follow.
  void manual_seek(const QString& command, const QVariantList& args = {});
  void sync_others_percent();
  void sync_others_time();
  void seek_timecode();
  void time_changed(qint64 time_ms);
  void toggle_loop_random();
  void set_loop_start();
  void set_loop_end();
  void set_loop_start_time(std::optional<qint64> time_ms);
  void set_loop_end_time(std::optional<qint64> time_ms);
  void reset_loop();
  void set_repeat_mode(VideoRepeat mode);
  void loop_end_action();
  void next_video();
  void previous_video();
  void shuffle_video();
  // Absent when the current file is no longer in its folder.
  void switch_video(const std::optional<QString>& path);

  // Playback settings and tracks (video_block_playback.cpp).
  void set_pause(bool is_paused);
  void play_pause();
  void playback_status_changed(bool is_paused);
  void mute_unmute();
  void set_muted(bool is_muted);
  void set_volume(double volume);
  void volume_increase();
  void volume_decrease();
  void rate_increase();
  void rate_decrease();
  void rate_reset();
  void set_rate(double rate, bool silent = false);
  void scale_increase();
  void scale_decrease();
  void scale_reset();
  void set_scale(double scale, bool silent = false);
  void set_aspect(VideoAspect aspect);
  void set_transform(VideoTransform transform);
  void set_video_track(int track_id);
  void set_audio_track(int track_id);
  // DISABLED_TRACK switches subtitles off.
  void set_subtitle_track(int track_id);
  void set_audio_channel_mode(AudioChannelMode mode);

  // Streams and the auto-reload timer (video_block_streams.cpp).
  void switch_stream_quality(const QString& quality);
  void load_stream_quality(const QString& quality);
  void auto_reload_timer();
  void set_auto_reload_timer(int minutes);
  QString get_auto_reload_timer() const;

  // Title, colour and snapshot entries (video_block_record.cpp).
  void rename();
  void apply_snapshot(const Video& entry);
  // Playing in step: the record's offset to the shared clock, bounded.
  void set_sync_offset(qint64 offset_ms);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void customEvent(QEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  using Guard = BlockGuard;

  VideoFrameVLC* make_driver();
  VideoURLResolver* make_resolver();
  void make_overlay(bool is_opengl);
  void make_layout(bool is_opengl);
  void replace_driver();
  void replace_resolver();

  qint64 media_length() const;
  // A time as a fraction of the length; 0 while the length is unknown.
  double fraction_of_length(qint64 time_ms) const;
  // The time setter: stores the position unless live, and reports it.
  void set_time(qint64 time_ms);
  void emit_loop_marks();
  void run_seek_command(const QString& command, const QVariantList& args);
  void set_shown_title(const QString& title);
  void set_shown_color(const QString& color);
  // A text that is translated already; after a failure it is shown with the video's name.
  void show_status_text(const QString& text, int percent = 0);
  // The status display with an error icon, naming the video.
  void show_failure(const QString& icon);
  // The title bar over the status display: shown under the pointer, or always when overlays stay.
  void show_status_overlay();
  void warning(const QString& message);

  Context& ctx_;
  Logger log_;
  QString id_;
  VideoFrameFactory video_driver_cls_;
  VideoURLResolverFactory make_resolver_;
  std::optional<Video> video_params_;
  VideoFrameVLC* video_driver_ = nullptr;
  VideoURLResolver* url_resolver_ = nullptr;
  OverlayBlock* overlay_ = nullptr;
  VideoStatus* video_status_ = nullptr;
  QStackedLayout* layout_ = nullptr;
  bool is_live_ = false;
  Streams streams_;
  std::optional<QString> title_;
  std::optional<QString> default_title_;
  // The last text the status display was given, so that the log names each once.
  QString shown_status_text_;
  // The last status text before the video's name was added to it.
  QString status_text_;
  // The block shows an error, not a loading state.
  bool is_failed_ = false;
  std::optional<QString> color_;
  bool is_active_ = false;
  bool is_state_change_in_progress_ = false;
  QTimer overlay_hide_timer_;
  QTimer in_progress_timer_;
  QTimer reload_timer_;
  // A child: watched while the block lives.
  CellHealth* health_ = nullptr;
};
