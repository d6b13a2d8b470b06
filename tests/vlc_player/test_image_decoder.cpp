// The frame decoder: libVLC's callbacks driven by hand, as libVLC's video thread calls them, and
// once with a real media player decoding a clip.
#include "multiprocess/instance_process.h"
#include "multiprocess/safe_shared_memory.h"
#include "multiprocess/shared_lock.h"
#include "multiprocess/shared_names.h"
#include "vlc_player/image_decoder.h"
#include "vlc_player/instance_vlc.h"
#include "vlc_player/vlc_test_support.h"

#include <QFile>
#include <QThread>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <iterator>
#include <mutex>
#include <optional>
#include <vector>
#include <cstring>
#include <future>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Long enough for any machine; reaching it means a hang.
constexpr auto HANG = 20s;

bool name_exists(const QString& name) { return QFile::exists("/dev/shm" + shared_names::object_name(name)); }

class ImageDecoderTest : public ::testing::Test {
 protected:
  ImageDecoderTest()
      : name(InstanceProcess::new_id()),
        lock(SharedLock::create(name + "-lock")),
        memory(std::make_shared<SafeSharedMemory>(name, lock)),
        decoder(memory, [this] { on_frame_ready(); }) {
    lock.remove_name();
  }

  // One picture as libVLC's video thread writes it: every byte `fill`, the first `head` bytes
  // `head_fill` instead.
  void write_picture(unsigned char fill, unsigned char head_fill, int head = ImageDecoder::FRAME_HEAD_SIZE) {
    void* plane = nullptr;
    ImageDecoder::lock_callback(&decoder, &plane);
    ASSERT_NE(plane, nullptr);
    const std::size_t size = std::size_t(decoder.row_size()) * std::size_t(decoder.height());
    std::memset(plane, fill, size);
    std::memset(plane, head_fill, std::min<std::size_t>(std::size_t(head), size));
    void* const planes[] = {plane};
    ImageDecoder::unlock_callback(&decoder, nullptr, planes);
  }
  void write_picture(unsigned char fill) { write_picture(fill, fill); }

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
};

TEST_F(ImageDecoderTest, FrameOf1280x720IsRowsOf5120BytesInOneBlock) {
  decoder.set_frame(1280, 720);
  EXPECT_EQ(decoder.row_size(), 5120);
  SafeSharedMemory reader(name, lock);
  EXPECT_EQ(reader.memory().size, 3686400u);
}

TEST_F(ImageDecoderTest, PlayingAnnouncesEveryPictureWithTheLockFree) {
  decoder.set_frame(64, 36);
  decoder.set_paused(false);
  for (int i = 0; i < 5; ++i) write_picture(0x20);
  EXPECT_EQ(announced, 5);
  EXPECT_FALSE(lock_was_held);
}

TEST_F(ImageDecoderTest, TheReaderSeesThePictureOnceItIsAnnounced) {
  decoder.set_frame(64, 36);
  decoder.set_paused(false);
  write_picture(0x5a, 0x11);
  ASSERT_EQ(announced, 1);
  SafeSharedMemory reader(name, lock);
  const std::lock_guard<SafeSharedMemory> hold(reader);
  const SafeSharedMemory::Block block = reader.memory();
  ASSERT_EQ(block.size, 64u * 36u * 4u);
  EXPECT_EQ(block.data[0], 0x11);
  EXPECT_EQ(block.data[block.size - 1], 0x5a);
}

// Pictures in order: paused?, fill of the first 1024 bytes, fill of the rest, announced?
struct Step {
  bool paused;
  unsigned char head;
  unsigned char rest;
  bool announced;
};

TEST_F(ImageDecoderTest, WhilePausedOnlyAPictureWithNewTopRowsIsAnnounced) {
  const Step steps[] = {
      {true, 1, 1, true},    // nothing compared before
      {true, 1, 1, false},   // the same picture redrawn
      {true, 1, 9, false},   // only rows below the head changed
      {true, 2, 9, true},    // a seek changed the top rows
      {false, 2, 9, true},   // playing: every picture
      {false, 3, 3, true},   // playing does not remember heads...
      {true, 3, 3, true},    // ...so this one differs from the last compared
      {true, 3, 3, false},
  };
  decoder.set_frame(640, 360);
  int expected = 0;
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    decoder.set_paused(steps[i].paused);
    write_picture(steps[i].rest, steps[i].head);
    if (steps[i].announced) ++expected;
    EXPECT_EQ(announced, expected) << "picture " << i;
  }
  EXPECT_FALSE(lock_was_held);
}

TEST_F(ImageDecoderTest, AFrameSmallerThanTheHeadIsComparedWhole) {
  decoder.set_frame(8, 8);  // 256 bytes
  write_picture(4);
  write_picture(4);
  write_picture(5);
  EXPECT_EQ(announced, 2);
}

