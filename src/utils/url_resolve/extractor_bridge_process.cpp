/*
 * Runs one bridge script as a child process and shares it between the threads that ask it about
 * URLs. resolve() registers a Call in calls_, writes a JSON line to the request socket and sleeps
 * on the call's event; the reader thread takes frames from the child, finds the call by its id and
 * finishes it. lock_ guards the calls and the retired and ended flags, while send_lock_ keeps
 * request lines whole. send() may take lock_ while it holds send_lock_, so it must be called
 * without lock_. When the child's streams close, the reader reaps it and fails the calls still
 * open.
 */
#include "utils/url_resolve/extractor_bridge_process.h"

#include "multiprocess/worker_process.h"
#include "utils/exit_cleanup.h"
#include "utils/url_resolve/extractor_bridge_io.h"

#include <QJsonDocument>
#include <QJsonParseError>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <optional>
#include <system_error>

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

using bridge_io::fail;
using bridge_io::system_error_text;

namespace {

constexpr qint64 READ_CHUNK = 64 * 1024;
// A cancellation notice is a few bytes; a bridge that cannot take them this long is wedged.
constexpr std::chrono::milliseconds NOTICE_TIME_LIMIT(1000);

const Logger& bridge_log() {
  static const Logger log(QStringLiteral("ExtractorBridge"));
  return log;
}

// Process groups of the bridges alive now, for the exit path, which may run on any thread at
// any moment (a crash included) and so takes no lock: each slot is set at start and cleared before
// the process is reaped, so that a group id is never signalled after its number could be reused.
std::array<std::atomic<pid_t>, 8> live_groups{};

// The exchange empties the slot as it reads it, so two threads on the exit path do not both signal
// one group. The negative number addresses the whole group, not just its leader.
void kill_live_groups() {
  for (std::atomic<pid_t>& group : live_groups)
    if (const pid_t pid = group.exchange(0); pid > 0) ::kill(-pid, SIGKILL);
}

void register_group(pid_t pid) {
  static std::once_flag added;
  std::call_once(added, [] { add_exit_cleanup(kill_live_groups); });
  for (std::atomic<pid_t>& group : live_groups) {
    // Reset for each slot, because a failed exchange overwrites it with the value found there.
    pid_t empty = 0;
    if (group.compare_exchange_strong(empty, pid)) return;
  }
  // Every slot taken (cannot happen with two processes): the process still ends with its input.
}

void forget_group(pid_t pid) {
  for (std::atomic<pid_t>& group : live_groups) {
    pid_t expected = pid;
    if (group.compare_exchange_strong(expected, 0)) return;
  }
}

void signal_event(const UniqueFd& event) {
  const uint64_t one = 1;
  [[maybe_unused]] const ssize_t written = ::write(event.get(), &one, sizeof(one));
}

// One read takes the whole count, so several signals collapse into one wake-up. The event is
// non-blocking, so draining it when nothing was signalled returns at once.
void drain_event(const UniqueFd& event) {
  uint64_t count = 0;
  [[maybe_unused]] const ssize_t got = ::read(event.get(), &count, sizeof(count));
}

UniqueFd make_event() {
  UniqueFd event(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK));
  if (!event.is_open())
    fail(QStringLiteral("Cannot create an event for the extractor bridge: ") + system_error_text(errno));
  return event;
}

// Gives 0 only once the moment is at least a whole millisecond past: 0.4 ms left counts as 0 and
// gives 1, while 1 ms past counts as -1 and gives 0. Callers take 0 to mean overdue.
int milliseconds_until(std::chrono::steady_clock::time_point moment) {
  const auto remaining =
      std::chrono::duration_cast<std::chrono::milliseconds>(moment - std::chrono::steady_clock::now());
  // Rounded up, so that a wait never ends just before its moment.
  return static_cast<int>(std::max<qint64>(0, remaining.count() + 1));
}

QString overdue_text(int time_limit_ms) {
  return QStringLiteral("The extractor bridge did not finish within %1 ms").arg(time_limit_ms);
}

// toArray() gives an empty array for other types, and all_of accepts an empty one, so isArray()
// has to be asked as well. A real empty list is a valid answer.
bool is_answer_list(const QJsonValue& answers) {
  const QJsonArray array = answers.toArray();
  return answers.isArray() && std::all_of(array.begin(), array.end(), [](const QJsonValue& answer) {
           const QJsonObject object = answer.toObject();
           return object.value(QLatin1String("extractor")).isString() &&
                  object.value(QLatin1String("outcome")).isString();
         });
}

}  // namespace

