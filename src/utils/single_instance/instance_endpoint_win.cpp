// The named pipe is not built yet: every launch is a full instance.
#include "utils/single_instance/instance_endpoint_absent.inc"
