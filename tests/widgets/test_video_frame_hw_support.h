#pragma once

#include "models/video.h"
#include "vlc_player/media_input.h"
#include "vlc_player/vlc_discovery.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QThread>
#include <gtest/gtest.h>

#include <functional>

// What the hardware back-end tests share: real libVLC with outputs that need no window or
// sound card, the generated clips, and a bounded wait for what the players report.
namespace hw_test {

inline const QStringList DUMMY_OUTPUTS{QStringLiteral("--vout=dummy"), QStringLiteral("--aout=dummy")};

inline void load_libvlc() {
  static const QString version = init_vlc();
  Q_UNUSED(version);
}

inline QString media(const QString& name) { return QDir(TESSAMORPH_MEDIA_DIR).filePath(name); }

inline MediaInput input(const QString& name, bool is_paused = false, QSize size = {320, 180}) {
  Video video = Video::from_uri(media(name));
  video.is_paused = is_paused;
  video.is_start_random = false;
  video.aspect_mode = VideoAspect::FIT;
  return MediaInput(video.uri.text(), false, false, size, video);
}

// Handles events, deferred deletions included (as the event loop would), until the condition
// holds; false means a hang.
inline bool wait_until(const std::function<bool()>& done, int timeout_ms = 20000) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    if (timer.elapsed() > timeout_ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QThread::msleep(2);
  }
  return true;
}

inline bool wait_count(const QSignalSpy& spy, int count) {
  return wait_until([&] { return spy.count() >= count; });
}

}  // namespace hw_test
