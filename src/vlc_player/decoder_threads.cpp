/*
 * Chooses a decoding thread count from a video's pixel rate and detects when the user's options
 * already set one.
 */
#include "vlc_player/decoder_threads.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

int decoder_threads::for_picture(QSize size, std::optional<double> fps, int cores) {
  if (size.isEmpty() || !fps || !(*fps > 0)) return 0;
  const double pixels_per_second = double(size.width()) * size.height() * *fps;
  const int most = std::max(1, cores) + 1;
  // 1920x1080 at 25 fps is 51.84 million pixels a second, giving 3 threads; 4 cores would allow 5.
  return int(std::clamp(std::ceil(pixels_per_second / PIXELS_PER_THREAD), 1.0, double(most)));
}

bool decoder_threads::set_by_user(const QStringList& user_options) {
  static const QRegularExpression threads_option(QStringLiteral("^--?avcodec-threads(=|$)"));
  return std::any_of(user_options.begin(), user_options.end(),
                     [](const QString& option) { return threads_option.match(option).hasMatch(); });
}
