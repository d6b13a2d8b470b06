#pragma once

#include <boost/asio/ip/tcp.hpp>

class StreamProxyServer;

#include <atomic>

// A whole request head must come within this of the connection's start...
inline constexpr int REQUEST_HEAD_TIMEOUT_MS = 5000;
// ...and the next one within this of the last answer, or the connection is closed.
inline constexpr int KEEP_ALIVE_TIMEOUT_MS = 15000;

// Serves the requests of one client connection, one after another, until it closes, goes quiet
// past its deadline or a response cannot tell where its body ends. `is_signed` is set once a
// request carried a signature of the proxy: such a connection is the player's own.
void serve_connection(StreamProxyServer& server, boost::asio::ip::tcp::socket& socket, std::atomic<bool>& is_signed);
