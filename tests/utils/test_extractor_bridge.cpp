/*
 * Checks run_extractor_bridge, which hands a URL and extractor names to a Python script and gets
 * JSON answers back. The first tests put small scripts of their own in the bridge's place to look
 * at arguments, log levels, failures and killing. The fixture's tests run the real script with its
 * libraries against media from a local HTTP server. Both need the system's Python: without it they
 * skip, or fail on CI. Process checks read /proc, so they are bound to Linux.
 */
#include "common/local_http_server.h"
#include "common/required_tools.h"
#include "utils/url_resolve/extractor_bridge.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace {

const QString PYTHON = QStringLiteral("/usr/bin/python3");
// These names go to the script as arguments and come back as "extractor" in its answers, so both
// sides must spell them alike.
const QString LIVE = QStringLiteral("live_extractor");
const QString SITE = QStringLiteral("site_extractor");

// The extractor libraries are imported by the system's Python; the PATH may hold another.
#define REQUIRE_SYSTEM_PYTHON()                                          \
  do {                                                                   \
    if (!QFileInfo(PYTHON).isExecutable()) {                             \
      if (is_ci()) FAIL() << "needs " << PYTHON.toStdString();           \
      GTEST_SKIP() << "needs " << PYTHON.toStdString();                  \
    }                                                                    \
  } while (false)

// Waits for a condition, failing the test when it never comes within generous bounds.
template <typename Condition>
bool wait_until(Condition condition, std::chrono::seconds bound = std::chrono::seconds(30)) {
  // The steady clock keeps the bound true even if the system time is set during the wait.
  const auto deadline = std::chrono::steady_clock::now() + bound;
  while (!condition()) {
    // A timeout is reported by the return value alone, so a caller that wants a failure has to
    // check it. The condition is tried before the deadline, so one that already holds gives true
    // at once.
    if (std::chrono::steady_clock::now() > deadline) return false;
    QThread::msleep(10);
  }
  return true;
}

// Gone, or a zombie that nobody has reaped yet: either way it runs no more.
bool has_died(qint64 pid) {
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return true;
  const QByteArray text = stat.readAll();
  // The command name stands in parentheses and may hold spaces or parentheses itself, so the
  // search starts from the last one. In "123 (sleep) Z 1" it is at index 10, and the state letter
  // two further on, at 12.
  return text.mid(text.lastIndexOf(')') + 2, 1) == "Z";
}

// Python scripts standing in for the bridge, written to a folder of their own.
class StandIns {
 public:
  // The file is closed when this returns, so the script is complete on disk before a run can start
  // it. The folder goes away with this object, which must therefore outlive the runs that use its
  // scripts.
  QString write(const QString& name, const QByteArray& source) {
    const QString path = QDir(dir_.path()).filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("import json, os, subprocess, sys, time\n" + source);
    return path;
  }
  // Composes the path without creating anything, which also serves for a script that must be
  // missing and for files a script will write.
  QString path(const QString& name) const { return QDir(dir_.path()).filePath(name); }

 private:
  QTemporaryDir dir_;
};

// Records the log records of one logger while it lives.
class RecordedLog {
 public:
  // The sink keeps a pointer to this object, so the object must stay where it is until the
  // destructor has taken the sink away.
  explicit RecordedLog(const Logger& logger) : previous_level_(root_level()) {
    set_root_level(log_level::DEBUG);
    set_log_sink([this, name = logger.name()](const LogRecord& record) {
      if (record.name != name) return;
      // Records may be added by another thread than the one that reads them.
      const std::lock_guard<std::mutex> lock(mutex_);
      records_.emplace_back(record.level, record.message);
    });
  }
  ~RecordedLog() {
    // The sink goes before the members it writes to. The level returns to its earlier value but
    // the sink becomes empty, so two of these must not be nested.
    set_log_sink({});
    set_root_level(previous_level_);
  }
  std::vector<std::pair<int, QString>> records() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return records_;
  }

 private:
  int previous_level_;
  mutable std::mutex mutex_;
  std::vector<std::pair<int, QString>> records_;
};

// RecordedLog filters by this logger's name, so records of other loggers stay out of the
// comparison.
const Logger LOG(QStringLiteral("ExtractorBridgeTest"));

