/*
 * Checks the video record from creation through its JSON and binary forms and back. Records are
 * created from a text or from JSON, changed field by field, written, read again and compared as a
 * whole, with settings filling in what the input leaves out. Bad input must end in a
 * ValidationError that lists every failed field, and several tests compare just those locations.
 * The drag payload wraps the same record, so its errors carry the path of the nested field. Tests
 * with local files keep a MediaDir alive for as long as the path has to exist, because creating a
 * record from text or JSON checks the file.
 */
#include "model_fixtures.h"
#include "models/video.h"
#include "models/video_block_mime.h"

#include <QBuffer>
#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

// The third group starts with 4, which marks a random UUID. That is needed because records with
// another UUID version are refused, as the cases with 6ba7b810-9dad-11d1 show.
const QUuid FIXED_ID("{0f8fad5b-d9cb-469f-a165-70867728950e}");
const char* const URL = "https://example.com/live";

// Replaces the random id of a new record with the fixed one, so that the JSON text can be compared
// character by character.
Video url_video() {
  Video video(VideoURI::from_text(URL));
  video.id = FIXED_ID;
  return video;
}

// Text that is not a JSON object yields an empty object and no error, so a typing mistake in a
// test's JSON shows up as missing fields.
QJsonObject object_of(const char* json) { return QJsonDocument::fromJson(json).object(); }

// Gives one entry per issue, in order and with repeats: a uri that fails both as a URL and as a
// path appears twice.
QStringList locations(const ValidationError& error) {
  QStringList out;
  for (const ValidationIssue& issue : error.issues()) out.append(issue.location);
  return out;
}

