#include "multiprocess/shared_names.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <functional>

#include <semaphore.h>
#include <sys/mman.h>
#include <unistd.h>

namespace shared_names {
namespace {

std::atomic<pid_t> g_owner{0};

// Where Linux keeps the names: blocks (and the locks, which are small blocks) as they are,
// semaphores (the locks of earlier versions) with a "sem." prefix.
const QString SHM_DIR = QStringLiteral("/dev/shm");
const QString SEM_PREFIX = QStringLiteral("sem.");

bool is_running(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

// Unlinks each of our names whose owner the predicate accepts.
int remove_where(const std::function<bool(pid_t owner)>& accept) {
  static const QRegularExpression OWNED(QStringLiteral("^tessamorph-(\\d+)-"));
  int removed = 0;
  for (const QString& file : QDir(SHM_DIR).entryList(QDir::Files | QDir::System | QDir::Hidden)) {
    const bool is_semaphore = file.startsWith(SEM_PREFIX);
    const QString name = is_semaphore ? file.mid(SEM_PREFIX.size()) : file;
    const QRegularExpressionMatch match = OWNED.match(name);
    bool ok = false;
    const pid_t owner = match.hasMatch() ? match.captured(1).toInt(&ok) : 0;
    if (!ok || owner <= 0 || !accept(owner)) continue;
    const QByteArray system_name = QFile::encodeName(QLatin1Char('/') + name);
    const int result = is_semaphore ? ::sem_unlink(system_name.constData()) : ::shm_unlink(system_name.constData());
    if (result == 0) ++removed;
  }
  return removed;
}

}  // namespace

void set_owner_pid(pid_t pid) { g_owner = pid; }

pid_t owner_pid() {
  const pid_t owner = g_owner.load();
  return owner > 0 ? owner : ::getpid();
}

QString object_name(const QString& base) { return QStringLiteral("/tessamorph-%1-%2").arg(owner_pid()).arg(base); }

int remove_all(pid_t owner) {
  return remove_where([owner](pid_t named) { return named == owner; });
}

int remove_orphans() {
  return remove_where([](pid_t named) { return !is_running(named); });
}

}  // namespace shared_names
