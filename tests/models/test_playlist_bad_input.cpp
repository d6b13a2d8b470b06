// Damaged and hostile playlist files: each yields a format error or the valid subset of its
// videos; never a crash, a hang or unbounded memory.
#include "model_fixtures.h"
#include "models/playlist.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <random>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

constexpr int TEN_MB = 10 * 1024 * 1024;
// Negative, so it can share the videos field with real counts: no list has a size of -1.
constexpr int FORMAT_ERROR = -1;

// Reserves the full length first, so the 100,000-fold repeats below grow the buffer without
// reallocating.
QByteArray repeated(const QByteArray& part, int times) {
  QByteArray out;
  out.reserve(part.size() * times);
  for (int i = 0; i < times; ++i) out += part;
  return out;
}

// Takes its argument by value because replace() edits in place. It expects plain "\n" input; an
// existing "\r\n" would become "\r\r\n".
QByteArray with_crlf(QByteArray bytes) { return bytes.replace("\n", "\r\n"); }

// Replaces each "%n" in the pattern with the line's number, counting from 0, and ends the line
// with "\n". For "#V%n:{\"title\": \"%n\"}" the eighth line is #V7:{"title": "7"}.
QByteArray numbered_lines(const char* pattern, int count) {
  QByteArray out;
  for (int i = 0; i < count; ++i) out += QByteArray(pattern).replace("%n", QByteArray::number(i)) + '\n';
  return out;
}

// The content is a function, not stored bytes, so a 10 MB row takes up memory just while it is
// being tested. The function gets the row's MediaDir because some rows must create files and write
// their absolute paths into the playlist.
struct BadFile {
  const char* name;
  std::function<QByteArray(const MediaDir&)> bytes;
  int videos;  // or FORMAT_ERROR
};

const QByteArray HEAD = "#TESSAMORPH\n";
// A valid entry placed after the damage in many rows. When it is still counted, the reader got
// past the bad line instead of stopping there.
const QByteArray OK_URL = "https://example.com/ok\n";

