// The frame decoder: libVLC's callbacks driven by hand, as libVLC's video thread calls them, and
// once with a real media player decoding a clip. The block is read as the interface reads it.
#include "multiprocess/instance_process.h"
#include "multiprocess/safe_shared_memory.h"
#include "multiprocess/shared_lock.h"
#include "multiprocess/shared_names.h"
#include "vlc_player/frame_header_sw.h"
#include "vlc_player/image_decoder.h"
#include "vlc_player/instance_vlc.h"
#include "vlc_player/vlc_test_support.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QThread>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <future>
#include <iterator>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Long enough for any machine; reaching it means a hang.
constexpr auto HANG = 20s;

bool name_exists(const QString& name) { return QFile::exists("/dev/shm" + shared_names::object_name(name)); }

// YUV of pure colours (BT.601, limited range).
struct Yuv {
  unsigned char y, u, v;
};
constexpr Yuv RED{81, 90, 240};
constexpr Yuv BLUE{41, 240, 110};

// The interface's side of one block: the header and the picture, read under the lock.
struct Seen {
  FrameHeaderSW header{};
  QImage picture;
};

Seen read_block(SafeSharedMemory& reader, bool take = true) {
  const std::lock_guard<SafeSharedMemory> hold(reader);
  const SafeSharedMemory::Block block = reader.memory();
  Seen seen;
  auto* header = reinterpret_cast<FrameHeaderSW*>(block.data);
  seen.header = *header;
  if (header->width > 0 && FrameHeaderSW::fits(header->width, header->height, block.size)) {
    seen.picture = QImage(header->width, header->height, QImage::Format_RGB32);
    std::memcpy(seen.picture.bits(), block.data + FrameHeaderSW::PICTURE_OFFSET,
                std::size_t(seen.picture.sizeInBytes()));
  }
  if (take) header->is_taken = 1;
  return seen;
}

bool near(QRgb pixel, QColor colour) {
  return std::abs(qRed(pixel) - colour.red()) < 40 && std::abs(qGreen(pixel) - colour.green()) < 40 &&
         std::abs(qBlue(pixel) - colour.blue()) < 40;
}

class ImageDecoderTest : public ::testing::Test {
 protected:
  ImageDecoderTest()
      : name(InstanceProcess::new_id()), lock(SharedLock::create(name + "-lock")),
        memory(std::make_shared<SafeSharedMemory>(name, lock)),
        decoder(
            memory, [this] { on_frame_ready(); }, [this](int generation) { moves.push_back(generation); }) {
    lock.remove_name();
  }

  // The video's size as libVLC reports it to the format callback (padded rows included).
  void start(QSize video, QSize reported = {}) {
    decoder.set_frame(video.width(), video.height());
    if (reported.isEmpty()) reported = video;
    void* opaque = &decoder;
    char chroma[5] = "RV32";
    unsigned width = unsigned(reported.width());
    unsigned height = unsigned(reported.height());
    ASSERT_EQ(ImageDecoder::format_callback(&opaque, chroma, &width, &height, pitches, lines), 1u);
    ASSERT_STREQ(chroma, "I420");
    asked = QSize(int(width), int(height));
  }

  // One picture as libVLC's video thread writes it: the colour everywhere, the first `head`
  // luma bytes `head_fill` instead.
  void write_picture(Yuv colour, std::optional<unsigned char> head_fill = std::nullopt) {
    void* planes[3] = {};
    ImageDecoder::lock_callback(&decoder, planes);
    ASSERT_NE(planes[0], nullptr);
    const unsigned char fills[] = {colour.y, colour.u, colour.v};
    for (int i = 0; i < 3; ++i) std::memset(planes[i], fills[i], std::size_t(pitches[i]) * lines[i]);
    if (head_fill) std::memset(planes[0], *head_fill, ImageDecoder::FRAME_HEAD_SIZE);
    ImageDecoder::unlock_callback(&decoder, nullptr, planes);
  }

  virtual void on_frame_ready() {
    // Announced with the lock free: giving back a free lock reports false.
    if (lock.release()) lock_was_held = true;
    ++announced;
  }

  QString name;
  SharedLock lock;
  std::shared_ptr<SafeSharedMemory> memory;
  ImageDecoder decoder;
  std::atomic<int> announced{0};
  std::atomic<bool> lock_was_held{false};
  std::vector<int> moves;
  unsigned pitches[3] = {};
  unsigned lines[3] = {};
  // The picture size the format callback gave back to libVLC.
  QSize asked;
};

