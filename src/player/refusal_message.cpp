/*
 * Turns the refused texts of an intake into one translated message: a header, a blank line, then
 * one line per text with its reason, up to a limit.
 */
#include "player/refusal_message.h"

#include "models/validation_error.h"
#include "utils/qt_helpers.h"

namespace {

// A message box stays readable; the log names them all.
constexpr int MAX_LISTED = 15;
constexpr int MAX_TEXT_LENGTH = 200;

}  // namespace

QString refusal_message(const VideoIntake& intake, const QString& none_valid) {
  if (intake.refused.isEmpty()) return {};
  QStringList lines;
  for (const RefusedText& refused : intake.refused) {
    // With 18 refusals, 15 are named and the last line reads "and 3 more"; with exactly 15 the
    // loop ends before this test can hold.
    if (lines.size() == MAX_LISTED) {
      lines.append(translate("Error", "and %1 more").arg(intake.refused.size() - MAX_LISTED));
      break;
    }
    lines.append(QStringLiteral("%1: %2").arg(elide_for_message(refused.text, MAX_TEXT_LENGTH),
                                              translate("Error", refusal_text(refused.reason))));
  }
  const QString header = intake.videos.isEmpty() ? none_valid : translate("Error", "Not added:");
  return header + QStringLiteral("\n\n") + lines.join(QLatin1Char('\n'));
}
