/*
 * Runs one helper over a fixed list of types, from settings enumerations to playlist, stream and
 * media values, giving each a Qt type id and an equality comparison. Each type must have
 * operator== and be known to Qt's meta-type templates at this point, hence the includes from
 * several modules.
 */
#include "params/metatypes.h"

#include "models/resolver_patterns.h"
#include "models/playlist.h"
#include "models/streams.h"
#include "models/video_block_mime.h"
#include "multiprocess/channel.h"
#include "utils/url_resolve/resolved_video.h"
#include "vlc_player/media.h"
#include "vlc_player/media_input.h"
#include "params/enums.h"
#include "settings/recent_lists.h"

#include <QMetaType>

namespace {

template <class T>
void register_value_type() {
  qRegisterMetaType<T>();
  // Qt 5 refuses a second comparator for a type with a warning, so the check makes repeated calls
  // harmless. Without a comparator, QVariants holding equal values of a custom type could compare
  // as different.
  if (!QMetaType::hasRegisteredComparators<T>()) QMetaType::registerEqualsComparator<T>();
}

}  // namespace

void register_metatypes() {
  register_value_type<GridMode>();
  register_value_type<VideoAspect>();
  register_value_type<VideoTransform>();
  register_value_type<VideoRepeat>();
  register_value_type<VideoDriver>();
  register_value_type<SeekSyncMode>();
  register_value_type<URLResolver>();
  register_value_type<AudioChannelMode>();
  register_value_type<AudioFocusMode>();
  register_value_type<ResolverPatternType>();
  register_value_type<ResolverPatterns>();
  register_value_type<RecentVideos>();
  register_value_type<RecentPlaylists>();
  register_value_type<VideoTrack>();
  register_value_type<AudioTrack>();
  register_value_type<SubtitleTrack>();
  register_value_type<Media>();
  register_value_type<MediaInput>();
  register_value_type<StreamSessionOpts>();
  register_value_type<Stream>();
  register_value_type<Streams>();
  register_value_type<ChannelPair>();
  register_value_type<Video>();
  // To Qt the list is a separate type, which registering Video alone does not cover.
  register_value_type<QList<Video>>();
  register_value_type<VideoBlockMime>();
  register_value_type<GridState>();
  register_value_type<WindowState>();
  register_value_type<Snapshot>();
  register_value_type<Snapshots>();
  register_value_type<Playlist>();
  register_value_type<ResolvedVideo>();
}
