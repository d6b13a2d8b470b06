/*
 * Turns the player's command and notification lists into message traffic by expanding one macro
 * per entry. Commands go out through cmd_send under their own name; notifications and the end of
 * the process come in through handlers added by cmd_register. The constructor starts the loop
 * thread after those registrations, and the destructor joins it.
 */
#include "vlc_player/video_driver_threaded.h"

#include "multiprocess/instance_process.h"
#include "vlc_player/player_texts.h"

VLCVideoDriverThreaded::VLCVideoDriverThreaded(QObject* parent)
    : VLCVideoDriverThreaded(QStringLiteral("VLCVideoDriverThreaded"), parent) {}

VLCVideoDriverThreaded::VLCVideoDriverThreaded(const QString& class_name, QObject* parent)
    : VLCVideoDriver(parent), CommandLoopThreaded(class_name, [this](const QString& report) { crash_thread(report); }) {
#define TESSAMORPH_REGISTER_NOTIFICATION(signal, message, params, args) \
  cmd_register(QStringLiteral(#message), this, &VLCVideoDriver::message);
  TESSAMORPH_PLAYER_NOTIFICATIONS(TESSAMORPH_REGISTER_NOTIFICATION)
#undef TESSAMORPH_REGISTER_NOTIFICATION
  cmd_register(QString::fromLatin1(InstanceProcess::PROCESS_ENDED_MESSAGE), this,
               &VLCVideoDriverThreaded::player_process_ended);
  // An operation that arrives as a message goes straight back to the player.
  cmd_register(QStringLiteral("cleanup"), this, &VLCVideoDriver::cleanup);
// A pointer to a virtual member calls the override, so the handler runs the sending method
// generated below.
#define TESSAMORPH_REGISTER_COMMAND(name, params, args) \
  cmd_register(QStringLiteral(#name), this, &VLCVideoDriver::name);
  TESSAMORPH_PLAYER_COMMANDS(TESSAMORPH_REGISTER_COMMAND)
#undef TESSAMORPH_REGISTER_COMMAND
  cmd_loop_start_thread();
}

// The handlers use this object, so the loop ends before any part of it goes.
VLCVideoDriverThreaded::~VLCVideoDriverThreaded() { cmd_loop_join(); }

// The message is handed over before the loop is told to end; waiting for the thread is left to the
// destructor.
void VLCVideoDriverThreaded::cleanup() {
  cmd_send(QStringLiteral("cleanup"));
  cmd_loop_terminate();
}

// `args` carries its own parentheses, so it serves directly as the argument list of to_list.
#define TESSAMORPH_SEND_COMMAND(name, params, args) \
  void VLCVideoDriverThreaded::name params { cmd_send(QStringLiteral(#name), message_args::to_list args); }
TESSAMORPH_PLAYER_COMMANDS(TESSAMORPH_SEND_COMMAND)
#undef TESSAMORPH_SEND_COMMAND

void VLCVideoDriverThreaded::player_process_ended() {
  log().error(QStringLiteral("The player's process ended"));
  error_state(QString::fromLatin1(player_error::PROCESS_ENDED));
}

void VLCVideoDriverThreaded::crash_thread(const QString& report) { Q_EMIT crash(report); }
