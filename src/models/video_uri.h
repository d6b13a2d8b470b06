#pragma once

#include <QString>

// Whether the text is a valid video URI: an absolute file path or a URL.
bool is_valid_video_uri(const QString& text);
