/*
 * Moves playlists between files and the running grid. Arguments lead either to a playlist file or
 * to a list of videos; a file that reads well goes through load_playlist, which closes the present
 * grid and then emits the new contents part by part. current_playlist gathers the same parts back
 * from the context, both for saving and for detecting changes. saved_state_ links the two
 * directions: a load or save stores a digest there, and a close compares the grid with it before
 * anything is dropped.
 */
#include "player/managers/playlist_manager.h"

#include "dialogs/custom_message_box.h"
#include "models/mime_uris.h"
#include "player/context.h"
#include "player/refusal_message.h"
#include "player/video_blocks.h"
#include "settings/settings.h"
#include "utils/qt_helpers.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include <algorithm>

namespace {

constexpr const char* EXTENSION = ".tesl";

// Ignores case, so "Trip.TESL" is kept as typed.
bool has_playlist_extension(const QString& path) { return path.toLower().endsWith(QLatin1String(EXTENSION)); }

}  // namespace

CommandMap PlaylistManager::commands() {
  return {
      {"open_playlist",
       [this](const QVariantList&) {
         cmd_open_playlist();
         return QVariant();
       }},
      {"save_playlist",
       [this](const QVariantList&) {
         cmd_save_playlist();
         return QVariant();
       }},
      {"close_playlist", [this](const QVariantList&) -> QVariant { return cmd_close_playlist(); }},
  };
}

// Works on the text that dumps returns, so a property counts as changed only if it alters that
// text.
QByteArray PlaylistManager::digest(const Playlist& playlist) {
  return QCryptographicHash::hash(playlist.dumps().toUtf8(), QCryptographicHash::Sha256);
}

void PlaylistManager::process_arguments(const QStringList& arguments) {
  if (arguments.isEmpty()) return;
  // A playlist among the arguments wins, and the remaining arguments are then ignored.
  if (const auto path = get_playlist_path(arguments)) return load_playlist_file(*path);
  const VideoIntake intake = take_in_videos(arguments);
  if (!intake.videos.isEmpty()) {
    Q_EMIT videos_loaded(intake.videos);
    Q_EMIT alert();
  }
  // Loading and an error can go together: of three files with one refused, two are loaded and the
  // refusal is still reported. The general message serves when nothing was loaded and nothing
  // refused.
  if (intake.videos.isEmpty() || !intake.refused.isEmpty())
    Q_EMIT error(intake.refused.isEmpty() ? translate("Error", "No supported files or URLs!")
                                          : refusal_message(intake, translate("Error", "No supported files or URLs!")));
}

void PlaylistManager::load_playlist_file(const QString& path) {
  Playlist playlist;
  // Reading comes before any closing, so an unreadable or malformed file leaves the present grid
  // as it was.
  try {
    playlist = Playlist::read(path);
  } catch (const PlaylistError& failure) {
    switch (failure.kind()) {
      case PlaylistError::Kind::NOT_FOUND: Q_EMIT error(translate("Error", "File not found!") + "\n\n" + path); return;
      case PlaylistError::Kind::FORMAT:
        log().error(QStringLiteral("Playlist parse error: ") + failure.text());
        Q_EMIT error(translate("Error", "Invalid playlist format!") + "\n\n" + path);
        return;
      default:
        // A folder, no permission: the file cannot be read at all.
        log().error(QStringLiteral("Playlist read error: ") + failure.text());
        Q_EMIT error(translate("Error", "Cannot read the playlist file!") + "\n\n" + path);
        return;
    }
  }
  // Also tested before load_playlist, which would close the present grid to make room for nothing.
  if (playlist.videos.isEmpty()) {
    Q_EMIT error(translate("Error", "Empty or invalid playlist!") + "\n\n" + path);
    return;
  }
  if (!load_playlist(playlist)) return;
  // The digest is taken from the grid after loading, not from the playlist read, so whatever the
  // receivers adjusted does not count as a user's change. This needs them to have handled the
  // signals by the time load_playlist returns.
  saved_state_ = std::make_pair(path, digest(current_playlist()));
  Q_EMIT playlist_file_loaded(path);
}

bool PlaylistManager::load_playlist(const Playlist& playlist) {
  // The user can still refuse here, and then nothing of the new playlist has been emitted.
  if (!cmd_close_playlist()) return false;
  // Adding the blocks clears the snapshots and re-lays the grid, so the playlist's own follow.
  Q_EMIT videos_loaded(playlist.videos);
  Q_EMIT grid_state_loaded(playlist.grid_state);
  if (playlist.window_state && !playlist.window_state->geometry.isEmpty())
    Q_EMIT window_state_loaded(*playlist.window_state);
  if (!playlist.snapshots.isEmpty()) Q_EMIT snapshots_loaded(playlist.snapshots);
  Q_EMIT seek_sync_mode_loaded(playlist.seek_sync_mode);
  Q_EMIT shuffle_on_load_loaded(playlist.shuffle_on_load);
  Q_EMIT disable_click_pause_loaded(playlist.disable_click_pause);
  Q_EMIT disable_wheel_seek_loaded(playlist.disable_wheel_seek);
  Q_EMIT alert();
  return true;
}

