// The screensaver manager against a stand-in inhibit service on a private session bus: the display
// is kept awake exactly while something plays, and playback never depends on the service.
#include "player/managers/screensaver_manager.h"
#include "player/player_fixture.h"
#include "utils/keep_awake.h"
#include "utils/log_capture.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>

namespace {

const QString SERVICE = QStringLiteral("org.freedesktop.ScreenSaver");

// Answers Inhibit with a new cookie each time and records every call, on a connection of its own
// so that the program's calls really travel through the bus.
class FakeScreenSaver : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
 public:
  FakeScreenSaver() : bus_(QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("fake"))) {
    registered_ = bus_.registerObject(QStringLiteral("/ScreenSaver"), this, QDBusConnection::ExportAllSlots) &&
                  bus_.registerService(SERVICE);
  }
  ~FakeScreenSaver() override {
    bus_.unregisterService(SERVICE);
    bus_.unregisterObject(QStringLiteral("/ScreenSaver"));
    QDBusConnection::disconnectFromBus(QStringLiteral("fake"));
  }
  bool is_registered() const { return registered_; }

  QStringList calls;

 public Q_SLOTS:
  uint Inhibit(const QString& application, const QString& reason) {
    calls.append(QStringLiteral("Inhibit %1 %2 -> %3").arg(application, reason).arg(++last_cookie_));
    return last_cookie_;
  }
  void UnInhibit(uint cookie) { calls.append(QStringLiteral("UnInhibit %1").arg(cookie)); }

 private:
  QDBusConnection bus_;
  bool registered_ = false;
  uint last_cookie_ = 40;
};

// The service must be on the bus before the window looks for it.
struct WithFakeService {
  FakeScreenSaver service;
};

struct ScreensaverTest : WithFakeService, PlayerFixture {
  void SetUp() override {
    ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()) << "no session bus: run under dbus-run-session";
    ASSERT_TRUE(service.is_registered());
  }
  void add_playing(int count) {
    blocks_manager()->add_videos(videos(count));
    ASSERT_TRUE(QTest::qWaitFor([this] { return blocks().is_all_initialized(); }, 10000));
  }
  void set_paused(int i, bool is_paused) {
    VideoBlock* block = blocks().at(i);
    block->set_pause(is_paused);
    ASSERT_TRUE(QTest::qWaitFor([&] { return block->video_params()->is_paused == is_paused; }, 10000));
  }
  bool wait_calls(const QStringList& expected) {
    const bool arrived = QTest::qWaitFor([&] { return service.calls.size() >= expected.size(); }, 10000);
    // Late duplicates would show up here too.
    QTest::qWait(0);
    return arrived && service.calls == expected;
  }
  const KeepAwake& keep_awake() const { return player->manager<ScreensaverManager>()->keep_awake(); }
};

const QString INHIBIT_41 = QStringLiteral("Inhibit Tessamorph Playing media. -> 41");
const QString INHIBIT_42 = QStringLiteral("Inhibit Tessamorph Playing media. -> 42");

TEST_F(ScreensaverTest, InhibitsWhilePlayingAndGivesTheSameCookieBackOnPause) {
  ASSERT_NO_FATAL_FAILURE(add_playing(2));
  EXPECT_TRUE(wait_calls({INHIBIT_41})) << service.calls.join('\n').toStdString();
  EXPECT_TRUE(keep_awake().is_screensaver_off());

  // One still plays: nothing changes.
  ASSERT_NO_FATAL_FAILURE(set_paused(0, true));
  ASSERT_NO_FATAL_FAILURE(set_paused(1, true));
  EXPECT_TRUE(wait_calls({INHIBIT_41, "UnInhibit 41"})) << service.calls.join('\n').toStdString();
  EXPECT_FALSE(keep_awake().is_screensaver_off());

  ASSERT_NO_FATAL_FAILURE(set_paused(1, false));
  EXPECT_TRUE(wait_calls({INHIBIT_41, "UnInhibit 41", INHIBIT_42})) << service.calls.join('\n').toStdString();
}

TEST_F(ScreensaverTest, ClosingTheLastPlayingBlockLetsTheDisplaySleep) {
  ASSERT_NO_FATAL_FAILURE(add_playing(2));
  ASSERT_NO_FATAL_FAILURE(set_paused(0, true));
  ASSERT_TRUE(wait_calls({INHIBIT_41})) << service.calls.join('\n').toStdString();

  blocks().at(1)->close();
  ASSERT_EQ(blocks().size(), 1);
  EXPECT_TRUE(wait_calls({INHIBIT_41, "UnInhibit 41"})) << service.calls.join('\n').toStdString();
}

TEST_F(ScreensaverTest, WithTheSettingOffPlayingNeverInhibits) {
  Settings::instance().set("player/inhibit_screensaver", false);
  ASSERT_NO_FATAL_FAILURE(add_playing(1));
  ASSERT_NO_FATAL_FAILURE(set_paused(0, true));
  ASSERT_NO_FATAL_FAILURE(set_paused(0, false));
  // A round trip through the bus: any call made before it has arrived by now.
  ASSERT_TRUE(QDBusConnection::sessionBus().interface()->isServiceRegistered(SERVICE).value());
  QTest::qWait(0);
  EXPECT_TRUE(service.calls.isEmpty()) << service.calls.join('\n').toStdString();
}

// Logging starts before the window, so the look-up at creation is captured too.
struct WithLog {
  LogCapture log;
};

struct ScreensaverWithoutServiceTest : WithLog, PlayerFixture {};

TEST_F(ScreensaverWithoutServiceTest, PlaybackGoesOnAndEachAttemptIsLogged) {
  ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()) << "no session bus: run under dbus-run-session";
  blocks_manager()->add_videos(videos(1));
  VideoBlock* block = blocks().at(0);
  ASSERT_TRUE(QTest::qWaitFor([&] { return block->is_video_initialized(); }, 10000));
  EXPECT_FALSE(block->video_params()->is_paused);
  block->set_pause(true);
  ASSERT_TRUE(QTest::qWaitFor([&] { return block->video_params()->is_paused; }, 10000));
  block->set_pause(false);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !block->video_params()->is_paused; }, 10000));

  const QStringList messages = log.messages();
  EXPECT_TRUE(messages.contains("DBus interface org.freedesktop.ScreenSaver is not valid"));
  EXPECT_TRUE(messages.contains("DBus interface org.gnome.SessionManager is not valid"));
  EXPECT_GE(messages.count("DBus interface is not initialized"), 2) << messages.join('\n').toStdString();
}

}  // namespace

#include "test_screensaver.moc"
