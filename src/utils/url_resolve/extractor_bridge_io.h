#pragma once

#include "utils/logging.h"
#include "utils/unique_fd.h"

#include <QByteArray>
#include <QString>

// Pieces shared by the one-shot bridge run and the serving bridge process.
namespace bridge_io {

[[noreturn]] void fail(const QString& text);
QString system_error_text(int error);

// A pipe whose both ends close on exec; ours is made non-blocking, the child's end stays blocking.
struct Pipe {
  UniqueFd read_end;
  UniqueFd write_end;

  enum class Ours { READ_END, WRITE_END };
  explicit Pipe(Ours ours = Ours::READ_END);
};

// The bridge script beside the running executable.
QString default_script();
// Throws ExtractorBridgeError when the script is not there.
QString checked_script(const QString& configured);

// Hands lines of messages to a log at the level each line's prefix names ("debug: ", "info: ",
// "warning: ", "error: "), at debug level without one. A line longer than MAX_LINE is cut there.
class MessageLines {
 public:
  static constexpr qsizetype MAX_LINE = 64 * 1024;

  explicit MessageLines(const Logger& log) : log_(log) {}

  void add(const QByteArray& bytes);
  void finish();

 private:
  void emit_line(const QByteArray& bytes) const;

  const Logger& log_;
  QByteArray pending_;
};

// The level a frame's level name stands for; debug for an unknown name.
int level_of(const QString& name);

}  // namespace bridge_io
