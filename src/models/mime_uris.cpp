/*
 * Turns dropped or copied data into a list of entries to open, and finds a playlist in such a
 * list. Candidates are collected first and then pass one common filter, which keeps their order
 * and any duplicates.
 */
#include "models/mime_uris.h"

#include "utils/qt_helpers.h"

#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

QStringList extract_mime_uris(const QMimeData& data) {
  QStringList candidates;
  if (data.hasUrls()) {
    // Local URLs become plain paths, as the file tests below need them.
    for (const QUrl& url : data.urls()) candidates.append(url.isLocalFile() ? url.toLocalFile() : url.toString());
  } else if (data.hasText()) {
    for (const QString& line : data.text().split(QLatin1Char('\n'))) {
      const QString trimmed = line.trimmed();
      if (!trimmed.isEmpty()) candidates.append(trimmed);
    }
  }
  QStringList uris;
  for (const QString& candidate : candidates) {
    // A folder stands for the media files in it.
    const QFileInfo info(candidate);
    if (is_url(candidate) || info.isFile() || info.isDir()) uris.append(candidate);
  }
  return uris;
}

std::optional<QString> get_playlist_path(const QStringList& uris) {
  for (const QString& uri : uris) {
    // The isFile test passes over a folder named "x.tesl".
    if (uri.endsWith(QLatin1String(".tesl"), Qt::CaseInsensitive) && QFileInfo(uri).isFile()) return uri;
  }
  return std::nullopt;
}
