#include "utils/file_walk.h"

#include "models/line_break.h"
#include "models/media_extensions.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QVector>

#include <algorithm>

namespace {

// The extension as the dot-separated tail of the name; a name that is only a leading-dot word
// (".mp4") has none.
QString extension_of(const QString& name) {
  int first = 0;
  while (first < name.size() && name.at(first) == QLatin1Char('.')) ++first;
  const int dot = name.lastIndexOf(QLatin1Char('.'));
  return dot > first ? name.mid(dot + 1).toLower() : QString();
}

Qt::CaseSensitivity path_case() {
#ifdef Q_OS_WIN
  return Qt::CaseInsensitive;
#else
  return Qt::CaseSensitive;
#endif
}

// Names compare by code point, after folding case where the platform ignores it.
QVector<uint> sort_key(const QString& name) {
  return (path_case() == Qt::CaseInsensitive ? name.toLower() : name).toUcs4();
}

// Index of the file's own entry in its siblings, or -1.
int index_in(const QStringList& siblings, const QString& path) {
  const QString name = QFileInfo(path).fileName();
  for (int i = 0; i < siblings.size(); ++i)
    if (QFileInfo(siblings.at(i)).fileName().compare(name, path_case()) == 0) return i;
  return -1;
}

std::optional<QString> step(const QStringList& siblings, const QString& path, int offset) {
  const int index = index_in(siblings, path);
  if (index < 0) return std::nullopt;
  const int count = siblings.size();
  return siblings.at(((index + offset) % count + count) % count);
}

}  // namespace

QStringList sibling_media_files(const QString& path) {
  // The folder part is kept as written so that the file itself comes back as the same text.
  const int cut = QDir::fromNativeSeparators(path).lastIndexOf(QLatin1Char('/'));
  if (cut < 0) return {};
  const QString prefix = path.left(cut + 1);
  const QDir folder(QDir::fromNativeSeparators(path.left(cut + 1)));
  QStringList names;
  for (const QFileInfo& entry : folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
    if (!entry.isFile() || !SUPPORTED_MEDIA_EXT.contains(extension_of(entry.fileName()))) continue;
    // A grid never holds a name that a playlist could not write on one line.
    if (contains_line_break(entry.fileName())) continue;
    names.append(entry.fileName());
  }
  std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) { return sort_key(a) < sort_key(b); });
  QStringList paths;
  for (const QString& name : names) paths.append(prefix + name);
  return paths;
}

std::optional<QString> next_video_file(const QString& path, bool shuffle) {
  QStringList siblings = sibling_media_files(path);
  if (shuffle) std::shuffle(siblings.begin(), siblings.end(), *QRandomGenerator::global());
  return step(siblings, path, 1);
}

std::optional<QString> previous_video_file(const QString& path) { return step(sibling_media_files(path), path, -1); }
