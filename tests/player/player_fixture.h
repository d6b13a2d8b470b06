#pragma once

#include "common/modal_helper.h"
#include "models/video.h"
#include "player/managers/grid_manager.h"
#include "player/managers/playlist_manager.h"
#include "player/managers/video_blocks_manager.h"
#include "player/player.h"
#include "settings/settings.h"
#include "widgets/video_block.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QMouseEvent>
#include <QFileDialog>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

// A real window on the dummy back-end, with media files that exist (empty: nothing decodes them).
struct PlayerFixture : ::testing::Test {
  QTemporaryDir media;
  std::unique_ptr<Player> player;

  PlayerFixture() {
    Settings::instance().set("player/video_driver", QVariant::fromValue(VideoDriver::DUMMY));
    player = std::make_unique<Player>();
    player->resize(800, 600);
    player->show();
  }
  ~PlayerFixture() override {
    player->manager<VideoBlocksManager>()->close_all();
    player.reset();
    for (const QString& key : Settings::keys()) Settings::instance().reset(key);
  }

  QString file(const QString& name) const {
    const QString path = QDir(media.path()).filePath(name);
    QFile f(path);
    if (!f.exists() && f.open(QIODevice::WriteOnly)) f.write("x");
    return path;
  }
  QList<Video> videos(int count) const {
    QList<Video> list;
    for (int i = 0; i < count; ++i) list.append(Video::from_uri(file(QString("v%1.mp4").arg(i))));
    return list;
  }
  VideoBlocksManager* blocks_manager() const { return player->manager<VideoBlocksManager>(); }
  GridManager* grid() const { return player->manager<GridManager>(); }
  PlaylistManager* playlist() const { return player->manager<PlaylistManager>(); }
  const VideoBlocks& blocks() const { return blocks_manager()->blocks(); }
  // Adds dummy blocks and waits until all have loaded and the grid placed them.
  void add_loaded(int count) {
    blocks_manager()->add_videos(videos(count));
    ASSERT_TRUE(QTest::qWaitFor([this] { return blocks().is_all_initialized(); }, 10000));
    QApplication::processEvents();
  }
  // Puts the pointer at a point of the window and lets the window see it move there.
  void point_at(const QPoint& in_window) {
    QCursor::setPos(player->mapToGlobal(in_window));
    QMouseEvent move(QEvent::MouseMove, in_window, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(player.get(), &move);
  }
  void point_at(const VideoBlock* block) { point_at(block->geometry().center()); }
  QVariant command(const QString& name, const QVariantList& args = {}) const {
    return player->context().commands().call(name, args);
  }
  // Saves through the real save dialog, typing the given file name.
  void save_as(const QString& path) {
    when_modal<QFileDialog>(
        [path](QFileDialog* dialog) {
          dialog->selectFile(path);
          QMetaObject::invokeMethod(dialog, "accept");
        },
        [this] { command("save_playlist"); });
  }
};
