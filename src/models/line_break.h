#pragma once

#include <QString>

// Every character at which a playlist's text is split into lines.
inline bool is_line_break(QChar c) {
  const ushort u = c.unicode();
  return u == '\n' || u == '\r' || u == 0x0b || u == 0x0c || u == 0x1c || u == 0x1d || u == 0x1e || u == 0x85 ||
         u == 0x2028 || u == 0x2029;
}

inline bool contains_line_break(const QString& text) {
  for (const QChar c : text)
    if (is_line_break(c)) return true;
  return false;
}
