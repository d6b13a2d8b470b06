#pragma once

#include <QSettings>

// The INI form of settings.ini, byte for byte as Qt writes it, but saved only when every byte
// reached the disk: Qt's own writer renames a file whose buffered write failed (a full disk) over
// the old one, leaving it empty. A failed save leaves the old file and sets the AccessError status.
QSettings::Format checked_ini_format();
