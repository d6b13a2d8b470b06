/*
 * Recognises YouTube links by matching the URL against a single case-insensitive pattern, compiled
 * once.
 */
#include "utils/url_resolve/youtube_url.h"

#include <QRegularExpression>

bool is_youtube_url(const QString& url) {
  // Anchored at the start only, so anything may follow the id. `watch?list=x&v=abc` matches
  // because other parameters may precede `v`; `watch?list=x` alone does not.
  static const QRegularExpression FAMILIES(
      QStringLiteral("^https?://(?:"
                     // Videos, shorts, live pages, embeds (live-stream embeds included) and clips.
                     "(?:[a-z0-9-]+\\.)*(?:youtube\\.com|youtube-nocookie\\.com)/"
                     "(?:watch(?:_popup)?\\?(?:[^#]*&)?v=[\\w-]+|(?:embed|v|e|shorts|live|clip)/[\\w-]+)"
                     // Short links.
                     "|(?:www\\.)?youtu\\.be/[\\w-]+"
                     ")"),
      QRegularExpression::CaseInsensitiveOption);
  return FAMILIES.match(url).hasMatch();
}
