#pragma once

#include <QString>

// Folder of "settings.ini" and the log; computed on every request.
QString get_app_data_dir();
bool is_portable();
