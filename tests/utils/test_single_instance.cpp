// Delegation between instances: the wire form of the three message kinds, and the listener on a
// real socket in a runtime folder of its own, against peers that misbehave.
#include "common/silent_client.h"
#include "utils/log_capture.h"
#include "utils/single_instance/instance_listener.h"
#include "utils/single_instance/instance_message.h"
#include "utils/single_instance/single_instance.h"
#include "utils/single_instance/unix_peer.h"

#include <QSet>
#include <QFileInfo>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Counting distinct encodings in a set shows that no two of the five messages share bytes: a list
// holding "ping" and the bare text "ping" must differ on the wire, or the receiver could not tell
// a file name from a ping.
TEST(InstanceWire, EveryKindComesBackAsItselfAndTheListPingIsNotTheTextPing) {
  // Picks the edges of each kind: an empty list, an empty entry inside a list, a name with a space
  // and a letter outside ASCII, and a null text.
  const QList<InstanceMessage> messages = {QStringList{"ping"}, QString("ping"), QStringList{},
                                           QStringList{"/tmp/ä b.mp4", "https://example.org/v", ""}, QString()};
  QSet<QByteArray> encodings;
  for (const InstanceMessage& message : messages) {
    const QByteArray bytes = encode_instance_message(message);
    encodings.insert(bytes);
    EXPECT_EQ(decode_instance_message(bytes), message) << describe_instance_message(message).toStdString();
  }
  EXPECT_EQ(encodings.size(), messages.size());
}

TEST(InstanceWire, ForeignTruncatedAndPaddedBytesDecodeToNothing) {
  // The broken variants start from one valid encoding, and most differ from it in a single place,
  // so that a refusal can be put down to that place.
  const QByteArray good = encode_instance_message(QStringList{"a.mp4", "b.mp4"});
  QByteArray other_magic = good;
  other_magic[5] = 'X';
  QByteArray unknown_kind = good;
  unknown_kind[8] = char(9);
  // The stop marker of older versions: nothing on the wire may stop a listener any more.
  QByteArray stop_kind = good.left(9);
  // The length in front counts what follows its own four bytes, here 9 - 4 = 5. With the length
  // made to fit, the refusal cannot come from a wrong size.
  stop_kind[3] = char(5);
  stop_kind[8] = char(3);
  QByteArray long_claim = good;
  // Raising the top byte of the length makes the message claim at least 0x7f000000 bytes while
  // only a few are there.
  long_claim[0] = char(0x7f);
  const QList<QByteArray> cases = {QByteArray(),
                                   "ping",
                                   QByteArray(64, '\xff'),
                                   good.left(good.size() - 1),
                                   good + '\0',
                                   other_magic,
                                   unknown_kind,
                                   stop_kind,
                                   long_claim,
                                   QByteArray(INSTANCE_MESSAGE_MAX_BYTES + 1, '\0')};
  for (const QByteArray& bytes : cases)
    EXPECT_FALSE(decode_instance_message(bytes)) << bytes.left(16).toHex().toStdString();
}

TEST(UnixPeer, AConnectionFromThisUserIsAccepted) {
  // Both ends of a socket pair belong to this process, so the peer's user is the one running the
  // test.
  int pair[2];
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
  EXPECT_TRUE(is_peer_same_user(pair[0]));
  ::close(pair[0]);
  ::close(pair[1]);
}

// GoogleTest builds a new fixture object for each test, so every test has a runtime folder of its
// own and no two can meet at one address.
class InstanceEndpointTest : public ::testing::Test {
 protected:
  // The subfolder does not exist at first: QTemporaryDir makes only its own folder, so whoever
  // first needs the address has to create the rest.
  QString address() const { return QDir(runtime.path()).filePath("tessamorph/tessamorph-fileopen.socket"); }
  QByteArray ping() const { return encode_instance_message(QString("ping")); }

  QTemporaryDir runtime;
};

// A socket file with nobody listening, as a killed primary leaves it.
void leave_stale_socket(const QString& path) {
  // bind() creates the socket file but no folders, so the folder must be there first.
  QDir().mkpath(QFileInfo(path).absolutePath());
  sockaddr_un target{};
  target.sun_family = AF_UNIX;
  // The path and its closing zero have to fit sun_path, which is 108 bytes on Linux.
  std::strcpy(target.sun_path, QFile::encodeName(path).constData());
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  // bind() leaves a file that close() does not remove, and without listen() a connection to it is
  // refused. A failed assertion returns from this helper alone, which is why the caller checks
  // that the file exists.
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&target), sizeof(target)), 0);
  ::close(fd);
}

