/*
 * Groups the low-level pieces for talking to the bridge script: throwing its errors, making pipes,
 * finding the script, and turning raw output bytes into log lines. MessageLines buffers what add()
 * is given, logs each complete line through emit_line(), and needs finish() at the end to release
 * a last line that has no newline.
 */
#include "utils/url_resolve/extractor_bridge_io.h"

#include "utils/url_resolve/extractor_bridge.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace bridge_io {

void fail(const QString& text) { throw ExtractorBridgeError(text.toStdString()); }

QString system_error_text(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

Pipe::Pipe(Ours ours) {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0)
    fail(QStringLiteral("Cannot create a pipe for the extractor bridge: ") + system_error_text(errno));
  // Both ends are owned before fcntl is tried, so that a throw below closes them.
  read_end.reset(fds[0]);
  write_end.reset(fds[1]);
  const int our_end = ours == Ours::READ_END ? read_end.get() : write_end.get();
  if (::fcntl(our_end, F_SETFL, O_NONBLOCK) != 0)
    fail(QStringLiteral("Cannot set up a pipe for the extractor bridge: ") + system_error_text(errno));
}

QString default_script() {
  // Resolved to the real binary, so the working directory does not change where the script is
  // looked for.
  const QString executable = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
  return QFileInfo(executable).dir().filePath(QString::fromLatin1(EXTRACTOR_BRIDGE_SCRIPT));
}

QString checked_script(const QString& configured) {
  const QString script = configured.isEmpty() ? default_script() : configured;
  if (!QFileInfo(script).isFile()) fail(QStringLiteral("The extractor bridge script is missing: ") + script);
  return script;
}

void MessageLines::add(const QByteArray& bytes) {
  pending_ += bytes;
  qsizetype end = 0;
  while ((end = pending_.indexOf('\n')) >= 0) {
    emit_line(pending_.left(end));
    pending_.remove(0, end + 1);
  }
  // Only an unfinished line is left here. Without the cut, output with no newline would grow the
  // buffer without bound; what exceeds the cut is dropped.
  if (pending_.size() > MAX_LINE) {
    emit_line(pending_.left(MAX_LINE));
    pending_.clear();
  }
}

void MessageLines::finish() {
  if (!pending_.isEmpty()) emit_line(pending_);
  pending_.clear();
}

int level_of(const QString& name) {
  static const struct {
    QLatin1String name;
    int level;
  } levels[] = {
      {QLatin1String("debug"), log_level::DEBUG},
      {QLatin1String("info"), log_level::INFO},
      {QLatin1String("warning"), log_level::WARNING},
      {QLatin1String("error"), log_level::ERROR},
  };
  for (const auto& known : levels)
    if (name == known.name) return known.level;
  return log_level::DEBUG;
}

void MessageLines::emit_line(const QByteArray& bytes) const {
  QString line = QString::fromUtf8(bytes);
  if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
  const qsizetype colon = line.indexOf(QLatin1String(": "));
  if (colon > 0) {
    const QString prefix = line.left(colon);
    // level_of gives DEBUG for unknown names too, hence the second test: "warning: slow" logs
    // "slow" as a warning, while "Traceback: x" stays whole at debug level.
    if (level_of(prefix) != log_level::DEBUG || prefix == QLatin1String("debug"))
      return log_.log(level_of(prefix), line.mid(colon + 2));
  }
  log_.debug(line);
}

}  // namespace bridge_io
