#pragma once

#include <QByteArray>
#include <QString>

// A page that names its video only in Open Graph tags.
inline QByteArray og_video_page(const QString& video) {
  return "<html><head><title>OG page</title>\n"
         "<meta property=\"og:title\" content=\"Open Graph clip\">\n"
         "<meta property=\"og:video\" content=\"" +
         video.toUtf8() +
         "\">\n"
         "<meta property=\"og:video:type\" content=\"video/mp4\">\n"
         "</head><body><p>A page with a video.</p></body></html>\n";
}