// The steps build on each other: each probe has to leave the address free for what the next step
// puts there.
TEST_F(InstanceEndpointTest, ProbeClearsWhatNobodyAnswersFromAndFindsALiveEndpoint) {
  EXPECT_FALSE(probe_instance_endpoint(address(), ping()));
  // Qt gives each class of users one hexadecimal digit, so 0x0077 covers group and others: a
  // folder of mode 0700 leaves 0 here, one of mode 0755 leaves 0x0055.
  EXPECT_EQ(QFileInfo(QFileInfo(address()).absolutePath()).permissions() & 0x0077, 0) << "folder open to others";

  QFile junk(address());
  // Opening would fail without the folder, so this also proves that the first probe created it,
  // which the permission check alone cannot.
  ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
  junk.close();
  EXPECT_FALSE(probe_instance_endpoint(address(), ping()));
  EXPECT_FALSE(QFileInfo::exists(address())) << "a plain file stayed at the address";

  leave_stale_socket(address());
  ASSERT_TRUE(QFileInfo::exists(address()));
  EXPECT_FALSE(probe_instance_endpoint(address(), ping()));
  EXPECT_FALSE(QFileInfo::exists(address())) << "the stale socket stayed";

  std::unique_ptr<InstanceEndpoint> endpoint = InstanceEndpoint::open(address());
  ASSERT_TRUE(endpoint);
  EXPECT_EQ(QFileInfo(address()).permissions() & 0x0077, 0) << "socket open to others";
  EXPECT_FALSE(InstanceEndpoint::open(address())) << "a second endpoint took a live address";
  EXPECT_TRUE(probe_instance_endpoint(address(), ping()));
  // Destroying the endpoint is what closes it; there is no separate call.
  endpoint.reset();
  EXPECT_FALSE(QFileInfo::exists(address())) << "closing left the socket file";
}

TEST_F(InstanceEndpointTest, SilentGarbageAndOversizePeersAreDroppedAndALaterDelegationStillArrives) {
  LogCapture log;
  std::unique_ptr<InstanceEndpoint> endpoint = InstanceEndpoint::open(address());
  ASSERT_TRUE(endpoint);
  Listener listener(std::move(endpoint));
  // Lists arrive on the receiver's thread, never on the listener's.
  QObject receiver;
  QList<QStringList> opened;
  bool on_receiver_thread = true;
  // The signal comes from the listener's thread, so naming the receiver as context makes the
  // connection queued. The lambda runs inside processEvents() below, and the captured variables
  // need no lock.
  QObject::connect(&listener, &Listener::open_files, &receiver, [&](const QStringList& files) {
    on_receiver_thread = on_receiver_thread && QThread::currentThread() == receiver.thread();
    opened.append(files);
  });
  listener.start();

  // Connected first and never says anything: the listener must give up on it.
  const SilentClient silent(address());
  ASSERT_TRUE(silent.is_connected());
  // Delivered means that the listener took the bytes, not that it could make sense of them.
  EXPECT_EQ(send_instance_bytes(address(), "garbage that is no message"), SendResult::Delivered);
  // Bigger than any message: the listener stops reading it, so the send may not complete.
  send_instance_bytes(address(), QByteArray(INSTANCE_MESSAGE_MAX_BYTES + 4096, 'x'));
  // These three are well-formed but open nothing; the count of opened lists at the end proves it.
  for (const InstanceMessage& ignored :
       {InstanceMessage(QString("ping")), InstanceMessage(QString("pong")), InstanceMessage(QStringList{})})
    EXPECT_EQ(send_instance_message(address(), ignored), SendResult::Delivered);
  const QStringList files = {"/media/one.mp4", "https://example.org/two"};
  EXPECT_EQ(send_instance_message(address(), files), SendResult::Delivered);

  const auto logged = [&](const QString& start) {
    const QStringList messages = log.messages();
    return std::any_of(messages.begin(), messages.end(), [&](const QString& m) { return m.startsWith(start); });
  };
  // The files come at once; the silent peer is given up on once its time is out.
  QElapsedTimer timer;
  timer.start();
  // No event loop runs in a test, so the queued lists reach the lambda only through
  // processEvents(). Both conditions must be met before the loop ends early, as the silent peer is
  // dropped much later than the files arrive.
  while ((opened.isEmpty() || !logged("Dropped a connection from another instance: no whole message in")) &&
         timer.elapsed() < 20000) {
    QCoreApplication::processEvents();
    QThread::msleep(20);
  }
  // Asserted rather than expected, since first() needs a list that is not empty.
  ASSERT_EQ(opened.size(), 1) << log.text().toStdString();
  EXPECT_EQ(opened.first(), files);
  EXPECT_TRUE(on_receiver_thread);
  EXPECT_TRUE(logged("Dropped a connection from another instance: no whole message in")) << log.text().toStdString();
  // 26 is the length of the garbage text sent above.
  EXPECT_TRUE(logged("Dropped a malformed message of 26 bytes")) << log.text().toStdString();
  EXPECT_TRUE(logged("Dropped a connection from another instance: a message of more than")) << log.text().toStdString();
  EXPECT_TRUE(logged("Received ping from another instance"));
  EXPECT_TRUE(logged("Instance socket listening at " + address()));

  listener.cleanup();
  EXPECT_TRUE(log.messages().contains("Terminating instance socket"));
  EXPECT_FALSE(QFileInfo::exists(address())) << "cleanup left the socket file";
  // A list queued before the cleanup would still wait in the event queue; it is let through before
  // counting again.
  QCoreApplication::processEvents();
  EXPECT_EQ(opened.size(), 1) << "an ignored message was opened";
}

