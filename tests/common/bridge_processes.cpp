/*
 * Walks the child lists that /proc keeps for each thread of this process and picks out the
 * children whose command line names the bridge, dropping zombies through is_running.
 */
#include "common/bridge_processes.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

namespace {

bool is_running(const QByteArray& pid) {
  QFile stat(QStringLiteral("/proc/%1/stat").arg(QString::fromLatin1(pid)));
  if (!stat.open(QIODevice::ReadOnly)) return false;
  const QByteArray text = stat.readAll();
  // The command name in parentheses may itself hold spaces or ')', so the state letter is found
  // from the last ')': "7 (a) b) Z 1" gives "Z".
  return text.mid(text.lastIndexOf(')') + 2, 1) != "Z";
}

}  // namespace

QStringList bridge_processes() {
  QStringList found;
  QDirIterator tasks(QStringLiteral("/proc/self/task"), QDir::Dirs | QDir::NoDotAndDotDot);
  while (tasks.hasNext()) {
    QFile children(tasks.next() + QStringLiteral("/children"));
    if (!children.open(QIODevice::ReadOnly)) continue;
    for (const QByteArray& listed : children.readAll().split(' ')) {
      const QByteArray pid = listed.trimmed();
      QFile command_line(QStringLiteral("/proc/%1/cmdline").arg(QString::fromLatin1(pid)));
      if (!pid.isEmpty() && command_line.open(QIODevice::ReadOnly) &&
          command_line.readAll().contains("tessamorph-extractor-bridge") && is_running(pid))
        found << QString::fromLatin1(pid);
    }
  }
  return found;
}
