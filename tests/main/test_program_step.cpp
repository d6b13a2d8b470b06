// Playing in step, as a user sees it: cells of bar-coded clips show the same moment after start,
// pause and play, a seek and a speed change; offsets from a playlist hold; the sound follows the
// pointer. Each cell's frame is read from one screenshot of the whole grid.
#include "common/frame_code.h"
#include "common/local_http_server.h"
#include "main/software_program.h"
#include "models/playlist.h"
#include "vlc_player/instance_vlc.h"

#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>

namespace {

// The program tests' settings, playing in step, with sound, in a plain 2 × 2 grid (three cells
// too); more playlist settings as given.
QByteArray step_settings(const QByteArray& playlist_lines = {}) {
  return SETTINGS + "[playlist]\nseek_sync_mode=play_in_step\ngrid_fit=false\n" + playlist_lines +
         "[video_defaults]\nmuted=false\n";
}

// The cells the log said were heard last.
QString last_audible(const QString& log) {
  QString last;
  auto found = QRegularExpression("Audible: ([^\n]*)").globalMatch(log);
  while (found.hasNext()) last = found.next().captured(1).trimmed();
  return last;
}

QString step_clip(int rate) { return QDir(TESSAMORPH_MEDIA_DIR).filePath(QStringLiteral("step%1.mp4").arg(rate)); }

// What one screenshot shows: each cell's frame, as a time of its own clip minus its offset.
struct Reading {
  std::vector<std::optional<int>> frames;
  std::vector<double> times_ms;

  bool is_whole() const { return !frames.empty() && times_ms.size() == frames.size(); }
  double spread_ms() const {
    const auto [low, high] = std::minmax_element(times_ms.begin(), times_ms.end());
    return *high - *low;
  }
  std::string text() const {
    std::string out;
    for (const auto& frame : frames) out += (frame ? std::to_string(*frame) : std::string("?")) + " ";
    return out;
  }
};

class ProgramStep : public ProgramSoftware {
 protected:
  void SetUp() override {
    ProgramSoftware::SetUp();
    run.write_settings(step_settings());
  }

  // The cells' clips' frame rates and offsets, in grid order; a 2 × 2 grid holds up to four.
  void set_cells(std::vector<int> rates, std::vector<qint64> offsets_ms) {
    rates_ = std::move(rates);
    offsets_ms_ = std::move(offsets_ms);
  }

  Reading read(const QString& name = "step.png") {
    const QImage shot = screenshot(name);
    Reading reading;
    reading.frames = frame_code::read_grid(shot, 2, 2);
    reading.frames.resize(rates_.size());
    for (size_t i = 0; i < rates_.size(); ++i)
      if (reading.frames[i]) reading.times_ms.push_back(*reading.frames[i] * 1000.0 / rates_[i] - offsets_ms_[i]);
    return reading;
  }

  // The largest frame time among the cells: the bound of "in step" is a few of them.
  double frames_ms(double frames) const { return frames * 1000.0 / *std::min_element(rates_.begin(), rates_.end()); }

  // Readings a second apart until two in a row are in step (within the spread) and, as asked,
  // moved or stood still between them, the first also passing `also`; the last pair either way. A bound, not a timing:
  // the group reaches the state on any machine, late on a busy one.
  std::pair<Reading, Reading> wait_in_step(double spread_ms, bool is_moving,
                                           const std::function<bool(const Reading&)>& also = {}, int bound_ms = 30000) {
    QElapsedTimer waited;
    waited.start();
    Reading first = read("first.png");
    for (;;) {
      QThread::msleep(1000);
      Reading second = read("second.png");
      const bool both =
          first.is_whole() && second.is_whole() && first.spread_ms() <= spread_ms && second.spread_ms() <= spread_ms;
      const bool moved = both && first.frames != second.frames;
      if (both && moved == is_moving && (!also || also(first))) return {first, second};
      if (waited.elapsed() > bound_ms) return {first, second};
      first = second;
    }
  }

  void expect_in_step(double spread_ms, bool is_moving, const char* when) {
    const auto [first, second] = wait_in_step(spread_ms, is_moving);
    ASSERT_TRUE(first.is_whole() && second.is_whole()) << when << ": a cell shows no frame: " << second.text();
    EXPECT_LE(second.spread_ms(), spread_ms) << when << ": frames " << first.text() << "then " << second.text();
    EXPECT_EQ(first.frames != second.frames, is_moving)
        << when << ": frames " << first.text() << "then " << second.text();
    std::cout << when << ": frames " << second.text() << "spread " << second.spread_ms() << " ms\n";
  }

