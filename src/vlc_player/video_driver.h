#pragma once

#include "params/enums.h"
#include "utils/logging.h"
#include "vlc_player/media.h"
#include "vlc_player/media_input.h"
#include "vlc_player/player_commands.h"

#include <QObject>
#include <QString>

// What a frame widget asks of its player and learns from it. Each rendering back-end supplies
// one; the frame that creates a driver is its Qt parent and calls it on the interface thread.
class VLCVideoDriver : public QObject {
  Q_OBJECT
 public:
  explicit VLCVideoDriver(QObject* parent = nullptr);
  ~VLCVideoDriver() override;

  virtual void cleanup() = 0;
#define TESSAMORPH_DECLARE_COMMAND(name, params, args) virtual void name params = 0;
  TESSAMORPH_PLAYER_COMMANDS(TESSAMORPH_DECLARE_COMMAND)
#undef TESSAMORPH_DECLARE_COMMAND

  // The emitters' names are also the names of the messages a player sends back.
  void time_changed_emit(qint64 new_time) { Q_EMIT time_changed(new_time); }
  void playback_status_changed_emit(int status) { Q_EMIT playback_status_changed(status); }
  void load_video_done(const Media& media) { Q_EMIT load_finished(media); }
  void snapshot_taken_emit(const QString& path) { Q_EMIT snapshot_taken(path); }
  void error_state(const QString& error_text) { Q_EMIT error(error_text); }
  void update_status_emit(const QString& status, int percent) { Q_EMIT update_status(status, percent); }

 Q_SIGNALS:
  void time_changed(qint64 time_ms);
  // 1 when paused or stopped, 0 while playing.
  void playback_status_changed(int status);
  void load_finished(const Media& media);
  // Empty when no snapshot could be taken.
  void snapshot_taken(const QString& path);
  // Untranslated source text of the "Video Error" context.
  void error(const QString& error_text);
  void crash(const QString& report);
  // Untranslated source text of the "Video Status" context, and a percentage (0 when none applies).
  void update_status(const QString& status, int percent);

 protected:
  const Logger& log() const;

 private:
  mutable std::optional<Logger> log_;
};
