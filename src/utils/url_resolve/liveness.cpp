#include "utils/url_resolve/liveness.h"

#include "utils/url_resolve/resolver_errors.h"

#include <QRegularExpression>

bool is_http_head_live(const QString& url, const QString& content_type, std::optional<qint64> content_length) {
  if (content_type.contains(QLatin1String("text/html")))
    throw BadURLException(QStringLiteral("URL returned html page %1").arg(url).toStdString());
  return !content_length || *content_length == 0;
}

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
