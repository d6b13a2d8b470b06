#include "utils/url_resolve/extractor_bridge.h"

#include "multiprocess/worker_process.h"
#include "utils/unique_fd.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// Without a process descriptor the end of the script is looked for this often.
constexpr int EXIT_CHECK_MS = 20;
constexpr qint64 READ_CHUNK = 64 * 1024;

[[noreturn]] void fail(const QString& text) { throw ExtractorBridgeError(text.toStdString()); }

QString system_error_text(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

struct Pipe {
  UniqueFd read_end;
  UniqueFd write_end;

  Pipe() {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
      fail(QStringLiteral("Cannot create a pipe for the extractor bridge: ") + system_error_text(errno));
    read_end.reset(fds[0]);
    write_end.reset(fds[1]);
    // Only our end: the script writes with ordinary blocking writes.
    if (::fcntl(read_end.get(), F_SETFL, O_NONBLOCK) != 0)
      fail(QStringLiteral("Cannot set up a pipe for the extractor bridge: ") + system_error_text(errno));
  }
};

QString default_script() {
  const QString executable = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
  return QFileInfo(executable).dir().filePath(QString::fromLatin1(EXTRACTOR_BRIDGE_SCRIPT));
}

// Hands the script's stderr to the log line by line, at the level each line's prefix names.
class MessageLines {
 public:
  explicit MessageLines(const Logger& log) : log_(log) {}

  void add(const QByteArray& bytes) {
    pending_ += bytes;
    qsizetype end = 0;
    while ((end = pending_.indexOf('\n')) >= 0) {
      emit_line(pending_.left(end));
      pending_.remove(0, end + 1);
    }
  }
  void finish() {
    if (!pending_.isEmpty()) emit_line(pending_);
    pending_.clear();
  }

 private:
  void emit_line(const QByteArray& bytes) const {
    static const struct {
      QLatin1String prefix;
      int level;
    } prefixes[] = {
        {QLatin1String("debug: "), log_level::DEBUG},
        {QLatin1String("info: "), log_level::INFO},
        {QLatin1String("warning: "), log_level::WARNING},
        {QLatin1String("error: "), log_level::ERROR},
    };
    QString line = QString::fromUtf8(bytes);
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    for (const auto& known : prefixes)
      if (line.startsWith(known.prefix)) return log_.log(known.level, line.mid(known.prefix.size()));
    log_.debug(line);
  }

  const Logger& log_;
  QByteArray pending_;
};

QJsonObject parse_document(const QByteArray& output) {
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(output, &error);
  if (error.error != QJsonParseError::NoError)
    fail(QStringLiteral("The extractor bridge printed no JSON document: ") + error.errorString());
  return document.object();
}

QJsonArray parse_answers(const QJsonObject& document) {
  const QJsonValue answers = document.value(QLatin1String("answers"));
  const auto is_answer = [](const QJsonValue& answer) {
    const QJsonObject object = answer.toObject();
    return object.value(QLatin1String("extractor")).isString() && object.value(QLatin1String("outcome")).isString();
  };
  const QJsonArray array = answers.toArray();
  if (!answers.isArray() || !std::all_of(array.begin(), array.end(), is_answer))
    fail(QStringLiteral("The extractor bridge printed no list of answers"));
  return array;
}

// Runs the script once with the arguments and gives the document it printed.
QJsonObject run_bridge(const QStringList& script_arguments, const Cancellation& cancel, const Logger& log,
                       const ExtractorBridgeOptions& options) {
  cancel.throw_if_cancelled();
  const QString script = options.script.isEmpty() ? default_script() : options.script;
  if (!QFileInfo(script).isFile()) fail(QStringLiteral("The extractor bridge script is missing: ") + script);

  Pipe output_pipe;
  Pipe message_pipe;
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
  MessageLines messages(log);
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

QJsonArray run_extractor_bridge(const QString& url, const QStringList& extractors, const Cancellation& cancel,
                                const Logger& log, const ExtractorBridgeOptions& options) {
  return parse_answers(run_bridge(QStringList{url} + extractors, cancel, log, options));
}

QStringList ask_live_extractor_schemes(const Cancellation& cancel, const Logger& log,
                                       const ExtractorBridgeOptions& options) {
  const QJsonValue schemes = run_bridge({QStringLiteral("--schemes")}, cancel, log, options).value(QLatin1String("schemes"));
  if (!schemes.isArray()) fail(QStringLiteral("The extractor bridge printed no list of schemes"));
  QStringList list;
  for (const QJsonValue& scheme : schemes.toArray())
    if (scheme.isString()) list << scheme.toString().toLower();
  return list;
}
