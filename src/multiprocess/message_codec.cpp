/*
 * Turns a message name and its arguments into bytes plus a list of channel ends, and back. Writer
 * and Reader mirror each other: the name, the argument count, then for each argument a tag and its
 * data, with maps recursing into the same code. Channel ends stay out of the bytes, which hold
 * their index in the list instead. encode throws MessageError for what cannot be sent, while
 * decode returns the reason in Decoded::error. A change to the layout has to be made in both
 * classes.
 */
#include "multiprocess/message_codec.h"

#include "params/enums.h"
#include "vlc_player/media.h"
#include "vlc_player/media_input.h"

#include <QDataStream>
#include <QSize>
#include <QVariantMap>

#include <array>
#include <limits>

namespace message_codec {
namespace {

// Used for the message and for the records nested in it. The streamed form of a type can depend on
// the version, so writer and reader have to agree on it.
constexpr QDataStream::Version STREAM_VERSION = QDataStream::Qt_5_15;

// One enumeration of the program: how its members are written and read back.
struct EnumKind {
  // Qt gives out this number at run time, so it serves for lookups within one process; the table
  // position is what travels.
  int meta_type;
  const char* name;
  // An empty text stands for a value that is no member; the writer refuses it.
  QString (*stored)(const QVariant& value);
  // An invalid QVariant stands for a text that names no member.
  QVariant (*from_stored)(const QString& stored);
};

template <class E>
EnumKind enum_kind() {
  // The lambdas capture nothing, which is what lets them be stored as plain function pointers.
  return {qMetaTypeId<E>(), EnumInfo<E>::name, [](const QVariant& value) { return enum_stored(value.value<E>()); },
          [](const QString& stored) {
            const std::optional<E> member = enum_from_stored<E>(stored);
            return member ? QVariant::fromValue(*member) : QVariant();
          }};
}

// The position in this table is the enumeration's wire id: append, never reorder.
const std::array<EnumKind, 8>& enum_kinds() {
  // Built once, on the first call. Ids count from 0: GridMode travels as 0, AudioChannelMode as 7.
  static const std::array<EnumKind, 8> kinds{
      enum_kind<GridMode>(),    enum_kind<VideoAspect>(),  enum_kind<VideoTransform>(), enum_kind<VideoRepeat>(),
      enum_kind<VideoDriver>(), enum_kind<SeekSyncMode>(), enum_kind<URLResolver>(),    enum_kind<AudioChannelMode>(),
  };
  return kinds;
}

QString type_name(const QVariant& value) {
  return value.typeName() ? QString::fromLatin1(value.typeName()) : QStringLiteral("unknown");
}

// Writes one message straight into target.bytes and gathers its channel ends in target.ends. It
// keeps references to the name and the target, so both must outlive it. A failure throws and
// leaves the target half written.
class Writer {
 public:
  Writer(const QString& name, Encoded& target)
      : name_(name), target_(target), out_(&target.bytes, QIODevice::WriteOnly) {
    out_.setVersion(STREAM_VERSION);
  }

  // For the name "ping" without arguments this gives 12 bytes: a 4-byte length of 4, the four
  // letters and a 4-byte count of 0.
  void message(const QVariantList& args) {
    const QByteArray name = name_.toUtf8();
    // The limit counts UTF-8 bytes, as it does in the reader: "é" takes two.
    if (name.size() > MAX_NAME_BYTES) fail(QStringLiteral("its name is longer than %1 bytes").arg(MAX_NAME_BYTES));
    if (args.size() > MAX_ARGS) fail(QStringLiteral("it has more than %1 arguments").arg(MAX_ARGS));
    bytes(name);
    out_ << quint32(args.size());
    for (const QVariant& arg : args) argument(arg, 0);
    // The size is known only once the arguments are written, so this test comes last.
    if (static_cast<std::size_t>(target_.bytes.size()) > MAX_DATAGRAM_SIZE)
      fail(QStringLiteral("it takes %1 bytes, more than %2").arg(target_.bytes.size()).arg(MAX_DATAGRAM_SIZE));
  }

 private:
  [[noreturn]] void fail(const QString& reason) const {
    throw MessageError(QStringLiteral("Cannot send message \"%1\": %2").arg(name_, reason).toStdString());
  }