TEST_F(ImageDecoderTest, TheFirstBlockHoldsAPictureOfTheVideoSizeAfterItsHeader) {
  decoder.set_frame(1280, 720);
  SafeSharedMemory reader(name, lock);
  EXPECT_EQ(reader.memory().size, FrameHeaderSW::PICTURE_OFFSET + 3686400u);
  EXPECT_EQ(read_block(reader).header.width, 0) << "no picture yet";
}

TEST_F(ImageDecoderTest, APictureIsScaledToTheCellInItsColours) {
  start({64, 36});
  decoder.set_paused(false);
  decoder.set_view({32, 18}, VideoAspect::FIT, 1);
  write_picture(RED);
  ASSERT_EQ(announced, 1);
  EXPECT_FALSE(lock_was_held);
  SafeSharedMemory reader(name, lock);
  Seen seen = read_block(reader);
  EXPECT_EQ(QSize(seen.header.width, seen.header.height), QSize(32, 18));
  EXPECT_EQ(QSize(seen.header.cell_width, seen.header.cell_height), QSize(32, 18));
  EXPECT_TRUE(near(seen.picture.pixel(0, 0), Qt::red)) << std::hex << seen.picture.pixel(0, 0);
  EXPECT_TRUE(near(seen.picture.pixel(31, 17), Qt::red));

  write_picture(BLUE);
  seen = read_block(reader);
  EXPECT_TRUE(near(seen.picture.pixel(16, 9), Qt::blue)) << std::hex << seen.picture.pixel(16, 9);
}

// Pictures in order: the cell, whether the interface took the last picture, announced?
TEST_F(ImageDecoderTest, NoPictureIsMadeForAHiddenCellNorOverOneNotTakenYet) {
  start({64, 36});
  decoder.set_paused(false);
  write_picture(RED);
  EXPECT_EQ(announced, 0) << "no cell known yet";
  decoder.set_view({32, 18}, VideoAspect::FIT, 1);
  EXPECT_EQ(announced, 1) << "a new cell gets the last picture at once";
  write_picture(BLUE);
  EXPECT_EQ(announced, 1) << "the last one is not taken yet";
  SafeSharedMemory reader(name, lock);
  EXPECT_TRUE(near(read_block(reader).picture.pixel(0, 0), Qt::red));
  write_picture(BLUE);
  EXPECT_EQ(announced, 2);

  decoder.set_view({}, VideoAspect::FIT, 1);
  read_block(reader);
  for (int i = 0; i < 3; ++i) write_picture(RED);
  EXPECT_EQ(announced, 2) << "hidden";
  decoder.set_view({32, 18}, VideoAspect::FIT, 1);
  EXPECT_EQ(announced, 3) << "seen again";
}

// Pictures in order: paused?, fill of the first 1024 luma bytes, announced?
struct Step {
  bool paused;
  unsigned char head;
  Yuv rest;
  bool announced;
};

TEST_F(ImageDecoderTest, WhilePausedOnlyAPictureWithNewTopRowsIsMade) {
  const Step steps[] = {
      {true, 1, RED, true},    // nothing compared before
      {true, 1, RED, false},   // the same picture redrawn
      {true, 1, BLUE, false},  // only rows below the head changed
      {true, 2, BLUE, true},   // a seek changed the top rows
      {false, 2, BLUE, true},  // playing: every picture
      {false, 3, RED, true},   // playing does not remember heads...
      {true, 3, RED, true},    // ...so this one differs from the last compared
      {true, 3, RED, false},
  };
  start({640, 360});
  decoder.set_view({64, 36}, VideoAspect::FIT, 1);
  SafeSharedMemory reader(name, lock);
  int expected = 0;
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    decoder.set_paused(steps[i].paused);
    write_picture(steps[i].rest, steps[i].head);
    if (steps[i].announced) ++expected;
    EXPECT_EQ(announced, expected) << "picture " << i;
    read_block(reader);
  }
  EXPECT_FALSE(lock_was_held);
}

