#pragma once

#include <QString>

#include <optional>

// What the liveness probes decide from what they read; the requests themselves are the
// session's.

// From the head of a plain HTTP answer: live exactly when no length is known. An HTML page is
// no media: throws BadURLException "URL returned html page <url>".
bool is_http_head_live(const QString& url, const QString& content_type, std::optional<qint64> content_length);

// From the first lines of an HLS playlist, as read (line ends kept).
bool is_hls_head_live(const QString& head);
