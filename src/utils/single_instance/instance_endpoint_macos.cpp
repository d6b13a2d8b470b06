// The system hands file-open events to the running program instead: there is no endpoint.
#include "utils/single_instance/instance_endpoint_absent.inc"
