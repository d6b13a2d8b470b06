// The wire format of command messages: every argument kind survives a trip through a real channel,
// what cannot travel fails when written, and bad bytes fail with a reason instead of crashing.
#include "multiprocess/loop_test_helpers.h"
#include "multiprocess/test_messages.h"
#include "multiprocess/message_codec.h"
#include "params/enums.h"

#include <QPoint>
#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace test_messages;

// Pushes sample arguments through codec::encode, a real ChannelPair and codec::decode, and
// compares both type and value with what was sent. The refusal tests expect two styles of failure:
// encode throws MessageError, while decode returns a result whose ok() is false. The list from
// one_of_each_kind() feeds the round-trip, truncation and mutation tests, so a sample added there
// reaches all three. The mutation test damages valid encodings with a seeded generator and then
// writes again whatever the decoder accepts.
template <class E>
void add_every_member(QVariantList& values) {
  // fromValue keeps the enumeration's own type in the variant; a plain int would defeat the
  // userType check in expect_same_args.
  for (const auto& entry : EnumInfo<E>::entries()) values.append(QVariant::fromValue(entry.value));
}

// Enumerations are listed by hand, so a new one joins the round-trip and mutation loops only once
// it has a line here. New members of a listed one follow from its entries().
QVariantList every_enum_member() {
  QVariantList values;
  add_every_member<GridMode>(values);
  add_every_member<VideoAspect>(values);
  add_every_member<VideoTransform>(values);
  add_every_member<VideoRepeat>(values);
  add_every_member<VideoDriver>(values);
  add_every_member<SeekSyncMode>(values);
  add_every_member<URLResolver>(values);
  add_every_member<AudioChannelMode>(values);
  return values;
}

// One of each kind but the enumerations, with the edges of each range.
QVariantList one_of_each_kind() {
  // Three maps here, and the map that holds them below is the fourth: exactly the depth still
  // allowed. One more level would make encode refuse the whole list.
  const QVariantMap nested{{"deep", QVariantMap{{"deeper", QVariantMap{{"deepest", 1}}}}}};
  // The list travels as one message in several tests, so together it must stay within 64 arguments
  // and 262144 bytes. NaN cannot join it, because it never equals itself and the comparison would
  // fail. Keep channel pairs out as well: the truncation test decodes without any ends.
  return {QVariant(),
          true,
          false,
          0,
          std::numeric_limits<int>::min(),
          std::numeric_limits<int>::max(),
          std::numeric_limits<qint64>::min(),
          std::numeric_limits<qint64>::max(),
          0.1,
          -1e308,
          std::numeric_limits<double>::infinity(),
          QString(),
          QString::fromUtf8("Caf\u00e9 \u2713 \u65e5\u672c \U0001F600"),
          QString(20000, QChar('x')),
          QSize(1280, 720),
          QSize(),
          QVariant::fromValue(full_input()),
          QVariant::fromValue(MediaInput()),
          QVariant::fromValue(media_with_tracks()),
          QVariant::fromValue(Media()),
          QVariantMap(),
          QVariantMap{{"win_id", qint64(0x3a00007)},
                      {"name", "x"},
                      {"absent", QVariant()},
                      {"mode", QVariant::fromValue(VideoAspect::STRETCH)},
                      {"nested", nested}}};
}

// Writes and reads one message through a fresh channel, as two processes would.
Message through_channel(const QString& name, const QVariantList& args) {
  // Sending and receiving happen one after the other on this thread, so the channel has to hold
  // the whole message until it is read.
  const ChannelPair pair = ChannelPair::create();
  const codec::Encoded encoded = codec::encode(name, args);
  // Channel ends travel beside the bytes, not inside them, so both parts of the encoding must be
  // passed on.
  pair.self.send(encoded.bytes, encoded.ends);
  // Sized for the largest datagram, so a single receive takes in whatever encode lets through.
  std::vector<char> buffer(MAX_DATAGRAM_SIZE);
  const ChannelEnd::Received received = pair.own.receive(buffer.data(), buffer.size());
  // ASSERT works only in functions returning void, so a failure here is recorded and decoding
  // still runs.
  EXPECT_EQ(received.status, ChannelEnd::Received::Status::Datagram);
  const codec::Decoded decoded = codec::decode(buffer.data(), received.size, received.ends);
  EXPECT_TRUE(decoded.ok()) << decoded.error.toStdString();
  return decoded.message;
}

void expect_same_args(const QVariantList& read, const QVariantList& sent) {
  // Leaves only this helper, not the calling test, and keeps read[i] from running past the end.
  ASSERT_EQ(read.size(), sent.size());
  for (int i = 0; i < sent.size(); ++i) {
    // QVariant equality converts between number types, so an int 1 equals a qint64 1. Only the
    // separate type check notices a kind that changed on the way.
    EXPECT_EQ(read[i].userType(), sent[i].userType()) << "argument " << i << ": " << sent[i].typeName();
    EXPECT_EQ(read[i], sent[i]) << "argument " << i << ": " << sent[i].typeName();
  }
}

