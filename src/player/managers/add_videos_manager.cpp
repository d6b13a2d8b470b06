/*
 * Collects videos from a file dialog, a URL dialog or the clipboard and passes them on through
 * signals. Each path runs its texts through filter_video_uris; the URL and clipboard paths share
 * add_valid, which reports an error when nothing passes the filter. The manager does not touch the
 * blocks itself, so a command has an effect only through whatever is connected to the signals.
 */
#include "player/managers/add_videos_manager.h"

#include "dialogs/add_urls_dialog.h"
#include "models/media_extensions.h"
#include "models/mime_uris.h"
#include "utils/qt_helpers.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>

#include <algorithm>

namespace {

// "Name (*.a *.b)" with the extensions in alphabetical order.
QString name_filter(const QString& name, const QSet<QString>& extensions) {
  QStringList patterns;
  for (const QString& extension : extensions) patterns.append(QStringLiteral("*.") + extension);
  // QSet iterates in no fixed order; sorting keeps the filter text the same from run to run.
  std::sort(patterns.begin(), patterns.end());
  return name + " (" + patterns.join(' ') + ")";
}

QStringList clipboard_uris() {
  // The clipboard may have no data object, which counts as empty.
  const QMimeData* data = QApplication::clipboard()->mimeData();
  return data ? extract_mime_uris(*data) : QStringList();
}

const QList<SupportedSites>& supported_sites() {
  static const QList<SupportedSites> sites{
      {QStringLiteral("Streamlink"), QStringLiteral("https://streamlink.github.io/plugins.html")},
      {QStringLiteral("yt-dlp"), QStringLiteral("https://github.com/yt-dlp/yt-dlp/blob/master/supportedsites.md")},
  };
  return sites;
}

}  // namespace

CommandMap AddVideosManager::commands() {
  return {
      {"add_videos",
       [this](const QVariantList&) {
         cmd_add_videos();
         return QVariant();
       }},
      {"add_urls",
       [this](const QVariantList&) {
         cmd_add_urls();
         return QVariant();
       }},
      {"add_from_clipboard",
       [this](const QVariantList&) {
         cmd_add_from_clipboard();
         return QVariant();
       }},
      {"is_clipboard_full", [this](const QVariantList&) -> QVariant { return is_clipboard_full(); }},
  };
}

void AddVideosManager::cmd_add_videos() {
  QFileDialog dialog(window(), translate("Dialog - Add Files", "Add Files", "Header"));
  dialog.setFileMode(QFileDialog::ExistingFiles);
  // The dialog starts on the first filter, so the media one is preselected.
  dialog.setNameFilters({name_filter(translate("Dialog - Add Files", "Media", "File formats"), SUPPORTED_MEDIA_EXT),
                         name_filter(translate("Dialog - Add Files", "Video", "File formats"), SUPPORTED_VIDEO_EXT),
                         name_filter(translate("Dialog - Add Files", "Audio", "File formats"), SUPPORTED_AUDIO_EXT)});
  if (dialog.exec() != QDialog::Accepted) return;
  // Unlike add_valid, this emits the filtered list whatever its size, so receivers must accept an
  // empty one.
  Q_EMIT videos_added(filter_video_uris(dialog.selectedFiles()));
}

void AddVideosManager::cmd_add_urls() {
  const QStringList urls = QAddURLsDialog::get_urls(window(), translate("Dialog - Add URLs", "Add URL(s)", "Header"),
                                                    accepted_url_schemes(), supported_sites());
  // An empty list ends quietly; the message is kept for texts that were given but failed the
  // filter.
  if (!urls.isEmpty()) add_valid(urls, translate("Error", "No valid URLs found!"));
}

void AddVideosManager::cmd_add_from_clipboard() {
  const QStringList uris = clipboard_uris();
  if (!uris.isEmpty()) add_valid(uris, translate("Error", "No valid URLs or files found!"));
}

// The message appears only if no text passes. When some do, their videos are emitted and the
// dropped texts go unreported.
void AddVideosManager::add_valid(const QStringList& uris, const QString& none_valid_message) {
  const QList<Video> videos = filter_video_uris(uris);
  if (videos.isEmpty()) Q_EMIT error(none_valid_message);
  else Q_EMIT videos_added(videos);
}

// Checks only that URIs are present, not that they are valid, so add_from_clipboard may still end
// in the error message.
bool AddVideosManager::is_clipboard_full() const { return !clipboard_uris().isEmpty(); }
