#pragma once

#include <QString>

#include <sys/types.h>

// Names of shared-memory blocks and locks carry the id of the interface process that owns the
// workers, so that names left behind by a process that died can be found and removed.
namespace shared_names {

// The interface process: this process, unless a worker was told the interface that started it.
void set_owner_pid(pid_t pid);
pid_t owner_pid();

// "/tessamorph-<owner pid>-<base>": the form that shm_open and sem_open take.
QString object_name(const QString& base);

// Removes every block and lock named for that owner; returns how many names went.
int remove_all(pid_t owner);
// Removes the names of owners that no longer run; returns how many names went.
int remove_orphans();

}  // namespace shared_names
