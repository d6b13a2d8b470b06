// Command messages between two processes, against plain datagrams of the same bytes over the same
// kind of socket pair: the difference is what the message codec and the dispatch cost.
#include "multiprocess/command_loop.h"
#include "multiprocess/message_codec.h"
#include "vlc_player/media.h"

#include <benchmark/benchmark.h>

#include <csignal>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int BATCH = 1000;

Media media_with_tracks() {
  Media media;
  media.length = 5400000;
  for (int id = 0; id < 2; ++id) {
    VideoTrack video;
    video.codec = QStringLiteral("H264 - MPEG-4 AVC (part 10) (avc1)");
    video.bitrate = 4000000;
    video.language = QStringLiteral("eng");
    video.video_dimensions = QSize(1920, 1080);
    video.fps = 23.976;
    media.video_tracks.insert(id, video);
  }
  for (int id = 2; id < 4; ++id) {
    AudioTrack audio;
    audio.codec = QStringLiteral("MPEG AAC Audio (mp4a)");
    audio.bitrate = 128000;
    audio.language = QStringLiteral("deu");
    audio.description = QStringLiteral("Stereo");
    audio.channels = 2;
    audio.rate = 48000;
    media.audio_tracks.insert(id, audio);
  }
  media.cur_video_track_id = 0;
  media.cur_audio_track_id = 2;
  return media;
}

// What a player sends most often, and what it sends once per load.
QVariantList small_args() { return {qint64(123456), QStringLiteral("Buffering")}; }
QVariantList media_args() { return {QVariant::fromValue(media_with_tracks())}; }

// The far end as a worker runs it: a plain loop that answers or only takes each message.
class BenchPeer : public CommandLoop {
 public:
  explicit BenchPeer(ChannelPair pipe) : CommandLoop(QStringLiteral("BenchPeer"), std::move(pipe)) {
    cmd_register(QStringLiteral("echo_small"), this, &BenchPeer::echo_small);
    cmd_register(QStringLiteral("echo_media"), this, &BenchPeer::echo_media);
    cmd_register(QStringLiteral("take_small"), this, &BenchPeer::take_small);
    cmd_register(QStringLiteral("take_media"), this, &BenchPeer::take_media);
    cmd_register(QStringLiteral("flush"), this, &BenchPeer::flush);
  }
  void echo_small(qint64 time, const QString& status) { cmd_send(QStringLiteral("echo_small"), time, status); }
  void echo_media(const Media& media) { cmd_send(QStringLiteral("echo_media"), media); }
  void take_small(qint64, const QString&) {}
  void take_media(const Media&) {}
  void flush() { cmd_send(QStringLiteral("flushed")); }
};

// The far end for plain datagrams: echoes each one, or only takes it and answers a one-byte
// datagram.
void raw_peer(const ChannelEnd& end, bool echo) {
  const std::unique_ptr<char[]> buffer(new char[MAX_DATAGRAM_SIZE]);
  while (true) {
    const ChannelEnd::Received received = end.receive(buffer.get(), MAX_DATAGRAM_SIZE);
    if (received.status == ChannelEnd::Received::Status::Closed) return;
    if (echo || received.size == 1) end.send(QByteArray(buffer.get(), int(received.size)));
  }
}

// A forked process running `body` on the far end of a fresh channel, killed at the end.
class PeerProcess {
 public:
  template <class Body>
  explicit PeerProcess(Body body) : pipe_(ChannelPair::create()), pid_(::fork()) {
    if (pid_ != 0) return;
    body(pipe_.swapped());
    ::_exit(0);
  }
  ~PeerProcess() {
    // A failed fork gives -1: kill(-1) would signal every process we may signal.
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  const ChannelPair& pipe() const { return pipe_; }

 private:
  ChannelPair pipe_;
  pid_t pid_;
};

// Reads what the far end writes back, as the loop does.
class Replies {
 public:
  explicit Replies(ChannelEnd end) : end_(std::move(end)), buffer_(new char[MAX_DATAGRAM_SIZE]) {}
  std::size_t next_raw() { return end_.receive(buffer_.get(), MAX_DATAGRAM_SIZE).size; }
  Message next() {
    const ChannelEnd::Received received = end_.receive(buffer_.get(), MAX_DATAGRAM_SIZE);
    return message_codec::decode(buffer_.get(), received.size, received.ends).message;
  }

