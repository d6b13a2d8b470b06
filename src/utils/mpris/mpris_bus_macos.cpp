// No session bus for media players on this system: nothing is published.
#include "utils/mpris/mpris_bus_absent.inc"
