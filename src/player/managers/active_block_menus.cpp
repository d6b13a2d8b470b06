/*
 * Builds the submenu entries for the stream qualities and the video, audio and subtitle tracks of
 * the active block. Each item becomes an ActionTemplate wrapped in a QVariant, which acts through
 * the "active" command and takes its check mark from "is_active_param_set_to". Entries carry
 * command names and arguments, not a block pointer, so they apply to whichever block is active
 * when they run. With no active block the lists are empty.
 */
#include "player/action_template.h"
#include "player/managers/active_block_manager.h"
#include "utils/qt_helpers.h"
#include "widgets/video_block.h"

#include <QStringList>

namespace {

const QString EMPTY_ICON = QStringLiteral("empty");

// An entry that runs a block operation with one argument and shows checked while the record's
// field holds that argument.
QVariant operation_entry(const QString& title, const QString& operation, const QString& field, const QVariant& value,
                         const CommandSpec& show_if) {
  ActionTemplate entry;
  entry.title = title;
  entry.icon = EMPTY_ICON;
  // For video track 2 the call is active("set_video_track", 2) and the check is
  // is_active_param_set_to("video_track_id", 2).
  entry.func = CommandSpec(QStringLiteral("active"), {operation, value});
  entry.check_if = CommandSpec(QStringLiteral("is_active_param_set_to"), {field, value});
  entry.show_if = show_if;
  return QVariant::fromValue(entry);
}

QVariantList quality_entries(const Streams& streams) {
  QVariantList entries;
  const QStringList names = streams.names();
  // Walks the names backwards, so the last stream name becomes the first entry.
  for (auto name = names.crbegin(); name != names.crend(); ++name)
    entries.append(operation_entry(*name, QStringLiteral("switch_stream_quality"), QStringLiteral("stream_quality"),
                                   *name, "is_active_multistream"));
  return entries;
}

template <class Track>
QVariantList track_entries(const TrackMap<Track>& tracks, const QString& disable_title, const QString& operation,
                           const QString& field) {
  if (tracks.is_empty()) return {};
  // The value -1 stands for a disabled track, so this entry is checked while the field holds -1.
  // Without any tracks the menu stays empty and does not offer it.
  QVariantList entries{operation_entry(disable_title, operation, field, -1, "is_active_initialized")};
  for (const auto& [track_id, track] : tracks)
    entries.append(operation_entry(track.info(), operation, field, track_id, "is_active_initialized"));
  return entries;
}

}  // namespace

QVariantList ActiveBlockManager::menu_generator_stream_quality() const {
  if (!active_) return {};
  QVariantList entries = quality_entries(active_->streams().video_streams());
  const QVariantList audio_only = quality_entries(active_->streams().audio_only_streams());
  // The separator is added only between two non-empty groups, so the menu never starts or ends
  // with one.
  if (!entries.isEmpty() && !audio_only.isEmpty()) entries.append(MENU_SEPARATOR);
  return entries + audio_only;
}

QVariantList ActiveBlockManager::menu_generator_video_track() const {
  if (!active_) return {};
  return track_entries(active_->video_tracks(), translate("Actions", "Disable Video"),
                       QStringLiteral("set_video_track"), QStringLiteral("video_track_id"));
}

QVariantList ActiveBlockManager::menu_generator_subtitle_track() const {
  if (!active_) return {};
  return track_entries(active_->subtitle_tracks(), translate("Actions", "Disable Subtitles"),
                       QStringLiteral("set_subtitle_track"), QStringLiteral("subtitle_track_id"));
}

QVariantList ActiveBlockManager::menu_generator_audio_track() const {
  if (!active_) return {};
  return track_entries(active_->audio_tracks(), translate("Actions", "Disable Audio"),
                       QStringLiteral("set_audio_track"), QStringLiteral("audio_track_id"));
}
