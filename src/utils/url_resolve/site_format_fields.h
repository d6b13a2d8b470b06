#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

// Reading the web-video extractor's format records, where "none", null and a missing field all
// mean "absent".
namespace site_format {

// A text field; absent when missing, null, empty or "none".
std::optional<QString> text(const QJsonObject& format, const char* key);
// A number field; absent when missing, null or not a number.
std::optional<double> number(const QJsonObject& format, const char* key);
bool has_video(const QJsonObject& format);
bool has_audio(const QJsonObject& format);
bool is_hls(const QJsonObject& format);
// The stream's name: its note or a line count with codec information, "(video only)" when it has
// no sound of its own. `unknown_counter` numbers the formats named without height.
QString stream_name(const QJsonObject& format, bool has_audio_tracks, int& unknown_counter);

}  // namespace site_format
