#include "params/metatypes.h"

#include "models/resolver_patterns.h"
#include "params/enums.h"
#include "settings/recent_lists.h"

#include <QMetaType>

namespace {

template <class T>
void register_value_type() {
  qRegisterMetaType<T>();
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
  register_value_type<ResolverPatternType>();
  register_value_type<ResolverPatterns>();
  register_value_type<RecentVideos>();
  register_value_type<RecentPlaylists>();
}
