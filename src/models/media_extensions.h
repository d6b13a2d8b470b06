#pragma once

#include <QSet>
#include <QString>

// Media file extensions the program opens, in lower case and without the dot.
extern const QSet<QString> SUPPORTED_AUDIO_EXT;
extern const QSet<QString> SUPPORTED_VIDEO_EXT;
// The union of both ("mp2" and "ogg" are in each).
extern const QSet<QString> SUPPORTED_MEDIA_EXT;
