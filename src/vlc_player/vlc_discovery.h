#pragma once

#include <QString>

#include <optional>
#include <stdexcept>

class VLCNotFoundError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Where libVLC is taken from: an embedded copy of a packaged build, or the system's.
struct VLCPaths {
  std::optional<QString> library;
  std::optional<QString> plugins;
};

// The embedded library and plugin folder of a packaged build, when it carries them.
VLCPaths find_embedded_vlc();

// Chooses, loads and checks libVLC, points it at its plugin folder (inherited by worker processes)
// and returns its version; throws VLCNotFoundError when no libVLC can be loaded or asked.
QString init_vlc();

// The plugin folder for a libVLC root folder on this system.
QString plugin_dir_for_root(const QString& root);

// Folder of the first mapped file whose path contains "/libvlc.so", from a memory-map text.
std::optional<QString> libvlc_root_from_maps(const QString& maps);
