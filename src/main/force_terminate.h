#pragma once

// Asks every running child process of this process to terminate.
void force_terminate_children();
// Terminates the children, removes the shared-memory names of this process and runs the exit
// cleanups, then ends the process at once: no exit handlers, no destructors.
[[noreturn]] void force_terminate(int status = 0);