 private:
  ChannelEnd end_;
  std::unique_ptr<char[]> buffer_;
};

void run_bench_peer(const ChannelPair& pipe) { BenchPeer(pipe).cmd_loop_run(); }

void BM_MessageRoundTrip(benchmark::State& state, const char* name, QVariantList (*args)()) {
  const PeerProcess peer(run_bench_peer);
  CommandLoop self(QStringLiteral("Bench"), peer.pipe());
  Replies replies(peer.pipe().own);
  const QString command = QString::fromLatin1(name);
  const QVariantList sent = args();
  for (auto _ : state) {
    self.cmd_send(command, sent);
    benchmark::DoNotOptimize(replies.next());
  }
  state.counters["bytes"] = double(message_codec::encode(command, sent).bytes.size());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(BM_MessageRoundTrip, small, "echo_small", small_args)->UseRealTime();
BENCHMARK_CAPTURE(BM_MessageRoundTrip, media, "echo_media", media_args)->UseRealTime();

void BM_RawRoundTrip(benchmark::State& state, const char* name, QVariantList (*args)()) {
  const PeerProcess peer([](const ChannelPair& pipe) { raw_peer(pipe.own, true); });
  Replies replies(peer.pipe().own);
  const QByteArray bytes = message_codec::encode(QString::fromLatin1(name), args()).bytes;
  for (auto _ : state) {
    peer.pipe().own.send(bytes);
    benchmark::DoNotOptimize(replies.next_raw());
  }
  state.counters["bytes"] = double(bytes.size());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(BM_RawRoundTrip, small, "echo_small", small_args)->UseRealTime();
BENCHMARK_CAPTURE(BM_RawRoundTrip, media, "echo_media", media_args)->UseRealTime();

// One way, in batches: the far end takes each message and answers once per batch.
void BM_MessageThroughput(benchmark::State& state, const char* name, QVariantList (*args)()) {
  const PeerProcess peer(run_bench_peer);
  CommandLoop self(QStringLiteral("Bench"), peer.pipe());
  Replies replies(peer.pipe().own);
  const QString command = QString::fromLatin1(name);
  const QVariantList sent = args();
  for (auto _ : state) {
    for (int i = 0; i < BATCH; ++i) self.cmd_send(command, sent);
    self.cmd_send(QStringLiteral("flush"));
    benchmark::DoNotOptimize(replies.next());
  }
  state.SetItemsProcessed(state.iterations() * BATCH);
}
BENCHMARK_CAPTURE(BM_MessageThroughput, small, "take_small", small_args)->UseRealTime();
BENCHMARK_CAPTURE(BM_MessageThroughput, media, "take_media", media_args)->UseRealTime();

void BM_RawThroughput(benchmark::State& state, const char* name, QVariantList (*args)()) {
  const PeerProcess peer([](const ChannelPair& pipe) { raw_peer(pipe.own, false); });
  Replies replies(peer.pipe().own);
  const QByteArray bytes = message_codec::encode(QString::fromLatin1(name), args()).bytes;
  const QByteArray flush(1, 'f');
  for (auto _ : state) {
    for (int i = 0; i < BATCH; ++i) peer.pipe().own.send(bytes);
    peer.pipe().own.send(flush);
    benchmark::DoNotOptimize(replies.next_raw());
  }
  state.SetItemsProcessed(state.iterations() * BATCH);
}
BENCHMARK_CAPTURE(BM_RawThroughput, small, "take_small", small_args)->UseRealTime();
BENCHMARK_CAPTURE(BM_RawThroughput, media, "take_media", media_args)->UseRealTime();

// The codec alone, in one process.
void BM_Encode(benchmark::State& state, QVariantList (*args)()) {
  const QVariantList sent = args();
  for (auto _ : state) benchmark::DoNotOptimize(message_codec::encode(QStringLiteral("message"), sent));
}
BENCHMARK_CAPTURE(BM_Encode, small, small_args);
BENCHMARK_CAPTURE(BM_Encode, media, media_args);

void BM_Decode(benchmark::State& state, QVariantList (*args)()) {
  const QByteArray bytes = message_codec::encode(QStringLiteral("message"), args()).bytes;
  for (auto _ : state) benchmark::DoNotOptimize(message_codec::decode(bytes.constData(), bytes.size(), {}));
}
BENCHMARK_CAPTURE(BM_Decode, small, small_args);
BENCHMARK_CAPTURE(BM_Decode, media, media_args);

}  // namespace
