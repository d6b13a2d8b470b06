/*
 * Reads single format records and derives a display name from them. text() and number() fold
 * missing, null and wrongly typed fields into an empty optional, so stream_name() can fall from
 * one field to the next. Nothing is kept between calls; the one running value, the counter for
 * nameless formats, belongs to the caller.
 */
#include "utils/url_resolve/site_format_fields.h"

#include <QRegularExpression>

namespace site_format {

std::optional<QString> text(const QJsonObject& format, const char* key) {
  const QJsonValue value = format.value(QLatin1String(key));
  if (!value.isString()) return std::nullopt;
  const QString string = value.toString();
  if (string.isEmpty() || string == QLatin1String("none")) return std::nullopt;
  return string;
}

std::optional<double> number(const QJsonObject& format, const char* key) {
  const QJsonValue value = format.value(QLatin1String(key));
  if (!value.isDouble()) return std::nullopt;
  return value.toDouble();
}

// "none" is the extractor's word for a missing track; an unknown codec still counts as present.
bool has_video(const QJsonObject& format) {
  return format.value(QLatin1String("vcodec")).toString() != QLatin1String("none");
}
bool has_audio(const QJsonObject& format) {
  return format.value(QLatin1String("acodec")).toString() != QLatin1String("none");
}

bool is_hls(const QJsonObject& format) {
  return format.value(QLatin1String("protocol")).toString().contains(QLatin1String("m3u8"));
}

namespace {

// Takes the codec up to its first dot and cuts the bitrate to a whole number: "avc1.64001f" with
// tbr 2500.7 gives "avc1 2500kbps". With no codec the text starts with a space, which trimmed()
// removes.
QString codec_information(const QJsonObject& format) {
  QString info;
  if (const auto vcodec = text(format, "vcodec")) info = vcodec->section(QLatin1Char('.'), 0, 0);
  else if (const auto acodec = text(format, "acodec")) info = acodec->section(QLatin1Char('.'), 0, 0);
  const std::optional<double> tbr = number(format, "tbr");
  if (tbr && *tbr != 0) info += QLatin1Char(' ') + QString::number(static_cast<qint64>(*tbr)) + QLatin1String("kbps");
  return info.trimmed();
}

}  // namespace

// A note that starts with a line count is kept as it is, so "1080p60" gets no codec text.
// Otherwise the height leads: note "medium", height 720 and vcodec "vp9" give "720p [vp9]".
QString stream_name(const QJsonObject& format, bool has_audio_tracks, int& unknown_counter) {
  static const QRegularExpression LINE_COUNT(QStringLiteral("^\\d+p"));
  const QString start = text(format, "format_note").value_or(text(format, "format_id").value_or(QString()));
  const QString codec = codec_information(format);
  QString name = start;
  if (!LINE_COUNT.match(start).hasMatch()) {
    const std::optional<double> height = number(format, "height");
    if (height && *height > 0) {
      const QString lines = QString::number(static_cast<qint64>(*height)) + QLatin1Char('p');
      const std::optional<QString> format_id = text(format, "format_id");
      if (!codec.isEmpty()) name = lines + QStringLiteral(" [") + codec + QLatin1Char(']');
      else if (format_id) name = lines + QStringLiteral(" [") + *format_id + QLatin1Char(']');
      else name = lines;
    } else {
      // The number is used up even when the format's own text supplies the name, so the next
      // nameless format may be "Unknown 2" with no "Unknown 1" before it.
      const int counter = unknown_counter++;
      name = text(format, "format").value_or(QStringLiteral("Unknown %1").arg(counter));
      if (!codec.isEmpty()) name += QStringLiteral(" [") + codec + QLatin1Char(']');
    }
  }
  if (!has_audio(format) && !has_audio_tracks) name += QLatin1String(" (video only)");
  return name;
}

}  // namespace site_format
