/*
 * Runs the extractor bridge against real Python processes: first scripts that stand in for the
 * bridge, then the real script with its extractor libraries and a local HTTP server. A resolve()
 * call sends one JSON line with an id, and the process sends back frames with that id, log
 * messages first and then the answers or a failure. The tests judge this by the answers, the
 * exception texts, the recorded log and process_ids(), which tells whether a process was kept or
 * replaced. Tests with several threads wait for a visible sign, a pid file or a request seen by
 * the server, before they act, so their order does not hang on timing.
 */
#include "common/bridge_processes.h"
#include "common/local_http_server.h"
#include "common/required_tools.h"
#include "utils/exit_cleanup.h"
#include "utils/url_resolve/extractor_bridge.h"
#include "utils/url_resolve/liveness_probe.h"
#include "utils/url_resolve/url_resolution.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <atomic>
#include <algorithm>
#include <chrono>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <unistd.h>
#include <csignal>

namespace {

const QString PYTHON = QStringLiteral("/usr/bin/python3");
// These names go into the request and come back in the "extractor" field of each answer. Their
// order in the list is the order in which the extractors are tried.
const QString LIVE = QStringLiteral("live_extractor");
const QString SITE = QStringLiteral("site_extractor");

// The extractor libraries are imported by the system's Python; the PATH may hold another.
#define REQUIRE_SYSTEM_PYTHON()                                \
  do {                                                         \
    if (!QFileInfo(PYTHON).isExecutable()) {                   \
      if (is_ci()) FAIL() << "needs " << PYTHON.toStdString(); \
      GTEST_SKIP() << "needs " << PYTHON.toStdString();        \
    }                                                          \
  } while (false)

// Waits for a condition, failing the test when it never comes within generous bounds.
template <typename Condition>
bool wait_until(Condition condition, std::chrono::seconds bound = std::chrono::seconds(30)) {
  // The steady clock keeps the bound right when the wall clock is changed. A timeout is told by
  // the return value alone, and the condition is tried at least once.
  const auto deadline = std::chrono::steady_clock::now() + bound;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    QThread::msleep(10);
  }
  return true;
}

// Gone, or a zombie that nobody has reaped yet: either way it runs no more.
bool has_died(qint64 pid) {
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  // No stat file means the process is gone and has been reaped.
  if (!stat.open(QIODevice::ReadOnly)) return true;
  const QByteArray text = stat.readAll();
  // The line reads like "123 (sh) Z 1", and the name in parentheses may itself hold spaces or
  // parentheses, so the search goes for the last one. Here it is at index 7, and the state letter
  // follows at index 9. A process that vanishes between open and read gives an empty text and
  // counts as alive until the next poll.
  return text.mid(text.lastIndexOf(')') + 2, 1) == "Z";
}

// Python scripts standing in for the bridge, written to a folder of their own. Each defines
// handle(request), run on a thread of its own for every resolution request; send(frame) writes one
// frame.
class StandIns {
 public:
  QString write(const QString& name, const QByteArray& source) {
    const QString path = QDir(dir_.path()).filePath(name);
    QFile file(path);
    // An expectation, because ASSERT_TRUE returns without a value and cannot be used in a function
    // that returns a QString.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    // The lock keeps frames from parallel handlers from mixing within a line, and the flush is
    // needed because Python buffers output to a pipe. Requests without a url, such as
    // cancellations, are passed over. The handler threads are daemons, so a hanging one does not
    // keep the interpreter alive once its input ends.
    file.write(
        "import json, os, subprocess, sys, threading, time\n"
        "lock = threading.Lock()\n"
        "def send(frame):\n"
        "    with lock:\n"
        "        sys.stdout.write(json.dumps(frame) + '\\n')\n"
        "        sys.stdout.flush()\n" +
        source +
        "\nfor line in sys.stdin:\n"
        "    request = json.loads(line)\n"
        "    if 'url' in request:\n"
        "        threading.Thread(target=handle, args=(request,), daemon=True).start()\n");
    return path;
  }
  // Only builds the name and creates nothing, so it serves for pid files still to be written and
  // for a script that is meant to be absent.
  QString path(const QString& name) const { return QDir(dir_.path()).filePath(name); }

 private:
  // Holds the scripts for as long as this object lives. The tests declare it before their bridge,
  // so it is destroyed after it and a restarted process still finds its script.
  QTemporaryDir dir_;
};