TEST(ExtractorBridge, ArgumentsArriveAsTheyAreAndEveryMessageLineIsLoggedAtItsLevel) {
  REQUIRE_SYSTEM_PYTHON();
  StandIns stand_ins;
  ExtractorBridgeOptions options;
  // The last message has no line break after it and must be logged all the same. A line without a
  // known prefix is expected at debug level with its text whole.
  options.script = stand_ins.write("echo.py", R"(
sys.stderr.write("debug: one\ninfo: two\nwarning: three\nerror: four\nno prefix\nerror: last")
answer = {"extractor": "echo", "outcome": "resolved", "arguments": sys.argv[1:], "input": sys.stdin.read()}
print(json.dumps({"answers": [answer]}))
)");
  // A shell on the way would expand, split or unquote parts of this. The line break and the
  // characters beyond ASCII check that the argument is neither cut nor wrongly encoded.
  const QString url = QStringLiteral(
      "http://h/a b;rm -rf ~ $(id) `id` 'single' \"double\" \\ | & > < * ? {a,b} [x] ! # %20 \u00e4\u4e2d\n2");
  Cancellation cancel;
  RecordedLog log(LOG);

  const QJsonArray answers = run_extractor_bridge(url, {LIVE, SITE}, cancel, LOG, options);

  const QJsonObject answer = answers.at(0).toObject();
  EXPECT_EQ(answer.value("arguments").toVariant().toStringList(), (QStringList{url, LIVE, SITE}));
  // The script reads its input to the end before it answers, so an open input without data would
  // leave it waiting.
  EXPECT_EQ(answer.value("input").toString(), QString());
  const std::vector<std::pair<int, QString>> expected{
      {log_level::DEBUG, "one"},        {log_level::INFO, "two"},  {log_level::WARNING, "three"},
      {log_level::ERROR, "four"},       {log_level::DEBUG, "no prefix"}, {log_level::ERROR, "last"}};
  EXPECT_EQ(log.records(), expected);
}

TEST(ExtractorBridge, AFailedRunIsAnErrorThatSaysWhatWentWrong) {
  REQUIRE_SYSTEM_PYTHON();
  // The error text is looked for as a part of the message. The exit_status case prints a valid
  // answer first, so it shows that a bad status outweighs good output.
  const struct {
    const char* name;
    QByteArray source;
    const char* error;
    // The two cases with a cap of 100000 write well over it: 300000 bytes of output, and 30000
    // lines of 9 bytes, 270000 in all, of messages.
    qint64 output_cap = 16 * 1024 * 1024;
    const char* python = "/usr/bin/python3";
  } cases[] = {
      {"garbage", "print('hello')", "no JSON document"},
      {"no_answer_list", "print(json.dumps({'answers': {}}))", "no list of answers"},
      {"answer_without_outcome", "print(json.dumps({'answers': [{'extractor': 'x'}]}))", "no list of answers"},
      {"exit_status", "print(json.dumps({'answers': []}))\nsys.exit(3)", "exit status 3"},
      {"signal", "os.kill(os.getpid(), 9)", "signal 9"},
      {"output_over_cap", "sys.stdout.write('x' * 300000)", "more than 100000 bytes", 100000},
      {"messages_over_cap", "sys.stderr.write('debug: x\\n' * 30000)", "more than 100000 bytes", 100000},
      {"no_python", "print(json.dumps({'answers': []}))", "Cannot start", 16 * 1024 * 1024, "/nonexistent/python3"},
  };
  StandIns stand_ins;
  Cancellation cancel;
  for (const auto& c : cases) {
    ExtractorBridgeOptions options;
    options.script = stand_ins.write(QString::fromLatin1(c.name) + ".py", c.source);
    options.output_cap = c.output_cap;
    options.python = QString::fromLatin1(c.python);
    try {
      run_extractor_bridge("http://h/", {SITE}, cancel, LOG, options);
      // Notes the failure and goes on, so one bad case does not hide those after it.
      ADD_FAILURE() << c.name << " passed";
    } catch (const ExtractorBridgeError& error) {
      EXPECT_NE(std::string(error.what()).find(c.error), std::string::npos) << c.name << ": " << error.what();
    }
  }
  // Here Python itself can start but finds no script, unlike the no_python case, where the program
  // to start is missing.
  ExtractorBridgeOptions options;
  options.script = stand_ins.path("missing.py");
  EXPECT_THROW(run_extractor_bridge("http://h/", {SITE}, cancel, LOG, options), ExtractorBridgeError);
}

