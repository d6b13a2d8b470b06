#pragma once

#include "multiprocess/channel.h"
#include "multiprocess/message_args.h"
#include "utils/logging.h"

#include <QHash>
#include <QString>
#include <QVariantList>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>

// One endpoint of a conversation made of command messages: a name and its arguments, read from
// the endpoint's inbox and handed to the operation registered under that name.
class CommandLoop {
 public:
  // `class_name` names the endpoint's logger. Without a pair the endpoint makes a fresh channel.
  explicit CommandLoop(QString class_name, std::optional<ChannelPair> pipe = std::nullopt);
  virtual ~CommandLoop();
  CommandLoop(const CommandLoop&) = delete;
  CommandLoop& operator=(const CommandLoop&) = delete;

  // Writes a message into the peer's inbox. Throws MessageError for arguments that cannot
  // travel and std::system_error when the channel refuses the write.
  template <class... Args, class = std::enable_if_t<(message_args::is_sendable<std::decay_t<Args>>() && ...)>>
  void cmd_send(const QString& name, const Args&... args) {
    cmd_send(name, message_args::to_list(args...));
  }
  void cmd_send(const QString& name, const QVariantList& args);

  // Writes a message into this endpoint's own inbox, behind whatever is already there.
  template <class... Args, class = std::enable_if_t<(message_args::is_sendable<std::decay_t<Args>>() && ...)>>
  void cmd_send_self(const QString& name, const Args&... args) {
    cmd_send_self(name, message_args::to_list(args...));
  }
  void cmd_send_self(const QString& name, const QVariantList& args);

  // The pair for the peer: what it sends arrives here and the other way round.
  ChannelPair cmd_child_pipe() const { return pipe_.swapped(); }

  // Handles messages one at a time until "loop_stop" is read; what follows it stays unread.
  // Malformed messages and messages whose arguments do not fit are dropped with a warning.
  // An exception thrown by a handler leaves the loop.
  void cmd_loop_run();
  // Runs the handler registered under the name; an unknown name is dropped without a word.
  void cmd_process_command(const QVariantList& args, const QString& name);
  // Asks the loop to stop after what is already in the inbox.
  virtual void cmd_loop_terminate();

 protected:
  // Registers a method as the handler of the messages named `name`. Arguments are converted to
  // the parameter types (see message_args::from_arg); a message that does not fit is dropped.
  template <class Owner, class Base, class R, class... Params>
  void cmd_register(const QString& name, Owner* owner, R (Base::*method)(Params...)) {
    add_handler(name, [owner, method](const QVariantList& args) {
      return message_args::call_with_args<std::decay_t<Params>...>(
          args, [owner, method](auto&&... values) { (owner->*method)(std::forward<decltype(values)>(values)...); });
    });
  }
  template <class Owner, class Base, class R, class... Params>
  void cmd_register(const QString& name, const Owner* owner, R (Base::*method)(Params...) const) {
    add_handler(name, [owner, method](const QVariantList& args) {
      return message_args::call_with_args<std::decay_t<Params>...>(
          args, [owner, method](auto&&... values) { (owner->*method)(std::forward<decltype(values)>(values)...); });
    });
  }

  const Logger& cmd_log() const { return log_; }
  const QString& cmd_class_name() const { return log_.name(); }

 private:
  // Returns false when the arguments do not fit.
  using Handler = std::function<bool(const QVariantList& args)>;
  void add_handler(const QString& name, Handler handler);

  ChannelPair pipe_;
  Logger log_;
  // Handlers may be added while the loop runs on another thread (a subclass registers after its
  // base started the loop).
  mutable std::mutex handlers_mutex_;
  QHash<QString, std::shared_ptr<const Handler>> handlers_;
  // Cleared when the endpoint is destroyed by one of its own handlers, so the loop leaves
  // without touching it again.
  std::shared_ptr<std::atomic<bool>> alive_ = std::make_shared<std::atomic<bool>>(true);
};