  void tag(Tag value) { out_ << quint8(value); }
  template <class T>
  void fixed(Tag kind, T value) {
    // The stream writes as many bytes as T has, so callers cast to the very width the reader asks
    // for, such as qint32 for Tag::Int and qint64 for Tag::Int64.
    tag(kind);
    out_ << value;
  }
  void bytes(const QByteArray& data) {
    // The length is written by hand because writeRawData adds none. Empty data is a length of 0
    // with nothing after it.
    out_ << quint32(data.size());
    out_.writeRawData(data.constData(), data.size());
  }
  template <class Record>
  void record(Tag kind, const Record& value) {
    // The record goes into a buffer of its own first, so that its length can be written ahead of
    // it. The reader then cuts it out and checks that it was used up exactly.
    QByteArray data;
    QDataStream record_out(&data, QIODevice::WriteOnly);
    record_out.setVersion(STREAM_VERSION);
    record_out << value;
    tag(kind);
    bytes(data);
  }

  // Takes the integer types without a tag of their own and sends them as Int64. A uint of
  // 4000000000 passes; an unsigned 9223372036854775808 turns negative in the conversion and is
  // refused.
  void integer(const QVariant& value) {
    bool fits = false;
    const qint64 number = value.toLongLong(&fits);
    // toLongLong wraps unsigned values above the signed range.
    const bool negative_from_unsigned =
        number < 0 && (value.userType() == QMetaType::ULongLong || value.userType() == QMetaType::ULong);
    if (!fits || negative_from_unsigned) fail(QStringLiteral("an integer does not fit in 64 signed bits"));
    fixed(Tag::Int64, number);
  }

  // `depth` is the number of maps around the value, 0 for an argument of the message itself.
  void argument(const QVariant& value, int depth) {
    const int type = value.userType();
    switch (type) {
      case QMetaType::UnknownType: return tag(Tag::Absent);
      case QMetaType::Bool: return fixed(Tag::Bool, quint8(value.toBool()));
      case QMetaType::Int: return fixed(Tag::Int, qint32(value.toInt()));
      case QMetaType::LongLong: return fixed(Tag::Int64, qint64(value.toLongLong()));
      case QMetaType::UInt:
      case QMetaType::Long:
      case QMetaType::ULong:
      case QMetaType::ULongLong: return integer(value);
      case QMetaType::Double:
      case QMetaType::Float: return fixed(Tag::Double, value.toDouble());
      case QMetaType::QString: tag(Tag::String); return bytes(value.toString().toUtf8());
      case QMetaType::QSize: {
        const QSize size = value.toSize();
        tag(Tag::Size);
        out_ << qint32(size.width()) << qint32(size.height());
        return;
      }
      case QMetaType::QVariantMap: return map(value.toMap(), depth + 1);
      default: break;
    }
    // These types get their ids at run time, so they cannot be case labels and are compared one by
    // one.
    if (type == qMetaTypeId<MediaInput>()) return record(Tag::MediaInput, value.value<MediaInput>());
    if (type == qMetaTypeId<Media>()) return record(Tag::Media, value.value<Media>());
    if (type == qMetaTypeId<ChannelPair>()) return channel_pair(value.value<ChannelPair>());
    const int id = enum_id(type);
    // What is neither handled above nor in the enumeration table ends here, so an unsupported type
    // stops the message instead of being left out.
    if (id < 0) fail(QStringLiteral("an argument of type %1 cannot travel").arg(type_name(value)));
    const QString stored = enum_kinds()[id].stored(value);
    if (stored.isEmpty()) fail(QStringLiteral("a value is not a member of %1").arg(enum_kinds()[id].name));
    tag(Tag::Enum);
    out_ << quint8(id);
    bytes(stored.toUtf8());
  }

  void map(const QVariantMap& entries, int depth) {
    // The outermost map has depth 1, since argument adds one before the call; a map inside it has
    // 2.
    if (depth > MAX_MAP_DEPTH) fail(QStringLiteral("maps are nested deeper than %1").arg(MAX_MAP_DEPTH));
    if (entries.size() > MAX_MAP_ENTRIES) fail(QStringLiteral("a map has more than %1 entries").arg(MAX_MAP_ENTRIES));
    tag(Tag::Map);
    out_ << quint32(entries.size());
    for (auto entry = entries.cbegin(); entry != entries.cend(); ++entry) {
      bytes(entry.key().toUtf8());
      argument(entry.value(), depth);
    }
  }

