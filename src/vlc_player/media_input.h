#pragma once

#include "models/video.h"

#include <QDataStream>
#include <QMetaType>
#include <QSize>
#include <QString>

#include <optional>

// What a video block asks a player to load. It travels to the player and back (a software player
// restarts a load by returning it), keeping what the player filled in on the way.
struct MediaInput {
  // Local path or URL handed to libVLC.
  QString uri;
  // The player may find out later that the media is live.
  bool is_live = false;
  bool is_audio_only = false;
  // The frame widget's size when the load was asked for; the player may replace it.
  QSize size;
  Video video;
  // Milliseconds, once the player knows it.
  std::optional<qint64> length;

  MediaInput() = default;
  MediaInput(QString uri, bool is_live, bool is_audio_only, QSize size, Video video);

  // Where playback starts, in milliseconds, decided on the first read and kept: a random point
  // of the loop range for a record at position 0 that asks for a random start (not for live
  // media), else the record's position. Throws std::runtime_error "Length is not set" when a
  // random start is due before the length is known.
  qint64 initial_time();
  void set_initial_time(qint64 time_ms) { initial_seek_ = time_ms; }

  bool operator==(const MediaInput& other) const;
  bool operator!=(const MediaInput& other) const { return !(*this == other); }

 private:
  qint64 random_start() const;

  std::optional<qint64> initial_seek_;

  friend QDataStream& operator<<(QDataStream& out, const MediaInput& input);
  friend QDataStream& operator>>(QDataStream& in, MediaInput& input);
};

QDataStream& operator<<(QDataStream& out, const MediaInput& input);
QDataStream& operator>>(QDataStream& in, MediaInput& input);

Q_DECLARE_METATYPE(MediaInput)
