/*
 * Turns texts from the user into video records or refusals. Each text is tried as an encoded URL,
 * then as written, then as a folder, and last as a path relative to the working directory; the
 * first reading that works ends the search. Issues from the failed readings are gathered on the
 * way, and the refusal reason is chosen from them. Every text that yields no video adds one
 * refusal.
 */
#include "models/video_intake.h"

#include "models/validation_error.h"
#include "models/video_uri.h"
#include "utils/logging.h"
#include "utils/qt_helpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>

namespace {

struct RefusalRow {
  IntakeRefusal reason;
  const char* text;
};

// QT_TRANSLATE_NOOP only marks the literals for extraction, so the table holds the English texts
// and translating them is left to whoever shows them.
const RefusalRow REFUSAL_TEXTS[] = {
    {IntakeRefusal::NOT_FOUND, QT_TRANSLATE_NOOP("Error", "no such file or folder")},
    {IntakeRefusal::UNSUPPORTED_FILE, QT_TRANSLATE_NOOP("Error", "not a kind of file the player opens")},
    {IntakeRefusal::EMPTY_FOLDER, QT_TRANSLATE_NOOP("Error", "a folder without media files")},
    {IntakeRefusal::UNSUPPORTED_URL, QT_TRANSLATE_NOOP("Error", "not a URL the player opens")},
    {IntakeRefusal::NOT_A_FILE, QT_TRANSLATE_NOOP("Error", "neither a file nor a folder")},
    {IntakeRefusal::LINE_BREAK, QT_TRANSLATE_NOOP("Error", "its name holds a line break")},
};

// No folder a user points at holds more that the grid could show.
constexpr int MAX_FOLDER_FILES = 1000;

// In the working directory "/media", "a/../b.mkv" becomes "/media/a/../b.mkv".
QString absolute(const QString& text) {
  // Joined only: dot and dot-dot parts stay.
  return QDir::isAbsolutePath(text) ? text : QDir::currentPath() + QLatin1Char('/') + text;
}

bool has_code(const ValidationIssues& issues, const char* code) {
  return std::any_of(issues.begin(), issues.end(),
                     [code](const ValidationIssue& issue) { return issue.code == QLatin1String(code); });
}

// True for control characters, the space, and anything from 0x7f up. A percent sign does not
// count, so a URL that is already encoded is left alone.
bool needs_encoding(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() <= 0x20 || c.unicode() >= 0x7f; });
}

// The text of a URL as a user writes it (spaces, letters beyond ASCII), percent-encoded; empty
// when it is no URL or needs no encoding.
QString encoded_url(const QString& text) {
  const QString trimmed = text.trimmed();
  if (!is_url(trimmed) || !needs_encoding(trimmed)) return {};
  const QUrl url(trimmed, QUrl::TolerantMode);
  if (!url.isValid()) return {};
  // A path part "/my film" becomes "/my%20film" here.
  const QString encoded = QString::fromLatin1(url.toEncoded(QUrl::FullyEncoded));
  return encoded == trimmed ? QString() : encoded;
}

// The media and picture files of the folder that are not hidden, sorted by name in code-point
// order.
QList<Video> folder_videos(const QString& folder, const Logger& log) {
  QList<Video> videos;
  // Without the Hidden flag QDir leaves hidden files out, and Files alone leaves out subfolders.
  QStringList names = QDir(folder).entryList(QDir::Files, QDir::NoSort);
  std::sort(names.begin(), names.end());
  for (const QString& name : qAsConst(names)) {
    // The limit counts accepted videos, not names: a folder of 3000 text files and 10 films still
    // gives all 10.
    if (videos.size() == MAX_FOLDER_FILES) {
      log.warning(QStringLiteral("Only the first %1 media files of '%2' are added").arg(MAX_FOLDER_FILES).arg(folder));
      break;
    }
    // Names that do not parse as a supported path are passed over without a refusal of their own.
    if (auto path = AbsoluteFilePath::parse(QDir(folder).filePath(name)))
      videos.append(Video(VideoURI(std::move(*path))));
  }
  return videos;
}

// The order of the tests decides when several codes are present, since the issues may come from
// both the plain and the relative reading. A text that looks like a URL is judged as one first,
// and whatever matches no code counts as not found.
IntakeRefusal refusal_of(const QString& text, const ValidationIssues& issues) {
  if (is_url(text.trimmed())) return IntakeRefusal::UNSUPPORTED_URL;
  if (has_code(issues, "path.line_break")) return IntakeRefusal::LINE_BREAK;
  if (has_code(issues, "path.ext_not_supported")) return IntakeRefusal::UNSUPPORTED_FILE;
  if (has_code(issues, "path.not_a_file")) return IntakeRefusal::NOT_A_FILE;
  return IntakeRefusal::NOT_FOUND;
}

}  // namespace

const char* refusal_text(IntakeRefusal reason) {
  for (const RefusalRow& row : REFUSAL_TEXTS)
    if (row.reason == reason) return row.text;
  return "";
}

VideoIntake take_in_videos(const QStringList& texts) {
  const Logger log(QStringLiteral("Video"));
  VideoIntake intake;
  for (const QString& text : texts) {
    ValidationIssues issues;
    // libVLC gets a URL in its encoded form.
    const QString encoded = encoded_url(text);
    std::optional<VideoURI> uri = encoded.isEmpty() ? std::nullopt : VideoURI::parse(encoded);
    // Only this parse records issues, so a refusal speaks of the text as it was given, not of its
    // encoded form.
    if (!uri) uri = VideoURI::parse(text, &issues);
    if (uri) {
      intake.videos.append(Video(std::move(*uri)));
      continue;
    }
    const QString path = absolute(text);
    // An empty text would join to the working directory itself and add all its media files, hence
    // the test for emptiness.
    if (!text.isEmpty() && !is_url(text.trimmed()) && QFileInfo(path).isDir()) {
      const QList<Video> found = folder_videos(path, log);
      if (!found.isEmpty()) {
        intake.videos += found;
        continue;
      }
      intake.refused.append({text, IntakeRefusal::EMPTY_FOLDER});
    } else {
      // Joining an absolute path to the working directory yields that same path.
      if (!text.trimmed().isEmpty() && !QDir::isAbsolutePath(text)) {
        ValidationIssues relative_issues;
        uri = VideoURI::parse(path, &relative_issues);
        if (uri) {
          intake.videos.append(Video(std::move(*uri)));
          continue;
        }
        // The relative reading names the file the user meant.
        if (!has_code(issues, "path.line_break")) issues += relative_issues;
      }
      intake.refused.append({text, refusal_of(text, issues)});
    }
    // Both branches above end in a refusal unless they continued the loop, so the last entry
    // belongs to this text.
    const IntakeRefusal reason = intake.refused.last().reason;
    // A line break is logged as an error in addition to the warning that follows for each refusal.
    if (reason == IntakeRefusal::LINE_BREAK)
      log.error(QStringLiteral("Failed to add video '%1'").arg(elide_for_message(text)));
    log.warning(
        QStringLiteral("Not added: '%1': %2").arg(elide_for_message(text), QLatin1String(refusal_text(reason))));
    // The level is asked first because composing the text costs work for each listed issue.
    if (log.is_enabled_for(log_level::DEBUG) && !issues.isEmpty())
      log.debug(ValidationError(QStringLiteral("VideoURI"), issues).text());
  }
  return intake;
}
