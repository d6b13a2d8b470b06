#include "utils/url_resolve/liveness.h"

#include "utils/stream_proxy/http_session.h"
#include "utils/stream_proxy/m3u8.h"
#include "utils/stream_proxy/m3u8_keys.h"
#include "utils/url_resolve/resolver_errors.h"

#include <limits>

namespace {

// The whole playlist: the session's own bound on a body read as lines caps it.
constexpr int ALL_LINES = std::numeric_limits<int>::max();

// Throws UnplayableEncryption for a media playlist that needs a method no player here decrypts.
void require_playable_media(const QString& text, const QString& url) {
  try {
    require_playable(parse_media_playlist(text.toUtf8(), url));
  } catch (const M3U8Error&) {
  }
}

}  // namespace

bool is_http_head_live(const QString& url, const QString& content_type, std::optional<qint64> content_length) {
  if (content_type.contains(QLatin1String("text/html")))
    throw BadURLException(QStringLiteral("URL returned html page %1").arg(url).toStdString());
  return !content_length || *content_length == 0;
}

bool is_hls_playlist_live(const QString& text) {
  if (text.contains(QLatin1String("#EXT-X-TWITCH-LIVE-SEQUENCE"))) return true;
  try {
    const MediaPlaylist playlist = parse_media_playlist(text.toUtf8(), QString());
    return !playlist.is_endlist && playlist.playlist_type != QLatin1String("VOD");
  } catch (const M3U8Error&) {
    return false;
  }
}

bool is_http_live_stream(const QString& url, const HttpSession& session) {
  const HttpHead head = session.get_head(url);
  return is_http_head_live(url, head.header(QStringLiteral("content-type")).value_or(QString()),
                           head.content_length());
}

bool is_hls_live_stream(const QString& url, const HttpSession& session) {
  const QString text = session.read_lines(url, ALL_LINES);
  if (!is_master_playlist(text.toUtf8())) {
    require_playable_media(text, url);
    return is_hls_playlist_live(text);
  }
  const MasterPlaylist master = parse_master_playlist(text.toUtf8(), url);
  require_playable(master);
  const QString variant_url = master.variants.front().uri;
  const QString variant = session.read_lines(variant_url, ALL_LINES);
  // A master that names another master is no stream to play live.
  if (is_master_playlist(variant.toUtf8())) return false;
  require_playable_media(variant, variant_url);
  return is_hls_playlist_live(variant);
}
