#pragma once

#include <QString>

// The data folder, the log and the settings file are the user's alone: folders 0700, files
// 0600. New ones are made so; existing ones are tightened when the program opens them.

// Creates the folder with its missing parents (parents with the usual mode) and sets it to 0700.
// False when it cannot be created.
bool make_private_dir(const QString& path);
// Creates the file empty when it is missing, and sets it to 0600. False when that fails.
bool make_private_file(const QString& path);
// Owner read and write only, for a file opened or created with open(2).
inline constexpr unsigned PRIVATE_FILE_MODE = 0600;
