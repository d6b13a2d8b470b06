#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QMimeData;

// The URLs and existing files that dropped or copied data names: its URLs (local ones as paths),
// else the non-empty trimmed lines of its text. Only texts that start like a URL ("scheme://" in
// lower case) or name an existing regular file or folder are kept.
QStringList extract_mime_uris(const QMimeData& data);

// The first entry that is an existing ".tesl" file (extension in any case).
std::optional<QString> get_playlist_path(const QStringList& uris);