// Cleanup ends the thread even when its socket file was taken away.
TEST_F(InstanceEndpointTest, CleanupEndsTheListenerWhetherOrNotItsSocketFileIsThere) {
  for (const bool file_removed : {false, true}) {
    std::unique_ptr<InstanceEndpoint> endpoint = InstanceEndpoint::open(address());
    ASSERT_TRUE(endpoint);
    Listener listener(std::move(endpoint));
    listener.start();
    // Removing the file leaves the listening socket open but out of reach by its path, so
    // cleanup() cannot depend on connecting to the address.
    if (file_removed) QFile::remove(address());
    listener.cleanup();
    EXPECT_FALSE(QFileInfo::exists(address())) << file_removed;
  }
}

// Many silent peers at once, and the stop marker older versions sent, hold up nothing: the files
// of a real launch arrive and the listener keeps listening.
TEST_F(InstanceEndpointTest, ACrowdOfSilentPeersAndAStopMarkerNeitherDelayNorStopTheListener) {
  LogCapture log;
  std::unique_ptr<InstanceEndpoint> endpoint = InstanceEndpoint::open(address());
  ASSERT_TRUE(endpoint);
  Listener listener(std::move(endpoint));
  QList<QStringList> opened;
  QObject receiver;
  QObject::connect(&listener, &Listener::open_files, &receiver,
                   [&](const QStringList& files) { opened.append(files); });
  listener.start();

  // The clients are kept in the vector so that they live on while the real files are sent.
  std::vector<std::unique_ptr<SilentClient>> crowd;
  for (int i = 0; i < 200; ++i) crowd.push_back(std::make_unique<SilentClient>(address()));
  QByteArray stop = encode_instance_message(QString());
  // Byte 8 holds the kind. Only that byte changes, so the length still fits, and the whole message
  // is the 13 bytes named in the log line checked below.
  stop[8] = char(3);
  send_instance_bytes(address(), stop);
  for (const QStringList& files : {QStringList{"/media/one.mp4"}, QStringList{"/media/two.mp4"}})
    EXPECT_EQ(send_instance_message(address(), files), SendResult::Delivered);

  QElapsedTimer timer;
  timer.start();
  while (opened.size() < 2 && timer.elapsed() < 20000) {
    QCoreApplication::processEvents();
    QThread::msleep(20);
  }
  // Compares the order too: the list sent first must be opened first.
  EXPECT_EQ(opened, (QList<QStringList>{{"/media/one.mp4"}, {"/media/two.mp4"}})) << log.text().toStdString();
  EXPECT_TRUE(log.messages().contains("Dropped a malformed message of 13 bytes from another instance"))
      << log.text().toStdString();
  listener.cleanup();
}

// Bytes that a listener takes but never acknowledges are not a hand-over.
TEST_F(InstanceEndpointTest, ASendThatIsNeverAcknowledgedIsNotDelivered) {
  const StuckListener stuck(address());
  ASSERT_TRUE(stuck.is_listening());
  // Busy lets the caller tell a listener that took no charge of the files from one that did.
  EXPECT_EQ(send_instance_message(address(), QStringList{"/media/one.mp4"}), SendResult::Busy);
}

TEST(Listener, WithoutAnEndpointOnlyWarns) {
  LogCapture log;
  Listener listener(nullptr);
  listener.start();
  listener.cleanup();
  // Comparing the whole log shows that cleanup() of a listener that never ran adds no line of its
  // own.
  EXPECT_EQ(log.messages(), QStringList{"Couldn't start single instance listener"});
}

}  // namespace