  void channel_pair(const ChannelPair& pair) {
    if (!pair.is_valid()) fail(QStringLiteral("a channel pair is empty"));
    // Counts the two ends about to be added, so the list never grows past the limit.
    if (target_.ends.size() + 2 > static_cast<std::size_t>(MAX_PASSED_ENDS))
      fail(QStringLiteral("it carries more than %1 channel ends").arg(MAX_PASSED_ENDS));
    tag(Tag::ChannelPair);
    // The indices are taken before the ends are added: the first pair of a message gets 0 and 1,
    // the second 2 and 3. `own` comes first, as the reader expects.
    out_ << quint8(target_.ends.size()) << quint8(target_.ends.size() + 1);
    target_.ends.push_back(pair.own);
    target_.ends.push_back(pair.self);
  }

  const QString& name_;
  Encoded& target_;
  QDataStream out_;
};

// Bad bytes, with the reason.
struct Malformed {
  // The type does not derive from std::exception, so decode catches it separately.
  QString reason;
};

// Reads the caller's bytes in place, so `data` and `ends` must outlive the reader. Each failed
// check throws Malformed, which ends the whole message: there is no partial result.
class Reader {
 public:
  Reader(const char* data, std::size_t size, const std::vector<ChannelEnd>& ends)
      : raw_(QByteArray::fromRawData(data, static_cast<int>(size))), in_(raw_), ends_(ends) {
    in_.setVersion(STREAM_VERSION);
  }

  Message message() {
    Message read;
    read.name = QString::fromUtf8(bytes(MAX_NAME_BYTES));
    const quint32 count = fixed<quint32>();
    if (count > static_cast<quint32>(MAX_ARGS)) fail(QStringLiteral("%1 arguments").arg(count));
    for (quint32 i = 0; i < count; ++i) read.args.append(argument(0));
    // Bytes left over mean that the two sides disagree about the layout, so the message is
    // refused.
    if (!in_.atEnd()) fail(QStringLiteral("%1 bytes after the last argument").arg(remaining()));
    return read;
  }

 private:
  [[noreturn]] static void fail(const QString& reason) { throw Malformed{reason}; }

  qint64 remaining() const { return in_.device()->bytesAvailable(); }

  template <class T>
  T fixed() {
    T value{};
    in_ >> value;
    // Tested after each read, so a value from a stream that ran out is never used.
    if (in_.status() != QDataStream::Ok) fail(QStringLiteral("the data ends too early"));
    return value;
  }

  // A length, then that many bytes; the length is checked before anything is allocated.
  QByteArray bytes(qint64 limit = std::numeric_limits<qint64>::max()) {
    const quint32 length = fixed<quint32>();
    // `length` is compared as a 64-bit number, so 4294967295 is too long rather than -1. The test
    // also keeps the casts to int below within range.
    if (length > remaining() || length > limit) fail(QStringLiteral("a length of %1 bytes").arg(length));
    QByteArray data(static_cast<int>(length), Qt::Uninitialized);
    if (in_.readRawData(data.data(), static_cast<int>(length)) != static_cast<int>(length))
      fail(QStringLiteral("the data ends too early"));
    return data;
  }

  template <class Record>
  QVariant record(const char* kind) {
    // The record is read from its own bytes alone, so a wrong one cannot run into the next
    // argument. The atEnd test catches one that reads too little.
    const QByteArray data = bytes();
    QDataStream record_in(data);
    record_in.setVersion(STREAM_VERSION);
    Record value;
    record_in >> value;
    if (record_in.status() != QDataStream::Ok || !record_in.atEnd())
      fail(QStringLiteral("a garbled %1 record").arg(QLatin1String(kind)));
    return QVariant::fromValue(value);
  }

