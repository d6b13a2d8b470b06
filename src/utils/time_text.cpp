/*
 * Formats seconds as clock text: a magnitude picks the form with hours, with minutes or with
 * seconds alone, while the digits come from the seconds themselves.
 */
#include "utils/time_text.h"

#include <algorithm>

namespace {

constexpr qint64 SECONDS_PER_DAY = 86400;

QString two_digits(qint64 value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

}  // namespace

QString get_time_txt(qint64 seconds, std::optional<qint64> max_seconds, bool strip) {
  seconds = std::max<qint64>(seconds, 0);
  // A maximum of 60 for 90 seconds is dropped, so that the form fits the seconds. With 5 seconds
  // of 600 the magnitude is 600 and the text "00:05".
  if (max_seconds && *max_seconds != 0 && *max_seconds < seconds) max_seconds.reset();
  qint64 magnitude = max_seconds.value_or(seconds);

  std::optional<qint64> days;
  if (seconds >= SECONDS_PER_DAY) {
    // From one day on the remainder picks the form, not the maximum: 86405 gives "1d 0:05".
    days = seconds / SECONDS_PER_DAY;
    magnitude = seconds % SECONDS_PER_DAY;
  }

  const qint64 time_of_day = seconds % SECONDS_PER_DAY;
  const qint64 hours = time_of_day / 3600;
  const qint64 minutes = time_of_day % 3600 / 60;
  const qint64 secs = time_of_day % 60;

  QString clock;
  if (magnitude >= 3600)
    clock = two_digits(hours) + QLatin1Char(':') + two_digits(minutes) + QLatin1Char(':') + two_digits(secs);
  else if (magnitude >= 60) clock = two_digits(minutes) + QLatin1Char(':') + two_digits(secs);
  else clock = QStringLiteral("0:") + two_digits(secs);

  // The guard keeps the zero of "0:05", while "01:05" becomes "1:05".
  if (strip && magnitude >= 60) {
    int zeros = 0;
    while (zeros < clock.size() && clock.at(zeros) == QLatin1Char('0')) ++zeros;
    clock.remove(0, zeros);
  }

  return days ? QString::number(*days) + QStringLiteral("d ") + clock : clock;
}
