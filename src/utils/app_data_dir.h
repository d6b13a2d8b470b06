#pragma once

#include <QString>

// Folder of "settings.ini" and the log; computed on every request.
QString get_app_data_dir();
// The same folder's path, without creating it.
QString app_data_dir_path();
bool is_portable();