TEST(MessageCodec, EveryArgumentKindRoundTripsThroughAChannel) {
  const QVariantList kinds = one_of_each_kind();
  // With all kinds in one message, an argument read too short or too long also spoils those after
  // it.
  const Message together = through_channel("all_kinds", kinds);
  EXPECT_EQ(together.name, "all_kinds");
  expect_same_args(together.args, kinds);

  for (const QVariant& member : every_enum_member()) {
    SCOPED_TRACE(member.typeName());
    expect_same_args(through_channel(QString::fromUtf8("enum \u2713"), {member}).args, {member});
  }
  EXPECT_TRUE(through_channel("no_args", {}).args.isEmpty());
}

TEST(MessageCodec, AChannelPairArrivesAsNewHandlesOfTheSameChannel) {
  const ChannelPair sent = ChannelPair::create();
  const Message message = through_channel("new_player", {"id", QVariant::fromValue(sent)});
  const auto arrived = message.args.value(1).value<ChannelPair>();
  ASSERT_TRUE(arrived.is_valid());
  // Both pairs are open in this one process, so duplicated handles must have other numbers. Equal
  // ones would mean that the bare number had travelled.
  EXPECT_NE(arrived.own.fd(), sent.own.fd());
  EXPECT_NE(arrived.self.fd(), sent.self.fd());

  // What the receiver writes through its copy of `own` arrives where the sender's `self` reads.
  arrived.own.send("ping");
  char buffer[16];
  const ChannelEnd::Received received = sent.self.receive(buffer, sizeof(buffer));
  EXPECT_EQ(QByteArray(buffer, int(received.size)), "ping");
}

TEST(MessageCodec, OtherIntegerAndFloatTypesTravelAsTheirWideKinds) {
  const Message message = through_channel(
      "widen", {QVariant(7u), QVariant::fromValue(-8L), QVariant::fromValue(9UL), QVariant::fromValue(10ULL), 0.5f});
  // The type check in expect_same_args makes qint64 and double mandatory here. 0.5 is exact as
  // float and as double; 0.1f would widen to something other than 0.1.
  expect_same_args(message.args, {qint64(7), qint64(-8), qint64(9), qint64(10), 0.5});
}

QVariantList repeated(int count, const QVariant& value) {
  QVariantList values;
  for (int i = 0; i < count; ++i) values.append(value);
  return values;
}

// `reason` is a fragment that must occur somewhere in the error, while `name` must also appear
// near its start.
struct UnsendableCase {
  const char* label;
  QString name;
  QVariantList args;
  const char* reason;
};

TEST(MessageCodec, WhatCannotTravelFailsWhenWrittenWithAClearError) {
  // Nine pairs are 18 ends; eight would be exactly the 16 allowed.
  const QVariantList nine_pairs = repeated(9, QVariant::fromValue(ChannelPair::create()));
  QVariantMap crowded;
  // The bound is inclusive: keys 0 to 64 make 65 entries, one more than allowed.
  for (int i = 0; i <= codec::MAX_MAP_ENTRIES; ++i) crowded.insert(QString::number(i), i);
  QVariant too_deep = 1;
  // Each pass wraps the previous value in another map. Depth 0 to 4 gives five maps around the 1,
  // one level too many.
  for (int depth = 0; depth <= codec::MAX_MAP_DEPTH; ++depth) too_deep = QVariantMap{{"next", too_deep}};
  // Inputs are mostly built from the codec's constants, but the expected texts spell the limits
  // out as numbers. Changing a limit therefore means changing the text here too.
  const std::vector<UnsendableCase> cases{
      {"unknown type", "a", {QPoint(1, 2)}, "an argument of type QPoint cannot travel"},
      {"unknown type in a map", "a", {QVariantMap{{"p", QPoint()}}}, "QPoint"},
      {"unsigned above the signed range", "a", {QVariant::fromValue(~0ULL)}, "does not fit in 64 signed bits"},
      {"not an enumeration member",
       "a",
       {QVariant::fromValue(static_cast<AudioChannelMode>(99))},
       "not a member of AudioChannelMode"},
      {"empty channel pair", "a", {QVariant::fromValue(ChannelPair())}, "a channel pair is empty"},
      {"too many channel ends", "a", nine_pairs, "more than 16 channel ends"},
      {"too many arguments", "a", repeated(codec::MAX_ARGS + 1, 1), "more than 64 arguments"},
      {"crowded map", "a", {crowded}, "more than 64 entries"},
      {"deep maps", "a", {too_deep}, "nested deeper than 4"},
      {"long name", QString(codec::MAX_NAME_BYTES + 1, 'n'), {}, "longer than 1024 bytes"},
      {"too large", "a", {QString(int(MAX_DATAGRAM_SIZE), 'x')}, "more than 262144"},
  };
  for (const UnsendableCase& sample : cases) {
    try {
      // Only MessageError is caught below; any other exception type fails the test.
      codec::encode(sample.name, sample.args);
      ADD_FAILURE() << sample.label << ": written";
    } catch (const MessageError& error) {
      EXPECT_TRUE(QString(error.what()).contains(sample.reason)) << sample.label << ": " << error.what();
      // Comparing eight characters at most leaves the error free to shorten the name of 1025
      // letters.
      EXPECT_TRUE(QString(error.what()).startsWith("Cannot send message \"" + sample.name.left(8)))
          << sample.label << ": " << error.what();
    }
  }
}

