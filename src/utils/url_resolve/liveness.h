#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class HttpSession;

// Whether a source is live, from the head of its answer or from its playlist.

// From the head of a plain HTTP answer: live exactly when no length is known. An HTML page is
// no media: throws BadURLException "URL returned html page <url>".
bool is_http_head_live(const QString& url, const QString& content_type, std::optional<qint64> content_length);

// From a whole HLS media playlist: a Twitch live sequence tag means live; otherwise live unless
// it ends with its end tag or declares itself VOD, whatever its media sequence number. Text that
// is no playlist is not live.
bool is_hls_playlist_live(const QByteArray& text);

// GET with the body unread; decides as is_http_head_live. A failed request throws HttpRequestError.
bool is_http_live_stream(const QString& url, const HttpSession& session);

// The whole playlist decides, as is_hls_playlist_live; a master playlist by its first variant's
// playlist. A failed request, and a playlist over the proxy's bound, throw HttpRequestError; a
// playlist (or a master's session key) that needs an encryption no player here decrypts throws
// UnplayableEncryption.
bool is_hls_live_stream(const QString& url, const HttpSession& session);
