#pragma once

#include "models/video.h"

#include <QList>
#include <QString>
#include <QStringList>

// Why a given text did not become a video.
enum class IntakeRefusal {
  NOT_FOUND,         // no such file or folder, and no URL
  UNSUPPORTED_FILE,  // a file of a kind the player does not open
  EMPTY_FOLDER,      // a folder without media files
  UNSUPPORTED_URL,   // a URL of a scheme or form the player does not open
  NOT_A_FILE,        // neither a regular file nor a folder (a device, a socket)
  LINE_BREAK,        // a media file whose name holds a line break, which a playlist cannot keep
};

// The reason in English, marked for translation under the context "Error".
const char* refusal_text(IntakeRefusal reason);

struct RefusedText {
  QString text;
  IntakeRefusal reason;
};

struct VideoIntake {
  QList<Video> videos;
  QList<RefusedText> refused;
};

// Records for the texts, in input order, and the texts refused, each logged with its reason:
// - a valid URI is taken as it is;
// - a URL written with spaces or letters beyond ASCII is taken percent-encoded;
// - a folder gives its media and picture files, sorted by name, without its subfolders;
// - a text that fails is retried as a path relative to the working directory (joined, not
//   resolved).
// Validity is the URI model's own (VideoURI::parse).
VideoIntake take_in_videos(const QStringList& texts);