TEST(MessageCodec, MalformedBytesFailWithAReason) {
  for (const MalformedCase& sample : malformed_cases()) {
    std::vector<ChannelEnd> ends;
    if (sample.with_pipe_end) ends.push_back(pipe_end());
    const codec::Decoded decoded = codec::decode(sample.bytes.constData(), sample.bytes.size(), ends);
    EXPECT_FALSE(decoded.ok()) << sample.label;
  }
}

TEST(MessageCodec, EveryTruncationOfAValidMessageFails) {
  const QByteArray bytes = codec::encode("all_kinds", one_of_each_kind()).bytes;
  // The full length is left out because it would decode. ASSERT stops at the first accepted
  // prefix; the long text alone would otherwise allow thousands of failures.
  for (int length = 0; length < bytes.size(); ++length)
    ASSERT_FALSE(codec::decode(bytes.constData(), length, {}).ok()) << "prefix of " << length << " bytes";
}

// Random damage to valid encodings and plain noise: decoding fails or succeeds, never crashes,
// and whatever it accepts can be written again.
TEST(MessageCodec, MutatedEncodingsNeverCrashTheDecoder) {
  std::vector<QByteArray> corpus;
  const QVariantList kinds = one_of_each_kind();
  // The trailing 1 puts another argument behind the sample, so a damaged length has something to
  // run into.
  for (const QVariant& kind : kinds) corpus.push_back(codec::encode("set_time", {kind, 1}).bytes);
  for (const QVariant& member : every_enum_member()) corpus.push_back(codec::encode("mode", {member}).bytes);
  corpus.push_back(codec::encode("all_kinds", kinds).bytes);
  corpus.push_back(
      codec::encode("new_player", {"id", QVariantMap{{"win_id", 5}}, QVariant::fromValue(ChannelPair::create())})
          .bytes);
  const ChannelPair pair = ChannelPair::create();
  // Drawn independently of the bytes, so an intact channel pair meets too few ends, the right two,
  // or a set containing pipe_end().
  const std::vector<std::vector<ChannelEnd>> end_sets{{}, {pair.own}, {pair.own, pair.self}, {pipe_end(), pair.self}};
  // Values around zero, around the limit of 64, and around the point where a signed 32-bit number
  // turns negative.
  const quint32 interesting[] = {0, 1, 2, 64, 65, 0x7fffffff, 0x80000000, 0xfffffffe, 0xffffffff};

  // The fixed seed repeats the same sequence on each run, so a failing round can be reproduced.
  QRandomGenerator random(20240611);
  int accepted = 0;
  int refused = 0;
  for (int round = 0; round < 200000; ++round) {
    QByteArray bytes;
    // One round in ten is plain noise of 0 to 299 bytes; the others damage a valid message.
    if (round % 10 == 0) {
      bytes.resize(int(random.bounded(300)));
      for (char& byte : bytes) byte = char(random.bounded(256));
    } else {
      // A copy: changing it leaves the corpus entry intact for later rounds.
      bytes = corpus[random.bounded(quint32(corpus.size()))];
      const int mutations = 1 + int(random.bounded(4));
      // Truncating or removing can empty the array, and then there is no position left to draw.
      for (int m = 0; m < mutations && !bytes.isEmpty(); ++m) {
        const int at = int(random.bounded(bytes.size()));
        switch (random.bounded(6)) {
          case 0: bytes[at] = char(random.bounded(256)); break;
          case 1: bytes.truncate(at); break;
          case 2: bytes.insert(at, QByteArray(1 + int(random.bounded(8)), char(random.bounded(256)))); break;
          case 3: bytes.remove(at, 1 + int(random.bounded(8))); break;
          case 4: {
            const quint32 value = qToBigEndian(interesting[random.bounded(quint32(std::size(interesting)))]);
            // Near the end this also lengthens the message: at position 8 of 10 bytes, two are
            // replaced by four, giving 12.
            bytes.replace(at, 4, QByteArray(reinterpret_cast<const char*>(&value), 4));
            break;
          }
          // Repeats 1 to 16 bytes of the message itself, which yields more plausible structure
          // than random bytes.
          default: bytes.insert(at, bytes.mid(int(random.bounded(bytes.size())), 1 + int(random.bounded(16))));
        }
      }
    }
    const auto& ends = end_sets[random.bounded(quint32(end_sets.size()))];
    const codec::Decoded decoded = codec::decode(bytes.constData(), bytes.size(), ends);
    if (!decoded.ok()) {
      ++refused;
      continue;
    }
    ++accepted;
    try {
      codec::encode(decoded.message.name, decoded.message.args);
    } catch (const MessageError&) {
      // Replacement characters can make a name accepted as bytes too long as text.
    }
  }
  // Both outcomes happen, so the damage reaches deep into the messages.
  EXPECT_GT(accepted, 1000);
  // The bound is half a percent of the 200000 rounds.
  EXPECT_GT(refused, 1000);
}

}  // namespace
