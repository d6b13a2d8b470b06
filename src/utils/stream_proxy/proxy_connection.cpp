/*
 * Runs the request loop of one client socket with blocking reads and writes. Each request head is
 * parsed, a GET goes to handle_get, and its answer leaves through a ResponseWriter built on
 * `send`. A failed write throws ClientGone, which unwinds out of whatever relay is running and
 * ends the loop.
 */
#include "utils/stream_proxy/proxy_connection.h"

#include "utils/stream_proxy/proxy_relay.h"
#include "utils/stream_proxy/stream_proxy_server.h"

#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>

namespace asio = boost::asio;
namespace http = boost::beast::http;

namespace {

constexpr std::uint32_t MAX_REQUEST_HEAD = 64 * 1024;

QString client_address(const asio::ip::tcp::socket& socket) {
  // The error_code form does not throw when the peer has already gone. The address is only used in
  // log lines.
  boost::system::error_code error;
  const auto endpoint = socket.remote_endpoint(error);
  return error ? QStringLiteral("unknown") : QString::fromStdString(endpoint.address().to_string());
}

}  // namespace

void serve_connection(StreamProxyServer& server, asio::ip::tcp::socket& socket) {
  const QString client = client_address(socket);
  ResponseWriter::Send send = [&socket](const QByteArray& bytes) {
    boost::system::error_code error;
    asio::write(socket, asio::buffer(bytes.constData(), static_cast<size_t>(bytes.size())), error);
    if (error) throw ClientGone();
  };
  // Lives across requests, because one read may already bring in bytes of the next request, which
  // must not be lost.
  boost::beast::flat_buffer buffer;
  for (;;) {
    // A parser serves a single message, so each request gets a new one. With empty_body, a request
    // that carries a body is a read error and is answered with 400.
    http::request_parser<http::empty_body> parser;
    parser.header_limit(MAX_REQUEST_HEAD);
    boost::system::error_code error;
    http::read(socket, buffer, parser, error);
    // The client closed, reset or went quiet at shutdown: nothing to answer.
    if (error == http::error::end_of_stream || error == asio::error::connection_reset ||
        error == asio::error::eof || error == asio::error::connection_aborted || error == asio::error::shut_down ||
        error == asio::error::bad_descriptor)
      break;
    ResponseWriter writer(send);
    try {
      if (error) {
        server.log().debug(client + QStringLiteral(" - bad request: ") + QString::fromStdString(error.message()));
        send_simple(writer, 400, "Bad Request", "text/plain", "Bad request\n");
        // After a parse error it is unknown where the next request would begin, so the connection
        // cannot go on.
        break;
      }
      const auto& request = parser.get();
      const QByteArray target(request.target().data(), static_cast<int>(request.target().size()));
      server.log().debug(client + QStringLiteral(" - \"") + QString::fromStdString(std::string(request.method_string())) +
                         QLatin1Char(' ') + QString::fromUtf8(target) + QStringLiteral(" HTTP/1.1\""));
      if (request.method() != http::verb::get) {
        send_simple(writer, 501, "Not Implemented", "text/plain", "Only GET is served\n");
        break;
      }
      RawHeaders headers;
      for (const auto& field : request)
        headers.append({QByteArray(field.name_string().data(), static_cast<int>(field.name_string().size())),
                        QByteArray(field.value().data(), static_cast<int>(field.value().size()))});
      // handle_get stands first, so the request is answered even when the client asked to close
      // afterwards.
      if (!handle_get(server, target, headers, writer) || !request.keep_alive()) break;
    } catch (const ClientGone&) {
      server.log().debug(QStringLiteral("Connection closed by client"));
      break;
    }
  }
  // The client sees the end at once; the descriptor closes when the server forgets the connection.
  boost::system::error_code ignored;
  socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
}
