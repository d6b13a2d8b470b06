#pragma once

#include <QString>

#include <optional>

// Process-wide environment: platform flags, packaging, and the libVLC versions found at start-up.
struct Env {
  bool IS_LINUX = false;
  bool IS_MACOS = false;
  bool IS_WINDOWS = false;
  bool IS_PACKAGED = false;
  bool IS_SNAP = false;
  bool IS_APPIMAGE = false;
  bool IS_FLATPAK = false;
  QString BUNDLE_ROOT;
  std::optional<QString> FLATPAK_RUNTIME_DIR;
  std::optional<QString> VLC_VERSION;
  std::optional<QString> VLC_BINDING_VERSION;
};

// Computed on first use; written only by start-up.
Env& env();
