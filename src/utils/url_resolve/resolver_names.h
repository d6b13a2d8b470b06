#pragma once

#include "params/enums.h"

#include <QString>

// How the resolvers are named: the class name in the log, and the extractors' display names in
// status texts (the direct resolver has none).
QString resolver_class_name(URLResolver resolver);
QString resolver_display_name(URLResolver resolver);