TEST_F(ImageDecoderTest, APictureLargerThanTheBlockMovesToANewBlockAnnouncedFirst) {
  start({64, 36});
  decoder.set_paused(false);
  decoder.set_view({64, 36}, VideoAspect::FIT, 1);
  write_picture(RED);
  EXPECT_TRUE(moves.empty());

  decoder.set_view({200, 100}, VideoAspect::FIT, 1);
  ASSERT_EQ(moves, std::vector<int>{1});
  EXPECT_EQ(announced, 2);
  EXPECT_FALSE(name_exists(name)) << "the old block's name stays";
  const QString next = FrameHeaderSW::block_name(name, 1);
  ASSERT_TRUE(name_exists(next));
  SafeSharedMemory reader(next, lock);
  const Seen seen = read_block(reader);
  EXPECT_EQ(seen.header.generation, 1);
  EXPECT_EQ(QSize(seen.header.width, seen.header.height), QSize(200, 100));
  EXPECT_TRUE(near(seen.picture.pixel(199, 99), Qt::red));

  // Smaller pictures stay in the larger block.
  decoder.set_view({100, 50}, VideoAspect::FIT, 1);
  EXPECT_EQ(moves.size(), 1u);
  EXPECT_EQ(read_block(reader).header.width, 100);
}

// libVLC reports H.264's padded rows. Given back, it would stretch each picture over them; the
// visible size makes its own conversion a crop, and the padding no part of the picture.
TEST_F(ImageDecoderTest, TheFormatAsksForTheVisiblePicture) {
  struct Case {
    QSize video, reported, asked;
  };
  const Case cases[] = {
      {{64, 36}, {64, 48}, {64, 36}},
      {{640, 360}, {640, 386}, {640, 360}},
      {{1920, 1080}, {1920, 1088}, {1920, 1080}},
      // Turned by a transform.
      {{360, 640}, {368, 640}, {360, 640}},
      {{640, 360}, {386, 640}, {360, 640}},
      // A size from before the stream changed is no guide.
      {{320, 240}, {1920, 1088}, {1920, 1088}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QStringLiteral("%1x%2 reported %3x%4")
                     .arg(c.video.width())
                     .arg(c.video.height())
                     .arg(c.reported.width())
                     .arg(c.reported.height())
                     .toStdString());
    ImageDecoder fresh(
        std::make_shared<SafeSharedMemory>(InstanceProcess::new_id(), lock), [] {}, [](int) {});
    fresh.set_frame(c.video.width(), c.video.height());
    void* opaque = &fresh;
    char chroma[5] = "RV32";
    unsigned width = unsigned(c.reported.width());
    unsigned height = unsigned(c.reported.height());
    ASSERT_EQ(ImageDecoder::format_callback(&opaque, chroma, &width, &height, pitches, lines), 1u);
    EXPECT_EQ(QSize(int(width), int(height)), c.asked);
    EXPECT_GE(lines[0], height);
    EXPECT_GE(pitches[0], width);
  }

  start({64, 36}, {64, 48});
  decoder.set_paused(false);
  decoder.set_view({64, 36}, VideoAspect::STRETCH, 1);
  write_picture(RED);
  SafeSharedMemory reader(name, lock);
  const QImage picture = read_block(reader).picture;
  EXPECT_TRUE(near(picture.pixel(32, 0), Qt::red));
  EXPECT_TRUE(near(picture.pixel(32, 35), Qt::red));
}

TEST_F(ImageDecoderTest, AfterStopNothingIsAnnouncedAndTheNameIsGone) {
  start({64, 36});
  decoder.set_paused(false);
  decoder.set_view({64, 36}, VideoAspect::FIT, 1);
  write_picture(RED);
  ASSERT_TRUE(name_exists(name));
  decoder.stop();
  EXPECT_FALSE(name_exists(name));
  // libVLC may still call back: it writes into the decoder's own memory.
  write_picture(BLUE);
  decoder.set_view({32, 18}, VideoAspect::FIT, 1);
  EXPECT_EQ(announced, 1);
  EXPECT_FALSE(lock.release()) << "the lock stays free";
  SafeSharedMemory reader(name, lock);
  try {
    reader.memory();
    FAIL() << "attached to a removed block";
  } catch (const SharedMemoryError& error) { EXPECT_STREQ(error.what(), "Memory not allocated"); }
}

// Whether the call returns before the hang limit; if not, frees the lock for it, so that the
// test can end and report instead of waiting for ever.
bool returns(std::future<void>& call, SharedLock& lock) {
  if (call.wait_for(HANG) == std::future_status::ready) return true;
  while (call.wait_for(10ms) != std::future_status::ready) lock.release();
  return false;
}

