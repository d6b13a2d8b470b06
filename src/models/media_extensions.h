#pragma once

#include <QSet>
#include <QString>

// Media file extensions the program opens, in lower case and without the dot.
extern const QSet<QString> SUPPORTED_AUDIO_EXT;
extern const QSet<QString> SUPPORTED_VIDEO_EXT;
// The union of both ("mp2" and "ogg" are in each).
extern const QSet<QString> SUPPORTED_MEDIA_EXT;
// Pictures that libVLC shows: as a still, or animated for GIF.
extern const QSet<QString> SUPPORTED_IMAGE_EXT;
// What a file's extension may be for the file to be added: media or picture.
extern const QSet<QString> SUPPORTED_FILE_EXT;
