// Saving on a file system with no space left: the playlist and the settings file stay byte for
// byte as they were, and the failure is reported, not taken for success. The full file system is
// a small tmpfs mounted in a mount namespace of a helper process, reached through its /proc root.
#include "models/playlist.h"
#include "settings/settings.h"
#include "utils/log_capture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// A 64 KiB tmpfs over a folder of its own, alive as long as this object.
class FullFileSystem {
 public:
  FullFileSystem() {
    helper_.start("unshare", {"-m", "--propagation", "private", "sh", "-c",
                              "mount -t tmpfs -o size=64k tmpfs \"$0\" && touch \"$0/.mounted\" && exec sleep 600",
                              folder_.path()});
    if (!helper_.waitForStarted(5000)) return;
    root_ = QStringLiteral("/proc/%1/root%2").arg(helper_.processId()).arg(folder_.path());
    for (int i = 0; i < 200 && helper_.state() == QProcess::Running; ++i) {
      if (QFile::exists(path(".mounted"))) return;
      QThread::msleep(20);
    }
    root_.clear();
  }
  ~FullFileSystem() {
    helper_.kill();
    helper_.waitForFinished(5000);
  }

  bool is_mounted() const { return !root_.isEmpty(); }
  QString refusal() { return QString::fromLocal8Bit(helper_.readAllStandardError()); }
  QString path(const QString& name) const { return root_ + "/" + name; }

  // Takes every block that is left.
  void fill() {
    QFile filler(path("filler"));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return;
    const QByteArray block(4096, 'f');
    while (filler.write(block) == block.size()) {}
  }

 private:
  QTemporaryDir folder_;
  QProcess helper_;
  QString root_;
};

QByteArray contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

TEST(FullDisk, SavesThatCannotWriteEveryByteLeaveTheOldFilesAndSaySo) {
  FullFileSystem disk;
  if (!disk.is_mounted()) GTEST_SKIP() << "mounting a tmpfs was refused: " << disk.refusal().toStdString();

  Playlist old_playlist;
  for (int i = 0; i < 8; ++i)
    old_playlist.videos.append(Video::from_uri(QStringLiteral("https://example.org/clip-%1.mp4").arg(i)));
  const QString tesl = disk.path("grid.tesl");
  write(tesl, old_playlist.dumps().toUtf8());
  const QString ini = disk.path("settings.ini");
  write(ini, "[player]\nvideo_driver=vlc_sw\n");
  const QByteArray playlist_before = contents(tesl);
  const QByteArray settings_before = contents(ini);
  disk.fill();

  Playlist larger = old_playlist;
  larger.videos.append(Video::from_uri(QStringLiteral("https://example.org/one-more.mp4")));
  try {
    larger.save(tesl);
    ADD_FAILURE() << "a save on a full disk reported success";
  } catch (const PlaylistError& failure) {
    EXPECT_TRUE(failure.text().contains("No space left on device")) << failure.text().toStdString();
  }
  EXPECT_EQ(contents(tesl), playlist_before);

  LogCapture log;
  {
    Settings settings(ini);
    settings.set("misc/vlc_options", QString(4000, 'x'));
    settings.sync();
    EXPECT_EQ(contents(ini), settings_before);
    // The change stays for this run and for the next try.
    EXPECT_EQ(settings.get("misc/vlc_options").toString(), QString(4000, 'x'));
  }
  EXPECT_EQ(contents(ini), settings_before) << "closing the store wrote over the old file";
  EXPECT_TRUE(log.messages().contains("Cannot save the settings file " + ini)) << log.text().toStdString();
  EXPECT_EQ(QDir(disk.path("")).entryList({"*.tesl*", "settings*"}, QDir::Files | QDir::Hidden),
            (QStringList{"grid.tesl", "settings.ini"}))
      << "a temporary file was left behind";
}

}  // namespace