// libVLC locked a picture that it then dropped: no unlock follows.
TEST_F(ImageDecoderTest, StopWhileLibVLCHoldsAPictureReturns) {
  start({64, 36});
  decoder.set_paused(false);
  decoder.set_view({64, 36}, VideoAspect::FIT, 1);
  auto held = std::async(std::launch::async, [this] {
    void* planes[3] = {};
    ImageDecoder::lock_callback(&decoder, planes);
  });
  ASSERT_TRUE(returns(held, lock));
  auto stopped = std::async(std::launch::async, [this] { decoder.stop(); });
  EXPECT_TRUE(returns(stopped, lock)) << "stop waited for the holder";
  EXPECT_EQ(announced, 0);
}

TEST_F(ImageDecoderTest, AWriterWaitingForAReaderThatNeverGivesBackGivesUp) {
  start({64, 36});
  decoder.set_paused(false);
  decoder.set_view({64, 36}, VideoAspect::FIT, 1);
  // The reader holds the lock; libVLC's next picture waits for it, then skips the picture.
  memory->lock();
  auto writer = std::async(std::launch::async, [this] { write_picture(RED); });
  EXPECT_TRUE(returns(writer, lock));
  EXPECT_EQ(announced, 0);
  auto stopped = std::async(std::launch::async, [this] { decoder.stop(); });
  EXPECT_TRUE(returns(stopped, lock));
  EXPECT_FALSE(lock.release()) << "the lock stays free";
}

// A real media player decodes the moving test pattern into the block.
class ImageDecoderPlayback : public ImageDecoderTest {
 protected:
  static void SetUpTestSuite() {
    load_libvlc_once();
    instance_ = new InstanceVLC(log_level::DISABLED, {"--aout=dummy", "--vout=vdummy"});
    instance_->init_instance();
  }
  static void TearDownTestSuite() {
    delete instance_;
    instance_ = nullptr;
  }

  void on_frame_ready() override {
    ImageDecoderTest::on_frame_ready();
    std::lock_guard<std::mutex> hold(pictures_mutex);
    // Read as the interface reads: under the lock, after the announcement; every picture taken.
    if (!reader) reader.emplace(name, lock);
    const Seen seen = read_block(*reader);
    if (want_picture) pictures.push_back(seen);
    want_picture = false;
  }

  Seen next_picture() {
    {
      std::lock_guard<std::mutex> hold(pictures_mutex);
      want_picture = true;
    }
    const bool ok = process_events_until([this] {
      std::lock_guard<std::mutex> hold(pictures_mutex);
      return !want_picture;
    });
    std::lock_guard<std::mutex> hold(pictures_mutex);
    return ok ? pictures.back() : Seen{};
  }

  inline static InstanceVLC* instance_ = nullptr;
  std::mutex pictures_mutex;
  std::optional<SafeSharedMemory> reader;
  bool want_picture = false;
  std::vector<Seen> pictures;
};

TEST_F(ImageDecoderPlayback, PicturesOfTheMovingPatternArriveAtTheCellSizeAndStopWhilePaused) {
  libvlc_media_t* media =
      vlc().libvlc_media_new_path(instance_->vlc_instance(), QFile::encodeName(test_media("clip.mp4")));
  ASSERT_NE(media, nullptr);
  libvlc_media_player_t* player = vlc().libvlc_media_player_new(instance_->vlc_instance());
  vlc().libvlc_media_player_set_media(player, media);
  vlc().libvlc_media_release(media);
  decoder.set_frame(320, 180);
  decoder.set_view({160, 90}, VideoAspect::FIT, 1);
  decoder.attach_media_player(player);
  decoder.set_paused(false);
  vlc().libvlc_media_player_play(player);

  const Seen first = next_picture();
  ASSERT_FALSE(first.picture.isNull()) << "no picture announced";
  EXPECT_EQ(first.picture.size(), QSize(160, 90));
  ASSERT_TRUE(process_events_until([&] { return announced >= 10; }));
  const Seen later = next_picture();
  EXPECT_NE(first.picture, later.picture) << "the pattern did not move";

  decoder.set_paused(true);
  vlc().libvlc_media_player_set_pause(player, 1);
  ASSERT_TRUE(process_events_until([&] { return vlc().libvlc_media_player_get_state(player) == libvlc_Paused; }));
  // The last pictures before the pause may still come; after that only redraws of the same one.
  QThread::msleep(500);
  const int paused_count = announced;
  QThread::msleep(1000);
  EXPECT_EQ(announced, paused_count);

  vlc().libvlc_media_player_stop(player);
  vlc().libvlc_media_player_release(player);
  decoder.stop();
  EXPECT_FALSE(lock_was_held);
}

}  // namespace
