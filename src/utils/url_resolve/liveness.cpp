/*
 * Decides whether a source is live from as little of it as possible: the head of an HTTP answer,
 * or the first lines of a playlist. The two functions that take a session fetch that piece and
 * leave the decision to the two that work on plain values.
 */
#include "utils/url_resolve/liveness.h"

#include "utils/stream_proxy/http_session.h"
#include "utils/url_resolve/resolver_errors.h"

#include <QRegularExpression>

namespace {

// Enough for the tags that tell a live playlist, which stand in its header.
constexpr int HLS_HEAD_LINES = 20;

}  // namespace

bool is_http_head_live(const QString& url, const QString& content_type, std::optional<qint64> content_length) {
  if (content_type.contains(QLatin1String("text/html")))
    throw BadURLException(QStringLiteral("URL returned html page %1").arg(url).toStdString());
  // A length of 0 counts as unknown: no length or 0 means live, 5000 means a finished file.
  return !content_length || *content_length == 0;
}

// The order of the tests matters, as the first tag found decides. A media sequence of 0 means no
// segment has left the playlist yet and counts as not live, while "#EXT-X-MEDIA-SEQUENCE:1520"
// counts as live. Without any of these tags the answer is false.
bool is_hls_head_live(const QString& head) {
  if (head.contains(QLatin1String("#EXT-X-TWITCH-LIVE-SEQUENCE"))) return true;
  if (head.contains(QLatin1String("#EXT-X-PLAYLIST-TYPE:VOD"))) return false;
  // A line ends at LF or CR LF.
  static const QRegularExpression first_sequence(QStringLiteral("#EXT-X-MEDIA-SEQUENCE:0\\r?$"),
                                                 QRegularExpression::MultilineOption);
  static const QRegularExpression later_sequence(QStringLiteral("#EXT-X-MEDIA-SEQUENCE:[0-9.]+\\r?$"),
                                                 QRegularExpression::MultilineOption);
  if (first_sequence.match(head).hasMatch()) return false;
  return later_sequence.match(head).hasMatch();
}

bool is_http_live_stream(const QString& url, const HttpSession& session) {
  const HttpHead head = session.get_head(url);
  return is_http_head_live(url, head.header(QStringLiteral("content-type")).value_or(QString()),
                           head.content_length());
}

bool is_hls_live_stream(const QString& url, const HttpSession& session) {
  return is_hls_head_live(session.read_lines(url, HLS_HEAD_LINES));
}
