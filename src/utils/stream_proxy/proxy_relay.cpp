/*
 * Answers the proxy's GET requests by fetching from upstream through the session that the query
 * names. handle_get reads the query, finds the session, checks the signature and then picks a
 * relay by key, by muxed stream or by protocol. Playlists and keys are fetched whole before they
 * are answered, while media bodies pass through relay_body piece by piece. open_upstream turns
 * failures to open into answers. The bool that travels back up tells serve_connection whether the
 * connection can carry another request, so a relay returns false when the body was cut short or
 * only the close marks its end.
 */
#include "utils/stream_proxy/proxy_relay.h"

#include "utils/cancellation.h"
#include "utils/stream_proxy/hls_live_reader.h"
#include "utils/stream_proxy/m3u8.h"
#include "utils/stream_proxy/m3u8_keys.h"
#include "utils/stream_proxy/proxy_renditions.h"
#include "utils/stream_proxy/proxy_request.h"
#include "utils/stream_proxy/stream_proxy_server.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace {

const QByteArray PLAYLIST_TYPE = "application/vnd.apple.mpegurl";

using ReadPiece = std::function<QByteArray(qint64 max)>;

// libVLC's HLS demux keeps a segment's every byte until it moves on to the next one, so a
// segment's body ends here: a longer one is cut cleanly, never held whole by the player.
constexpr qint64 MAX_SEGMENT_BYTES = 64 * 1024 * 1024;

// Upstream's headers for a body of at most `cap` bytes: as they came when their length fits,
// else chunked in place of a length, so that the body can end at the cap.
RawHeaders capped_headers(const RawHeaders& headers, qint64 cap) {
  bool has_length = false;
  const qint64 length = header_value(headers, "Content-Length").toLongLong(&has_length);
  // With a cap of 64 MiB, a length of 10 MiB leaves the headers untouched. A length that is
  // larger, missing or unreadable leads to chunked framing.
  if (has_length && length <= cap) return headers;
  RawHeaders capped;
  for (const auto& header : headers) {
    const QByteArray name = header.first.toLower();
    // Both framing headers go, so that the chunked one added below is the only statement of where
    // the body ends.
    if (name != "content-length" && name != "transfer-encoding") capped.append(header);
  }
  capped.append({QByteArrayLiteral("Transfer-Encoding"), QByteArrayLiteral("chunked")});
  return capped;
}

// `read` until `cap` bytes in all; `on_cut` is called once when more would have come.
ReadPiece capped_read(ReadPiece read, qint64 cap, std::function<void()> on_cut) {
  // `left` is -1 once the end was looked for past the cap.
  return [read = std::move(read), on_cut = std::move(on_cut), left = cap](qint64 max) mutable {
    // The cap is used up, so one more byte is asked for to tell a body that ends exactly here from
    // a longer one. Only the longer one counts as cut.
    if (left == 0) {
      if (!read(1).isEmpty()) on_cut();
      left = -1;
    }
    if (left < 0) return QByteArray();
    // The last request shrinks to what remains: with a cap of 10000 and pieces of 8192, the second
    // read asks for at most 1808 bytes.
    QByteArray piece = read(std::min(max, left));
    left -= piece.size();
    return piece;
  };
}

// Upstream's error answer as it came, with a length that fits the body we have of it.
bool relay_upstream_error(const HttpStatusError& failure, ResponseWriter& writer) {
  RawHeaders headers;
  for (const auto& header : failure.head().raw_headers) {
    const QByteArray name = header.first.toLower();
    // The connection header goes as well, as it describes upstream's connection to us and not ours
    // to the client.
    if (name != "content-length" && name != "transfer-encoding" && name != "connection") headers.append(header);
  }
  headers.append({"Content-Length", QByteArray::number(failure.body().size())});
  const QByteArray reason = failure.head().reason.isEmpty() ? QByteArray("Error") : failure.head().reason.toLatin1();
  writer.head(static_cast<int>(failure.head().status), reason, headers);
  writer.piece(failure.body());
  writer.finish();
  return true;
}

// Runs an upstream request; false (close the connection) when it was cancelled, or after
// answering upstream's error status or a 500 for any other failure, which is logged with its own
// text or, when one is given, with `logged_failure`.
bool open_upstream(const StreamProxyServer& server, ResponseWriter& writer, const std::function<void()>& open,
                   const QString& logged_failure = QString()) {
  try {
    open();
    return true;
  } catch (const HttpStatusError& failure) {
    // A ClientGone thrown while this answer is sent leaves the function: handlers of the same try
    // block do not catch what another of them throws.
    relay_upstream_error(failure, writer);
  } catch (const OperationCancelled&) {
  } catch (const std::exception& failure) {
    server.log().error(QStringLiteral("Error when streaming: ") +
                       (logged_failure.isEmpty() ? QString::fromStdString(failure.what()) : logged_failure));
    send_simple(writer, 500, "Internal Server Error", "text/plain", "Upstream failed\n");
  }
  return false;
}

