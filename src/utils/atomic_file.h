#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Replaces the file at `path` with `data` only once every byte is written and synced: a full disk,
// a missing folder or a failed sync leaves the old file byte for byte. Nothing on success, else
// the reason. A new file gets `new_file_mode`; a replaced one keeps its own mode.
std::optional<QString> write_file_atomically(const QString& path, const QByteArray& data, int new_file_mode = 0644);
