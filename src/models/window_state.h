#pragma once

#include "models/validation_error.h"

#include <QJsonValue>
#include <QMetaType>
#include <QString>

#include <optional>

class JsonWriter;

// Window placement kept in playlists; geometry is Qt's saved geometry in standard Base64.
struct WindowState {
  bool is_maximized = false;
  bool is_fullscreen = false;
  QString geometry;

  // [is_maximized, is_fullscreen, "geometry"]
  void write_json(JsonWriter& out) const;
  // Nothing unless the value is an array of exactly a boolean, a boolean and a text.
  static std::optional<WindowState> from_json(const QJsonValue& value, ValidationIssues& issues);

  bool operator==(const WindowState& other) const {
    return is_maximized == other.is_maximized && is_fullscreen == other.is_fullscreen && geometry == other.geometry;
  }
  bool operator!=(const WindowState& other) const { return !(*this == other); }
};

Q_DECLARE_METATYPE(WindowState)
