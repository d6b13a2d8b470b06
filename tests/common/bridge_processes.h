#pragma once

#include <QString>
#include <QStringList>

// The extractor bridge processes among this process's children that still run (zombies left
// out), by process id. Children of every thread count: a process started from a pool thread stays
// a child of this process after that thread ends.
QStringList bridge_processes();
