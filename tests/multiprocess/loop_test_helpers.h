#pragma once

#include "multiprocess/command_loop_threaded.h"
#include "multiprocess/message_codec.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

// Handles Qt events until the condition holds; false after ten seconds, which means a hang.
inline bool wait_until(const std::function<bool()>& done) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    if (timer.elapsed() > 10000) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QThread::msleep(1);
  }
  return true;
}

// The messages an endpoint handled, readable from any thread.
class MessageLog {
 public:
  void add(const QString& name, QVariantList args = {}) {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      messages_.push_back({name, std::move(args)});
    }
    changed_.notify_all();
  }
  std::vector<Message> messages() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return messages_;
  }
  QStringList names() const {
    QStringList names;
    for (const Message& message : messages()) names.append(message.name);
    return names;
  }
  // False after ten seconds, which means a hang.
  bool wait_for(std::size_t count) const {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(10), [&] { return messages_.size() >= count; });
  }

 private:
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  std::vector<Message> messages_;
};

// An endpoint with a few operations, on a plain or a threaded loop:
// note(text), pair(writer, sequence), fail(text) throws, send_self(text) and stop_self().
template <class Loop>
class NoteTaker : public Loop {
 public:
  template <class... LoopArgs>
  explicit NoteTaker(LoopArgs&&... loop_args)
      : Loop(QStringLiteral("NoteTaker"), std::forward<LoopArgs>(loop_args)...) {
    this->cmd_register(QStringLiteral("note"), this, &NoteTaker::note);
    this->cmd_register(QStringLiteral("pair"), this, &NoteTaker::pair);
    this->cmd_register(QStringLiteral("fail"), this, &NoteTaker::fail);
    this->cmd_register(QStringLiteral("send_self"), this, &NoteTaker::send_self);
    this->cmd_register(QStringLiteral("stop_self"), this, &NoteTaker::stop_self);
  }
  // The handlers use `log`, so a loop thread ends before it goes.
  ~NoteTaker() override {
    if constexpr (std::is_base_of_v<CommandLoopThreaded, Loop>) this->cmd_loop_join();
  }

  void note(const QString& text) { log.add(QStringLiteral("note"), {text}); }
  void pair(qint64 writer, qint64 sequence) { log.add(QStringLiteral("pair"), {writer, sequence}); }
  void fail(const QString& text) { throw std::runtime_error(text.toStdString()); }
  void send_self(const QString& text) { this->cmd_send_self(QStringLiteral("note"), text); }
  void stop_self() {
    this->cmd_loop_terminate();
    log.add(QStringLiteral("stop_self"));
  }

  MessageLog log;
};
