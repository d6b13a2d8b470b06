/*
 * Takes apart what a request brings: parse_query decodes the query into pairs, forwarded_headers
 * picks the headers that go on to upstream, and loggable_headers turns those into log text. A
 * malformed query throws InvalidQuery, which handle_get answers with a 400.
 */
#include "utils/stream_proxy/proxy_request.h"

#include <QSet>
#include <QTextCodec>

namespace {

QByteArray percent_decoded(QByteArray text) {
  // Must come before the decoding, so that an encoded plus survives: "a+b%2Bc" becomes "a b+c".
  text.replace('+', ' ');
  for (int i = 0; i < text.size(); ++i) {
    if (text[i] != '%') continue;
    // fromPercentEncoding reports no errors, so each percent sign is checked here for two hex
    // digits. "%4" at the end of the text is refused, "%41" passes.
    if (i + 2 >= text.size() || !isxdigit(static_cast<unsigned char>(text[i + 1])) ||
        !isxdigit(static_cast<unsigned char>(text[i + 2])))
      throw InvalidQuery("bad percent-encoding");
  }
  return QByteArray::fromPercentEncoding(text);
}

QString utf8(const QByteArray& bytes) {
  QTextCodec::ConverterState state;
  const QString text = QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
  if (state.invalidChars > 0) throw InvalidQuery("text is not UTF-8");
  return text;
}

}  // namespace

QMap<QString, QString> parse_query(const QByteArray& target) {
  QMap<QString, QString> pairs;
  const int mark = target.indexOf('?');
  if (mark < 0) return pairs;
  // Splitting before decoding keeps an encoded "%26" or "%3D" inside its value.
  for (const QByteArray& pair : target.mid(mark + 1).split('&')) {
    if (pair.isEmpty()) continue;
    // Only the first equals sign separates: "url=a?b=c" gives the key "url" and the value "a?b=c".
    const int equals = pair.indexOf('=');
    const QString key = utf8(percent_decoded(equals < 0 ? pair : pair.left(equals)));
    const QString value = equals < 0 ? QString() : utf8(percent_decoded(pair.mid(equals + 1)));
    // Empty values are treated as absent. Of a repeated key, the last value that is not empty
    // counts.
    if (!value.isEmpty()) pairs.insert(key, value);
  }
  return pairs;
}

HeaderMap forwarded_headers(const RawHeaders& request_headers) {
  // The session's own, and hop-by-hop headers of the connection to us.
  static const QSet<QByteArray> DROPPED{"host",       "accept",     "accept-encoding",   "accept-language",
                                        "user-agent", "connection", "keep-alive",        "te",
                                        "upgrade",    "trailer",    "transfer-encoding", "content-length"};
  HeaderMap headers;
  // Names are compared in lower case, because header names ignore case, but are passed on as the
  // client wrote them.
  for (const auto& [name, value] : request_headers)
    if (!DROPPED.contains(name.toLower())) headers.insert(QString::fromLatin1(name), QString::fromLatin1(value));
  return headers;
}

QString loggable_headers(const HeaderMap& headers) {
  QStringList lines;
  for (auto it = headers.begin(); it != headers.end(); ++it) {
    // Only the log text hides these values; the headers themselves stay unchanged.
    const bool is_secret = it.key().compare(QLatin1String("Cookie"), Qt::CaseInsensitive) == 0 ||
                           it.key().compare(QLatin1String("Authorization"), Qt::CaseInsensitive) == 0 ||
                           it.key().compare(QLatin1String("Proxy-Authorization"), Qt::CaseInsensitive) == 0;
    lines << it.key() + QStringLiteral(": ") + (is_secret ? QStringLiteral("<hidden>") : it.value());
  }
  return lines.join(QLatin1Char('\n'));
}
