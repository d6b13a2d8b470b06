#pragma once

#include "multiprocess/worker_params.h"

#include <QString>

#include <functional>
#include <memory>

class InstanceProcess;

// Makes a worker object of one class: in the interface with fresh ends, in the worker process
// with the inherited ones.
using WorkerFactory = std::function<std::unique_ptr<InstanceProcess>(WorkerParams params, WorkerEnds ends)>;

// The worker classes by name. A worker process finds its class here by the name on its command
// line, so a class must be registered in the executable that workers start from; the usual way
// is a static member initialised with register_worker_class, which also keeps the class's object
// file in the program whenever the class is referred to:
//   const QString MyWorker::WORKER_CLASS = register_worker_class<MyWorker>("MyWorker");
// Names are letters and digits. Returns the name; throws std::logic_error for a bad or taken name.
QString register_worker_class(const QString& name, WorkerFactory factory);

template <class Worker>
QString register_worker_class(const QString& name) {
  return register_worker_class(name, [](WorkerParams params, WorkerEnds ends) -> std::unique_ptr<InstanceProcess> {
    return std::make_unique<Worker>(std::move(params), std::move(ends));
  });
}

// nullptr for an unknown name.
const WorkerFactory* find_worker_class(const QString& name);
