/*
 * Filters log records by a global level, formats them and writes them to standard error and an
 * optional file. Logger::log checks the level and passes a record to handle_log_record, which
 * gives it to the sink if one is set and otherwise to the shared LogOutputs. LogOutputs guards its
 * descriptors and rotation with a mutex, while the level and the sink are atomics read without it.
 */
#include "utils/logging.h"

#include "utils/private_files.h"
#include "utils/url_redaction.h"

#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

#include <atomic>
#include <memory>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace log_level {
QString name(int level) {
  switch (level) {
    case DEBUG: return QStringLiteral("DEBUG");
    case INFO: return QStringLiteral("INFO");
    case WARNING: return QStringLiteral("WARNING");
    case ERROR: return QStringLiteral("ERROR");
    case CRITICAL: return QStringLiteral("CRITICAL");
    default: return QStringLiteral("Level %1").arg(level);
  }
}
}  // namespace log_level

namespace {

// Writes go straight to file descriptors, so a forced exit loses nothing that was logged.
class LogOutputs {
 public:
  ~LogOutputs() { close_file(); }

  void configure(const QString& path, std::optional<qint64> max_bytes, std::optional<int> backups) {
    QMutexLocker lock(&mutex_);
    // Duplicated once, so a later redirection of standard error does not move the log, and
    // configuring again keeps the first stream.
    if (stderr_fd_ < 0) stderr_fd_ = ::dup(STDERR_FILENO);
    close_file();
    path_ = path;
    // Zero means no rotation; a limit without a backup count is therefore ignored.
    max_bytes_ = (max_bytes && backups) ? *max_bytes : 0;
    backups_ = backups.value_or(0);
    if (!path_.isEmpty()) open_file();
  }

  void write(const QByteArray& line) {
    QMutexLocker lock(&mutex_);
    write_all(stderr_fd_ >= 0 ? stderr_fd_ : STDERR_FILENO, line);
    if (path_.isEmpty()) return;
    // Checked before writing, so a line is not split between files. With a limit of 100, a file of
    // 90 bytes and a line of 10 rotate first.
    if (max_bytes_ > 0 && file_fd_ >= 0 && file_size() + line.size() >= max_bytes_) rotate();
    if (file_fd_ >= 0) write_all(file_fd_, line);
  }

 private:
  static void write_all(int fd, const QByteArray& data) {
    const char* p = data.constData();
    qint64 left = data.size();
    while (left > 0) {
      const ssize_t n = ::write(fd, p, static_cast<size_t>(left));
      // Gives up on an error, dropping the rest of this line.
      if (n <= 0) return;
      p += n;
      left -= n;
    }
  }

  // Moving the offset does no harm: O_APPEND makes writes go to the end anyway.
  qint64 file_size() const { return ::lseek(file_fd_, 0, SEEK_END); }

  void open_file() {
    file_fd_ =
        ::open(QFile::encodeName(path_).constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, PRIVATE_FILE_MODE);
    // A file left readable by others from an earlier run is tightened too.
    if (file_fd_ >= 0) ::fchmod(file_fd_, PRIVATE_FILE_MODE);
    if (file_fd_ < 0) {
      const QByteArray msg = "Cannot open log file " + QFile::encodeName(path_) + "\n";
      write_all(stderr_fd_ >= 0 ? stderr_fd_ : STDERR_FILENO, msg);
    }
  }

  void close_file() {
    if (file_fd_ >= 0) ::close(file_fd_);
    file_fd_ = -1;
  }

  // tessamorph.log -> .1 -> .2 ...; the oldest kept file is dropped.
  void rotate() {
    close_file();
    const auto numbered = [this](int n) { return path_ + QLatin1Char('.') + QString::number(n); };
    // QFile::rename does not overwrite, so the last name is freed first and the shift runs from
    // the highest number down. With 3 backups: .3 is removed, .2 becomes .3, .1 becomes .2 and the
    // log becomes .1.
    QFile::remove(numbered(backups_));
    for (int n = backups_ - 1; n >= 1; --n)
      if (QFileInfo::exists(numbered(n))) QFile::rename(numbered(n), numbered(n + 1));
    QFile::rename(path_, numbered(1));
    open_file();
  }

  QMutex mutex_;
  int stderr_fd_ = -1;
  int file_fd_ = -1;
  QString path_;
  qint64 max_bytes_ = 0;
  int backups_ = 0;
};

LogOutputs& outputs() {
  static LogOutputs instance;
  return instance;
}

std::atomic<int> g_root_level{log_level::WARNING};

using LogSink = std::function<void(const LogRecord&)>;
// Read and replaced atomically; a caller's own shared pointer keeps the old sink alive until its
// call ends.
std::shared_ptr<const LogSink> g_sink;

}  // namespace

QString format_log_record(const LogRecord& record) {
  // The texts go in last and in a single arg call, so a "%1" inside a message is not taken for a
  // placeholder.
  return QStringLiteral("%1 (%2) | %3 | %4 | %5")
      .arg(record.time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss,zzz")))
      .arg(record.pid)
      .arg(record.name, log_level::name(record.level), redact_url_userinfo(record.message));
}

// With the root level at DISABLED (51) no level can meet both conditions.
bool Logger::is_enabled_for(int level) const { return level >= g_root_level.load() && level < log_level::DISABLED; }

void Logger::log(int level, const QString& message) const {
  if (!is_enabled_for(level)) return;
  handle_log_record({QDateTime::currentDateTime(), static_cast<qint64>(::getpid()), name_, level, message});
}

// Applies no level check, so records handed in directly are written whatever the root level is.
void handle_log_record(const LogRecord& record) {
  if (const std::shared_ptr<const LogSink> sink = std::atomic_load(&g_sink)) return (*sink)(record);
  outputs().write(format_log_record(record).toUtf8() + '\n');
}

void config_log(const QString& path, int level, std::optional<qint64> max_bytes, std::optional<int> backups) {
  outputs().configure(path, max_bytes, backups);
  set_root_level(level);
}

void set_log_sink(std::function<void(const LogRecord&)> sink) {
  std::atomic_store(&g_sink, sink ? std::make_shared<const LogSink>(std::move(sink)) : nullptr);
}

void set_root_level(int level) { g_root_level.store(level); }

int root_level() { return g_root_level.load(); }
