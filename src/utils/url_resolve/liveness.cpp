#include "utils/url_resolve/liveness.h"

#include "utils/stream_proxy/http_session.h"
#include "utils/stream_proxy/m3u8.h"
#include "utils/stream_proxy/m3u8_keys.h"
#include "utils/url_resolve/resolver_errors.h"

namespace {

// Throws UnplayableEncryption for a media playlist that needs a method no player here decrypts.
void require_playable_media(const QByteArray& text, const QString& url) {
  try {
    require_playable(parse_media_playlist(text, url));
  } catch (const M3U8Error&) {}
}

}  // namespace

bool is_http_head_live(const QString& url, const QString& content_type, std::optional<qint64> content_length) {
  if (content_type.contains(QLatin1String("text/html")))
    throw BadURLException(QStringLiteral("URL returned html page %1").arg(url).toStdString());
  // A length of 0 counts as unknown: no length or 0 means live, 5000 means a finished file.
  return !content_length || *content_length == 0;
}

bool is_hls_playlist_live(const QByteArray& text) {
  if (text.contains("#EXT-X-TWITCH-LIVE-SEQUENCE")) return true;
  try {
    const MediaPlaylist playlist = parse_media_playlist(text, QString());
    return !playlist.is_endlist && playlist.playlist_type != QLatin1String("VOD");
  } catch (const M3U8Error&) { return false; }
}

bool is_http_live_stream(const QString& url, const HttpSession& session) {
  const HttpHead head = session.get_head(url);
  return is_http_head_live(url, head.header(QStringLiteral("content-type")).value_or(QString()), head.content_length());
}

// The whole playlist, within the bound the proxy reads playlists with: one that is cut short
// could not tell its end.
bool is_hls_live_stream(const QString& url, const HttpSession& session) {
  const QByteArray text = session.get_body(url);
  if (!is_master_playlist(text)) {
    require_playable_media(text, url);
    return is_hls_playlist_live(text);
  }
  const MasterPlaylist master = parse_master_playlist(text, url);
  require_playable(master);
  const QString variant_url = master.variants.front().uri;
  const QByteArray variant = session.get_body(variant_url);
  // A master that names another master is no stream to play live.
  if (is_master_playlist(variant)) return false;
  require_playable_media(variant, variant_url);
  return is_hls_playlist_live(variant);
}
