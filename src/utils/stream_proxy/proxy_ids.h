#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUuid>

// The identifier of a record in one server: a name-based UUID in the server's random namespace of
// the decimal text of the record's content hash.
QString proxy_identifier(const QUuid& name_space, quint64 content_hash);

// Signs the local URLs a server hands out, with a key drawn when the server starts, so that the
// server only ever fetches what it issued itself.
class UrlSigner {
 public:
  UrlSigner();

  QString sign(const QStringList& fields) const;
  // In constant time.
  bool verify(const QStringList& fields, const QString& signature) const;

 private:
  QByteArray key_;
};
