/*
 * Gives each key address a name-based UUID and looks the address up again by it. The hash serves
 * lookups, the queue decides which key is dropped when full, and one mutex keeps them in step.
 */
#include "utils/stream_proxy/proxy_keys.h"

QString ProxyKeys::add(const QString& url) {
  const QString id = QUuid::createUuidV5(namespace_, url).toString(QUuid::WithoutBraces);
  const std::lock_guard<std::mutex> lock(mutex_);
  // Adding a known key again does not renew its place in the queue.
  if (urls_.contains(id)) return id;
  if (order_.size() == MAX_KEYS) {
    urls_.remove(order_.front());
    order_.pop_front();
  }
  urls_.insert(id, url);
  order_.push_back(id);
  return id;
}

std::optional<QString> ProxyKeys::url(const QString& id) const {
  const std::lock_guard<std::mutex> lock(mutex_);
  const auto found = urls_.constFind(id);
  if (found == urls_.constEnd()) return std::nullopt;
  return *found;
}
