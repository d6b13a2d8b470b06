/*
 * Writes a grid layout as a JSON object and reads it back under the same three keys. Reading
 * starts from the defaults, overwrites the fields that are present and collects the problems in
 * the caller's list.
 */
#include "models/grid_state.h"

#include "models/json_fields.h"
#include "utils/json_writer.h"

void GridState::write_json(JsonWriter& out) const {
  out.begin_object();
  out.key("mode").string(enum_stored(mode));
  out.key("is_fit").boolean(is_fit);
  out.key("size").integer(size);
  out.end_object();
}

std::optional<GridState> GridState::from_json(const QJsonValue& value, ValidationIssues& issues) {
  if (!value.isObject()) {
    issues.append({QString(), "type", QStringLiteral("value is not an object")});
    return std::nullopt;
  }
  // The list may already hold issues from elsewhere, so failure is judged by its growth. Checking
  // at the end reports several bad fields at once.
  const int issues_before = issues.size();
  GridState state;
  const QJsonObject object = value.toObject();
  JsonFieldReader r(object, issues);
  r.read("mode", state.mode);
  r.read("is_fit", state.is_fit);
  r.read("size", state.size);
  // A size beyond what the dialog offers would make the grid lay out millions of cells.
  r.check_range("size", state.size, 0, MAX_GRID_SIZE);
  if (issues.size() != issues_before) return std::nullopt;
  return state;
}