// The body in pieces after the head; false when it ended early or cannot be told from a close.
bool relay_body(const StreamProxyServer& server, ResponseWriter& writer, int status, const QByteArray& reason,
                const RawHeaders& headers, const ReadPiece& read) {
  QByteArray piece;
  try {
    // The first piece is read before the head is sent, so a stream that fails at once or holds
    // nothing never shows the client a success status. The connection just closes.
    piece = read(CHUNK_SIZE);
  } catch (const OperationCancelled&) { return false; } catch (const std::exception& failure) {
    server.log().error(QStringLiteral("Failed to read data from stream: ") + QString::fromStdString(failure.what()));
    return false;
  }
  if (piece.isEmpty()) {
    server.log().error(QStringLiteral("No data returned from stream"));
    return false;
  }
  writer.head(status, reason, headers);
  while (!piece.isEmpty()) {
    // Writing stays outside the try block, so that ClientGone reaches serve_connection and is not
    // logged as a failed upstream read.
    writer.piece(piece);
    try {
      piece = read(CHUNK_SIZE);
    } catch (const OperationCancelled&) { return false; } catch (const std::exception& failure) {
      server.log().error(
          QStringLiteral("Error when reading from stream: %1, exiting").arg(QString::fromStdString(failure.what())));
      // The head is already out, so no error status can follow. The connection closes without
      // finish(), and the body is not completed as if it were whole.
      return false;
    }
  }
  writer.finish();
  // The connection can be kept only if the client can find the body's end, by chunks or by a
  // length.
  return writer.is_chunked() || !header_value(headers, "Content-Length").isEmpty();
}

// `cap`, when given, bounds the body's length.
bool relay_http(StreamProxyServer& server, const StreamSession& session, const QString& url, const HeaderMap& forwarded,
                ResponseWriter& writer, std::optional<qint64> cap = std::nullopt) {
  // Declared before `read`, which refers to it, so the reader outlives the function that reads
  // from it.
  std::unique_ptr<HttpBodyReader> reader;
  if (!open_upstream(server, writer, [&] { reader = session.http.open_stream(url, forwarded); })) return false;
  const HttpHead& head = reader->head();
  const QByteArray reason = head.reason.isEmpty() ? QByteArray("OK") : head.reason.toLatin1();
  RawHeaders headers = head.raw_headers;
  ReadPiece read = [&reader](qint64 max) { return reader->read(max); };
  if (cap) {
    headers = capped_headers(headers, *cap);
    // The plain reader moves into the capped one, and relay_body needs no knowledge of the cap.
    // The headers must be changed along with it, or a longer announced length would leave the
    // client waiting for bytes that never come.
    read = capped_read(std::move(read), *cap, [&server, cap] {
      server.log().warning(QStringLiteral("An HLS segment is larger than %1 MiB: only its first %1 MiB are played")
                               .arg(*cap / (1024 * 1024)));
    });
  }
  const bool keeps = relay_body(server, writer, static_cast<int>(head.status), reason, headers, read);
  reader->close();
  return keeps;
}

// Keys are a few bytes; a larger answer is no key.
constexpr qint64 MAX_KEY_BYTES = 4096;

// The key is fetched whole, with MAX_KEY_BYTES as the limit, before anything is sent, so a failed
// fetch can still be answered with an error status.
bool relay_hls_key(const StreamProxyServer& server, const StreamSession& session, const QString& url,
                   const HeaderMap& forwarded, ResponseWriter& writer) {
  QByteArray key;
  // A failure's text holds the key's URI, a secret of the stream.
  if (!open_upstream(
          server, writer, [&] { key = session.http.get_body(url, forwarded, MAX_KEY_BYTES); },
          QStringLiteral("the HLS key could not be fetched")))
    return false;
  send_simple(writer, 200, "OK", "application/octet-stream", key);
  return true;
}

