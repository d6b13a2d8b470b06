#pragma once

#include "widgets/video_frame_vlc.h"

#include <QColor>
#include <QTimer>

// Simulates a player inside the interface: a plain coloured frame whose clock advances in real
// time, so the grid and every command run without libVLC.
class VideoFrameDummy : public VideoFrameVLC {
  Q_OBJECT
 public:
  static constexpr qint64 FAKE_VIDEO_LENGTH = 100000;
  static constexpr int FAKE_VIDEO_FPS = 25;
  // The clock's step and tick, deliberately not the 40 ms that 25 fps would give.
  static constexpr int MS_PER_FRAME = 100;

  explicit VideoFrameDummy(QWidget* parent = nullptr);

  std::optional<bool> is_opengl() const override { return false; }
  const QColor& color() const { return color_; }
  qint64 fake_time() const { return fake_time_; }

  void load_video(const MediaInput& input) override;
  void play() override;
  void set_pause(bool is_paused) override;
  void set_time(qint64 seek_ms) override;
  int get_ms_per_frame() const override { return MS_PER_FRAME; }

 protected:
  VLCVideoDriver* driver_setup(const QStringList& vlc_options) override;
  QWidget* ui_video_surface() override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void tick();

  QColor color_;
  Media fake_media_;
  qint64 fake_time_ = 0;
  QTimer timer_;
};