  QVariant argument(int depth) {
    const auto kind = static_cast<Tag>(fixed<quint8>());
    // A number that matches no tag leaves the switch and fails below it.
    switch (kind) {
      case Tag::Absent: return QVariant();
      case Tag::Bool: {
        const quint8 value = fixed<quint8>();
        // The writer sends 0 or 1; 2 to 255 are refused rather than read as true.
        if (value > 1) fail(QStringLiteral("a boolean of %1").arg(value));
        return QVariant(value == 1);
      }
      case Tag::Int: return QVariant(int(fixed<qint32>()));
      case Tag::Int64: return QVariant(qint64(fixed<qint64>()));
      case Tag::Double: return QVariant(fixed<double>());
      case Tag::String: return QVariant(QString::fromUtf8(bytes()));
      case Tag::Size: {
        // Two statements fix the order, width before height; as constructor arguments the two
        // reads could run in either order.
        const qint32 width = fixed<qint32>();
        const qint32 height = fixed<qint32>();
        return QVariant(QSize(width, height));
      }
      case Tag::Enum: return enumeration();
      case Tag::MediaInput: return record<MediaInput>("MediaInput");
      case Tag::Media: return record<Media>("Media");
      case Tag::Map: return map(depth + 1);
      case Tag::ChannelPair: {
        const ChannelEnd own = passed_end();
        const ChannelEnd self = passed_end();
        return QVariant::fromValue(ChannelPair{own, self});
      }
    }
    fail(QStringLiteral("unknown tag %1").arg(int(kind)));
  }

  QVariant enumeration() {
    const quint8 id = fixed<quint8>();
    // Tested before the id is used as an index: with 8 kinds, 7 is the highest accepted.
    if (id >= enum_kinds().size()) fail(QStringLiteral("unknown enumeration %1").arg(id));
    const QString stored = QString::fromUtf8(bytes());
    QVariant value = enum_kinds()[id].from_stored(stored);
    if (!value.isValid()) fail(QStringLiteral("\"%1\" is not a member of %2").arg(stored, enum_kinds()[id].name));
    return value;
  }

  QVariant map(int depth) {
    // Tested before an entry is read, which bounds the recursion between map and argument whatever
    // the bytes say.
    if (depth > MAX_MAP_DEPTH) fail(QStringLiteral("maps nested deeper than %1").arg(MAX_MAP_DEPTH));
    const quint32 count = fixed<quint32>();
    if (count > static_cast<quint32>(MAX_MAP_ENTRIES)) fail(QStringLiteral("a map of %1 entries").arg(count));
    QVariantMap entries;
    for (quint32 i = 0; i < count; ++i) {
      const QString key = QString::fromUtf8(bytes());
      // A key that occurs twice keeps its later value.
      entries.insert(key, argument(depth));
    }
    return entries;
  }

  ChannelEnd passed_end() {
    const quint8 index = fixed<quint8>();
    // With two ends passed, indices 0 and 1 are accepted and 2 is refused.
    if (index >= ends_.size()) fail(QStringLiteral("channel end %1 of %2").arg(index).arg(ends_.size()));
    // A descriptor of another kind can be passed just as well, so its type is tested before it
    // becomes part of a ChannelPair.
    if (!ends_[index].is_seqpacket_socket()) fail(QStringLiteral("channel end %1 is not a channel").arg(index));
    return ends_[index];
  }

  // Declared before in_, which opens on it: members are initialised in the order of declaration.
  const QByteArray raw_;
  QDataStream in_;
  const std::vector<ChannelEnd>& ends_;
};

}  // namespace

int enum_id(int meta_type) {
  const auto& kinds = enum_kinds();
  for (std::size_t id = 0; id < kinds.size(); ++id)
    if (kinds[id].meta_type == meta_type) return static_cast<int>(id);
  // -1 tells the writer that the type is no enumeration of the table.
  return -1;
}

Encoded encode(const QString& name, const QVariantList& args) {
  Encoded encoded;
  // When this throws, the half written result is discarded with the local variable.
  Writer(name, encoded).message(args);
  return encoded;
}

Decoded decode(const char* data, std::size_t size, const std::vector<ChannelEnd>& ends) {
  Decoded decoded;
  // Tested first, before Reader narrows the size to int.
  if (size > MAX_DATAGRAM_SIZE) {
    decoded.error = QStringLiteral("%1 bytes, more than %2").arg(size).arg(MAX_DATAGRAM_SIZE);
    return decoded;
  }
  try {
    // The assignment happens after the whole message was read, so on an error decoded.message
    // stays as it was constructed.
    decoded.message = Reader(data, size, ends).message();
  } catch (const Malformed& malformed) { decoded.error = malformed.reason; } catch (const std::exception& error) {
    // A record's own reader that gives up by throwing.
    decoded.error = QString::fromUtf8(error.what());
  }
  return decoded;
}

}  // namespace message_codec