bool relay_hls_playlist(StreamProxyServer& server, const StreamSession& session, const QString& url,
                        const HeaderMap& forwarded, ResponseWriter& writer) {
  QByteArray text;
  if (!open_upstream(server, writer, [&] { text = session.http.get_body(url, forwarded); })) return false;
  QString rewritten;
  try {
    // The callbacks register each address with the server and put the local URL in its place.
    // Segments and maps get the HLS_SEGMENT protocol, which brings their later requests to
    // relay_http with the size cap. Keys go through add_key instead, and their requests come back
    // with a key_id.
    rewritten = rewrite_media_playlist(
        text, url,
        [&](const QString& segment) {
          return server.add_stream(Stream(segment, stream_protocol::HLS_SEGMENT, false, session.opts));
        },
        [&](const QString& key) { return server.add_key(key, session.opts); });
  } catch (const UnplayableEncryption& failure) {
    // The player would take the segments for clear ones and never show a picture.
    server.log().error(QString::fromStdString(failure.what()));
    send_simple(writer, 415, "Unsupported Media Type", "text/plain", "Unsupported encryption\n");
    // The refusal is a complete answer, so the connection can go on.
    return true;
  } catch (const M3U8Error& failure) {
    server.log().error(QStringLiteral("Invalid playlist from ") + url + QStringLiteral(": ") +
                       QString::fromStdString(failure.what()));
    // Nothing has been sent for a playlist that cannot be read; the close is all the client sees.
    return false;
  }
  send_simple(writer, 200, "OK", PLAYLIST_TYPE, rewritten.toUtf8());
  return true;
}

// Here the proxy follows the playlist itself: HlsLiveReader fetches through the callback, and the
// client gets one continuous body instead of a playlist.
bool relay_hls_live(StreamProxyServer& server, const StreamSession& session, const QString& url,
                    ResponseWriter& writer) {
  HlsLiveReader reader(
      url,
      [&session](const QString& address, const std::optional<ByteRange>& range) {
        HeaderMap extra;
        if (range) {
          // The end of an HTTP range is inclusive, hence the minus one: 500 bytes from offset 1000
          // become "bytes=1000-1499". A missing offset counts as 0.
          const qint64 first = range->offset.value_or(0);
          extra.insert(QStringLiteral("Range"),
                       QStringLiteral("bytes=%1-%2").arg(first).arg(first + range->length - 1));
        }
        return session.http.get_body(address, extra);
      },
      server.cancellation());
  relay_body(server, writer, 200, "OK", {{"Content-Type", "video/unknown"}},
             [&reader](qint64 max) { return reader.read(max); });
  reader.close();
  // Without a length only the close ends the body.
  return false;
}

// Answers with a master playlist, from the best source there is: the stream's own master, else its
// separate audio tracks, else the variant alone.
bool relay_muxed(StreamProxyServer& server, const StreamSession& session, const Stream& stream,
                 ResponseWriter& writer) {
  if (!stream.master_url().isEmpty()) {
    // Without a result the code goes on to the audio tracks, so a master that cannot be used does
    // not fail the request.
    if (const std::optional<QByteArray> master = rendition_master(server, session, stream)) {
      send_simple(writer, 200, "OK", PLAYLIST_TYPE, *master);
      return true;
    }
  }
  // The new Stream is given neither the audio tracks nor the master, so this URL stands for the
  // variant by itself.
  const QString video_url =
      server.add_stream(Stream(stream.url(), stream.protocol(), stream.is_audio_only(), stream.session()));
  if (!stream.audio_tracks() || stream.audio_tracks()->is_empty()) {
    // Without its master the variant plays alone.
    const MasterPlaylist alone{{VariantStream{stream.url()}}, {}};
    send_simple(writer, 200, "OK", PLAYLIST_TYPE, write_rendition_master(alone, stream.url(), {}, video_url)->toUtf8());
    return true;
  }
  const std::optional<StreamEntry> audio = stream.audio_tracks()->best();
  const QString audio_url = audio ? server.add_stream(audio->second) : QString();
  send_simple(writer, 200, "OK", PLAYLIST_TYPE,
              write_muxed_master(audio ? audio->first : QString(), audio_url, video_url).toUtf8());
  return true;
}

}  // namespace

namespace {

// Whether the proxy itself issued the local URL this query came from.
bool carries_valid_signature(const StreamProxyServer& server, const QMap<QString, QString>& query) {
  const QString session_id = query.value(QStringLiteral("session_id"));
  const QString stream_id = query.value(QStringLiteral("stream_id"));
  const QString key_id = query.value(QStringLiteral("key_id"));
  // The first identifier present decides which fields the signature must cover: key, then stream,
  // then address with protocol. The session is part of all three, so a signature does not carry
  // over to another session. Order matters, as the fields are verified as a list.
  const QStringList signed_fields =
      !key_id.isEmpty() ? QStringList{key_id, session_id}
      : !stream_id.isEmpty()
          ? QStringList{stream_id, session_id}
          : QStringList{query.value(QStringLiteral("url")), query.value(QStringLiteral("protocol")), session_id};
  return server.signer().verify(signed_fields, query.value(QStringLiteral("sig")));
}

}  // namespace