TEST(ExtractorBridge, ACancelledOrOverdueRunIsKilledWithWhatItStarted) {
  REQUIRE_SYSTEM_PYTHON();
  StandIns stand_ins;
  // Names its own process and a child of its own in the file given as the URL, then sleeps.
  const QString script = stand_ins.write("sleeper.py", R"(
child = subprocess.Popen(["sleep", "600"])
with open(sys.argv[1] + ".tmp", "w") as pids:
    pids.write(f"{os.getpid()} {child.pid}")
os.rename(sys.argv[1] + ".tmp", sys.argv[1])
time.sleep(600)
)");
  for (const bool by_cancel : {true, false}) {
    SCOPED_TRACE(by_cancel ? "cancelled" : "time limit");
    // Each round has its own file: one left from the first round would name processes long dead
    // and let the second pass without proof.
    const QString pid_file = stand_ins.path(by_cancel ? "cancelled.pids" : "overdue.pids");
    ExtractorBridgeOptions options;
    options.script = script;
    // Long enough for the script to name its processes first.
    if (!by_cancel) options.time_limit_ms = 5000;
    Cancellation cancel;
    std::thread canceller;
    if (by_cancel)
      canceller = std::thread([&] {
        // The result is left unused on purpose of the flow: after 30 seconds the run is cancelled
        // anyway, so the test ends, and opening the file below reports what was missing.
        wait_until([&] { return QFileInfo::exists(pid_file); });
        cancel.cancel();
      });

    // The run blocks this thread until the script is killed, hence the second thread. The
    // exception type tells a cancelled run from an overdue one.
    if (by_cancel)
      EXPECT_THROW(run_extractor_bridge(pid_file, {SITE}, cancel, LOG, options), OperationCancelled);
    else
      EXPECT_THROW(run_extractor_bridge(pid_file, {SITE}, cancel, LOG, options), ExtractorBridgeError);
    // The thread uses locals of this round by reference, and destroying it unjoined would end the
    // program. The ASSERT lines, which may return early, therefore come after the join.
    if (canceller.joinable()) canceller.join();

    QFile pids(pid_file);
    ASSERT_TRUE(pids.open(QIODevice::ReadOnly));
    const QList<QByteArray> numbers = pids.readAll().split(' ');
    ASSERT_EQ(numbers.size(), 2);
    EXPECT_TRUE(has_died(numbers[0].toLongLong()));
    // Its child was killed with it; whoever adopted it may reap it a little later.
    EXPECT_TRUE(wait_until([&] { return has_died(numbers[1].toLongLong()); }));
  }
}

// The real script with the real libraries, against media served on 127.0.0.1.
class ExtractorBridgeLibraries : public ::testing::Test {
 protected:
  // A skip or a fatal failure here keeps the test's body from running.
  void SetUp() override {
    REQUIRE_SYSTEM_PYTHON();
    const QDir hls(QStringLiteral(TESSAMORPH_MEDIA_DIR "/hls"));
    // A missing folder would list no files, and the tests would then fail later with less telling
    // errors.
    ASSERT_TRUE(hls.exists(QStringLiteral("master.m3u8")));
    for (const QString& name : hls.entryList(QDir::Files))
      server_.serve_file("/hls/" + name, hls.filePath(name),
                         name.endsWith(".m3u8") ? "application/vnd.apple.mpegurl" : "video/mp2t");
    server_.serve_file("/clip.mp4", QStringLiteral(TESSAMORPH_MEDIA_DIR "/clip.mp4"), "video/mp4");
    server_.serve_text("/page.html", "<!DOCTYPE html><html><body><p>Nothing to play here.</p></body></html>",
                       "text/html; charset=utf-8");
  }

  // Works on a copy of the options: the script is replaced, while the rest, such as another
  // Python, stays as the caller set it.
  QJsonArray ask(const QString& path, const QStringList& extractors, const ExtractorBridgeOptions& options = {}) {
    ExtractorBridgeOptions with_script = options;
    with_script.script = QStringLiteral(TESSAMORPH_BRIDGE_SCRIPT);
    return run_extractor_bridge(server_.url(path), extractors, cancel_, LOG, with_script);
  }

  static QStringList outcomes(const QJsonArray& answers) {
    QStringList texts;
    for (const QJsonValue& answer : answers)
      texts << answer["extractor"].toString() + ": " + answer["outcome"].toString();
    return texts;
  }

  LocalHttpServer server_;
  Cancellation cancel_;
};

