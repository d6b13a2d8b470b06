/*
 * Puts the base player behind a message loop with a thread of its own. The constructor ties
 * message names to the base's methods, and start() launches the loop with init_player as its first
 * work. From then on a loopback call queues a stage under the name it was registered with, while a
 * notification goes out through the same channel to the driver. Teardown has a fixed order: the
 * loop is joined before the player's libVLC objects are released.
 */
#include "vlc_player/vlc_player_threaded.h"

#include "vlc_player/native_window_hw.h"

VlcPlayerThreaded::VlcPlayerThreaded(QString player_id, libvlc_instance_t* instance, ChannelPair pipe,
                                     QVariantMap init_data, ReleaseFunc release, CrashFunc crash)
    : VlcPlayerThreaded(QStringLiteral("VlcPlayerThreaded"), std::move(player_id), instance, std::move(pipe),
                        std::move(init_data), std::move(release), std::move(crash)) {}

VlcPlayerThreaded::VlcPlayerThreaded(QString player_id, InstanceVLC& instance, ChannelPair pipe, QVariantMap init_data,
                                     ReleaseFunc release, CrashFunc crash)
    : VlcPlayerThreaded(std::move(player_id), instance.vlc_instance(), std::move(pipe), std::move(init_data),
                        std::move(release), std::move(crash)) {}

// `crash` is passed on as a copy because crash_ takes it by move afterwards: both the loop and
// on_thread_failure report through it.
VlcPlayerThreaded::VlcPlayerThreaded(const QString& class_name, QString player_id, libvlc_instance_t* instance,
                                     ChannelPair pipe, QVariantMap init_data, ReleaseFunc release, CrashFunc crash)
    : CommandLoopThreaded(class_name, crash, std::move(pipe)), VlcPlayerBase(class_name, instance),
      id_(std::move(player_id)), init_data_(std::move(init_data)), release_(std::move(release)),
      crash_(std::move(crash)) {
  register_commands();
}

VlcPlayerThreaded::~VlcPlayerThreaded() {
  // The handlers use this object, so the loop ends first; the waits and libVLC's handlers end
  // while the overrides they call still exist.
  cmd_loop_join();
  release_player_objects();
}

void VlcPlayerThreaded::register_commands() {
// The stage's own name is the message text, and loopback_ sends that same text, so one entry in
// the stage list keeps sender and handler in step.
#define TESSAMORPH_REGISTER_STAGE(stage) cmd_register(QStringLiteral(#stage), this, &VlcPlayerBase::stage);
  TESSAMORPH_PLAYER_STAGES(TESSAMORPH_REGISTER_STAGE)
#undef TESSAMORPH_REGISTER_STAGE
#define TESSAMORPH_REGISTER_COMMAND(name, params, args) cmd_register(QStringLiteral(#name), this, &VlcPlayerBase::name);
  TESSAMORPH_PLAYER_COMMANDS(TESSAMORPH_REGISTER_COMMAND)
#undef TESSAMORPH_REGISTER_COMMAND
  cmd_register(QStringLiteral("stop"), this, &VlcPlayerBase::stop);
  cmd_register(QStringLiteral("adjust_view"), this, &VlcPlayerBase::adjust_view);
  // Registered through the base's method, but the call is virtual: the cleanup below runs, with
  // its release callback.
  cmd_register(QStringLiteral("cleanup"), this, &VlcPlayerBase::cleanup);
}

void VlcPlayerThreaded::start() {
  cmd_loop_start_thread([this] { init_player(); });
}

void VlcPlayerThreaded::init_player() {
  VlcPlayerBase::init_player();
  apply_native_window();
}

void VlcPlayerThreaded::apply_native_window() {
  // Without a media player or a "win_id" nothing is bound. The id travels as a number in the
  // variant, and toULongLong turns one that cannot be converted into 0.
  if (!media_player() || !init_data_.contains(QStringLiteral("win_id"))) return;
  bind_native_window(media_player(), init_data_.value(QStringLiteral("win_id")).toULongLong());
}

void VlcPlayerThreaded::cleanup() {
  // The base's part comes first, so the player has been cleaned up by the time the callback tells
  // the worker to stop counting it.
  VlcPlayerBase::cleanup();
  // The worker counts the player out once, however often it is cleaned up.
  if (release_ && !released_.exchange(true)) release_(id_);
}

void VlcPlayerThreaded::cleanup_final() { cmd_loop_terminate(); }

// Any thread: the channel takes writes from every thread.
#define TESSAMORPH_SEND_NOTIFICATION(signal, message, params, args) \
  void VlcPlayerThreaded::notify_##signal params { cmd_send(QStringLiteral(#message), message_args::to_list args); }
// `params` and `args` carry their own parentheses from the list, so they expand to a parameter
// list and to the call of to_list.
TESSAMORPH_PLAYER_NOTIFICATIONS(TESSAMORPH_SEND_NOTIFICATION)
#undef TESSAMORPH_SEND_NOTIFICATION

#define TESSAMORPH_SEND_LOOPBACK(stage) \
  void VlcPlayerThreaded::loopback_##stage() { cmd_send_self(QStringLiteral(#stage)); }
TESSAMORPH_PLAYER_STAGES(TESSAMORPH_SEND_LOOPBACK)
#undef TESSAMORPH_SEND_LOOPBACK

void VlcPlayerThreaded::on_thread_failure(const QString& report) {
  VlcPlayerBase::on_thread_failure(report);
  // An empty std::function throws when called, hence the test.
  if (crash_) crash_(report);
}
