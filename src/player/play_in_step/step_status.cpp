/*
 * Builds the translated line that shows a cell's offset in seconds and, when there is one, its
 * error in whole milliseconds.
 */
#include "player/play_in_step/step_status.h"

#include "utils/qt_helpers.h"

#include <cmath>

namespace step_status {

QString offset_text(qint64 offset_ms) {
  const QString sign = offset_ms < 0 ? QStringLiteral("-") : QStringLiteral("+");
  // The sign is written apart from the size, so -1500 gives "-1.500 s" and zero gets a plus.
  return sign + QString::number(std::abs(offset_ms) / 1000.0, 'f', 3) + QStringLiteral(" s");
}

QString text(qint64 offset_ms, std::optional<double> error_ms) {
  const QString offset = offset_text(offset_ms);
  if (!error_ms) return translate("Play In Step", "Offset: {OFFSET}").replace(QStringLiteral("{OFFSET}"), offset);
  // Rounded before the sign is chosen, so -0.4 reads "+0 ms".
  const qint64 error = std::llround(*error_ms);
  const QString error_text = (error < 0 ? QStringLiteral("-") : QStringLiteral("+")) +
                             QString::number(std::abs(error)) + QStringLiteral(" ms");
  // The marks are filled in after translation, which lets a translation place them in its own
  // order.
  return translate("Play In Step", "Offset: {OFFSET}, error: {ERROR}")
      .replace(QStringLiteral("{OFFSET}"), offset)
      .replace(QStringLiteral("{ERROR}"), error_text);
}

}  // namespace step_status
