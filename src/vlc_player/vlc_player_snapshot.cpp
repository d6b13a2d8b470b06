#include "vlc_player/vlc_player_base.h"

#include "params/env.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// A fresh folder that outlives this call: the interface deletes it after reading the picture.
QString make_snapshot_dir() {
  const QString base = env().IS_FLATPAK && env().FLATPAK_RUNTIME_DIR ? *env().FLATPAK_RUNTIME_DIR : QDir::tempPath();
  QTemporaryDir dir(QDir(base).filePath(QStringLiteral("snapshot-XXXXXX")));
  if (!dir.isValid()) return {};
  dir.setAutoRemove(false);
  return dir.path();
}

}  // namespace

void VlcPlayerBase::snapshot() {
  if (!media_player_) return;
  const QString dir = make_snapshot_dir();
  if (dir.isEmpty()) {
    log_.warning(QStringLiteral("Failed to take snapshot"));
    notify_snapshot_taken(QString());
    return;
  }
  const QString path = QDir(dir).filePath(QStringLiteral("snapshot.png"));
  log_.debug(QStringLiteral("Taking snapshot to ") + path);

  EventWaiter::PreparedWait taken = event_waiter_.waiting_for(QStringLiteral("snapshot_taken"), SNAPSHOT_TIMEOUT_S);
  int result = vlc().libvlc_video_take_snapshot(media_player_, 0, QFile::encodeName(path).constData(), 0, 0);
  // A refusal (no video output) is final at once; only an accepted request is waited for.
  if (result == 0) {
    try {
      taken.wait();
    } catch (const WaitTimeoutError&) {
      log_.warning(QStringLiteral("Timed out to take snapshot"));
      result = -1;
    }
  }
  if (result != 0) {
    log_.warning(QStringLiteral("Failed to take snapshot"));
    QFile::remove(path);
    QDir().rmdir(dir);
    notify_snapshot_taken(QString());
    return;
  }
  notify_snapshot_taken(path);
}
