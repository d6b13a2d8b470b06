#pragma once

#include <QTimer>
#include <QWidget>

#include <array>

class OverlayBorder;
class OverlayExitButton;
class OverlayLabel;
class OverlayPlayPauseButton;
class OverlayProgressBar;
class OverlayReloadButton;
class OverlayShortLabel;
class OverlayShortLabelFloating;
class OverlayVolumeBar;
class OverlayVolumeButton;
class OverlayWidget;

// The controls drawn over a video: title and close button, information line, volume bar, and a
// bottom bar with play/pause, time, progress and mute; in status mode (loading or failed) only the
// title bar, with a reload button. Its signals carry what the user chose; its slots show what the
// player reports.
class OverlayBlock : public QWidget {
  Q_OBJECT
 public:
  static constexpr double OPACITY = 0.5;
  static constexpr int MARGIN = 10;
  static constexpr int INFO_LABEL_MS = 2000;
  // At this width or narrower the time label gives its room to the progress bar.
  static constexpr int NARROW_WIDTH = 250;

  explicit OverlayBlock(QWidget* parent = nullptr);

  // How opaque the controls are drawn over the video.
  double opacity() const { return opacity_; }

  // Takes the rectangle the block's layout gives the overlay; the floating kinds place their
  // window over the block instead.
  virtual void set_layout_geometry(const QRect& rect);

  OverlayLabel* title_label() const { return title_label_; }
  OverlayShortLabel* info_label() const { return info_label_; }
  OverlayShortLabel* time_label() const { return time_label_; }
  OverlayShortLabelFloating* hover_tip() const { return hover_tip_; }
  OverlayProgressBar* progress_bar() const { return progress_bar_; }
  QWidget* placeholder() const { return placeholder_; }
  OverlayVolumeBar* volume_bar() const { return volume_bar_; }
  OverlayBorder* border() const { return border_; }
  OverlayPlayPauseButton* play_pause_button() const { return play_pause_button_; }
  OverlayExitButton* exit_button() const { return exit_button_; }
  OverlayVolumeButton* volume_button() const { return volume_button_; }
  OverlayReloadButton* reload_button() const { return reload_button_; }
  // The volume bar and the bottom bar, which a block without a playing video hides.
  QWidget* player_controls() const { return player_controls_; }
  // Every control that paints itself, in one list.
  const std::array<OverlayWidget*, 11>& painted_controls() const { return painted_controls_; }

 Q_SIGNALS:
  void set_vid_pos(double fraction);
  void set_volume(double fraction);
  void exit_clicked();
  void play_pause_clicked();
  void mute_unmute_clicked();
  void reload_clicked();

 public Q_SLOTS:
  // A length of -1 means a live stream: elapsed time only, no progress bar.
  void set_position(qint64 time_ms, qint64 length_ms);
  void set_loop_start(double fraction);
  // 100 or more means no loop end.
  void set_loop_end(double fraction);
  void set_label(const QString& text);
  // Any CSS colour text; an unreadable one is logged and ignored.
  void set_color(const QString& color_text);
  // Shown for INFO_LABEL_MS after the last text.
  void set_info_label(const QString& text);
  void set_is_in_progress();
  void set_is_paused(bool is_paused);
  void set_is_muted(bool is_muted);
  void set_volume_position(double fraction);
  void set_is_active(bool is_active);
  void set_volume_button_visible(bool is_visible);
  // A block that is loading or has failed shows only its title bar, with reload beside close.
  void set_status_mode(bool is_status);

 protected:
  // Opaque kinds cannot blend, so they draw at full opacity.
  void draw_opaque();

  void resizeEvent(QResizeEvent* event) override;
  // Activity from a dragged bar goes on to the block, which keeps the overlay shown.
  void customEvent(QEvent* event) override;

 private:
  QWidget* make_control_layer();
  void connect_controls();
  void update_time_label_visibility();

  OverlayLabel* title_label_;
  OverlayShortLabel* info_label_;
  OverlayShortLabel* time_label_;
  OverlayShortLabelFloating* hover_tip_;
  OverlayProgressBar* progress_bar_;
  QWidget* placeholder_;
  OverlayVolumeBar* volume_bar_;
  OverlayBorder* border_;
  OverlayPlayPauseButton* play_pause_button_;
  OverlayExitButton* exit_button_;
  OverlayVolumeButton* volume_button_;
  OverlayReloadButton* reload_button_;
  QWidget* player_controls_ = nullptr;
  std::array<OverlayWidget*, 11> painted_controls_;
  double opacity_ = OPACITY;
  QTimer info_timer_;
};
