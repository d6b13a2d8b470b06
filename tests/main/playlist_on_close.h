#pragma once

// Saving the grid as a user does when closing the window, and reading the saved file's lines.
#include "common/program_run.h"
#include "x11_close_request.h"

#include <QFile>
#include <QString>
#include <gtest/gtest.h>

// The first line of the playlist file that starts with `prefix` ("#P:", "#V0:"), or nothing.
inline QString playlist_file_line(const QString& path, const QByteArray& prefix) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  for (const QByteArray& line : file.readAll().split('\n'))
    if (line.startsWith(prefix)) return QString::fromUtf8(line);
  return {};
}

// Asks the window to close, says yes to saving the playlist and names the file `path`.
inline void save_playlist_on_close(const QString& window, const QString& path) {
  ASSERT_TRUE(request_window_close(window));
  const QString box = poll("xdotool search --onlyvisible --name '^Playlist' | head -1", is_not_empty);
  ASSERT_FALSE(box.isEmpty()) << "the unsaved question never appeared";
  shell("xdotool key --window " + box + " y");
  const QString dialog = poll("xdotool search --onlyvisible --name '^Save Playlist' | head -1", is_not_empty);
  ASSERT_FALSE(dialog.isEmpty()) << "the save dialog never appeared";
  shell("xdotool key --window " + dialog + " ctrl+a");
  shell("xdotool type --window " + dialog + " '" + path + "'");
  shell("xdotool key --window " + dialog + " Return");
}