// Records the log records of one logger while it lives.
class RecordedLog {
 public:
  // The old level is read in the initializer list, before the body lowers it to DEBUG so that no
  // record is filtered out by level.
  explicit RecordedLog(const Logger& logger) : previous_level_(root_level()) {
    set_root_level(log_level::DEBUG);
    set_log_sink([this, name = logger.name()](const LogRecord& record) {
      // The sink receives records of other loggers too, and they may come from other threads:
      // hence the filter by name and the lock.
      if (record.name != name) return;
      const std::lock_guard<std::mutex> lock(mutex_);
      records_.emplace_back(record.level, record.message);
    });
  }
  ~RecordedLog() {
    // The sink holds a pointer to this object, so it has to be removed before the members it
    // writes to are destroyed.
    set_log_sink({});
    set_root_level(previous_level_);
  }
  std::vector<std::pair<int, QString>> records() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    // Returns a copy made under the lock, so the caller can walk through it while further records
    // arrive.
    return records_;
  }

 private:
  int previous_level_;
  // Mutable so that the const records() can lock it.
  mutable std::mutex mutex_;
  std::vector<std::pair<int, QString>> records_;
};

const Logger LOG(QStringLiteral("ExtractorBridgeTest"));

// Builds options that differ from the defaults in script and time limit only. The limit of 60 s is
// roomy; the tests about overdue resolutions pass 5000 or 6000 ms instead.
ExtractorBridgeOptions with_script(const QString& script, int time_limit_ms = 60000) {
  ExtractorBridgeOptions options;
  options.script = script;
  options.time_limit_ms = time_limit_ms;
  return options;
}

