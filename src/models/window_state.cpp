/*
 * Writes a window placement as a JSON array of three items and reads it back; the order of the
 * items is the format, so both methods must change together.
 */
#include "models/window_state.h"

#include "utils/json_writer.h"

#include <QJsonArray>

void WindowState::write_json(JsonWriter& out) const {
  out.begin_array();
  out.boolean(is_maximized).boolean(is_fullscreen).string(geometry);
  out.end_array();
}

std::optional<WindowState> WindowState::from_json(const QJsonValue& value, ValidationIssues& issues) {
  const QJsonArray items = value.toArray();
  // The size is tested before the items are indexed.
  if (!value.isArray() || items.size() != 3 || !items[0].isBool() || !items[1].isBool() || !items[2].isString()) {
    issues.append({QString(), "type", QStringLiteral("value is not [boolean, boolean, text]")});
    return std::nullopt;
  }
  return WindowState{items[0].toBool(), items[1].toBool(), items[2].toString()};
}