// One question under way, owned by both calls_ and the thread in resolve(), so it outlives
// whichever lets go first. Its event is never drained: once finished, it stays readable.
struct BridgeProcess::Call {
  Call(qint64 number, Logger logger, Clock::time_point limit)
      : id(number), log(std::move(logger)), deadline(limit), done(make_event()) {}

  const qint64 id;
  const Logger log;
  const Clock::time_point deadline;
  // Readable once finished.
  const UniqueFd done;
  // Guarded by the process's lock.
  bool is_finished = false;
  // Nobody waits for the answer any more; dropped when it comes.
  bool is_abandoned = false;
  // Bytes of the frames that carried this id, log messages included; output_cap limits the sum,
  // not a single frame.
  qint64 received = 0;
  QJsonArray answers;
  std::optional<QString> failure;
};

BridgeProcess::BridgeProcess(const ExtractorBridgeOptions& options) : options_(options), wake_(make_event()) {
  const QString script = bridge_io::checked_script(options.script);
  // A socket for the requests, so that writing to a bridge that died fails instead of raising SIGPIPE.
  int request_ends[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, request_ends) != 0)
    fail(QStringLiteral("Cannot create a socket for the extractor bridge: ") + system_error_text(errno));
  UniqueFd ours(request_ends[0]);
  // The child's ends belong to this constructor and close when it returns. If this process kept
  // them open, the reader would not see the streams end when the child does.
  const UniqueFd theirs(request_ends[1]);
  bridge_io::Pipe frames;
  bridge_io::Pipe messages;
  ProcessStartOptions start;
  start.standard_streams = {theirs.get(), frames.write_end.get(), messages.write_end.get()};
  // Killing the group also ends whatever the libraries start.
  start.own_process_group = true;
  // Isolated: neither the environment nor the user's site folder changes what Python loads.
  const QStringList arguments{QStringLiteral("-I"), script, QStringLiteral("--serve"), QString::number(::getpid()),
                              QString::number(EXTRACTOR_BRIDGE_THREADS)};
  try {
    process_ = std::make_unique<WorkerProcess>(options.python, arguments, std::vector<int>{}, start);
  } catch (const std::system_error& error) {
    fail(QStringLiteral("Cannot start the extractor bridge with %1: %2").arg(options.python, error.what()));
  }
  pid_ = process_->pid();
  register_group(pid_);
  requests_ = std::move(ours);
  frames_ = std::move(frames.read_end);
  messages_ = std::move(messages.read_end);
  try {
    // Started last, because the loop uses process_, pid_ and both streams without a lock; they
    // must be in place by now.
    reader_ = std::thread([this] { read_loop(); });
  } catch (const std::system_error& error) {
    // The process is killed and reaped with process_; its group number must not outlive it.
    forget_group(pid_);
    fail(QStringLiteral("Cannot start a reader for the extractor bridge: %1").arg(error.what()));
  }
  bridge_log().debug(QStringLiteral("Started the extractor bridge, process %1").arg(pid_));
}

BridgeProcess::~BridgeProcess() {
  {
    const std::lock_guard<std::mutex> lock(lock_);
    is_retired_ = true;
    if (!has_ended_) process_->kill();
  }
  // Joined outside the block above: the reader needs lock_ to finish the open calls in end(), so
  // joining with it held would deadlock.
  reader_.join();
}

// The reply can be out of date by the time the caller acts on it; begin_call() checks again under
// the lock and throws Retired.
bool BridgeProcess::takes_resolutions() const {
  const std::lock_guard<std::mutex> lock(lock_);
  return !is_retired_ && !has_ended_;
}

bool BridgeProcess::has_ended() const {
  const std::lock_guard<std::mutex> lock(lock_);
  return has_ended_;
}

void BridgeProcess::retire() {
  const std::lock_guard<std::mutex> lock(lock_);
  is_retired_ = true;
  kill_if_unwanted();
}

// Needs lock_ held. Called whenever one of its conditions may have come true: on retiring, and
// each time a waiter leaves.
void BridgeProcess::kill_if_unwanted() {
  if (is_retired_ && waiters_ == 0 && !has_ended_) process_->kill();
}

