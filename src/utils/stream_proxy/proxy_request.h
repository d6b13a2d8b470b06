#pragma once

#include "models/streams.h"
#include "utils/stream_proxy/proxy_response.h"

#include <QMap>
#include <QString>

#include <stdexcept>

// A query that cannot be read: bad percent-encoding or text that is not UTF-8.
class InvalidQuery : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The query of a request target as key/value pairs: percent-decoded, "+" as a blank, the last of
// a repeated key wins, pairs with empty values dropped.
QMap<QString, QString> parse_query(const QByteArray& target);

// The request headers that go upstream: all but those the session sets itself and those that
// belong to the connection to us.
HeaderMap forwarded_headers(const RawHeaders& request_headers);

// Headers as log text, with the values of credentials left out.
QString loggable_headers(const HeaderMap& headers);
