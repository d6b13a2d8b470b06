#pragma once

// Whether the process was started as a worker process (the hidden worker argument). Checked
// first thing in main(), before anything else runs.
bool is_worker_launch(int argc, char** argv);

// The worker process: finds its class by the name on its command line, takes over the
// inherited channels and runs the worker's loop; returns the exit status. It ends when the
// interface process ends, however that ends.
int run_worker(int argc, char** argv);