// Lets serve_connection judge a request before it is answered. It does not look up the session,
// and a query that cannot be read counts as unsigned.
bool is_signed_target(const StreamProxyServer& server, const QByteArray& target) {
  try {
    return carries_valid_signature(server, parse_query(target));
  } catch (const InvalidQuery&) { return false; }
}

bool handle_get(StreamProxyServer& server, const QByteArray& target, const RawHeaders& request_headers,
                ResponseWriter& writer) {
  const HeaderMap forwarded = forwarded_headers(request_headers);
  const int mark = target.indexOf('?');
  server.log().debug(QStringLiteral("Received request: ") + QString::fromUtf8(mark < 0 ? target : target.left(mark)) +
                     QLatin1Char('\n') + loggable_headers(forwarded));
  QMap<QString, QString> query;
  try {
    query = parse_query(target);
  } catch (const InvalidQuery& failure) {
    server.log().error(QStringLiteral("Invalid request: ") + QString::fromStdString(failure.what()));
    send_simple(writer, 400, "Invalid request", "text/plain", "Invalid request\n");
    return false;
  }
  const QString session_id = query.value(QStringLiteral("session_id"));
  // The shared pointer is held until the answer is done, so the session stays alive for a long
  // relay even if the server lets go of it meanwhile.
  const std::shared_ptr<StreamSession> session = server.session(session_id);
  // This comes before the signature check, so an unknown session gets 404 whether the request is
  // signed or not. Both refusals are complete answers and keep the connection.
  if (!session) {
    server.log().error(QStringLiteral("Session %1 not found").arg(session_id));
    send_simple(writer, 404, "Not Found", "text/plain", "Session not found\n");
    return true;
  }
  const QString stream_id = query.value(QStringLiteral("stream_id"));
  const QString key_id = query.value(QStringLiteral("key_id"));
  const QString url = query.value(QStringLiteral("url"));
  const QString protocol = query.value(QStringLiteral("protocol"));
  if (!carries_valid_signature(server, query)) {
    server.log().warning(QStringLiteral("Refused a request that the proxy did not issue"));
    send_simple(writer, 403, "Forbidden", "text/plain", "Forbidden\n");
    return true;
  }
  if (!key_id.isEmpty()) {
    // The query carries only the identifier; the key's address comes from the server's own table.
    const std::optional<QString> key_url = server.key_url(key_id);
    if (!key_url) {
      server.log().error(QStringLiteral("Key %1 not found").arg(key_id));
      send_simple(writer, 404, "Not Found", "text/plain", "Key not found\n");
      return true;
    }
    server.log().debug(QStringLiteral("Request for an HLS key"));
    return relay_hls_key(server, *session, *key_url, forwarded, writer);
  }
  if (!stream_id.isEmpty()) {
    if (const std::optional<Stream> muxed = server.muxed_stream(stream_id))
      return relay_muxed(server, *session, *muxed, writer);
  }
  if (url.isEmpty() || protocol.isEmpty()) {
    server.log().error(QStringLiteral("Invalid request: no stream to serve"));
    return false;
  }
  if (protocol == stream_protocol::HTTP || protocol == stream_protocol::HLS_SEGMENT) {
    server.log().debug(QStringLiteral("Stream is http, using HTTPStreamProxy"));
    // Plain HTTP streams have no size limit, since a single body may be the whole programme; only
    // segments are cut at 64 MiB.
    if (protocol == stream_protocol::HTTP) return relay_http(server, *session, url, forwarded, writer);
    return relay_http(server, *session, url, forwarded, writer, MAX_SEGMENT_BYTES);
  }
  // The player does the HLS work itself here, from a rewritten playlist, and comes back for each
  // segment and key.
  if (protocol == stream_protocol::HLS_PROXY) {
    server.log().debug(QStringLiteral("Stream is hls_proxy, using HLSProxy"));
    return relay_hls_playlist(server, *session, url, forwarded, writer);
  }
  if (protocol == stream_protocol::HLS) {
    server.log().debug(QStringLiteral("Stream is hls, using HLSProxyLive"));
    // The player's headers are not passed on in this case; the reader's requests carry only a
    // range where one is needed.
    return relay_hls_live(server, *session, url, writer);
  }
  server.log().error(QStringLiteral("Cannot handle protocol ") + protocol);
  return false;
}
