#pragma once

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

// Log levels; DISABLED is one above critical so that a level set to it writes nothing.
namespace log_level {
inline constexpr int DEBUG = 10;
inline constexpr int INFO = 20;
inline constexpr int WARNING = 30;
inline constexpr int ERROR = 40;
inline constexpr int CRITICAL = 50;
inline constexpr int DISABLED = 51;
QString name(int level);
}  // namespace log_level

struct LogRecord {
  QDateTime time;
  qint64 pid = 0;
  QString name;
  int level = log_level::INFO;
  QString message;
};

// "2023-08-23 14:05:09,123 (4711) | Name | LEVEL | message"
QString format_log_record(const LogRecord& record);

// A named source of records; the root logger's level and outputs decide what is written.
class Logger {
 public:
  explicit Logger(QString name) : name_(std::move(name)) {}

  const QString& name() const { return name_; }
  bool is_enabled_for(int level) const;
  void log(int level, const QString& message) const;
  void debug(const QString& message) const { log(log_level::DEBUG, message); }
  void info(const QString& message) const { log(log_level::INFO, message); }
  void warning(const QString& message) const { log(log_level::WARNING, message); }
  void error(const QString& message) const { log(log_level::ERROR, message); }
  void critical(const QString& message) const { log(log_level::CRITICAL, message); }

 private:
  QString name_;
};

// Configures the root logger: line format, the standard error stream as it was at start, and the
// log file opened for appending; the file rotates only when both limit and backups are given.
void config_log(const QString& path, int level, std::optional<qint64> max_bytes = std::nullopt,
                std::optional<int> backups = std::nullopt);
void set_root_level(int level);
int root_level();
// Hands a finished record to every output (used for records made in other processes too).
void handle_log_record(const LogRecord& record);
// While a sink is set, every finished record goes to it instead of the outputs: a worker process
// sends its records to the interface this way. An empty function restores the outputs.
void set_log_sink(std::function<void(const LogRecord&)> sink);
