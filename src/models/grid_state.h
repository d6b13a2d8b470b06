#pragma once

#include "models/validation_error.h"
#include "params/enums.h"
#include "settings/settings.h"

#include <QJsonValue>
#include <QMetaType>

#include <optional>

class JsonWriter;

// Largest fixed grid size; the grid size dialog offers 0 (automatic) to this.
inline constexpr int MAX_GRID_SIZE = 1000;

// The grid layout: growth mode, whether an incomplete last row or column is stretched, and a
// fixed size (0: automatic). Defaults are the settings when the record is created.
struct GridState {
  GridMode mode = default_field<GridMode>("playlist/grid_mode");
  bool is_fit = default_field<bool>("playlist/grid_fit");
  int size = default_field<int>("playlist/grid_size");

  // {"mode": "auto_rows", "is_fit": true, "size": 0}
  void write_json(JsonWriter& out) const;
  // Missing keys take the defaults; nothing when a value is of the wrong type or the size is out
  // of range, with the reasons appended to issues.
  static std::optional<GridState> from_json(const QJsonValue& value, ValidationIssues& issues);

  bool operator==(const GridState& other) const {
    return mode == other.mode && is_fit == other.is_fit && size == other.size;
  }
  bool operator!=(const GridState& other) const { return !(*this == other); }
};

Q_DECLARE_METATYPE(GridState)