TEST_F(ImageDecoderTest, AfterStopNothingIsAnnouncedAndTheNameIsGone) {
  decoder.set_frame(64, 36);
  decoder.set_paused(false);
  write_picture(1);
  ASSERT_TRUE(name_exists(name));
  decoder.stop();
  EXPECT_FALSE(name_exists(name));
  // libVLC may still call back: it gets memory of its own to write into.
  write_picture(2);
  write_picture(3);
  EXPECT_EQ(announced, 1);
  EXPECT_FALSE(lock.release()) << "the lock stays free";
  SafeSharedMemory reader(name, lock);
  try {
    reader.memory();
    FAIL() << "attached to a removed block";
  } catch (const SharedMemoryError& error) {
    EXPECT_STREQ(error.what(), "Memory not allocated");
  }
}

// Whether the call returns before the hang limit; if not, frees the lock for it, so that the
// test can end and report instead of waiting for ever.
bool returns(std::future<void>& call, SharedLock& lock) {
  if (call.wait_for(HANG) == std::future_status::ready) return true;
  while (call.wait_for(10ms) != std::future_status::ready) lock.release();
  return false;
}

TEST_F(ImageDecoderTest, StopWhileLibVLCHoldsTheLockReturns) {
  decoder.set_frame(64, 36);
  decoder.set_paused(false);
  void* plane = nullptr;
  ImageDecoder::lock_callback(&decoder, &plane);
  auto stopped = std::async(std::launch::async, [this] { decoder.stop(); });
  ASSERT_TRUE(returns(stopped, lock)) << "stop waited for the holder";
  void* const planes[] = {plane};
  ImageDecoder::unlock_callback(&decoder, nullptr, planes);
  EXPECT_EQ(announced, 0);
  EXPECT_FALSE(lock.release()) << "the lock stays free";
}

TEST_F(ImageDecoderTest, StopFreesAReaderWaitingForAPictureThatNeverCame) {
  decoder.set_frame(64, 36);
  // libVLC took the lock for a picture it then dropped: no unlock follows.
  void* plane = nullptr;
  ImageDecoder::lock_callback(&decoder, &plane);
  SafeSharedMemory reader(name, lock);
  reader.memory();
  auto read = std::async(std::launch::async, [&] {
    const std::lock_guard<SafeSharedMemory> hold(reader);
  });
  EXPECT_EQ(read.wait_for(200ms), std::future_status::timeout) << "the reader got a held lock";
  auto stopped = std::async(std::launch::async, [this] { decoder.stop(); });
  EXPECT_TRUE(returns(read, lock)) << "the reader still waits";
  EXPECT_TRUE(returns(stopped, lock));
}

TEST_F(ImageDecoderTest, AWriterWaitingDuringStopGetsMemoryOfItsOwn) {
  decoder.set_frame(64, 36);
  decoder.set_paused(false);
  // The reader holds the lock; libVLC's next picture waits for it while the player stops.
  memory->lock();
  auto writer = std::async(std::launch::async, [this] { write_picture(7); });
  EXPECT_EQ(writer.wait_for(100ms), std::future_status::timeout);
  auto stopped = std::async(std::launch::async, [this] { decoder.stop(); });
  EXPECT_TRUE(returns(stopped, lock));
  EXPECT_TRUE(returns(writer, lock));
  EXPECT_EQ(announced, 0);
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
    if (!want_picture) return;
    // Read as the interface reads: under the lock, after the announcement.
    if (!reader) reader.emplace(name, lock);
    const std::lock_guard<SafeSharedMemory> read(*reader);
    const SafeSharedMemory::Block block = reader->memory();
    pictures.push_back(QByteArray(reinterpret_cast<const char*>(block.data), int(block.size)));
    want_picture = false;
  }

  QByteArray next_picture() {
    {
      std::lock_guard<std::mutex> hold(pictures_mutex);
      want_picture = true;
    }
    const bool ok = process_events_until([this] {
      std::lock_guard<std::mutex> hold(pictures_mutex);
      return !want_picture;
    });
    std::lock_guard<std::mutex> hold(pictures_mutex);
    return ok ? pictures.back() : QByteArray();
  }

  static bool is_black(const QByteArray& picture) {
    return std::all_of(picture.begin(), picture.end(), [](char byte) { return byte == 0; });
  }

  inline static InstanceVLC* instance_ = nullptr;
  std::mutex pictures_mutex;
  std::optional<SafeSharedMemory> reader;
  bool want_picture = false;
  std::vector<QByteArray> pictures;
};

TEST_F(ImageDecoderPlayback, PicturesOfTheMovingPatternArriveAndStopWhilePaused) {
  libvlc_media_t* media = vlc().libvlc_media_new_path(instance_->vlc_instance(), QFile::encodeName(test_media("clip.mp4")));
  ASSERT_NE(media, nullptr);
  libvlc_media_player_t* player = vlc().libvlc_media_player_new(instance_->vlc_instance());
  vlc().libvlc_media_player_set_media(player, media);
  vlc().libvlc_media_release(media);
  decoder.set_frame(320, 180);
  decoder.attach_media_player(player);
  decoder.set_paused(false);
  vlc().libvlc_media_player_play(player);

  const QByteArray first = next_picture();
  ASSERT_FALSE(first.isEmpty()) << "no picture announced";
  EXPECT_FALSE(is_black(first));
  ASSERT_TRUE(process_events_until([&] { return announced >= 10; }));
  const QByteArray later = next_picture();
  EXPECT_NE(first, later) << "the pattern did not move";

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