const BadFile BAD_FILES[] = {
    {"invalid UTF-8 inside a line", [](auto&) { return HEAD + "https://example.com/\xff\xfe\n"; }, FORMAT_ERROR},
    {"UTF-8 cut short at the end", [](auto&) { return HEAD + OK_URL + "\xe2\x82"; }, FORMAT_ERROR},
    {"overlong UTF-8 encoding", [](auto&) { return HEAD + "#V0:{\"title\": \"\xc0\xaf\"}\n" + OK_URL; }, FORMAT_ERROR},
    {"UTF-8 encoded surrogate", [](auto&) { return HEAD + "#V0:{\"title\": \"\xed\xa0\x80\"}\n" + OK_URL; },
     FORMAT_ERROR},
    {"UTF-16 text", [](auto&) { return QByteArray("\xff\xfe#\0T\0", 6) + OK_URL; }, FORMAT_ERROR},
    {"byte-order mark", [](auto&) { return "\xef\xbb\xbf" + HEAD + OK_URL; }, FORMAT_ERROR},
    {"only the marker", [](auto&) { return HEAD; }, 0},
    {"marker with trailing text", [](auto&) { return "#TESSAMORPH v2\n" + OK_URL; }, FORMAT_ERROR},
    {"NUL bytes in a URI line", [](auto&) { return HEAD + QByteArray("https://example.com/a\0b\n", 24) + OK_URL; }, 1},
    {"NUL bytes in a path line",
     [](const MediaDir& m) { return HEAD + m.file("a.mp4").toUtf8() + QByteArray("\0.mp4\n", 6) + OK_URL; }, 1},
    {"control characters and odd line breaks",
     [](auto&) { return HEAD + "\x1c\x1d\x1e\x0b\x0c" + "https://example.com/a\x1e" + OK_URL + "\xe2\x80\xa8"; }, 2},
    {"10 MB URI line", [](auto&) { return HEAD + "https://example.com/" + QByteArray(TEN_MB, 'a') + "\n" + OK_URL; },
     1},
    {"10 MB path line", [](auto&) { return HEAD + "/" + QByteArray(TEN_MB, 'a') + ".mp4\n" + OK_URL; }, 1},
    {"10 MB title", [](auto&) { return HEAD + "#V0:{\"title\": \"" + QByteArray(TEN_MB, 'x') + "\"}\n" + OK_URL; }, 1},
    {"10 MB of one comment line", [](auto&) { return HEAD + "#" + QByteArray(TEN_MB, '#') + "\n" + OK_URL; }, 1},
    {"10 MB of brackets in video parameters",
     [](auto&) { return HEAD + "#V0:" + QByteArray(TEN_MB, '[') + "\n" + OK_URL; }, FORMAT_ERROR},
    {"deeply nested video parameters",
     [](auto&) { return HEAD + "#V0:" + repeated("{\"a\":", 100000) + "1" + repeated("}", 100000) + "\n" + OK_URL; },
     FORMAT_ERROR},
    {"deeply nested playlist record",
     [](auto&) { return HEAD + "#P:{\"snapshots\": " + repeated("[", 5000) + repeated("]", 5000) + "}\n"; },
     FORMAT_ERROR},
    {"100 000 videos",
     [](auto&) {
       // All parameter lines come before all URI lines, so #V7 and the URI it numbers are 100,000
       // lines apart.
       return HEAD + numbered_lines("#V%n:{\"title\": \"%n\"}", 100000) +
              numbered_lines("https://example.com/%n", 100000);
     },
     100000},
    {"100 000 parameter lines without URIs", [](auto&) { return HEAD + numbered_lines("#V%n:{\"rate\": 2}", 100000); },
     0},
    {"100 000 invalid URIs around one valid",
     [](auto&) {
       // The valid line sits between two blocks of 50,000 rejects, so the count is 1 only if
       // rejects neither end the reading nor leave entries behind.
       return HEAD + numbered_lines("ftp://example.com/%n", 50000) + OK_URL + numbered_lines("/nope/%n.mp4", 50000);
     },
     1},
    {"10 000 snapshots",
     [](auto&) {
       QByteArray record = "#P:{\"snapshots\": {";
       // Builds one JSON object with 10,000 keys. The comma goes before every key except the
       // first: i = 0 adds "0": {...}, i = 1 adds , "1": {...}. The "}}" added afterwards closes
       // the snapshots object and then the record.
       for (int i = 0; i < 10000; ++i)
         record += (i ? ", \"" : "\"") + QByteArray::number(i) + "\": {\"grid_state\": {}, \"videos\": []}";
       return HEAD + record + "}}\n" + OK_URL;
     },
     1},
    {"index too large for any integer type", [](auto&) { return HEAD + "#V99999999999999999999999999:{}\n" + OK_URL; },
     1},
    {"negative index", [](auto&) { return HEAD + "#V-1:{\"rate\": 99}\n" + OK_URL; }, 1},
    {"index in exponent notation", [](auto&) { return HEAD + "#V1e3:{}\n" + OK_URL; }, FORMAT_ERROR},
    {"index in hexadecimal", [](auto&) { return HEAD + "#V0x1:{}\n" + OK_URL; }, FORMAT_ERROR},
    {"index in other digits", [](auto&) { return HEAD + "#V\xd9\xa1:{}\n" + OK_URL; }, FORMAT_ERROR},
    {"wrong types in every video field",
     [](auto&) {
       // Every field holds a value of the wrong JSON type or an unusable number, such as 1.5 or
       // 1e100. Two URIs follow and one video is expected, so bad fields cost an entry but not the
       // file. Wrong types in the playlist record, in the next row, refuse the whole file.
       return HEAD +
              "#V0:{\"id\": 1, \"title\": [], \"color\": {}, \"current_position\": \"0\", \"loop_start\": true, "
              "\"loop_end\": 1.5, \"repeat_mode\": 1, \"is_start_random\": \"no\", \"rate\": \"1\", "
              "\"aspect_mode\": null, \"is_muted\": 0, \"is_paused\": [], \"scale\": {}, \"volume\": \"1\", "
              "\"transform\": 2, \"stream_quality\": 5, \"auto_reload_timer_min\": 1e100, \"audio_track_id\": "
              "\"1\", \"video_track_id\": 2.5, \"audio_channel_mode\": false}\n" +
              "https://example.com/a\n" + OK_URL;
     },
     1},
    {"wrong types in the playlist record",
     [](auto&) { return HEAD + "#P:{\"grid_state\": 1, \"snapshots\": []}\n" + OK_URL; }, FORMAT_ERROR},
    {"record that is not an object", [](auto&) { return HEAD + "#P:42\n" + OK_URL; }, FORMAT_ERROR},
    {"numbers beyond doubles", [](auto&) { return HEAD + "#V0:{\"rate\": 1e400}\n" + OK_URL; }, FORMAT_ERROR},
    {"NaN literal", [](auto&) { return HEAD + "#V0:{\"volume\": NaN}\n" + OK_URL; }, FORMAT_ERROR},
    {"grid size beyond int", [](auto&) { return HEAD + "#P:{\"grid_state\": {\"size\": 2147483648}}\n" + OK_URL; },
     FORMAT_ERROR},
    {"second record line is never read", [](auto&) { return HEAD + "#P:{}\n#P:{broken\n" + OK_URL; }, 1},
    {"paths to folders, deleted, relative and home files",
     [](const MediaDir& m) {
       // Created first and then deleted, so the path is well formed and lies in an existing
       // folder, but names nothing.
       const QString gone = m.file("gone.mp4");
       QFile::remove(gone);
       // Eight lines of which one may survive. clip.mp4 does exist in the working directory set by
       // the test, so its relative lines are refused for their form and not because the file is
       // missing.
       return HEAD + m.folder("folder.mp4").toUtf8() + "\n" + gone.toUtf8() + "\nclip.mp4\n./clip.mp4\n~/clip.mp4\n" +
              "file://" + m.file("clip.mp4").toUtf8() + "\n" + m.file("notes.txt").toUtf8() + "\n" +
              m.file("ok.mp4").toUtf8() + "\n";
     },
     1},
    {"symbolic link loop",
     [](const MediaDir& m) {
       // QFile::link() takes the target first and the link name second, so loop1 points to loop2
       // and loop2 back to loop1. path() is used because neither name may exist as a file
       // beforehand.
       QFile::link(m.path("loop2.mp4"), m.path("loop1.mp4"));
       QFile::link(m.path("loop1.mp4"), m.path("loop2.mp4"));
       return HEAD + m.path("loop1.mp4").toUtf8() + "\n" + OK_URL;
     },
     1},
    {"random binary",
     [](auto&) {
       // A fixed seed makes the junk identical in each run, as the output of mt19937 is set by the
       // C++ standard. In 100,000 such bytes an invalid UTF-8 sequence is practically certain.
       std::mt19937 random(7);
       QByteArray junk(100000, '\0');
       for (char& c : junk) c = char(random());
       return HEAD + junk;
     },
     FORMAT_ERROR},
    {"file above the size limit", [](auto&) { return HEAD + QByteArray(MAX_PLAYLIST_FILE_SIZE, '\n') + OK_URL; },
     FORMAT_ERROR},
};

