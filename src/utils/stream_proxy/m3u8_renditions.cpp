/*
 * Writes a master playlist that offers one chosen variant of a parsed one. write_rendition_master
 * finds the variant by its URI, writes a media line for each rendition in the variant's audio or
 * subtitle group, then ends with the variant's own tag and local URL. The helpers decide which
 * renditions belong and shape upstream values so that they fit into an attribute list.
 */
#include "utils/stream_proxy/m3u8.h"

#include <QStringList>

namespace {

// A quoted attribute value: the parser never keeps a quote, and a control character would start
// a line of its own in some readers.
QString quoted(QString value) {
  for (QChar& c : value)
    if (c.unicode() < 0x20 || c == QLatin1Char('"')) c = QLatin1Char(' ');
  return QLatin1Char('"') + value + QLatin1Char('"');
}

QString yes_no(bool value) { return value ? QStringLiteral("YES") : QStringLiteral("NO"); }

QString media_line(const Rendition& rendition, const QString& uri) {
  QStringList attributes{QStringLiteral("TYPE=") + rendition.type,
                         QStringLiteral("GROUP-ID=") + quoted(rendition.group_id),
                         QStringLiteral("NAME=") + quoted(rendition.name)};
  if (!rendition.language.isEmpty()) attributes << QStringLiteral("LANGUAGE=") + quoted(rendition.language);
  attributes << QStringLiteral("DEFAULT=") + yes_no(rendition.is_default)
             << QStringLiteral("AUTOSELECT=") + yes_no(rendition.is_autoselect);
  // Written only when set, since a missing FORCED means NO.
  if (rendition.is_forced) attributes << QStringLiteral("FORCED=YES");
  if (!uri.isEmpty()) attributes << QStringLiteral("URI=") + quoted(uri);
  return QStringLiteral("#EXT-X-MEDIA:") + attributes.join(QLatin1Char(','));
}

// "WIDTHxHEIGHT", or nothing: the value comes unquoted from upstream.
bool is_resolution(const QString& text) {
  const int x = text.indexOf(QLatin1Char('x'));
  // Both sides need at least one digit: in "1920x1080" the x is at 4 of 9 characters and passes,
  // while "x1080" and "1920x" fail here. A second x fails the digit test below.
  if (x <= 0 || x == text.size() - 1) return false;
  for (int i = 0; i < text.size(); ++i)
    if (i != x && !text.at(i).isDigit()) return false;
  return true;
}

bool belongs_to(const Rendition& rendition, const VariantStream& variant) {
  // The emptiness test keeps a variant that names no group from matching renditions whose group is
  // empty too.
  if (rendition.type == QLatin1String("AUDIO"))
    return !variant.audio_group.isEmpty() && rendition.group_id == variant.audio_group;
  if (rendition.type == QLatin1String("SUBTITLES"))
    return !variant.subtitles_group.isEmpty() && rendition.group_id == variant.subtitles_group;
  return false;
}

}  // namespace

std::optional<QString> write_rendition_master(const MasterPlaylist& master, const QString& variant_uri,
                                              const std::function<QString(const Rendition& rendition)>& local_url,
                                              const QString& local_variant_url) {
  const VariantStream* variant = nullptr;
  // The search runs to the end, so among variants sharing the URI the last one is used.
  for (const VariantStream& candidate : master.variants)
    if (candidate.uri == variant_uri) variant = &candidate;
  if (!variant) return std::nullopt;

  QStringList lines{QStringLiteral("#EXTM3U"), QStringLiteral("#EXT-X-INDEPENDENT-SEGMENTS")};
  // These record which groups really got a line, so that the variant never names a group absent
  // from the output.
  bool has_audio = false, has_subtitles = false;
  for (const Rendition& rendition : master.renditions) {
    if (!belongs_to(rendition, *variant)) continue;
    lines << media_line(rendition, rendition.uri.isEmpty() ? QString() : local_url(rendition));
    (rendition.type == QLatin1String("AUDIO") ? has_audio : has_subtitles) = true;
  }
  QStringList stream_inf{QStringLiteral("BANDWIDTH=") + QString::number(variant->bandwidth)};
  if (is_resolution(variant->resolution)) stream_inf << QStringLiteral("RESOLUTION=") + variant->resolution;
  if (!variant->codecs.isEmpty()) stream_inf << QStringLiteral("CODECS=") + quoted(variant->codecs);
  if (has_audio) stream_inf << QStringLiteral("AUDIO=") + quoted(variant->audio_group);
  if (has_subtitles) stream_inf << QStringLiteral("SUBTITLES=") + quoted(variant->subtitles_group);
  // The URL must be the line right after its tag, because that is how a reader pairs them.
  lines << QStringLiteral("#EXT-X-STREAM-INF:") + stream_inf.join(QLatin1Char(',')) << local_variant_url;
  return lines.join(QLatin1Char('\n'));
}