TEST(VideoTest, DefaultsComeFromTheSettingsWhenEachRecordIsCreated) {
  // Created before any setting is changed. It is looked at again at the end, to show that defaults
  // are copied into a record once and not looked up on each access.
  const Video before = Video::from_uri(URL);
  EXPECT_EQ(before.repeat_mode, VideoRepeat::SINGLE_FILE);
  EXPECT_FALSE(before.is_start_random);
  EXPECT_EQ(before.aspect_mode, VideoAspect::FIT);
  EXPECT_TRUE(before.is_muted);
  EXPECT_FALSE(before.is_paused);
  EXPECT_EQ(before.transform, VideoTransform::NONE);
  EXPECT_EQ(before.stream_quality, "best");
  EXPECT_EQ(before.auto_reload_timer_min, 0);
  EXPECT_EQ(before.audio_channel_mode, AudioChannelMode::UNSET);
  EXPECT_EQ(before.color, QColor(255, 255, 255));
  EXPECT_EQ(before.rate, 1.0);
  EXPECT_EQ(before.scale, 1.0);
  EXPECT_EQ(before.volume, 1.0);
  EXPECT_EQ(before.current_position, 0);
  // The || is true as soon as one of these optionals holds a value, even a value of 0, so the line
  // demands that all five are absent.
  EXPECT_FALSE(before.title || before.loop_start || before.loop_end || before.audio_track_id || before.video_track_id);
  EXPECT_EQ(before.id.version(), QUuid::Random);

  // These are named variables because they have to live until the end of the test; an unnamed
  // temporary would be destroyed before the second record is created.
  const ScopedSetting s1("video_defaults/repeat", VideoRepeat::DIR_SHUFFLE);
  const ScopedSetting s2("video_defaults/random_loop", true);
  const ScopedSetting s3("video_defaults/aspect", VideoAspect::STRETCH);
  const ScopedSetting s4("video_defaults/muted", false);
  const ScopedSetting s5("video_defaults/paused", true);
  const ScopedSetting s6("video_defaults/transform", VideoTransform::ROTATE_90);
  const ScopedSetting s7("video_defaults/stream_quality", QString("720p"));
  const ScopedSetting s8("video_defaults/auto_reload_timer", 5);
  const ScopedSetting s9("video_defaults/audio_mode", AudioChannelMode::MONO);
  // The JSON holds nothing but the uri, so all the values checked below must come from the changed
  // settings. Reading JSON thus uses the same defaults as from_uri().
  const Video after = Video::from_json(object_of(R"({"uri": "https://example.com/live"})"));
  EXPECT_EQ(after.repeat_mode, VideoRepeat::DIR_SHUFFLE);
  EXPECT_TRUE(after.is_start_random);
  EXPECT_EQ(after.aspect_mode, VideoAspect::STRETCH);
  EXPECT_FALSE(after.is_muted);
  EXPECT_TRUE(after.is_paused);
  EXPECT_EQ(after.transform, VideoTransform::ROTATE_90);
  EXPECT_EQ(after.stream_quality, "720p");
  EXPECT_EQ(after.auto_reload_timer_min, 5);
  EXPECT_EQ(after.audio_channel_mode, AudioChannelMode::MONO);
  EXPECT_NE(after.id, before.id);
  // The earlier record kept its own values.
  EXPECT_EQ(before.repeat_mode, VideoRepeat::SINGLE_FILE);
}

// The comparison is exact: order of keys, a blank after each comma and colon, reals with a decimal
// point, and the colour white by its name. A change to the writer that merely alters the layout
// fails here too.
TEST(VideoTest, JsonTextOfADefaultRecordKeepsAbsentFieldsAsNull) {
  EXPECT_EQ(url_video().to_json(),
            R"({"id": "0f8fad5b-d9cb-469f-a165-70867728950e", "uri": "https://example.com/live", "title": null, )"
            R"("color": "white", "current_position": 0, "loop_start": null, "loop_end": null, )"
            R"("repeat_mode": "single_file", "is_start_random": false, "rate": 1.0, "aspect_mode": "fit", )"
            R"("is_muted": true, "is_paused": false, "scale": 1.0, "volume": 1.0, "transform": "none", )"
            R"("stream_quality": "best", "auto_reload_timer_min": 0, "audio_track_id": null, )"
            R"("video_track_id": null, "audio_channel_mode": "unset", "subtitle_track_id": null})");
}

TEST(VideoTest, JsonTextEscapesNonAsciiAndDropsWhatItIsTold) {
  Video video = url_video();
  video.title = QString::fromUtf8("Intro \"é\" \xF0\x9F\x98\x80");
  // 87, 36 and 194 are 57, 24 and c2 in hexadecimal, hence "#5724c2" in the text below.
  video.color = QColor(87, 36, 194);
  video.current_position = 12345;
  video.loop_start = 10000;
  video.repeat_mode = VideoRepeat::DIR;
  video.rate = 0.35;
  video.scale = 2.5;
  // Zero is a value and not an absence, so it must be written even when absent fields are dropped.
  // The same goes for the track id -1 below.
  video.volume = 0.0;
  video.transform = VideoTransform::HFLIP;
  video.audio_track_id = -1;
  // The first option drops fields that are null, here loop_end, video_track_id and
  // subtitle_track_id. The second names keys to leave out whatever their value.
  EXPECT_EQ(video.to_json({true, {"uri", "is_paused"}}),
            R"({"id": "0f8fad5b-d9cb-469f-a165-70867728950e", "title": "Intro \"\u00e9\" \ud83d\ude00", )"
            R"("color": "#5724c2", "current_position": 12345, "loop_start": 10000, "repeat_mode": "dir", )"
            R"("is_start_random": false, "rate": 0.35, "aspect_mode": "fit", "is_muted": true, "scale": 2.5, )"
            R"("volume": 0.0, "transform": "hflip", "stream_quality": "best", "auto_reload_timer_min": 0, )"
            R"("audio_track_id": -1, "audio_channel_mode": "unset"})");
}

TEST(VideoTest, WrittenAndReadBackComparesEqual) {
  MediaDir media;
  // The file has to exist now and again at each from_json() below, since reading a record checks
  // its path.
  Video video(VideoURI::from_text(media.file("clip.mkv")));
  video.title = QString::fromUtf8("Ünïcödé \xF0\x9F\x8E\xAC");
  // An alpha of 200 does not fit into a plain #rrggbb text, so this colour comes back equal only
  // if the writer keeps the fourth component.
  video.color = QColor(24, 168, 65, 200);
  // Larger than 32 bits can hold (at most 4294967295), so a narrower integer anywhere on the way
  // would change it. It is still exact as a double, which JSON numbers often pass through.
  video.current_position = 9'000'000'000LL;
  // A loop that starts at 0 is set, unlike one without a start, and has to come back as such.
  video.loop_start = 0;
  video.loop_end = 20000;
  video.is_start_random = true;
  video.rate = 12;
  video.aspect_mode = VideoAspect::NONE;
  video.is_muted = false;
  video.is_paused = true;
  video.scale = 3;
  video.volume = 0.35;
  video.transform = VideoTransform::ANTITRANSPOSE;
  video.stream_quality = "worst_audio_only";
  video.auto_reload_timer_min = 30;
  video.audio_track_id = 2;
  video.video_track_id = -1;
  video.audio_channel_mode = AudioChannelMode::DOLBYS;
  video.subtitle_track_id = 3;
  video.sync_offset_ms = -1500;
  // Runs once with nulls written and once with them dropped. Both must read back the same, because
  // for an optional field null and a missing key mean the same.
  for (const VideoJsonOptions& options : {VideoJsonOptions{}, VideoJsonOptions{true, {}}}) {
    const Video back = Video::from_json(video.to_json(options).toUtf8());
    EXPECT_EQ(back, video);
  }
  const Video plain = Video::from_uri(URL);
  EXPECT_EQ(Video::from_json(plain.to_json({true, {}}).toUtf8()), plain);
}

TEST(VideoTest, ReadingAcceptsAnyNumberForRealsNullForOptionalsAndIgnoresUnknownKeys) {
  // The raw string needs the delimiter "json": the colour ends in a bracket followed by a quote,
  // which would close a plain R"( literal in the middle of the text.
  const Video video = Video::from_json(object_of(
      R"json({"uri": " https://example.com/live ", "rate": 12, "scale": 3, "volume": 1e-2, "title": null,
          "loop_start": 5.0, "audio_track_id": null, "unknown": [1, 2], "color": "rgb(1, 2, 3)"})json"));
  EXPECT_EQ(video.uri.text(), URL);
  EXPECT_EQ(video.rate, 12.0);
  EXPECT_EQ(video.scale, 3.0);
  EXPECT_EQ(video.volume, 0.01);
  EXPECT_FALSE(video.title);
  // 5.0 has no fraction and is accepted for an integer field, whereas 1.5 is refused in the table
  // of bad values further down.
  EXPECT_EQ(video.loop_start, 5);
  EXPECT_FALSE(video.audio_track_id);
  EXPECT_EQ(video.color, QColor(1, 2, 3));
}

// Upper case, braces, missing hyphens and the urn:uuid: prefix are all read as the same id.
// Writing gives one form, lower case with hyphens and without braces, so texts of equal records
// stay comparable.
TEST(VideoTest, IdIsReadInItsUsualFormsAndWrittenCanonical) {
  for (const char* id : {"0f8fad5b-d9cb-469f-a165-70867728950e", "0F8FAD5B-D9CB-469F-A165-70867728950E",
                         "{0f8fad5b-d9cb-469f-a165-70867728950e}", "0f8fad5bd9cb469fa16570867728950e",
                         "urn:uuid:0f8fad5b-d9cb-469f-a165-70867728950e"}) {
    QJsonObject object{{"uri", URL}, {"id", id}};
    EXPECT_EQ(Video::from_json(object).id, FIXED_ID) << id;
  }
  EXPECT_TRUE(url_video().to_json().startsWith(R"({"id": "0f8fad5b-d9cb-469f-a165-70867728950e", )"));
}

// The type is checked before the range, and nothing is converted: 1 is no bool, "10" is no number,
// and enum names must match in case. 1e20 does not fit a 64-bit integer and so counts as a wrong
// type. 86400001 is one more than the milliseconds in 24 hours. The id starting with 6ba7b810 is a
// well-formed UUID, but of version 1.
TEST(VideoTest, EachBadValueIsReportedAtItsField) {
  const struct {
    const char* json;
    const char* location;
    const char* code;
  } cases[] = {
      {R"({"rate": 12.5})", "rate", "range"},
      {R"({"rate": 0.1})", "rate", "range"},
      {R"({"scale": 0.5})", "scale", "range"},
      {R"({"scale": 3.01})", "scale", "range"},
      {R"({"rate": "fast"})", "rate", "type"},
      {R"({"volume": null})", "volume", "type"},
      {R"({"title": 5})", "title", "type"},
      {R"({"is_muted": 1})", "is_muted", "type"},
      {R"({"current_position": 1.5})", "current_position", "type"},
      {R"({"current_position": "10"})", "current_position", "type"},
      {R"({"audio_track_id": 1e20})", "audio_track_id", "type"},
      {R"({"auto_reload_timer_min": true})", "auto_reload_timer_min", "type"},
      {R"({"repeat_mode": "SINGLE_FILE"})", "repeat_mode", "type"},
      {R"({"audio_channel_mode": 0})", "audio_channel_mode", "type"},
      {R"({"stream_quality": null})", "stream_quality", "type"},
      {R"({"color": "nope"})", "color", "color"},
      {R"({"color": 16777215})", "color", "color"},
      {R"({"id": "not-a-uuid"})", "id", "uuid"},
      {R"({"id": "6ba7b810-9dad-11d1-80b4-00c04fd430c8"})", "id", "uuid"},
      {R"({"id": null})", "id", "uuid"},
      {R"({"sync_offset_ms": 86400001})", "sync_offset_ms", "range"},
      {R"({"sync_offset_ms": "1s"})", "sync_offset_ms", "type"},
  };
  for (const auto& c : cases) {
    QJsonObject object = object_of(c.json);
    // A valid uri is added to each case, as its absence would be reported as a second issue and
    // break the count below.
    object.insert("uri", URL);
    try {
      Video::from_json(object);
      // ADD_FAILURE records the failure and goes on, so one accepted value does not hide the cases
      // after it.
      ADD_FAILURE() << "accepted " << c.json;
    } catch (const ValidationError& error) {
      // ASSERT ends the whole test here, because the next lines index the first issue and there
      // has to be one.
      ASSERT_EQ(error.issues().size(), 1) << c.json;
      EXPECT_EQ(error.issues()[0].location, c.location) << c.json;
      EXPECT_EQ(error.issues()[0].code, c.code) << c.json;
    }
  }
}

TEST(VideoTest, OneErrorListsEveryFailedCheck) {
  try {
    Video::from_json(object_of(R"({"id": "x", "uri": "ftp://example.com/a.mp4", "rate": 20, "scale": 0,
                                   "volume": "loud", "title": [], "transform": "mirror"})"));
    FAIL() << "accepted";
  } catch (const ValidationError& error) {
    // The order is that of the record's fields, not of the JSON text, where title comes after
    // volume. The uri counts twice, once as a URL and once as a path, which makes the eight errors
    // named in the message.
    EXPECT_EQ(locations(error), (QStringList{"id", "uri", "uri", "title", "rate", "scale", "volume", "transform"}));
    EXPECT_EQ(error.record(), "Video");
    const QString text = error.text();
    EXPECT_TRUE(text.startsWith("8 validation errors for Video")) << text.toStdString();
    for (const char* part :
         {"uri: URL scheme \"ftp\" is not allowed", "[url.scheme]", "[path.not_exists]", "rate:", "scale:"})
      EXPECT_TRUE(text.contains(part)) << part;
  }
  try {
    Video::from_json(QByteArray("{}"));
    FAIL() << "accepted a record without uri";
  } catch (const ValidationError& error) { EXPECT_EQ(locations(error), QStringList{"uri"}); }
  // An array at the top and a text that breaks off are reported with the same exception type as a
  // bad field, so callers need one catch.
  EXPECT_THROW(Video::from_json(QByteArray("[1]")), ValidationError);
  EXPECT_THROW(Video::from_json(QByteArray("{\"uri\": ")), ValidationError);
}

TEST(VideoTest, DerivedValues) {
  MediaDir media;
  const QString path = media.file("Holiday Clip.MP4");
  const struct {
    QString uri;
    QString name;
    bool http;
    bool local;
  } cases[] = {
      {"http://example.com/a", "http://example.com/a", true, false},
      {"https://example.com/a?b=c", "https://example.com/a?b=c", true, false},
      {"HTTPS://example.com/a", "HTTPS://example.com/a", false, false},
      {"rtsp://cam.local/s", "rtsp://cam.local/s", false, false},
      {path, "Holiday Clip.MP4", false, true},
  };
  for (const auto& c : cases) {
    const Video video = Video::from_uri(c.uri);
    EXPECT_EQ(video.uri_name(), c.name);
    EXPECT_EQ(video.is_http_url(), c.http) << c.uri.toStdString();
    EXPECT_EQ(video.is_local_file(), c.local) << c.uri.toStdString();
  }
}

// Assigning to a field checks nothing, so a record can hold bad values until validate() throws or
// check() returns the list of issues.
TEST(VideoTest, ValidateChecksARecordBuiltFieldByField) {
  Video video = url_video();
  EXPECT_NO_THROW(video.validate());
  video.rate = 0.19;
  video.scale = 3.5;
  video.id = QUuid("{6ba7b810-9dad-11d1-80b4-00c04fd430c8}");
  try {
    video.validate();
    FAIL();
  } catch (const ValidationError& error) { EXPECT_EQ(locations(error), (QStringList{"id", "rate", "scale"})); }
  EXPECT_EQ(Video().check().size(), 1);  // only the missing URI
}

// The outer id belongs to the block and the inner one to the video. The record is written in full,
// nulls included, and the whole payload must read back equal.
TEST(VideoBlockMimeTest, CarriesTheBlockIdAndTheFullRecord) {
  Video video = url_video();
  video.title = "Cam";
  const VideoBlockMime mime{"00112233aabbccdd", video};
  const QByteArray json = mime.to_json();
  EXPECT_TRUE(json.startsWith(R"({"id": "00112233aabbccdd", "video": {"id": "0f8fad5b-)")) << json.toStdString();
  EXPECT_TRUE(json.contains(R"("loop_start": null)"));
  EXPECT_EQ(VideoBlockMime::from_json(json), mime);
  EXPECT_STREQ(VideoBlockMime::MIME_TYPE, "application/x-tessamorph-video");
}

// Issues inside the record get the prefix "video.", which separates the record's own id from that
// of the block. A payload that is no JSON object gives a single issue for the whole. Both levels
// are checked in one pass: the third case reports the missing block id along with three problems
// of the record.
TEST(VideoBlockMimeTest, BadPayloadsFailWithTheirReasons) {
  const struct {
    const char* json;
    QStringList locations;
  } cases[] = {
      {R"({"id": 5, "video": {"uri": "https://example.com/live"}})", {"id"}},
      {R"({"id": "a"})", {"video"}},
      {R"({"video": {"uri": "nope", "rate": 99}})", {"id", "video.uri", "video.uri", "video.rate"}},
      {R"({"id": "a", "video": []})", {"video"}},
      {R"([])", {""}},
      {"\xff\xfe{", {""}},
  };
  for (const auto& c : cases) {
    try {
      VideoBlockMime::from_json(c.json);
      ADD_FAILURE() << "accepted " << c.json;
    } catch (const ValidationError& error) { EXPECT_EQ(locations(error), c.locations) << c.json; }
  }
}

TEST(VideoDataStreamTest, RoundTripsEveryFieldAndKeepsAPathWhoseFileIsGone) {
  QByteArray bytes;
  // Declared outside the block below, so that the record can still be compared after its folder
  // has gone.
  Video video;
  {
    MediaDir media;
    video = Video::from_uri(media.file("gone.mp4"));
    video.title = "T";
    video.loop_end = 5;
    video.video_track_id = 3;
    video.color = QColor(1, 2, 3, 4);
    video.transform = VideoTransform::VFLIP;
    // The block closes this stream and removes the folder before anything is read. Unlike
    // from_json(), reading from a data stream must therefore not insist that the file exists.
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << video << Video::from_uri(URL);
  }
  QDataStream in(bytes);
  Video first;
  Video second;
  in >> first >> second;
  EXPECT_EQ(in.status(), QDataStream::Ok);
  EXPECT_EQ(first, video);
  EXPECT_TRUE(first.is_local_file());
  EXPECT_TRUE(second.is_http_url());
}

TEST(VideoDataStreamTest, GarbageMarksTheStreamCorrupt) {
  QByteArray bytes;
  {
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << url_video();
  }
  // Every truncation and a flipped byte at every offset: never a crash, never a damaged URL.
  for (int cut = 0; cut < bytes.size(); ++cut) {
    QDataStream in(bytes.left(cut));
    Video video;
    in >> video;
    EXPECT_NE(in.status(), QDataStream::Ok) << cut;
  }
  for (int at = 0; at < bytes.size(); ++at) {
    QByteArray damaged = bytes;
    // XOR with a value other than zero changes the byte for certain; 0x68, for example, becomes
    // 0x32. The status may remain Ok, since a damaged number is still a number, and so the check
    // below looks at the URL alone.
    damaged[at] = char(damaged[at] ^ 0x5a);
    QDataStream in(damaged);
    Video video;
    in >> video;
    // A URL that arrives is a URL that validates.
    if (in.status() == QDataStream::Ok && video.uri.is_url()) { EXPECT_TRUE(VideoURL::parse(video.uri.text())) << at; }
  }
}

}  // namespace
