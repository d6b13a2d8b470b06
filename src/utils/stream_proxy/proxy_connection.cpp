/*
 * Runs one client connection with blocking calls: read a request head, check it, pass a GET to
 * handle_get, and go round again while both the answer and the client's headers allow it. Read
 * failures come back from read_head as error codes, while a failed write throws ClientGone from
 * inside the handler up to the loop. The receive buffer outlives the single requests; the parser
 * and the ResponseWriter are new for each one. Breaking out of the loop leads to the socket's
 * shutdown.
 */
#include "utils/stream_proxy/proxy_connection.h"

#include "utils/stream_proxy/proxy_relay.h"
#include "utils/stream_proxy/stream_proxy_server.h"

#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <poll.h>

namespace asio = boost::asio;
namespace http = boost::beast::http;

namespace {

// A longer head makes the parser fail, which is answered with 400 like other malformed requests.
constexpr std::uint32_t MAX_REQUEST_HEAD = 64 * 1024;

// Reads one request head within the time: a client that sends nothing, or a byte at a time, is
// given up on at its deadline. Bytes beyond the head stay in the buffer for the next request.
boost::system::error_code read_head(asio::ip::tcp::socket& socket, boost::beast::flat_buffer& buffer,
                                    http::request_parser<http::empty_body>& parser, int timeout_ms) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  for (;;) {
    boost::system::error_code error;
    // Bytes left from the last read are parsed before any wait, so a request that arrived together
    // with the previous one is not held up until the socket has more.
    if (buffer.size() > 0) {
      buffer.consume(parser.put(buffer.data(), error));
      // need_more only means that the head is still incomplete; the loop then reads on until the
      // deadline.
      if (error && error != http::error::need_more) return error;
      if (parser.is_done()) return {};
      // The head is complete but the message is not, so the request announces a body, which is not
      // accepted here.
      if (parser.is_header_done()) return http::error::unexpected_body;
    }
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd ready{socket.native_handle(), POLLIN, 0};
    int result;
    // The time left is held at 0 or above, because poll takes a negative timeout as "wait without
    // limit". A signal only restarts the wait.
    do result = ::poll(&ready, 1, int(std::max<std::int64_t>(0, left.count())));
    while (result < 0 && errno == EINTR);
    if (result == 0) return asio::error::timed_out;
    const size_t count = socket.read_some(buffer.prepare(4096), error);
    if (error) return error;
    buffer.commit(count);
  }
}

QString client_address(const asio::ip::tcp::socket& socket) {
  boost::system::error_code error;
  const auto endpoint = socket.remote_endpoint(error);
  return error ? QStringLiteral("unknown") : QString::fromStdString(endpoint.address().to_string());
}

}  // namespace

void serve_connection(StreamProxyServer& server, asio::ip::tcp::socket& socket, std::atomic<bool>& is_signed) {
  const QString client = client_address(socket);
  // The exception takes a failed write straight out of whatever handler is sending, with no result
  // to check after each piece.
  ResponseWriter::Send send = [&socket](const QByteArray& bytes) {
    boost::system::error_code error;
    asio::write(socket, asio::buffer(bytes.constData(), static_cast<size_t>(bytes.size())), error);
    if (error) throw ClientGone();
  };
  boost::beast::flat_buffer buffer;
  // The first head has 5000 ms and each later one 15000 ms, counted from the moment the previous
  // answer was done.
  for (int timeout_ms = REQUEST_HEAD_TIMEOUT_MS;; timeout_ms = KEEP_ALIVE_TIMEOUT_MS) {
    http::request_parser<http::empty_body> parser;
    parser.header_limit(MAX_REQUEST_HEAD);
    const boost::system::error_code error = read_head(socket, buffer, parser, timeout_ms);
    // The client closed, reset, went quiet past its deadline or was let go: nothing to answer.
    if (error == http::error::end_of_stream || error == asio::error::connection_reset || error == asio::error::eof ||
        error == asio::error::connection_aborted || error == asio::error::shut_down ||
        error == asio::error::bad_descriptor || error == asio::error::timed_out)
      break;
    ResponseWriter writer(send);
    try {
      // After a head that could not be parsed, the start of the next request is unknown, so the
      // connection ends with the answer.
      if (error) {
        server.log().debug(client + QStringLiteral(" - bad request: ") + QString::fromStdString(error.message()));
        send_simple(writer, 400, "Bad Request", "text/plain", "Bad request\n");
        break;
      }
      const auto& request = parser.get();
      const QByteArray target(request.target().data(), static_cast<int>(request.target().size()));
      // Set before the request is answered, so it already holds during a long response. Later
      // unsigned requests do not clear it.
      if (is_signed_target(server, target)) is_signed = true;
      server.log().debug(client + QStringLiteral(" - \"") +
                         QString::fromStdString(std::string(request.method_string())) + QLatin1Char(' ') +
                         QString::fromUtf8(target) + QStringLiteral(" HTTP/1.1\""));
      if (request.method() != http::verb::get) {
        send_simple(writer, 501, "Not Implemented", "text/plain", "Only GET is served\n");
        break;
      }
      RawHeaders headers;
      for (const auto& field : request)
        headers.append({QByteArray(field.name_string().data(), static_cast<int>(field.name_string().size())),
                        QByteArray(field.value().data(), static_cast<int>(field.value().size()))});
      // The request is answered in either case; the client's wish to close counts only afterwards.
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
