#pragma once

#include <boost/asio/ip/tcp.hpp>

class StreamProxyServer;

// Serves the requests of one client connection, one after another, until it closes or a response
// cannot tell where its body ends.
void serve_connection(StreamProxyServer& server, boost::asio::ip::tcp::socket& socket);
