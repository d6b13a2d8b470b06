/*
 * Turns one response into HTTP/1.1 bytes and passes them to the writer's send function. The head
 * must go first, because its Transfer-Encoding header decides how later pieces are framed, and
 * finish last, because it ends a chunked body.
 */
#include "utils/stream_proxy/proxy_response.h"

#include <QDateTime>
#include <QLocale>

namespace {

const QByteArray SERVER = "Tessamorph-StreamProxy";

QByteArray http_date() {
  return QLocale::c()
      .toString(QDateTime::currentDateTimeUtc(), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss 'GMT'"))
      .toLatin1();
}

}  // namespace

QByteArray header_value(const RawHeaders& headers, const QByteArray& name) {
  for (const auto& [key, value] : headers)
    if (key.compare(name, Qt::CaseInsensitive) == 0) return value;
  return {};
}

void ResponseWriter::head(int status, const QByteArray& reason, const RawHeaders& headers) {
  QByteArray text = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\n";
  text += "Server: " + SERVER + "\r\nDate: " + http_date() + "\r\n";
  for (const auto& [key, value] : headers) {
    if (key.compare("Server", Qt::CaseInsensitive) == 0 || key.compare("Date", Qt::CaseInsensitive) == 0) continue;
    text += key + ": " + value + "\r\n";
  }
  text += "\r\n";
  // Each head sets this afresh; only the exact value "chunked" turns the framing on, though the
  // header's name matches in any case.
  is_chunked_ = header_value(headers, "Transfer-Encoding") == "chunked";
  send_(text);
}

void ResponseWriter::piece(const QByteArray& bytes) {
  // A chunk of size zero would end a chunked body early.
  if (bytes.isEmpty()) return;
  if (!is_chunked_) {
    send_(bytes);
    return;
  }
  // The size line is hexadecimal: 26 bytes go out as "1A", a line break, the bytes and another
  // line break.
  send_(QByteArray::number(bytes.size(), 16).toUpper() + "\r\n" + bytes + "\r\n");
}

void ResponseWriter::finish() {
  if (is_chunked_) send_("0\r\n\r\n");
}

void send_simple(ResponseWriter& writer, int status, const QByteArray& reason, const QByteArray& content_type,
                 const QByteArray& body) {
  writer.head(status, reason, {{"Content-Type", content_type}, {"Content-Length", QByteArray::number(body.size())}});
  writer.piece(body);
  writer.finish();
}
