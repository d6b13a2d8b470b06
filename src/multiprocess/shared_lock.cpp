#include "multiprocess/shared_lock.h"

#include "multiprocess/shared_names.h"

#include <QFile>

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <semaphore.h>
#include <time.h>

struct SharedLock::Handle {
  Handle(QString name, sem_t* semaphore) : name(std::move(name)), semaphore(semaphore) {}
  ~Handle() { ::sem_close(semaphore); }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;

  const QString name;
  sem_t* const semaphore;
};

namespace {

QByteArray system_name(const QString& name) { return QFile::encodeName(shared_names::object_name(name)); }

[[noreturn]] void throw_errno(const QString& what) {
  throw std::system_error(errno, std::generic_category(), what.toStdString());
}

}  // namespace

SharedLock SharedLock::create(const QString& name) {
  sem_t* semaphore = ::sem_open(system_name(name).constData(), O_CREAT | O_EXCL, 0600, 1);
  if (semaphore == SEM_FAILED) throw_errno(QStringLiteral("Cannot create lock %1").arg(name));
  return SharedLock(std::make_shared<Handle>(name, semaphore));
}

SharedLock SharedLock::open(const QString& name) {
  sem_t* semaphore = ::sem_open(system_name(name).constData(), 0);
  if (semaphore == SEM_FAILED) throw_errno(QStringLiteral("Cannot open lock %1").arg(name));
  return SharedLock(std::make_shared<Handle>(name, semaphore));
}

const QString& SharedLock::name() const { return handle_->name; }

void SharedLock::acquire() {
  while (::sem_wait(handle_->semaphore) != 0)
    if (errno != EINTR) throw_errno(QStringLiteral("Cannot take lock %1").arg(name()));
}

bool SharedLock::try_acquire_for(std::chrono::milliseconds timeout) {
  timespec deadline{};
  ::clock_gettime(CLOCK_MONOTONIC, &deadline);
  const auto nanoseconds = std::chrono::nanoseconds(timeout).count() + deadline.tv_nsec;
  deadline.tv_sec += time_t(nanoseconds / 1000000000);
  deadline.tv_nsec = long(nanoseconds % 1000000000);
  while (::sem_clockwait(handle_->semaphore, CLOCK_MONOTONIC, &deadline) != 0) {
    if (errno == ETIMEDOUT) return false;
    if (errno != EINTR) throw_errno(QStringLiteral("Cannot take lock %1").arg(name()));
  }
  return true;
}

bool SharedLock::release() {
  // Two releases racing past this test could both post; callers release at most once each.
  int value = 0;
  if (::sem_getvalue(handle_->semaphore, &value) != 0 || value >= 1) return false;
  return ::sem_post(handle_->semaphore) == 0;
}

void SharedLock::remove_name() const { ::sem_unlink(system_name(name()).constData()); }
