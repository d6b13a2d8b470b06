#pragma once

#include <QString>

// Whether the URL is one of YouTube's videos, short links, live-stream embeds or clips: those go
// to the web-video extractor alone.
bool is_youtube_url(const QString& url);