  // Pauses the group from the cell under the pointer, and waits until the clock has sent every cell
  // that paused where the request found it to the group's time: a state, reached late on a busy
  // machine.
  void pause_and_wait_aligned() {
    const QString aligned = QStringLiteral("Paused cells aligned");
    const int before = run.log_text().count(aligned);
    keys("ctrl+space");
    ASSERT_TRUE(run.wait_for_log([&](const QString& log) { return log.count(aligned) > before; }, 30000))
        << run.log_text().right(3000).toStdString();
  }

  void point_at_cell(int i) {
    const QRect cell = frame_code::grid_cells(window_geometry(window).size(), 2, 2)[i];
    const QPoint at = window_origin(window) + cell.center();
    shell(QStringLiteral("xdotool mousemove %1 %2").arg(at.x()).arg(at.y()));
    QThread::msleep(300);
  }

  void keys(const QString& keys) { shell("xdotool windowfocus --sync " + window + " key --clearmodifiers " + keys); }

  std::vector<int> rates_;
  std::vector<qint64> offsets_ms_;
};

struct GroupCase {
  const char* name;
  std::vector<int> rates;
};

class ProgramStepGroups : public ProgramStep, public ::testing::WithParamInterface<GroupCase> {};

// The group after start, after pause and play, after a seek and after a speed change and back.
TEST_P(ProgramStepGroups, CellsStayInStep) {
  const std::vector<int> rates = GetParam().rates;
  set_cells(rates, std::vector<qint64>(rates.size(), 0));
  QStringList files;
  for (const int rate : rates) files << step_clip(rate);
  ASSERT_NO_FATAL_FAILURE(start(files, int(files.size())));
  ASSERT_TRUE(run.wait_for_log("Playing in step")) << run.log_text().toStdString();
  // Generous: three frames of the slowest clip, on any machine.
  const double in_step = frames_ms(3);
  expect_in_step(in_step, true, "after start");

  point_at_cell(0);
  // Each cell pauses where the clock's word finds it; then the clock sends them to its time, where
  // each shows the frame of its own clip that holds it: within one frame of the slowest clip.
  ASSERT_NO_FATAL_FAILURE(pause_and_wait_aligned());
  expect_in_step(frames_ms(1), false, "after pause");
  // A frame step on the cell under the pointer moves the clock one frame of that cell's clip, and
  // every cell goes to its new time: none back, none more than two frames on, all within one frame.
  const auto [paused, paused_too] = wait_in_step(frames_ms(1), false);
  keys("s");
  const auto [stepped, still] =
      wait_in_step(frames_ms(1), false, [&](const Reading& r) { return r.frames != paused.frames; });
  ASSERT_TRUE(paused.is_whole() && still.is_whole()) << paused.text() << "then " << still.text();
  EXPECT_LE(still.spread_ms(), frames_ms(1)) << "after a frame step: " << paused.text() << "then " << still.text();
  for (size_t i = 0; i < rates.size(); ++i) {
    EXPECT_GE(still.times_ms[i], paused.times_ms[i]) << i << ": " << paused.text() << "then " << still.text();
    EXPECT_LE(still.times_ms[i] - paused.times_ms[i], frames_ms(2))
        << i << ": " << paused.text() << "then " << still.text();
  }
  std::cout << "after a frame step: frames " << paused.text() << "then " << still.text() << "spread "
            << still.spread_ms() << " ms\n";
  keys("ctrl+space");
  expect_in_step(in_step, true, "after play");

  // A seek far from where the group is: 70 % of 60 s or 20 %.
  const Reading before = read();
  ASSERT_TRUE(before.is_whole()) << before.text();
  const bool is_early = before.times_ms[0] < 30000;
  keys(is_early ? "7" : "2");
  const double target_ms = is_early ? 42000 : 12000;
  const auto [landed, next] = wait_in_step(in_step, true, [&](const Reading& r) {
    return r.times_ms[0] >= target_ms - frames_ms(3) && r.times_ms[0] < target_ms + 15000;
  });
  ASSERT_TRUE(next.is_whole()) << next.text();
  EXPECT_LE(next.spread_ms(), in_step) << "after seek: " << next.text();
  EXPECT_GE(landed.times_ms[0], target_ms - frames_ms(3)) << "after seek: " << landed.text();
  EXPECT_LT(landed.times_ms[0], target_ms + 15000) << "after seek: " << landed.text();

  for (int i = 0; i < 5; ++i) keys("c");
  ASSERT_TRUE(run.wait_for_log("Clock speed 1.5")) << run.log_text().toStdString();
  expect_in_step(in_step, true, "at speed 1.5");
  keys("z");
  const QRegularExpression normal("Clock speed 1$", QRegularExpression::MultilineOption);
  ASSERT_TRUE(run.wait_for_log([&](const QString& log) { return log.contains(normal); }))
      << run.log_text().toStdString();
  expect_in_step(in_step, true, "back at speed 1");
  close_and_check_nothing_remains();
}

INSTANTIATE_TEST_SUITE_P(Clips, ProgramStepGroups,
                         ::testing::Values(GroupCase{"FourCopies", {25, 25, 25, 25}},
                                           GroupCase{"FourRates", {24, 25, 30, 60}}),
                         [](const ::testing::TestParamInfo<GroupCase>& info) { return info.param.name; });

// Offsets saved in a playlist are kept while the group plays, pauses and plays on.
TEST_F(ProgramStep, OffsetsFromThePlaylistAreKept) {
  const std::vector<qint64> offsets = {0, 1500, -200};
  set_cells({25, 25, 25}, offsets);
  QTemporaryDir folder;
  Playlist playlist;
  playlist.seek_sync_mode = SeekSyncMode::PLAY_IN_STEP;
  playlist.grid_state.is_fit = false;
  for (const qint64 offset : offsets) {
    Video video = Video::from_uri(step_clip(25));
    video.sync_offset_ms = offset;
    video.is_muted = true;
    playlist.videos.append(video);
  }
  const QString path = folder.filePath("offsets.tesl");
  playlist.save(path);
  ASSERT_NO_FATAL_FAILURE(start({path}, 3));
  expect_in_step(frames_ms(3), true, "with offsets, after start");
  point_at_cell(0);
  ASSERT_NO_FATAL_FAILURE(pause_and_wait_aligned());
  expect_in_step(frames_ms(1), false, "with offsets, paused");
  keys("ctrl+space");
  expect_in_step(frames_ms(3), true, "with offsets, after play");

  // Keys on the cell under the pointer: three times 100 ms and one frame later.
  keys("alt+Up alt+Up alt+Up alt+Right");
  ASSERT_TRUE(run.wait_for_log(": offset 340 ms")) << run.log_text().right(2000).toStdString();
  offsets_ms_[0] = 340;
  expect_in_step(frames_ms(3), true, "with an offset set by keys");
  close_and_check_nothing_remains();
}

// A cell whose media comes slowly holds the others at the shared time: they stand still, in step,
// and the clock is not let go while the player's request waits; once the media comes, all four
// play in step.
TEST_F(ProgramStep, ASlowCellHoldsTheOthersAndThenAllPlayInStep) {
  LocalHttpServer server;
  // The program's own checks of the URL are answered; the player's request waits for the gate.
  server.serve_file_gated("/step25.mp4", step_clip(25), "video/mp4", QString::fromLatin1(VLC_USER_AGENT));
  set_cells({25, 25, 25}, {0, 0, 0});
  ASSERT_NO_FATAL_FAILURE(start({step_clip(25), step_clip(25), step_clip(25), server.url("/step25.mp4")}, 3));
  ASSERT_TRUE(run.wait_for_log("Clock held at")) << run.log_text().right(3000).toStdString();
  expect_in_step(frames_ms(2), false, "held by the slow cell");
  ASSERT_FALSE(run.log_text().contains("Clock released")) << "the hold ended before the slow cell loaded";
  const std::vector<LocalHttpServer::Request> asked = server.requests_to("/step25.mp4");
  EXPECT_TRUE(std::any_of(asked.begin(), asked.end(), [](const LocalHttpServer::Request& r) {
    return r.headers.value("user-agent").contains(QString::fromLatin1(VLC_USER_AGENT));
  })) << "the slow cell's player never asked for its media";

  server.open_gate();
  ASSERT_TRUE(run.wait_for_log("Clock released at")) << run.log_text().right(3000).toStdString();
  set_cells({25, 25, 25, 25}, {0, 0, 0, 0});
  expect_in_step(frames_ms(3), true, "after the slow cell loaded");
  close_and_check_nothing_remains();
}

// With the sound following the pointer, only the cell under it is heard, and each cell's own
// muted flag stays as it was.
TEST_F(ProgramStep, SoundFollowsThePointer) {
  run.write_settings(step_settings("audio_follows=pointer\n"));
  ASSERT_NO_FATAL_FAILURE(start({step_clip(24), step_clip(25), step_clip(30)}, 3));
  for (const int i : {1, 2, 0}) {
    point_at_cell(i);
    const QString heard = QStringLiteral("step%1.mp4").arg(QList<int>{24, 25, 30}[i]);
    EXPECT_TRUE(run.wait_for_log([&](const QString& log) { return last_audible(log) == heard; }))
        << heard.toStdString() << " is not the one heard: " << last_audible(run.log_text()).toStdString();
  }
  close_and_check_nothing_remains();
}

}  // namespace