TEST(PlaylistBadInputTest, DamagedFilesGiveAFormatErrorOrTheValidVideos) {
  const ScopedQuietLog quiet;
  for (const BadFile& bad : BAD_FILES) {
    // A new folder for each row, so files and links made for one row cannot affect the next.
    MediaDir media;
    // Declared after media and therefore destroyed before it, while media is still alive.
    const ScopedWorkingDir cwd(media.dir.path());
    media.file("clip.mp4");
    // The row's function runs before bad.tesl is written, so the files it refers to are in place
    // by the time the playlist is read.
    const QString path = media.file("bad.tesl", bad.bytes(media));
    try {
      const Playlist playlist = Playlist::read(path);
      // Also catches damage that is wrongly accepted: a size never equals FORMAT_ERROR, so such a
      // row fails here.
      EXPECT_EQ(playlist.videos.size(), bad.videos) << bad.name;
    } catch (const PlaylistError& error) {
      EXPECT_EQ(bad.videos, FORMAT_ERROR) << bad.name << ": " << error.what();
      // A READ error would mean the content was never judged, so the kind is checked as well as
      // the throw.
      EXPECT_EQ(error.kind(), PlaylistError::Kind::FORMAT) << bad.name;
    }
  }
}

TEST(PlaylistBadInputTest, SpecialFilesAreRefusedWithoutBlocking) {
  MediaDir media;
  // A folder with a playlist's extension shows that the name alone does not make a path readable.
  QStringList paths{media.folder("folder.tesl")};
#ifdef Q_OS_UNIX
  // Opening a pipe without a writer would block; reading a device would never end.
  ASSERT_EQ(::mkfifo(media.path("fifo.tesl").toUtf8().constData(), 0600), 0);
  paths << media.path("fifo.tesl") << "/dev/zero"
        << "/dev/urandom";
#endif
  for (const QString& path : paths) {
    try {
      // The result is dropped on purpose: returning at all is the failure reported on the next
      // line. A read that blocks would hang the test instead of failing it.
      Playlist::read(path);
      ADD_FAILURE() << "read " << path.toStdString();
    } catch (const PlaylistError& error) { EXPECT_EQ(error.kind(), PlaylistError::Kind::READ) << path.toStdString(); }
  }
}