// Waits for room, then registers the call. Abandoned calls still take up room, since the bridge
// may still be working on them. The flags are checked on each round, so a thread waiting for room
// also leaves when the process is retired meanwhile.
std::shared_ptr<BridgeProcess::Call> BridgeProcess::begin_call(const Logger& log, const Cancellation& cancel,
                                                               Clock::time_point deadline) {
  std::unique_lock<std::mutex> lock(lock_);
  for (;;) {
    if (is_retired_ || has_ended_) throw Retired{};
    if (calls_.size() < static_cast<size_t>(EXTRACTOR_BRIDGE_WAITING)) break;
    cancel.throw_if_cancelled();
    if (Clock::now() >= deadline) fail(overdue_text(options_.time_limit_ms));
    // Short waits, so that a cancellation is seen soon.
    room_.wait_for(lock, std::chrono::milliseconds(50));
  }
  // Registered before the request is sent, so that even the fastest answer finds its call. Ids
  // start at 1 because handle_frame() takes 0 for messages that belong to no call.
  auto call = std::make_shared<Call>(next_id_++, log, deadline);
  calls_.emplace(call->id, call);
  ++waiters_;
  return call;
}

// A full socket makes the send return EAGAIN, and poll then waits for room, the deadline or a
// cancellation. send_lock_ is held for the whole line, so that lines of different threads do not
// mix.
void BridgeProcess::send(const QByteArray& line, const Cancellation* cancel, Clock::time_point deadline) {
  const std::lock_guard<std::mutex> guard(send_lock_);
  qsizetype written = 0;
  // Always throws. If nothing was written yet, the stream is still intact and the process stays
  // usable for the others.
  const auto give_up = [&](const QString& text) {
    // Half a line would garble every later request.
    if (written > 0) {
      const std::lock_guard<std::mutex> lock(lock_);
      is_retired_ = true;
      if (!has_ended_) process_->kill();
    }
    if (cancel && cancel->is_cancelled()) throw OperationCancelled();
    fail(text);
  };
  while (written < line.size()) {
    const ssize_t count =
        ::send(requests_.get(), line.constData() + written, line.size() - written, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (count > 0) {
      written += count;
      continue;
    }
    if (count < 0 && errno == EINTR) continue;
    if (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
      give_up(QStringLiteral("Cannot write to the extractor bridge: ") + system_error_text(errno));
    std::vector<pollfd> watched{{requests_.get(), POLLOUT, 0}};
    if (cancel) watched.push_back({cancel->fd(), POLLIN, 0});
    const int timeout = milliseconds_until(deadline);
    if (timeout == 0 || (cancel && cancel->is_cancelled())) give_up(overdue_text(options_.time_limit_ms));
    if (::poll(watched.data(), watched.size(), timeout) < 0 && errno != EINTR)
      give_up(QStringLiteral("Cannot wait for the extractor bridge: ") + system_error_text(errno));
  }
}

// Must run exactly once for each begin_call(); otherwise waiters_ does not return to 0 and a
// retired process is not killed. An unfinished abandoned call stays in calls_ until its answer
// comes or the process ends.
void BridgeProcess::leave(const std::shared_ptr<Call>& call, bool is_abandoned) {
  --waiters_;
  if (is_abandoned && !call->is_finished) {
    call->is_abandoned = true;
    // Its deadline is the reader's to watch now.
    signal_event(wake_);
  }
  kill_if_unwanted();
}

QJsonArray BridgeProcess::resolve(const QString& url, const QStringList& extractors, const Cancellation& cancel,
                                  const Logger& log) {
  cancel.throw_if_cancelled();
  // One deadline covers waiting for room, writing the request and waiting for the answer.
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(options_.time_limit_ms);
  const std::shared_ptr<Call> call = begin_call(log, cancel, deadline);
  const QJsonObject request{{QStringLiteral("id"), call->id},
                            {QStringLiteral("url"), url},
                            {QStringLiteral("extractors"), QJsonArray::fromStringList(extractors)}};
  const QByteArray line = QJsonDocument(request).toJson(QJsonDocument::Compact) + '\n';
  try {
    if (line.size() > EXTRACTOR_BRIDGE_MAX_REQUEST)
      fail(QStringLiteral("The URL is longer than the extractor bridge takes (%1 bytes asked)").arg(line.size()));
    send(line, &cancel, deadline);
  } catch (...) {
    // No answer will come: the request never arrived whole, and a half-sent one killed the process.
    const std::lock_guard<std::mutex> lock(lock_);
    // The reader may have finished and erased the call already, if the process ended during the
    // send.
    if (calls_.erase(call->id) > 0) room_.notify_all();
    leave(call, false);
    throw;
  }

  for (;;) {
    const int timeout = milliseconds_until(deadline);
    if (timeout == 0 || cancel.is_cancelled()) break;
    pollfd watched[] = {{call->done.get(), POLLIN, 0}, {cancel.fd(), POLLIN, 0}};
    if (::poll(watched, 2, timeout) < 0 && errno != EINTR) break;
    // A cancellation only ends the poll; the test at the top of the next round then leaves the
    // loop.
    if (watched[0].revents != 0) break;
  }

  std::unique_lock<std::mutex> lock(lock_);
  // Tested before is_finished, so a cancelled caller gets OperationCancelled even when the answer
  // has just arrived.
  if (cancel.is_cancelled()) {
    const bool was_finished = call->is_finished;
    leave(call, true);
    // send() may need lock_ to kill the process. is_finished was copied above because the reader
    // can change it from here on.
    lock.unlock();
    if (!was_finished) {
      const QJsonObject notice{{QStringLiteral("id"), call->id}, {QStringLiteral("cancel"), true}};
      try {
        // Sent without the cancellation, which has already fired and would make send() give up as
        // soon as the socket is full.
        send(QJsonDocument(notice).toJson(QJsonDocument::Compact) + '\n', nullptr, Clock::now() + NOTICE_TIME_LIMIT);
      } catch (const ExtractorBridgeError& failure) { bridge_log().debug(QString::fromStdString(failure.what())); }
    }
    throw OperationCancelled();
  }
  if (!call->is_finished) {
    // Its thread in the bridge may never come back: new resolutions go to a new process.
    is_retired_ = true;
    leave(call, true);
    fail(overdue_text(options_.time_limit_ms));
  }
  leave(call, false);
  if (call->failure) fail(*call->failure);
  return call->answers;
}

// Needs lock_ held. The results are stored before the event is signalled, and the waiter reads
// them under the lock. The map may hold the last reference, so the call must not be used after the
// erase.
void BridgeProcess::finish(Call& call, QJsonArray answers, std::optional<QString> failure) {
  call.is_finished = true;
  call.answers = std::move(answers);
  call.failure = std::move(failure);
  signal_event(call.done);
  calls_.erase(call.id);
  room_.notify_all();
}

void BridgeProcess::handle_frame(const QByteArray& line) {
  QJsonParseError error{};
  const QJsonObject frame = QJsonDocument::fromJson(line, &error).object();
  // A missing id reads as 0, so such a frame is logged as a message of the bridge itself.
  const qint64 id = frame.value(QLatin1String("id")).toVariant().toLongLong();
  if (error.error != QJsonParseError::NoError || id < 0)
    return bridge_log().warning(QStringLiteral("The extractor bridge printed something that is no frame"));
  const QJsonValue level = frame.value(QLatin1String("level"));
  const QString text = frame.value(QLatin1String("text")).toString();
  if (id == 0) return bridge_log().log(bridge_io::level_of(level.toString()), text);

  std::optional<Logger> log;
  bool is_over_cap = false;
  {
    const std::lock_guard<std::mutex> lock(lock_);
    const auto found = calls_.find(id);
    // The call is over already, for example after passing the cap; its late frames are dropped.
    if (found == calls_.end()) return;
    Call& call = *found->second;
    call.received += line.size();
    // Checked before the content, so an answer can be refused too: with a cap of 1000, 900 bytes
    // received and an answer of 200, the sum of 1100 fails the call.
    if (call.received > options_.output_cap) {
      is_over_cap = true;
      finish(call, {}, QStringLiteral("The extractor bridge wrote more than %1 bytes").arg(options_.output_cap));
    } else if (level.isString()) {
      if (!call.is_abandoned) log = call.log;
    } else if (frame.contains(QLatin1String("answers"))) {
      const QJsonValue answers = frame.value(QLatin1String("answers"));
      if (is_answer_list(answers)) finish(call, answers.toArray(), std::nullopt);
      else finish(call, {}, QStringLiteral("The extractor bridge printed no list of answers"));
    } else {
      finish(call, {},
             QStringLiteral("The extractor bridge failed: ") + frame.value(QLatin1String("failure")).toString());
    }
  }
  // Logged from a copy after lock_ is released, so that writing the log does not hold up other
  // resolutions.
  if (log) log->log(bridge_io::level_of(level.toString()), text);
  if (is_over_cap) {
    // Its thread in the bridge has nothing more to say to anyone.
    const QJsonObject notice{{QStringLiteral("id"), id}, {QStringLiteral("cancel"), true}};
    try {
      send(QJsonDocument(notice).toJson(QJsonDocument::Compact) + '\n', nullptr, Clock::now() + NOTICE_TIME_LIMIT);
    } catch (const ExtractorBridgeError&) {}
  }
}

void BridgeProcess::read_loop() {
  QByteArray pending;
  std::optional<QString> fault;
  bridge_io::MessageLines messages(bridge_log());
  // Each round tries both open streams, whichever of them poll reported, which is why our ends
  // must be non-blocking. End of file or a real error closes the stream, and the loop ends when
  // both are closed.
  const auto read_some = [](UniqueFd& stream, QByteArray& into) {
    char buffer[READ_CHUNK];
    const ssize_t count = ::read(stream.get(), buffer, sizeof(buffer));
    if (count < 0 && (errno == EAGAIN || errno == EINTR)) return;
    if (count <= 0) return stream.reset();
    into.append(buffer, count);
  };

  while (frames_.is_open() || messages_.is_open()) {
    // -1 waits without limit. Only abandoned calls set a time, since the others are watched by
    // their own waiters; with 300 ms and 120 ms left, the poll lasts 120.
    int timeout = -1;
    {
      const std::lock_guard<std::mutex> lock(lock_);
      bool is_overdue = false;
      for (const auto& [id, call] : calls_) {
        if (!call->is_abandoned) continue;
        const int until = milliseconds_until(call->deadline);
        is_overdue = is_overdue || until == 0;
        timeout = timeout < 0 ? until : std::min(timeout, until);
      }
      if (is_overdue && !is_retired_) {
        bridge_log().warning(
            QStringLiteral("An abandoned resolution overran its time in the extractor bridge; "
                           "it is started anew"));
        is_retired_ = true;
        kill_if_unwanted();
      }
      // An overdue call would give a timeout of 0 in each round and make the loop spin. The
      // process is retired by now, so its streams closing will end the wait.
      if (is_overdue) timeout = -1;
    }
    std::vector<pollfd> watched{{wake_.get(), POLLIN, 0}};
    for (const UniqueFd* stream : {&frames_, &messages_})
      if (stream->is_open()) watched.push_back({stream->get(), POLLIN, 0});
    if (::poll(watched.data(), watched.size(), timeout) < 0 && errno != EINTR) break;
    // Drained before calls_ is looked at again in the next round, so an abandoned call signalled
    // at any point in between is still seen.
    drain_event(wake_);
    if (messages_.is_open()) {
      QByteArray bytes;
      read_some(messages_, bytes);
      messages.add(bytes);
    }
    if (frames_.is_open()) {
      read_some(frames_, pending);
      qsizetype end = 0;
      while ((end = pending.indexOf('\n')) >= 0) {
        handle_frame(pending.left(end));
        pending.remove(0, end + 1);
      }
      // What is left is one unfinished frame, whose id cannot be read yet, so no single call can
      // be blamed. Closing both streams ends the loop, and end() fails all open calls with this
      // fault.
      if (pending.size() > options_.output_cap) {
        fault = QStringLiteral("The extractor bridge wrote a frame of more than %1 bytes").arg(options_.output_cap);
        bridge_log().error(*fault);
        frames_.reset();
        messages_.reset();
      }
    }
  }
  messages.finish();

  // Both streams closed: the script has ended, or spoke out of bounds. Its group goes too.
  process_->kill();
  forget_group(pid_);
  process_->wait();
  QString reason = QStringLiteral("The extractor bridge ended");
  // The fault comes first: after it the script was killed from here, and the signal would hide the
  // real cause.
  if (fault) reason = *fault;
  else if (const int signal = process_->exit_signal())
    reason = QStringLiteral("The extractor bridge was ended by signal %1").arg(signal);
  else if (const int status = process_->exit_status())
    reason = QStringLiteral("The extractor bridge failed with exit status %1").arg(status);
  bridge_log().debug(reason + QStringLiteral(", process %1").arg(pid_));
  end(reason);
}

// The flag and the failures share one hold of the lock, so no call can slip in between. finish()
// erases the call it is given, which is what ends the loop.
void BridgeProcess::end(const QString& reason) {
  const std::lock_guard<std::mutex> lock(lock_);
  has_ended_ = true;
  while (!calls_.empty()) finish(*calls_.begin()->second, {}, reason);
}
