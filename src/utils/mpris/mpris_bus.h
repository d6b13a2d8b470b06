#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>
#include <optional>

// What the desktop's media controls show of the player: one snapshot, compared as a whole.
struct MprisTrack {
  // A D-Bus object path naming the video.
  QString id_path;
  QString title;
  QString url;
  // Microseconds; 0 while unknown or live.
  qint64 length_us = 0;
  bool operator==(const MprisTrack& other) const {
    return id_path == other.id_path && title == other.title && url == other.url && length_us == other.length_us;
  }
  bool operator!=(const MprisTrack& other) const { return !(*this == other); }
};

struct MprisState {
  // "Playing", "Paused" or "Stopped".
  QString playback_status = QStringLiteral("Stopped");
  std::optional<MprisTrack> track;
  double volume = 1.0;
  double rate = 1.0;
  bool can_go_next = false;
  bool can_go_previous = false;
  bool can_play = false;
  bool can_seek = false;
  bool operator==(const MprisState& other) const {
    return playback_status == other.playback_status && track == other.track && volume == other.volume &&
           rate == other.rate && can_go_next == other.can_go_next && can_go_previous == other.can_go_previous &&
           can_play == other.can_play && can_seek == other.can_seek;
  }
  bool operator!=(const MprisState& other) const { return !(*this == other); }
};

// What the bus asks of the player; called on the interface thread only.
class MprisPlayer {
 public:
  virtual ~MprisPlayer() = default;
  virtual MprisState mpris_state() const = 0;
  // The position in microseconds of the video whose volume and rate are shown; read when asked,
  // never signalled.
  virtual qint64 mpris_position_us() const = 0;
  virtual void mpris_play_pause() = 0;
  virtual void mpris_play() = 0;
  virtual void mpris_pause() = 0;
  virtual void mpris_stop() = 0;
  virtual void mpris_next() = 0;
  virtual void mpris_previous() = 0;
  virtual void mpris_seek(qint64 offset_us) = 0;
  // The track path is empty for the interface's "no track".
  virtual void mpris_set_position(const QString& track_path, qint64 position_us) = 0;
  virtual void mpris_set_volume(double volume) = 0;
  virtual void mpris_set_rate(double rate) = 0;
  virtual void mpris_raise() = 0;
  virtual void mpris_quit() = 0;
};

// The player published on the session bus as a media player, where the system has one (Linux);
// elsewhere it publishes nothing. Interface thread only; the player outlives it.
class MprisBus {
 public:
  // Takes "org.mpris.MediaPlayer2.{name}", or that with ".instance{pid}" when another window has it.
  MprisBus(MprisPlayer& player, const QString& name);
  ~MprisBus();
  MprisBus(const MprisBus&) = delete;
  MprisBus& operator=(const MprisBus&) = delete;

  // The service name taken; empty when nothing was published.
  QString service_name() const;
  // Announces what differs from the state announced last.
  void update(const MprisState& state);
  // The position jumped: tells listeners that follow the position.
  void seeked(qint64 position_us);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