// Random mutations of valid playlists. Run by hand:
//   TESSAMORPH_FUZZ_SECONDS=300 test_models --gtest_also_run_disabled_tests --gtest_filter='*Mutations*'
TEST(PlaylistBadInputTest, DISABLED_RandomMutationsNeverCrash) {
  // Mutates valid playlists until the time is up. Each result must be a parsed playlist or a
  // FORMAT error; any other exception escapes the handler and fails the test, and a crash ends the
  // process.
  MediaDir media;
  // A local file, a URL with a query and a name holding two-byte and four-byte UTF-8 characters,
  // so that mutations can also cut a character in half.
  QList<Video> videos{Video::from_uri(media.file("a.mp4")), Video::from_uri("https://example.com/v?x=1"),
                      Video::from_uri(media.file(QString::fromUtf8("b \xc3\xa9\xf0\x9f\x8e\xac.mkv")))};
  videos[0].title = QString::fromUtf8("T\xc3\xadtulo");
  videos[0].loop_start = 100;
  videos[1].audio_track_id = 2;
  videos[2].color = QColor(1, 2, 3, 4);
  Playlist playlist;
  playlist.videos = videos;
  playlist.window_state = WindowState{true, false, "Zm9vYmFy"};
  playlist.snapshots.insert(3, Snapshot{GridState(), videos});
  // These settings must be in place before the dumps() calls below; changing them later could not
  // alter the seed text.
  const ScopedSetting s1("playlist/save_window", true);
  const ScopedSetting s2("playlist/save_position", true);
  const ScopedSetting s3("playlist/save_state", true);
  const QVector<QByteArray> seeds{playlist.dumps().toUtf8(), Playlist().dumps().toUtf8(),
                                  with_crlf(playlist.dumps().toUtf8())};

  // A value that is not a number reads as 0, so the loop never runs and the checks at the end
  // fail.
  const int seconds = qEnvironmentVariableIsSet("TESSAMORPH_FUZZ_SECONDS")
                          ? qEnvironmentVariableIntValue("TESSAMORPH_FUZZ_SECONDS")
                          : 30;
  // The same seed repeats the same random draws, but the number of runs still depends on the
  // machine's speed.
  const unsigned seed = qEnvironmentVariableIsSet("TESSAMORPH_FUZZ_SEED")
                            ? unsigned(qEnvironmentVariableIntValue("TESSAMORPH_FUZZ_SEED"))
                            : std::random_device()();
  std::mt19937 random(seed);
  // Fragments that single-byte changes would rarely produce: JSON punctuation, line prefixes,
  // numbers too large for a double or a 32-bit int, and broken UTF-8. The NUL needs the count
  // constructor, because a "\0" literal would give an empty array.
  const QByteArray tokens[] = {"{",
                               "}",
                               "[",
                               "]",
                               ":",
                               ",",
                               "\"",
                               "#",
                               "#V",
                               "#P:",
                               "\n",
                               "\r",
                               "\\",
                               "\\u",
                               "null",
                               "true",
                               "-1",
                               "1e309",
                               "0",
                               "99999999999",
                               "\xff",
                               "\xc3",
                               QByteArray(1, '\0'),
                               "\xef\xbb\xbf",
                               "\xe2\x80\xa8",
                               "/",
                               "http://",
                               "  "};
  const QString path = media.path("fuzz.tesl");
  const ScopedQuietLog quiet;

  qint64 runs = 0, parsed = 0, format_errors = 0;
  QElapsedTimer timer;
  timer.start();
  // 1000LL makes the product 64-bit. The clock is read between runs only, so it does not interrupt
  // a read() that hangs.
  while (timer.elapsed() < seconds * 1000LL) {
    QByteArray bytes = seeds[random() % seeds.size()];
    const int mutations = 1 + random() % 8;
    // Removing or truncating can leave no bytes, and the modulo by bytes.size() below would then
    // divide by zero.
    for (int m = 0; m < mutations && !bytes.isEmpty(); ++m) {
      const int at = int(random() % bytes.size());
      switch (random() % 6) {
        // Flips one of the eight bits: with bit 5, 'A' (0x41) becomes 'a' (0x61).
        case 0: bytes[at] = char(bytes[at] ^ (1 << (random() % 8))); break;
        case 1: bytes.insert(at, tokens[random() % std::size(tokens)]); break;
        // Removes 1 to 40 bytes; a count that runs past the end just removes the rest.
        case 2: bytes.remove(at, 1 + random() % 40); break;
        // Copies up to 200 bytes from elsewhere in the same file, which can duplicate whole lines
        // such as records or indexes.
        case 3: bytes.insert(at, bytes.mid(random() % bytes.size(), 1 + random() % 200)); break;
        case 4: bytes.truncate(at); break;
        default: bytes[at] = char(random()); break;
      }
    }
    QFile file(path);
    // Truncate matters because the path is reused: a shorter input would otherwise keep the tail
    // of the previous one.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    // Flushes the data before read() opens the same path on its own.
    file.close();
    ++runs;
    try {
      const Playlist result = Playlist::read(path);
      ++parsed;
      // A video needs a line of its own, and n line breaks make at most n + 1 lines: 3 breaks
      // allow 4 videos. "\r\n" counts twice, which only loosens the bound.
      ASSERT_LE(result.videos.size(), bytes.count('\n') + bytes.count('\r') + 1);
    } catch (const PlaylistError& error) {
      ++format_errors;
      ASSERT_EQ(error.kind(), PlaylistError::Kind::FORMAT) << error.what();
    }
  }
  std::printf("fuzz: seed %u, %lld runs in %d s, %lld parsed, %lld format errors\n", seed, runs, seconds, parsed,
              format_errors);
  // Guards against an empty success: if mutations always or never broke the file, one of the two
  // paths went untested.
  EXPECT_GT(parsed, 0);
  EXPECT_GT(format_errors, 0);
}

}  // namespace