void PlaylistManager::cmd_open_playlist() {
  QFileDialog dialog(window(), translate("Dialog - Open Playlist", "Open Playlist", "Header"));
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilter(translate("Dialog - Open Playlist", "Tessamorph Playlists", "File format") + " (*.tesl)");
  if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
    load_playlist_file(dialog.selectedFiles().first());
}

bool PlaylistManager::cmd_close_playlist() {
  if (!check_playlist_save()) return false;
  Q_EMIT playlist_closed();
  return true;
}

// True means the close may go on. No question is asked when tracking is off, the grid is empty or
// the digest matches; the digest comes last because it serializes the whole playlist.
bool PlaylistManager::check_playlist_save() {
  if (!Settings::instance().value<bool>("playlist/track_changes")) return true;
  if (ctx.video_blocks->isEmpty()) return true;
  if (!is_playlist_changed()) return true;
  Q_EMIT alert();
  const auto answer = QCustomMessageBox::cancellable_question(
      window(), translate("Dialog - Playlist close", "Playlist", "Header"),
      translate("Dialog - Playlist close", "Do you want to save the playlist?"));
  // An unsaved grid is not dropped: a cancelled or failed save abandons the close.
  if (answer == QMessageBox::Yes) return cmd_save_playlist();
  // Cancelling the question gives neither Yes nor No, so it returns false and the close is
  // abandoned.
  return answer == QMessageBox::No;
}

// A grid that was never loaded or saved counts as changed. Each call builds, serializes and hashes
// the full playlist, so it is too costly for frequent polling.
bool PlaylistManager::is_playlist_changed() const {
  return !saved_state_ || digest(current_playlist()) != saved_state_->second;
}

// Change detection relies on the sorting below as well: videos shuffled to c, a, b are recorded as
// a, b, c, which gives the same digest as before the shuffle. Videos with equal URIs keep their
// relative order.
Playlist PlaylistManager::current_playlist() const {
  Playlist playlist;
  playlist.grid_state = ctx.grid_state();
  playlist.window_state = ctx.window_state();
  playlist.snapshots = ctx.snapshots();
  playlist.seek_sync_mode = ctx.seek_sync_mode;
  playlist.shuffle_on_load = ctx.is_shuffle_on_load;
  playlist.disable_click_pause = ctx.is_disable_click_pause;
  playlist.disable_wheel_seek = ctx.is_disable_wheel_seek;
  playlist.videos = ctx.video_blocks->all_videos();
  // A shuffled grid is saved in a stable order, so the file does not change with every shuffle.
  if (playlist.shuffle_on_load)
    std::stable_sort(playlist.videos.begin(), playlist.videos.end(),
                     [](const Video& a, const Video& b) { return a.uri.text() < b.uri.text(); });
  return playlist;
}

bool PlaylistManager::cmd_save_playlist() {
  // Taken before the dialogs open, and used for both the file and the digest, so the two agree
  // even if the grid changes while the user chooses a name.
  const Playlist playlist = current_playlist();
  const QString proposed = saved_state_ ? saved_state_->first : QDir::home().filePath(QStringLiteral("Untitled.tesl"));
  log().debug(QStringLiteral("Proposed playlist save path: ") + proposed);
  QString path = QFileDialog::getSaveFileName(window(), translate("Dialog - Save Playlist", "Save Playlist", "Header"),
                                              proposed, QStringLiteral("*.tesl"));
  if (path.isEmpty()) return false;
  if (!has_playlist_extension(path)) {
    const QFileInfo info(path);
    // Replaces the last suffix: "trip.2.txt" becomes "trip.2.tesl". The file dialog knew only the
    // typed name, so an existing file under the new name needs a question of its own.
    path = QDir(info.path()).filePath(info.completeBaseName() + EXTENSION);
    if (QFileInfo::exists(path)) {
      const auto answer =
          QCustomMessageBox::question(window(), translate("Dialog - Playlist overwrite", "Playlist", "Header"),
                                      translate("Dialog - Playlist overwrite", "Do you want to overwrite {FILE_NAME}?")
                                          .replace(QStringLiteral("{FILE_NAME}"), QFileInfo(path).fileName()));
      if (answer != QMessageBox::Yes) return false;
    }
  }
  try {
    playlist.save(path);
  } catch (const PlaylistError& failure) {
    log().error(QStringLiteral("Playlist save error: ") + failure.text());
    Q_EMIT error(translate("Error", "Cannot save the playlist file!") + "\n\n" + failure.text());
    return false;
  }
  // Reached only after a successful write; a failed one leaves the old path and digest, and the
  // grid still counts as changed.
  saved_state_ = std::make_pair(path, digest(playlist));
  return true;
}
