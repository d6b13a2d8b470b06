#include "main/force_terminate.h"
#include "main/startup.h"

int main(int argc, char** argv) {
  // Every exit is a forced termination: children first, no destructors.
  force_terminate(start(argc, argv));
}
