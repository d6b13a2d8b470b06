#pragma once

#include <QString>

// The text with the user information (name and password) of every URL in it replaced by
// "<redacted>": plain URLs and percent-encoded ones (as the stream proxy carries them in its
// queries). Used for every log line and every title made from a URL. Thread-safe.
QString redact_url_userinfo(const QString& text);