TEST(ExtractorBridge, RequestsArriveAsTheyAreAndEveryMessageIsLoggedAtItsLevel) {
  REQUIRE_SYSTEM_PYTHON();
  StandIns stand_ins;
  ExtractorBridge bridge(with_script(stand_ins.write("echo.py", R"(
def handle(request):
    for level, text in [("debug", "one"), ("info", "two"), ("warning", "three"), ("error", "four"), ("odd", "five")]:
        send({"id": request["id"], "level": level, "text": text})
    answer = {"extractor": "echo", "outcome": "resolved", "url": request["url"],
              "extractors": request["extractors"], "arguments": sys.argv[1:]}
    send({"id": request["id"], "answers": [answer]})
)")));
  // Shell characters, both kinds of quotes, a percent escape, non-ASCII letters and a line break.
  // The line break matters most, since requests are separated by line breaks and it must travel
  // escaped inside the JSON.
  const QString url = QStringLiteral(
      "http://h/a b;rm -rf ~ $(id) `id` 'single' \"double\" \\ | & > < * ? {a,b} [x] ! # %20 \u00e4\u4e2d\n2");
  Cancellation cancel;
  RecordedLog log(LOG);

  const QJsonObject answer = bridge.resolve(url, {LIVE, SITE}, cancel, LOG).at(0).toObject();

  EXPECT_EQ(answer.value("url").toString(), url);
  EXPECT_EQ(answer.value("extractors").toVariant().toStringList(), (QStringList{LIVE, SITE}));
  // The script is started with the serve switch, the id of this process as its owner, and its
  // number of threads.
  EXPECT_EQ(answer.value("arguments").toVariant().toStringList(),
            (QStringList{"--serve", QString::number(::getpid()), QString::number(EXTRACTOR_BRIDGE_THREADS)}));
  // The made-up level "odd" is not lost: its text is logged at DEBUG.
  const std::vector<std::pair<int, QString>> expected{{log_level::DEBUG, "one"},
                                                      {log_level::INFO, "two"},
                                                      {log_level::WARNING, "three"},
                                                      {log_level::ERROR, "four"},
                                                      {log_level::DEBUG, "five"}};
  EXPECT_EQ(log.records(), expected);

  // A URL beyond the bridge's bound is refused here; the process serves on.
  const std::vector<pid_t> serving = bridge.process_ids();
  try {
    bridge.resolve("http://h/" + QString(EXTRACTOR_BRIDGE_MAX_REQUEST, QLatin1Char('x')), {SITE}, cancel, LOG);
    ADD_FAILURE() << "an over-long URL was asked";
  } catch (const ExtractorBridgeError& error) {
    EXPECT_NE(std::string(error.what()).find("longer than the extractor bridge takes"), std::string::npos)
        << error.what();
  }
  EXPECT_EQ(bridge.resolve("http://h/", {SITE}, cancel, LOG).at(0)["url"].toString(), "http://h/");
  // The same process ids before and after show that the refusal neither ended nor replaced the
  // process.
  EXPECT_EQ(bridge.process_ids(), serving);
}

TEST(ExtractorBridge, AFailedResolutionIsAnErrorThatSaysWhatWentWrongAndTheNextOneIsServed) {
  REQUIRE_SYSTEM_PYTHON();
  const struct {
    const char* name;
    QByteArray source;
    const char* error;
    // Cases that do not name a cap or an interpreter get 16 MiB and the system's Python, so only
    // the cases about those set them.
    qint64 output_cap = 16 * 1024 * 1024;
    const char* python = "/usr/bin/python3";
  } cases[] = {
      {"no_answer_list", "def handle(r): send({'id': r['id'], 'answers': {}})", "no list of answers"},
      {"answer_without_outcome", "def handle(r): send({'id': r['id'], 'answers': [{'extractor': 'x'}]})",
       "no list of answers"},
      {"failure", "def handle(r): send({'id': r['id'], 'failure': 'boom'})", "failed: boom"},
      {"exit_status", "def handle(r): os._exit(3)", "exit status 3"},
      {"signal", "def handle(r): os.kill(os.getpid(), 9)", "signal 9"},
      {"messages_over_cap",
       "def handle(r):\n    for i in range(30000): send({'id': r['id'], 'level': 'debug', 'text': 'x'})\n"
       "    send({'id': r['id'], 'answers': []})",
       "more than 100000 bytes", 100000},
      {"frame_over_cap", "def handle(r): sys.stdout.write('x' * 300000); sys.stdout.flush()",
       "a frame of more than 100000 bytes", 100000},
      {"no_python", "def handle(r): pass", "Cannot start", 16 * 1024 * 1024, "/nonexistent/python3"},
  };
  StandIns stand_ins;
  Cancellation cancel;
  // Both cap cases allow 100000 bytes. One passes it with many small frames, 30000 of about 40
  // bytes, or some 1.2 million bytes. The other sends 300000 characters without a line break, so
  // the cap must also hold for a frame that has not ended.
  for (const auto& c : cases) {
    ExtractorBridgeOptions options = with_script(stand_ins.write(QString::fromLatin1(c.name) + ".py", c.source));
    options.output_cap = c.output_cap;
    options.python = QString::fromLatin1(c.python);
    // One bridge serves both rounds, so the second has to cope with whatever state the first
    // failure left.
    ExtractorBridge bridge(options);
    // Twice: a failure leaves nothing behind that stops the next resolution being asked.
    for (int round = 0; round < 2; ++round) {
      try {
        bridge.resolve("http://h/", {SITE}, cancel, LOG);
        ADD_FAILURE() << c.name << " passed";
      } catch (const ExtractorBridgeError& error) {
        EXPECT_NE(std::string(error.what()).find(c.error), std::string::npos) << c.name << ": " << error.what();
      }
    }
  }
  // Here Python itself can be started but finds no script to run, unlike the "no_python" case,
  // where the interpreter is absent.
  ExtractorBridge missing(with_script(stand_ins.path("missing.py")));
  EXPECT_THROW(missing.resolve("http://h/", {SITE}, cancel, LOG), ExtractorBridgeError);
}

// A stand-in that hangs on URLs ending in "/hang" (naming its own process and a child of its own
// in the file the URL's path names first) and answers every other at once.
const QByteArray HANGING_STAND_IN = R"(
def handle(request):
    url = request["url"]
    if url.endswith("/hang"):
        child = subprocess.Popen(["sleep", "600"])
        pid_file = url[len("file://"):-len("/hang")]
        with open(pid_file + ".tmp", "w") as pids:
            pids.write(f"{os.getpid()} {child.pid}")
        os.rename(pid_file + ".tmp", pid_file)
        time.sleep(600)
    send({"id": request["id"], "answers": [{"extractor": "site_extractor", "outcome": "resolved", "url": url}]})
)";

QString answered_url(const QJsonArray& answers) { return answers.at(0)["url"].toString(); }

TEST(ExtractorBridge, ACancelledResolutionEndsAtOnceAndTheSameProcessServesTheNext) {
  REQUIRE_SYSTEM_PYTHON();
  StandIns stand_ins;
  ExtractorBridge bridge(with_script(stand_ins.write("hanging.py", HANGING_STAND_IN)));
  const QString pid_file = stand_ins.path("cancelled.pids");
  Cancellation cancel;
  std::thread canceller([&] {
    wait_until([&] { return QFileInfo::exists(pid_file); });
    cancel.cancel();
  });
  EXPECT_THROW(bridge.resolve("file://" + pid_file + "/hang", {SITE}, cancel, LOG), OperationCancelled);
  canceller.join();
  const std::vector<pid_t> serving = bridge.process_ids();
  // Cancelling gives up the waiting call but leaves the process running, although its handler
  // thread still sleeps.
  ASSERT_EQ(serving.size(), 1u);

  // A new object is needed because the first one has already been cancelled.
  const Cancellation other;
  EXPECT_EQ(answered_url(bridge.resolve("http://h/next", {SITE}, other, LOG)), "http://h/next");
  EXPECT_EQ(bridge.process_ids(), serving);
}

TEST(ExtractorBridge, AnOverdueResolutionFailsWithoutHoldingUpTheOthersAndItsProcessGoesWithItsChildren) {
  REQUIRE_SYSTEM_PYTHON();
  StandIns stand_ins;
  // Long enough for the stand-in to name its processes first.
  ExtractorBridge bridge(with_script(stand_ins.write("hanging.py", HANGING_STAND_IN), 5000));
  const QString pid_file = stand_ins.path("overdue.pids");
  // Set only after the hanging call has ended, which lets the main thread tell whether the other
  // answers came before that.
  std::atomic<bool> is_overdue{false};
  std::thread hanging([&] {
    const Cancellation cancel;
    try {
      bridge.resolve("file://" + pid_file + "/hang", {SITE}, cancel, LOG);
      ADD_FAILURE() << "the hanging resolution passed";
    } catch (const ExtractorBridgeError& error) {
      EXPECT_NE(std::string(error.what()).find("did not finish within 5000 ms"), std::string::npos) << error.what();
    }
    is_overdue = true;
  });
  // Waiting for the pid file makes sure the hanging request occupies the process before the others
  // are sent.
  ASSERT_TRUE(wait_until([&] { return QFileInfo::exists(pid_file); }));
  const std::vector<pid_t> first = bridge.process_ids();
  ASSERT_EQ(first.size(), 1u);
  // While it hangs, others are answered by the same process.
  for (int i = 0; i < 3; ++i) {
    const Cancellation cancel;
    EXPECT_EQ(answered_url(bridge.resolve(QStringLiteral("http://h/%1").arg(i), {SITE}, cancel, LOG)),
              QStringLiteral("http://h/%1").arg(i));
  }
  // Still false, so the three answers came during the hang and not after its deadline had freed
  // the process.
  EXPECT_FALSE(is_overdue);
  EXPECT_EQ(bridge.process_ids(), first);
  hanging.join();

  QFile pids(pid_file);
  ASSERT_TRUE(pids.open(QIODevice::ReadOnly));
  // The file holds two numbers separated by a space: the Python process and the sleep it started.
  const QList<QByteArray> numbers = pids.readAll().split(' ');
  ASSERT_EQ(numbers.size(), 2);
  // The id the script sees for itself equals the one the bridge reports, so the bridge tracks the
  // interpreter itself and no process in between.
  EXPECT_EQ(numbers[0].toLongLong(), first[0]);
  // Nobody else waited on it: it was killed with its child at once.
  EXPECT_TRUE(wait_until([&] { return has_died(numbers[0].toLongLong()); }));
  // The child would sleep on for 600 s if only its parent were killed, so the bridge has to end
  // both.
  EXPECT_TRUE(wait_until([&] { return has_died(numbers[1].toLongLong()); }));
  const Cancellation cancel;
  EXPECT_EQ(answered_url(bridge.resolve("http://h/after", {SITE}, cancel, LOG)), "http://h/after");
  const std::vector<pid_t> after = bridge.process_ids();
  ASSERT_EQ(after.size(), 1u);
  // The overdue process cannot be used again, so the next request must have started another.
  EXPECT_NE(after[0], first[0]);
}

TEST(ExtractorBridge, ItsProcessesEndWithItAndAtProgramExit) {
  REQUIRE_SYSTEM_PYTHON();
  StandIns stand_ins;
  const QString script = stand_ins.write("quick.py", HANGING_STAND_IN);
  std::vector<pid_t> pids;
  {
    ExtractorBridge bridge(with_script(script));
    const Cancellation cancel;
    bridge.resolve("http://h/", {SITE}, cancel, LOG);
    pids = bridge.process_ids();
    ASSERT_EQ(pids.size(), 1u);
  }
  // Leaving the scope above destroyed the bridge, and that alone has to end its process.
  EXPECT_TRUE(wait_until([&] { return has_died(pids[0]); }));

  // The exit path of a forced end, which runs no destructor.
  ExtractorBridge bridge(with_script(script));
  const Cancellation cancel;
  bridge.resolve("http://h/", {SITE}, cancel, LOG);
  const std::vector<pid_t> running = bridge.process_ids();
  ASSERT_EQ(running.size(), 1u);
  // Called while the bridge still exists, so the process dies through the registered cleanup and
  // not through the destructor, which runs later and finds it already dead.
  run_exit_cleanups();
  EXPECT_TRUE(wait_until([&] { return has_died(running[0]); }));
}

// The real script ends by itself when the program vanished without a word: its input ends, or
// its parent is no longer the program that started it.
TEST(ExtractorBridge, TheScriptEndsWhenItsInputEndsOrItsOwnerIsGone) {
  REQUIRE_SYSTEM_PYTHON();
  for (const bool is_owner_gone : {false, true}) {
    SCOPED_TRACE(is_owner_gone ? "owner gone" : "input ended");
    QProcess script;
    // The parent of the script is this test in both rounds. Naming process 1 as owner makes the
    // script see a parent that is not its owner, as it would after the program had died and the
    // script had been adopted.
    const qint64 owner = is_owner_gone ? 1 : ::getpid();
    // With -I Python ignores its environment variables and the user's site folder. The last
    // argument is the number of threads.
    script.start(PYTHON, {"-I", TESSAMORPH_BRIDGE_SCRIPT, "--serve", QString::number(owner), "2"});
    ASSERT_TRUE(script.waitForStarted());
    if (!is_owner_gone) {
      // Alive and serving until then.
      script.write("{\"id\": 1, \"cancel\": true}\n");
      // The script must outlast a full second with its input open, having taken a cancellation for
      // an id it never received. Otherwise a script that ends at once would pass as well.
      EXPECT_FALSE(script.waitForFinished(1000));
      script.closeWriteChannel();
    }
    EXPECT_TRUE(script.waitForFinished(30000));
    EXPECT_EQ(script.exitStatus(), QProcess::NormalExit);
    // Both ways out are orderly ends with status 0, not a crash or an unhandled Python exception.
    EXPECT_EQ(script.exitCode(), 0);
  }
}

// The real script with the real libraries, against media served on 127.0.0.1.
class ExtractorBridgeLibraries : public ::testing::Test {
 protected:
  void SetUp() override {
    // The macro has to be expanded here and not in a helper, because FAIL and GTEST_SKIP return
    // from the function they stand in. A skip in SetUp also keeps the test body from running.
    REQUIRE_SYSTEM_PYTHON();
    const QDir hls(QStringLiteral(TESSAMORPH_MEDIA_DIR "/hls"));
    ASSERT_TRUE(hls.exists(QStringLiteral("master.m3u8")));
    // The whole folder is served, since the master playlist leads to variant playlists and those
    // to media segments. The ending decides between the playlist type and the transport stream
    // type.
    for (const QString& name : hls.entryList(QDir::Files))
      server_.serve_file("/hls/" + name, hls.filePath(name),
                         name.endsWith(".m3u8") ? "application/vnd.apple.mpegurl" : "video/mp2t");
    server_.serve_file("/clip.mp4", QStringLiteral(TESSAMORPH_MEDIA_DIR "/clip.mp4"), "video/mp4");
    server_.serve_text("/page.html", "<!DOCTYPE html><html><body><p>Nothing to play here.</p></body></html>",
                       "text/html; charset=utf-8");
  }

  QJsonArray ask(const QString& path, const QStringList& extractors, const ExtractorBridgeOptions& options = {}) {
    // A copy of the options, so that the script can be set while the caller's other choices stay.
    // The variable hides the function of the same name in here.
    ExtractorBridgeOptions with_script = options;
    with_script.script = QStringLiteral(TESSAMORPH_BRIDGE_SCRIPT);
    // Each call has a bridge of its own that ends on return. Tests that need one process for
    // several resolutions create a bridge themselves.
    ExtractorBridge bridge(with_script);
    return bridge.resolve(server_.url(path), extractors, cancel_, LOG);
  }

  // Turns each answer into a text such as "live_extractor: resolved", so one list comparison
  // checks the number, order and outcome of the answers.
  static QStringList outcomes(const QJsonArray& answers) {
    QStringList texts;
    for (const QJsonValue& answer : answers)
      texts << answer["extractor"].toString() + ": " + answer["outcome"].toString();
    return texts;
  }

  LocalHttpServer server_;
  // No test cancels this one, so it can be shared by the calls of a test.
  Cancellation cancel_;
};

TEST_F(ExtractorBridgeLibraries, TheSiteExtractorResolvesAnHlsMasterIntoItsVariants) {
  const QJsonArray answers = ask("/hls/master.m3u8", {SITE, LIVE});

  // A resolved answer ends the run.
  ASSERT_EQ(outcomes(answers), QStringList{"site_extractor: resolved"});
  const QJsonObject info = answers[0]["info"].toObject();
  EXPECT_EQ(info["extractor"].toString(), "generic");
  const QJsonArray formats = info["formats"].toArray();
  const struct {
    int height;
    const char* playlist;
  } variants[] = {{90, "/hls/v1.m3u8"}, {180, "/hls/v0.m3u8"}};
  // The sizes must agree before the loop uses the same index for both lists. The order counts too:
  // the lower variant, 90, comes first although its playlist is v1.
  ASSERT_EQ(formats.size(), std::size(variants));
  for (int i = 0; i < formats.size(); ++i) {
    EXPECT_EQ(formats[i]["height"].toInt(), variants[i].height);
    EXPECT_EQ(formats[i]["url"].toString(), server_.url(variants[i].playlist));
    // Only the start is compared, since yt-dlp has more than one protocol name for HLS, such as
    // m3u8 and m3u8_native.
    EXPECT_TRUE(formats[i]["protocol"].toString().startsWith("m3u8"))
        << formats[i]["protocol"].toString().toStdString();
  }
}

TEST_F(ExtractorBridgeLibraries, TheLiveExtractorResolvesAnHlsMasterIntoStreamsNamedByHeight) {
  const QJsonArray answers = ask("/hls/master.m3u8", {LIVE, SITE});

  ASSERT_EQ(outcomes(answers), QStringList{"live_extractor: resolved"});
  const QJsonObject answer = answers[0].toObject();
  EXPECT_EQ(answer["plugin"].toString(), "hls");
  EXPECT_EQ(answer["module"].toString(), "hls");
  EXPECT_TRUE(answer["headers"]["User-Agent"].isString());
  // Two variants give four streams: "worst" and "best" are further names for the 90p and 180p
  // playlists and follow them in the list.
  const struct {
    const char* name;
    const char* playlist;
  } expected[] = {
      {"90p", "/hls/v1.m3u8"}, {"180p", "/hls/v0.m3u8"}, {"worst", "/hls/v1.m3u8"}, {"best", "/hls/v0.m3u8"}};
  const QJsonArray streams = answer["streams"].toArray();
  ASSERT_EQ(streams.size(), std::size(expected));
  for (int i = 0; i < streams.size(); ++i) {
    const QJsonObject stream = streams[i].toObject();
    EXPECT_EQ(stream["name"].toString(), expected[i].name);
    EXPECT_EQ(stream["url"].toString(), server_.url(expected[i].playlist));
    EXPECT_EQ(stream["type"].toString(), "hls");
    EXPECT_TRUE(stream["is_hls"].toBool());
    EXPECT_FALSE(stream["is_multi"].toBool());
    EXPECT_EQ(stream["substreams"].toArray(), QJsonArray());
  }
}

TEST_F(ExtractorBridgeLibraries, AMediaFileAndAPageWithoutMediaGetTheLibrariesAnswers) {
  const struct {
    const char* path;
    QStringList outcomes;
  } cases[] = {
      {"/clip.mp4", {"live_extractor: no_plugin", "site_extractor: resolved"}},
      {"/page.html", {"live_extractor: no_plugin", "site_extractor: unsupported"}},
  };
  // An outcome other than "resolved" does not end the run, so both extractors have an entry here,
  // in the order asked.
  for (const auto& c : cases) {
    const QJsonArray answers = ask(c.path, {LIVE, SITE});
    EXPECT_EQ(outcomes(answers), c.outcomes) << c.path;
  }
  const QJsonObject clip = ask("/clip.mp4", {SITE}).at(0)["info"].toObject();
  // For a plain media file the extractor reports a direct link, and its format points at the file
  // itself.
  EXPECT_TRUE(clip["direct"].toBool());
  EXPECT_EQ(clip["formats"][0]["url"].toString(), server_.url("/clip.mp4"));
}

TEST_F(ExtractorBridgeLibraries, AnExtractorWhoseLibraryCannotBeImportedIsUnavailable) {
  // The system's Python without its site folders, where both libraries live.
  QTemporaryDir dir;
  const QString python = QDir(dir.path()).filePath("python-without-site");
  QFile wrapper(python);
  ASSERT_TRUE(wrapper.open(QIODevice::WriteOnly));
  // The -S switch keeps Python from adding its site folders to the module path, so the script
  // starts as usual but its library imports fail.
  wrapper.write("#!/bin/sh\nexec /usr/bin/python3 -S \"$@\"\n");
  // Closing writes the text out, and Linux refuses to execute a file that is still open for
  // writing.
  wrapper.close();
  // A newly created file has no execute permission, so the owner's is added.
  wrapper.setPermissions(wrapper.permissions() | QFileDevice::ExeOwner);
  ExtractorBridgeOptions options;
  options.python = python;

  const QJsonArray answers = ask("/hls/master.m3u8", {LIVE, SITE}, options);

  // A missing library is an answer and not an exception, and it does not stop the next extractor
  // from being tried.
  ASSERT_EQ(outcomes(answers), (QStringList{"live_extractor: unavailable", "site_extractor: unavailable"}));
  EXPECT_TRUE(answers[0]["message"].toString().contains("streamlink"));
  EXPECT_TRUE(answers[1]["message"].toString().contains("yt_dlp"));
}

TEST_F(ExtractorBridgeLibraries, ManyResolutionsAtOnceAreServedByOneProcess) {
  ExtractorBridge bridge(with_script(TESSAMORPH_BRIDGE_SCRIPT));
  constexpr int COUNT = 16;
  std::atomic<int> resolved{0};
  std::atomic<bool> is_done{false};
  std::atomic<int> most_children{0};
  std::thread sampler([&] {
    while (!is_done) {
      // Only this thread writes the maximum, so reading, comparing and storing it in separate
      // steps loses no update.
      most_children = std::max(most_children.load(), static_cast<int>(bridge_processes().size()));
      QThread::msleep(5);
    }
  });
  // Half the media file, half the HLS master, each under a URL of its own.
  const auto path_of = [](int i) {
    // Odd numbers give the media file and even ones the master, so 3 becomes /clip-3.mp4 and 4
    // becomes /hls/master-4.m3u8, which stays beside its variants under /hls/.
    return i % 2 ? QStringLiteral("/clip-%1.mp4").arg(i) : QStringLiteral("/hls/master-%1.m3u8").arg(i);
  };
  for (int i = 0; i < COUNT; ++i)
    server_.serve_file(path_of(i), QStringLiteral(TESSAMORPH_MEDIA_DIR) + (i % 2 ? "/clip.mp4" : "/hls/master.m3u8"),
                       i % 2 ? "video/mp4" : "application/vnd.apple.mpegurl");
  std::vector<std::thread> resolutions;
  for (int i = 0; i < COUNT; ++i)
    resolutions.emplace_back([&, i] {
      const Cancellation cancel;
      const QString path = path_of(i);
      try {
        const QJsonArray answers = bridge.resolve(server_.url(path), {LIVE, SITE}, cancel, LOG);
        // The last answer decides: for the media files the live extractor first reports that it
        // has no plugin, and only then does the site extractor resolve them. The catch below is
        // needed because an exception that leaves a std::thread ends the whole program.
        if (answers.last()["outcome"].toString() == "resolved") ++resolved;
        else ADD_FAILURE() << path.toStdString() << ": " << outcomes(answers).join(", ").toStdString();
      } catch (const std::exception& error) { ADD_FAILURE() << path.toStdString() << ": " << error.what(); }
    });
  for (std::thread& resolution : resolutions) resolution.join();
  // Set only after all resolutions have been joined, so the sampling covers their whole run and
  // the sampler can then be joined.
  is_done = true;
  sampler.join();

  EXPECT_EQ(resolved, COUNT);
  // Exactly one means that the sampler did see the process and at no sample saw a second one
  // beside it.
  EXPECT_EQ(most_children, 1);
  EXPECT_EQ(bridge.process_ids().size(), 1u);
}

// A resolution that hangs on a silent server for longer than its time: it fails at its deadline
// while the others are answered, and the resolution after it gets a fresh process.
TEST_F(ExtractorBridgeLibraries, AHangingResolutionFailsAtItsDeadlineWithoutHoldingUpTheOthers) {
  server_.serve_silent("/silent.mp4");
  // Shorter than the extractor's own network time-out, which would end the wait first.
  ExtractorBridge bridge(with_script(TESSAMORPH_BRIDGE_SCRIPT, 6000));
  std::atomic<bool> has_failed{false};
  std::thread hanging([&] {
    const Cancellation cancel;
    try {
      bridge.resolve(server_.url("/silent.mp4"), {SITE}, cancel, LOG);
      ADD_FAILURE() << "the silent server's resolution passed";
    } catch (const ExtractorBridgeError& error) {
      EXPECT_NE(std::string(error.what()).find("did not finish within 6000 ms"), std::string::npos) << error.what();
    }
    has_failed = true;
  });
  // Once the server has the request, the resolution is truly stuck in the process, and
  // process_ids() below names the process it is stuck in.
  ASSERT_TRUE(wait_until([&] { return !server_.requests_to("/silent.mp4").empty(); }));
  const std::vector<pid_t> first = bridge.process_ids();
  ASSERT_EQ(first.size(), 1u);
  std::vector<std::thread> others;
  std::atomic<int> answered_before{0};
  for (int i = 0; i < 3; ++i)
    others.emplace_back([&] {
      const Cancellation cancel;
      const QJsonArray answers = bridge.resolve(server_.url("/clip.mp4"), {SITE}, cancel, LOG);
      EXPECT_EQ(outcomes(answers), QStringList{"site_extractor: resolved"});
      // Counts an answer only if the hanging call has not failed yet, so waiting behind it for the
      // deadline would leave the count below 3.
      if (!has_failed) ++answered_before;
    });
  for (std::thread& other : others) other.join();
  EXPECT_EQ(answered_before, 3) << "the others waited for the hanging one";
  hanging.join();

  EXPECT_TRUE(wait_until([&] { return has_died(first[0]); })) << "the wedged process lives on";
  // This call comes after the deadline has passed, and the new id checked below shows that it was
  // served by a fresh process.
  EXPECT_EQ(outcomes(bridge.resolve(server_.url("/clip.mp4"), {SITE}, cancel_, LOG)),
            QStringList{"site_extractor: resolved"});
  const std::vector<pid_t> after = bridge.process_ids();
  ASSERT_EQ(after.size(), 1u);
  EXPECT_NE(after[0], first[0]);
}

// The bridge process killed while a resolution waits on it: the resolution fails with the usual
// text, and the next one starts a new process and plays.
TEST_F(ExtractorBridgeLibraries, AResolutionWhoseProcessIsKilledFailsCleanlyAndTheNextRestartsIt) {
  server_.serve_silent("/silent.mp4");
  ExtractorBridge bridge(with_script(TESSAMORPH_BRIDGE_SCRIPT));
  const auto cancel = std::make_shared<Cancellation>();
  // Ties the bridge into the full resolution path, so the test sees what a caller of that path is
  // told and not only the bridge's exception.
  ResolutionEnvironment environment;
  environment.probe = make_liveness_probe(cancel);
  environment.run_bridge = [&](const QString& url, const QStringList& extractors) {
    return bridge.resolve(url, extractors, *cancel, LOG);
  };
  // A logger with its own name, so that the recorder keeps the records of the resolution path and
  // leaves out those sent to LOG.
  const Logger resolution_log(QStringLiteral("ExtractorBridgeResolution"));
  RecordedLog log(resolution_log);
  QStringList failures;
  std::thread killer([&] {
    // The kill must come while the request is pending. A failed assertion here returns from the
    // lambda only, and the resolution would then end by its time limit.
    ASSERT_TRUE(wait_until([&] { return !server_.requests_to("/silent.mp4").empty(); }));
    const std::vector<pid_t> pids = bridge.process_ids();
    ASSERT_EQ(pids.size(), 1u);
    ::kill(pids[0], SIGKILL);
  });
  const std::optional<ResolvedVideo> killed = resolve_url_reporting(
      server_.url("/silent.mp4"), environment, [](const QString&) {}, [&](const QString& text) { failures << text; },
      resolution_log);
  killer.join();
  EXPECT_FALSE(killed.has_value());
  // The caller gets one general text, while the cause, death by signal 9, goes to the log as
  // checked next.
  EXPECT_EQ(failures, QStringList{"Failed to resolve URL"});
  const auto records = log.records();
  EXPECT_TRUE(std::any_of(records.begin(), records.end(), [](const auto& record) {
    return record.second.startsWith("URL resolver exception") && record.second.contains("signal 9");
  }));

  // The environment and bridge are the same as before the kill, so no new setup is needed to
  // recover.
  const std::optional<ResolvedVideo> next = resolve_url_reporting(
      server_.url("/clip.mp4"), environment, [](const QString&) {}, [&](const QString& text) { failures << text; },
      resolution_log);
  ASSERT_TRUE(next.has_value());
  EXPECT_EQ(next->streams.best()->second.url(), server_.url("/clip.mp4"));
  // One process again: the killed one is no longer listed beside its successor.
  EXPECT_EQ(bridge.process_ids().size(), 1u);
}

}  // namespace
