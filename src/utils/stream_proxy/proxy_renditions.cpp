/*
 * Fetches a stream's master playlist and writes a new one whose variant and renditions point at
 * the proxy. The URLs are registered with the server while the text is built. Each failure ends as
 * an absent result, which lets relay_muxed fall back to another source.
 */
#include "utils/stream_proxy/proxy_renditions.h"

#include "utils/stream_proxy/m3u8.h"
#include "utils/stream_proxy/stream_proxy_server.h"

std::optional<QByteArray> rendition_master(StreamProxyServer& server, const StreamSession& session,
                                           const Stream& stream) {
  const QString& master_url = stream.master_url();
  try {
    const QByteArray text = session.http.get_body(master_url, {});
    // Keeps everything up to the last slash, so "a/b/master.m3u8" gives "a/b/".
    const QString base = master_url.left(master_url.lastIndexOf(QLatin1Char('/')) + 1);
    const MasterPlaylist master = parse_master_playlist(text, base);
    const auto local_url = [&](const Rendition& rendition) {
      const bool is_audio = rendition.type == QLatin1String("AUDIO");
      // HLS_PROXY makes the rendition's own playlist go through relay_hls_playlist when the player
      // asks for it.
      return server.add_stream(Stream(rendition.uri, stream_protocol::HLS_PROXY, is_audio, session.opts));
    };
    const QString variant_url = server.add_stream(Stream(stream.url(), stream.protocol(), false, session.opts));
    const std::optional<QString> playlist = write_rendition_master(master, stream.url(), local_url, variant_url);
    if (!playlist) {
      server.log().warning(QStringLiteral("The master playlist no longer names the stream's variant"));
      return std::nullopt;
    }
    return playlist->toUtf8();
  } catch (const std::exception& failure) {
    server.log().warning(QStringLiteral("Cannot read the master playlist: ") + QString::fromStdString(failure.what()));
    return std::nullopt;
  }
}
