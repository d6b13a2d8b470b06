#pragma once

#include "params/enums.h"
#include "utils/logging.h"
#include "vlc_player/media.h"
#include "vlc_player/media_input.h"
#include "vlc_player/player_commands.h"
#include "vlc_player/player_notifications.h"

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

  // The player's reports (player_notifications.h): each arrives as the call of the method named
  // like its message, which emits the signal of the report, on the thread the method runs on (the
  // worker driver's loop thread, or the interface thread for the single-process back-end).
#define TESSAMORPH_DECLARE_EMITTER(signal, message, params, args) \
  void message params { Q_EMIT signal args; }
  TESSAMORPH_PLAYER_NOTIFICATIONS(TESSAMORPH_DECLARE_EMITTER)
#undef TESSAMORPH_DECLARE_EMITTER

 Q_SIGNALS:
#define TESSAMORPH_DECLARE_SIGNAL(signal, message, params, args) void signal params;
  TESSAMORPH_PLAYER_NOTIFICATIONS(TESSAMORPH_DECLARE_SIGNAL)
#undef TESSAMORPH_DECLARE_SIGNAL
  void crash(const QString& report);

 protected:
  const Logger& log() const;

 private:
  mutable std::optional<Logger> log_;
};
