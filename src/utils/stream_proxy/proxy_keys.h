#pragma once

#include <QHash>
#include <QString>
#include <QUuid>

#include <deque>
#include <mutex>
#include <optional>

// The HLS keys a server hands out, by an identifier that tells nothing of the key's address: a
// key's URI is a secret of its stream, and a local URL that carried it would reach the player's
// log. Safe from any thread; holds the latest MAX_KEYS keys, which no playlist ever outgrows.
class ProxyKeys {
 public:
  static constexpr size_t MAX_KEYS = 256;

  explicit ProxyKeys(const QUuid& name_space) : namespace_(name_space) {}

  // The identifier of the key at `url`, the same for the same address.
  QString add(const QString& url);
  // Absent when unknown, or forgotten for newer keys.
  std::optional<QString> url(const QString& id) const;

 private:
  const QUuid namespace_;
  mutable std::mutex mutex_;
  QHash<QString, QString> urls_;
  std::deque<QString> order_;  // identifiers, oldest first
};
