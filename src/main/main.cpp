#include "main/force_terminate.h"
#include "main/startup.h"
#include "multiprocess/worker_main.h"

int main(int argc, char** argv) {
  // A worker process becomes that worker here, before any start-up step.
  if (is_worker_launch(argc, argv)) return run_worker(argc, argv);
  // Every exit is a forced termination: children first, no destructors.
  force_terminate(start(argc, argv));
}