TEST_F(ExtractorBridgeLibraries, TheSiteExtractorResolvesAnHlsMasterIntoItsVariants) {
  const QJsonArray answers = ask("/hls/master.m3u8", {SITE, LIVE});

  // A resolved answer ends the run.
  ASSERT_EQ(outcomes(answers), QStringList{"site_extractor: resolved"});
  const QJsonObject info = answers[0]["info"].toObject();
  EXPECT_EQ(info["extractor"].toString(), "generic");
  const QJsonArray formats = info["formats"].toArray();
  // Formats are expected from low to high, although the playlist numbers run the other way: v1 has
  // 90 lines, v0 has 180.
  const struct {
    int height;
    const char* playlist;
  } variants[] = {{90, "/hls/v1.m3u8"}, {180, "/hls/v0.m3u8"}};
  ASSERT_EQ(formats.size(), std::size(variants));
  for (int i = 0; i < formats.size(); ++i) {
    EXPECT_EQ(formats[i]["height"].toInt(), variants[i].height);
    EXPECT_EQ(formats[i]["url"].toString(), server_.url(variants[i].playlist));
    EXPECT_TRUE(formats[i]["protocol"].toString().startsWith("m3u8")) << formats[i]["protocol"].toString().toStdString();
  }
}

TEST_F(ExtractorBridgeLibraries, TheLiveExtractorResolvesAnHlsMasterIntoStreamsNamedByHeight) {
  const QJsonArray answers = ask("/hls/master.m3u8", {LIVE, SITE});

  ASSERT_EQ(outcomes(answers), QStringList{"live_extractor: resolved"});
  const QJsonObject answer = answers[0].toObject();
  EXPECT_EQ(answer["plugin"].toString(), "hls");
  EXPECT_EQ(answer["module"].toString(), "hls");
  EXPECT_TRUE(answer["headers"]["User-Agent"].isString());
  // The synonyms "worst" and "best" come after the real names and repeat their playlists, so two
  // variants give four streams.
  const struct {
    const char* name;
    const char* playlist;
  } expected[] = {{"90p", "/hls/v1.m3u8"}, {"180p", "/hls/v0.m3u8"}, {"worst", "/hls/v1.m3u8"},
                  {"best", "/hls/v0.m3u8"}};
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
  // An answer of no_plugin does not end the run, so the second extractor is asked as well.
  const struct {
    const char* path;
    QStringList outcomes;
  } cases[] = {
      {"/clip.mp4", {"live_extractor: no_plugin", "site_extractor: resolved"}},
      {"/page.html", {"live_extractor: no_plugin", "site_extractor: unsupported"}},
  };
  for (const auto& c : cases) {
    const QJsonArray answers = ask(c.path, {LIVE, SITE});
    EXPECT_EQ(outcomes(answers), c.outcomes) << c.path;
  }
  const QJsonObject clip = ask("/clip.mp4", {SITE}).at(0)["info"].toObject();
  EXPECT_TRUE(clip["direct"].toBool());
  EXPECT_EQ(clip["formats"][0]["url"].toString(), server_.url("/clip.mp4"));
}

TEST_F(ExtractorBridgeLibraries, AnExtractorWhoseLibraryCannotBeImportedIsUnavailable) {
  // The system's Python without its site folders, where both libraries live.
  QTemporaryDir dir;
  const QString python = QDir(dir.path()).filePath("python-without-site");
  QFile wrapper(python);
  ASSERT_TRUE(wrapper.open(QIODevice::WriteOnly));
  // With exec, Python takes the place of the shell and keeps its process id. The quoted "$@"
  // passes the arguments on unsplit.
  wrapper.write("#!/bin/sh\nexec /usr/bin/python3 -S \"$@\"\n");
  // Linux refuses to run a file that is still open for writing, and closing also writes out what
  // is buffered.
  wrapper.close();
  wrapper.setPermissions(wrapper.permissions() | QFileDevice::ExeOwner);
  ExtractorBridgeOptions options;
  options.python = python;

  const QJsonArray answers = ask("/hls/master.m3u8", {LIVE, SITE}, options);

  ASSERT_EQ(outcomes(answers), (QStringList{"live_extractor: unavailable", "site_extractor: unavailable"}));
  // Each message must name the module that failed to import, so that a user can tell which library
  // is needed.
  EXPECT_TRUE(answers[0]["message"].toString().contains("streamlink"));
  EXPECT_TRUE(answers[1]["message"].toString().contains("yt_dlp"));
}

}  // namespace
