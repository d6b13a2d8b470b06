#pragma once

#include "common/modal_helper.h"
#include "models/video.h"
#include "player/managers/grid_manager.h"
#include "player/managers/playlist_manager.h"
#include "player/managers/video_blocks_manager.h"
#include "player/player.h"
#include "settings/settings.h"
#include "widgets/video_block.h"

#include <QDir>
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
    player->manager_as<VideoBlocksManager>("video_blocks")->close_all();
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
  VideoBlocksManager* blocks_manager() const { return player->manager_as<VideoBlocksManager>("video_blocks"); }
  GridManager* grid() const { return player->manager_as<GridManager>("grid"); }
  PlaylistManager* playlist() const { return player->manager_as<PlaylistManager>("playlist"); }
  const VideoBlocks& blocks() const { return blocks_manager()->blocks(); }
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
