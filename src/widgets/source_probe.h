#pragma once

#include "models/streams.h"

#include <QString>

// One cheap look at whether a media source answers again: a GET of its playlist, or of one byte
// of it, whose body is never read, with the headers of the cell's own session. Blocking, bounded
// by DEADLINE_MS in all; safe on any thread.
struct SourceProbe {
  static constexpr int DEADLINE_MS = 1800;

  enum class Answer {
    Back,         // answered with a success status
    Down,         // no connection, a time-out, or another error status
    LinkExpired,  // 403 or 410: a page's media link that needs resolving again
  };
  Answer answer = Answer::Down;
  long status = 0;
  // For the log: why it is down; never the URL.
  QString reason;

  static SourceProbe run(const QString& url, const HeaderMap& session_headers);
};
