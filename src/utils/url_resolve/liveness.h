#pragma once

#include <QString>

#include <optional>

class HttpSession;

// Whether a source is live, from the head of its answer or the first lines of its playlist.

// From the head of a plain HTTP answer: live exactly when no length is known. An HTML page is
// no media: throws BadURLException "URL returned html page <url>".
bool is_http_head_live(const QString& url, const QString& content_type, std::optional<qint64> content_length);

// From the first lines of an HLS playlist, as read (line ends kept).
bool is_hls_head_live(const QString& head);

// GET with the body unread; decides as is_http_head_live. A failed request throws HttpRequestError.
bool is_http_live_stream(const QString& url, const HttpSession& session);

// The playlist's first lines decide, as is_hls_head_live. A failed request throws HttpRequestError.
bool is_hls_live_stream(const QString& url, const HttpSession& session);
