#include "utils/url_resolve/extractor_bridge.h"

#include "multiprocess/worker_process.h"
#include "utils/url_resolve/extractor_bridge_io.h"
#include "utils/url_resolve/extractor_bridge_process.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <system_error>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

using bridge_io::fail;
using bridge_io::system_error_text;

namespace {

using Clock = std::chrono::steady_clock;

// Without a process descriptor the end of the script is looked for this often.
constexpr int EXIT_CHECK_MS = 20;
// The most that one read takes: 150000 waiting bytes need at least three rounds of the loop.
constexpr qint64 READ_CHUNK = 64 * 1024;

QJsonObject parse_document(const QByteArray& output) {
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(output, &error);
  if (error.error != QJsonParseError::NoError)
    fail(QStringLiteral("The extractor bridge printed no JSON document: ") + error.errorString());
  return document.object();
}

// Runs the script once with the arguments and gives the document it printed.
QJsonObject run_bridge_once(const QStringList& script_arguments, const Cancellation& cancel, const Logger& log,
                            const ExtractorBridgeOptions& options) {
  cancel.throw_if_cancelled();
  const QString script = bridge_io::checked_script(options.script);

  bridge_io::Pipe output_pipe;
  bridge_io::Pipe message_pipe;
  std::unique_ptr<WorkerProcess> process;
  {
    const UniqueFd no_input(::open("/dev/null", O_RDONLY | O_CLOEXEC));
    if (!no_input.is_open()) fail(QStringLiteral("Cannot open /dev/null: ") + system_error_text(errno));
    ProcessStartOptions start;
    start.standard_streams = {no_input.get(), output_pipe.write_end.get(), message_pipe.write_end.get()};
    // Killing the group also ends whatever the libraries start.
    start.own_process_group = true;
    // Isolated: neither the environment nor the user's site folder changes what Python loads.
    const QStringList arguments = QStringList{QStringLiteral("-I"), script} + script_arguments;
    try {
      process = std::make_unique<WorkerProcess>(options.python, arguments, std::vector<int>{}, start);
    } catch (const std::system_error& error) {
      fail(QStringLiteral("Cannot start the extractor bridge with %1: %2").arg(options.python, error.what()));
    }
  }
  // Only the script holds the write ends now: they close when it ends.
  output_pipe.write_end.reset();
  message_pipe.write_end.reset();

  QByteArray output;
  bridge_io::MessageLines messages(log);
  qint64 received = 0;
  const auto read_some = [&](UniqueFd& stream, bool is_output) {
    char buffer[READ_CHUNK];
    const ssize_t count = ::read(stream.get(), buffer, sizeof(buffer));
    if (count < 0 && (errno == EAGAIN || errno == EINTR)) return;
    if (count <= 0) return stream.reset();
    received += count;
    if (received > options.output_cap)
      fail(QStringLiteral("The extractor bridge wrote more than %1 bytes").arg(options.output_cap));
    if (is_output) output.append(buffer, count);
    else messages.add(QByteArray(buffer, count));
  };

  const auto deadline = Clock::now() + std::chrono::milliseconds(options.time_limit_ms);
  UniqueFd& output_stream = output_pipe.read_end;
  UniqueFd& message_stream = message_pipe.read_end;
  // The streams close when the script ends; it is reaped after that, so that its process group
  // stays its own for killing until the very end.
  while (output_stream.is_open() || message_stream.is_open() || !process->has_ended()) {
    const auto remaining = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (remaining <= 0)
      fail(QStringLiteral("The extractor bridge did not finish within %1 ms").arg(options.time_limit_ms));
    int timeout = static_cast<int>(remaining);
    std::vector<pollfd> watched{{cancel.fd(), POLLIN, 0}};
    for (const UniqueFd* stream : {&output_stream, &message_stream})
      if (stream->is_open()) watched.push_back({stream->get(), POLLIN, 0});
    if (watched.size() == 1) {
      if (process->pidfd() >= 0) watched.push_back({process->pidfd(), POLLIN, 0});
      else timeout = std::min(timeout, EXIT_CHECK_MS);
    }
    if (::poll(watched.data(), watched.size(), timeout) < 0 && errno != EINTR)
      fail(QStringLiteral("Cannot wait for the extractor bridge: ") + system_error_text(errno));
    cancel.throw_if_cancelled();
    if (output_stream.is_open()) read_some(output_stream, true);
    if (message_stream.is_open()) read_some(message_stream, false);
  }
  messages.finish();

  if (const int signal = process->exit_signal())
    fail(QStringLiteral("The extractor bridge was ended by signal %1").arg(signal));
  if (const int status = process->exit_status())
    fail(QStringLiteral("The extractor bridge failed with exit status %1").arg(status));
  return parse_document(output);
}

}  // namespace

ExtractorBridge::ExtractorBridge(ExtractorBridgeOptions options) : options_(std::move(options)) {}

ExtractorBridge::~ExtractorBridge() {
  std::shared_ptr<BridgeProcess> serving, retiring;
  {
    const std::lock_guard<std::mutex> lock(lock_);
    serving.swap(serving_);
    retiring.swap(retiring_);
  }
  // Their destructors kill them; resolutions still under way fail.
}

ExtractorBridge& ExtractorBridge::shared() {
  // Never destroyed: resolutions may run on pool threads until the very end.
  static ExtractorBridge* const bridge = new ExtractorBridge;
  return *bridge;
}

std::shared_ptr<BridgeProcess> ExtractorBridge::serving_process() {
  const std::lock_guard<std::mutex> lock(lock_);
  if (serving_ && serving_->takes_resolutions()) return serving_;
  if (retiring_ && retiring_->has_ended()) retiring_.reset();
  if (serving_ && !serving_->has_ended()) {
    // A third process is never wanted: the older retired one goes at once.
    if (retiring_) retiring_.reset();
    retiring_ = std::move(serving_);
  }
  serving_ = std::make_shared<BridgeProcess>(options_);
  return serving_;
}

QJsonArray ExtractorBridge::resolve(const QString& url, const QStringList& extractors, const Cancellation& cancel,
                                    const Logger& log) {
  // A process may retire between being picked and being asked; the next one is fresh.
  for (int attempt = 0; attempt < 2; ++attempt) {
    try {
      return serving_process()->resolve(url, extractors, cancel, log);
    } catch (const BridgeProcess::Retired&) {}
  }
  fail(QStringLiteral("The extractor bridge took no resolution"));
}

std::vector<pid_t> ExtractorBridge::process_ids() const {
  const std::lock_guard<std::mutex> lock(lock_);
  std::vector<pid_t> pids;
  for (const auto* process : {&serving_, &retiring_})
    if (*process && !(*process)->has_ended()) pids.push_back((*process)->pid());
  return pids;
}

QStringList ask_live_extractor_schemes(const Cancellation& cancel, const Logger& log,
                                       const ExtractorBridgeOptions& options) {
  const QJsonValue schemes =
      run_bridge_once({QStringLiteral("--schemes")}, cancel, log, options).value(QLatin1String("schemes"));
  if (!schemes.isArray()) fail(QStringLiteral("The extractor bridge printed no list of schemes"));
  QStringList list;
  for (const QJsonValue& scheme : schemes.toArray())
    if (scheme.isString()) list << scheme.toString().toLower();
  return list;
}
