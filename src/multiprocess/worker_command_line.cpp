/*
 * Converts a Launch to a flat argument list and back. build() and parse() share the prefix
 * constants, so a changed prefix stays the same on both sides. The marker and the process name
 * have fixed positions. The prefixed arguments after them may come in any order up to a lone "--",
 * and what follows it is taken over unread as the option list. Malformed input ends in a
 * ParseError through fail().
 */
#include "multiprocess/worker_command_line.h"

#include <QRegularExpression>

namespace worker_command_line {
namespace {

const QString INTERFACE_PID = QStringLiteral("--interface-pid=");
const QString PLAYERS = QStringLiteral("--players=");
const QString LOG_LEVEL = QStringLiteral("--log-level=");
const QString EXTRA = QStringLiteral("--extra=");
const QString CHANNEL = QStringLiteral("--channel=");
const QString MANAGER = QStringLiteral("--manager=");
const QString STATE = QStringLiteral("--state=");
const QString LOG_QUEUE = QStringLiteral("--log-queue=");
// Compared as a whole argument, since the prefixes above begin with the same two characters.
const QString OPTIONS = QStringLiteral("--");

[[noreturn]] void fail(const QString& reason) { throw ParseError(reason.toStdString()); }

// Text that is empty, not a number or too large for an int leaves `ok` false. The minimum is 1 for
// ids and player limits, and 0 for descriptors and log levels.
int number(const QString& text, int minimum, const QString& what) {
  bool ok = false;
  const int value = text.toInt(&ok);
  if (!ok || value < minimum) fail(QStringLiteral("bad %1 \"%2\"").arg(what, text));
  return value;
}

}  // namespace

QStringList build(const Launch& launch) {
  const WorkerParams& params = launch.params;
  const Descriptors& fds = launch.descriptors;
  // Nothing is checked here: a class name with an underscore would be built, but parse() would
  // refuse it.
  QStringList arguments{QString::fromLatin1(WORKER_ARGUMENT), params.class_name + QLatin1Char('_') + params.id,
                        INTERFACE_PID + QString::number(launch.interface_pid),
                        PLAYERS + QString::number(params.players_per_instance),
                        LOG_LEVEL + QString::number(params.log_level)};
  for (auto entry = params.extra.cbegin(); entry != params.extra.cend(); ++entry)
    arguments.append(EXTRA + entry.key() + QLatin1Char('=') + entry.value());
  // Descriptors 3 and 4 become "--channel=3,4".
  arguments.append(CHANNEL + QStringLiteral("%1,%2").arg(fds.pipe_own).arg(fds.pipe_self));
  arguments.append(MANAGER + QString::number(fds.pm_callback));
  arguments.append(STATE + QString::number(fds.state));
  // Left out when there is no queue, so that parse() keeps the default of -1; number() would
  // refuse a written "-1".
  if (fds.log_queue >= 0) arguments.append(LOG_QUEUE + QString::number(fds.log_queue));
  arguments.append(OPTIONS);
  arguments += params.options;
  return arguments;
}

Launch parse(const QStringList& arguments) {
  static const QRegularExpression PROCESS_NAME(QStringLiteral("^([A-Za-z0-9]+)_([0-9a-f]{16})$"));
  // The size is tested first because the first two arguments are then read by index.
  if (arguments.size() < 2 || arguments[0] != QLatin1String(WORKER_ARGUMENT)) fail(QStringLiteral("no worker marker"));
  const QRegularExpressionMatch name = PROCESS_NAME.match(arguments[1]);
  if (!name.hasMatch()) fail(QStringLiteral("bad process name \"%1\"").arg(arguments[1]));
  Launch launch;
  launch.params.class_name = name.captured(1);
  launch.params.id = name.captured(2);
  bool has_pid = false, has_channel = false, has_manager = false, has_state = false;
  int i = 2;
  // Ends at the first "--", so a further "--" among the options is kept as an option.
  for (; i < arguments.size() && arguments[i] != OPTIONS; ++i) {
    const QString& argument = arguments[i];
    if (argument.startsWith(INTERFACE_PID)) {
      launch.interface_pid = number(argument.mid(INTERFACE_PID.size()), 1, QStringLiteral("interface id"));
      has_pid = true;
    } else if (argument.startsWith(PLAYERS)) {
      launch.params.players_per_instance = number(argument.mid(PLAYERS.size()), 1, QStringLiteral("player limit"));
    } else if (argument.startsWith(LOG_LEVEL)) {
      launch.params.log_level = number(argument.mid(LOG_LEVEL.size()), 0, QStringLiteral("log level"));
    } else if (argument.startsWith(EXTRA)) {
      const QString entry = argument.mid(EXTRA.size());
      const int equals = entry.indexOf(QLatin1Char('='));
      // Splits at the first '=': "a=b=c" gives key "a" and value "b=c". An index of -1 means no
      // '=' and 0 an empty key; an empty value is accepted.
      if (equals <= 0) fail(QStringLiteral("bad value \"%1\"").arg(entry));
      launch.params.extra.insert(entry.left(equals), entry.mid(equals + 1));
    } else if (argument.startsWith(CHANNEL)) {
      const QStringList ends = argument.mid(CHANNEL.size()).split(QLatin1Char(','));
      if (ends.size() != 2) fail(QStringLiteral("bad channel \"%1\"").arg(argument));
      launch.descriptors.pipe_own = number(ends[0], 0, QStringLiteral("descriptor"));
      launch.descriptors.pipe_self = number(ends[1], 0, QStringLiteral("descriptor"));
      has_channel = true;
    } else if (argument.startsWith(MANAGER)) {
      launch.descriptors.pm_callback = number(argument.mid(MANAGER.size()), 0, QStringLiteral("descriptor"));
      has_manager = true;
    } else if (argument.startsWith(STATE)) {
      launch.descriptors.state = number(argument.mid(STATE.size()), 0, QStringLiteral("descriptor"));
      has_state = true;
    } else if (argument.startsWith(LOG_QUEUE)) {
      launch.descriptors.log_queue = number(argument.mid(LOG_QUEUE.size()), 0, QStringLiteral("descriptor"));
    } else {
      fail(QStringLiteral("unknown argument \"%1\"").arg(argument));
    }
  }
  if (i == arguments.size()) fail(QStringLiteral("no option list"));
  // The player limit, log level, extras and log queue may be absent and then keep their defaults.
  if (!(has_pid && has_channel && has_manager && has_state)) fail(QStringLiteral("missing arguments"));
  launch.params.options = arguments.mid(i + 1);
  return launch;
}

}  // namespace worker_command_line
