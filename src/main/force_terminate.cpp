#include "main/force_terminate.h"

#include "multiprocess/shared_names.h"
#include "utils/exit_cleanup.h"

#include <QDir>
#include <QFile>

#include <csignal>
#include <unistd.h>

void force_terminate_children() {
  const pid_t self = ::getpid();
  const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  for (const QString& entry : entries) {
    bool ok = false;
    const pid_t pid = entry.toInt(&ok);
    if (!ok) continue;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) continue;  // already gone
    // "pid (comm) state ppid ...": the command name may hold blanks, so read after its ')'.
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() > 1 && fields[1].toInt() == self) ::kill(pid, SIGTERM);
  }
}

void force_terminate(int status) {
  force_terminate_children();
  // Shared-memory names that a terminated worker could not remove any more.
  shared_names::remove_all(::getpid());
  run_exit_cleanups();
  ::_exit(status);
}
