/*
 * Packs finished PNG images into ICO and ICNS containers, copying their bytes unchanged. Both
 * writers stream into a byte array and work out sizes before the image data is written, since the
 * ICO directory points ahead to the data and the ICNS header states the total length. ICO is
 * little-endian and ICNS big-endian. Input that does not fit the format raises an exception, so no
 * partial file is returned.
 */
#include "icon_containers.h"

#include <QDataStream>
#include <QIODevice>

#include <stdexcept>
#include <string>

namespace {

constexpr int kIcoHeaderSize = 6;
constexpr int kIcoEntrySize = 16;
constexpr int kIcnsElementHeaderSize = 8;

// The element types of the icns format that hold PNG data, by edge length.
const char* icns_type_for(int size) {
  switch (size) {
    case 128: return "ic07";
    case 256: return "ic08";
    case 512: return "ic09";
    case 1024: return "ic10";
    default: throw std::invalid_argument("icns has no PNG element for " + std::to_string(size) + " px");
  }
}

}  // namespace

QByteArray make_ico(const QVector<PngImage>& images) {
  if (images.isEmpty()) throw std::invalid_argument("an ico file needs at least one image");
  QByteArray out;
  QDataStream stream(&out, QIODevice::WriteOnly);
  stream.setByteOrder(QDataStream::LittleEndian);
  stream << quint16(0) << quint16(1) << quint16(images.size());  // reserved, type icon, count

  // Image data begins right behind the directory. Two images give 6 + 2 * 16 = 38 for the first;
  // if that one has 1000 bytes, the second starts at 1038.
  quint32 offset = kIcoHeaderSize + kIcoEntrySize * images.size();
  for (const PngImage& image : images) {
    if (image.size < 1 || image.size > 256)
      throw std::invalid_argument("an ico entry cannot be " + std::to_string(image.size) + " px");
    const quint8 edge = image.size == 256 ? 0 : quint8(image.size);  // 0 stands for 256
    stream << edge << edge << quint8(0) << quint8(0)  // width, height, palette size, reserved
           << quint16(1) << quint16(32)               // colour planes, bits per pixel
           << quint32(image.data.size()) << offset;
    offset += quint32(image.data.size());
  }
  // Same order as the entries above, because their offsets were summed in that order. The raw
  // write adds no length prefix, which the stream operator would do for a QByteArray.
  for (const PngImage& image : images) stream.writeRawData(image.data.constData(), image.data.size());
  return out;
}

QByteArray make_icns(const QVector<PngImage>& images) {
  if (images.isEmpty()) throw std::invalid_argument("an icns file needs at least one image");
  // The container's own header has the same layout as an element's, four type bytes and a
  // four-byte length, and counts towards the total.
  quint32 total = kIcnsElementHeaderSize;
  for (const PngImage& image : images) total += kIcnsElementHeaderSize + quint32(image.data.size());

  QByteArray out;
  QDataStream stream(&out, QIODevice::WriteOnly);
  stream.setByteOrder(QDataStream::BigEndian);
  stream.writeRawData("icns", 4);
  stream << total;
  for (const PngImage& image : images) {
    stream.writeRawData(icns_type_for(image.size), 4);
    // The length includes the element's header: 1000 bytes of PNG are recorded as 1008.
    stream << quint32(kIcnsElementHeaderSize + image.data.size());
    stream.writeRawData(image.data.constData(), image.data.size());
  }
  return out;
}
