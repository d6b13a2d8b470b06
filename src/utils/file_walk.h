#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The media files beside a file: regular files of its folder with a supported media extension,
// sorted by path in the platform's order, each as the folder part of the path plus its name.
QStringList sibling_media_files(const QString& path);

// The media file after the given one in its folder, wrapping from the last to the first; with
// shuffle, after it in a random order of the folder. Absent when the file is not (or no longer)
// among its folder's media files.
std::optional<QString> next_video_file(const QString& path, bool shuffle = false);
// The media file before the given one, wrapping from the first to the last.
std::optional<QString> previous_video_file(const QString& path);
