#pragma once

#include "models/grid_state.h"
#include "models/playlist.h"
#include "models/window_state.h"
#include "params/enums.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <stdexcept>
#include <utility>

class Commands;
class QDynamicAction;
class QWidget;
class VideoBlock;
class VideoBlocks;
class VideoFrameVLC;

class ContextError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// A value its provider computes at every read. Reading one nobody provided is a ContextError.
template <class T>
class Live {
 public:
  void provide(std::function<T()> compute) { compute_ = std::move(compute); }
  T operator()() const {
    if (!compute_) throw ContextError("A live context value was read before its provider existed");
    return compute_();
  }

 private:
  std::function<T()> compute_;
};

// Builds the frame widget of the back-end that the settings select.
using VideoFrameFactory = std::function<VideoFrameVLC*(const QStringList& vlc_options, QWidget* parent)>;
using DynamicActions = QHash<QString, QDynamicAction*>;

// Values shared by all managers and video blocks, on the interface thread. Each is set by the
// manager named beside it, from its construction on; the managers are made in the fixed order of
// the window's wiring table, so a manager reads only what those made before it set (or, for a
// live value, what exists by the time it reads). Pointers are owned by their provider.
class Context {
 public:
  // VideoDriverManager: the factory of the back-end chosen now.
  Live<VideoFrameFactory> video_driver;
  // WindowStateManager.
  Live<WindowState> window_state;
  bool is_maximized_pre_fullscreen = false;
  // VideoBlocksManager: its collection, and the playlist options it keeps.
  VideoBlocks* video_blocks = nullptr;
  SeekSyncMode seek_sync_mode = SeekSyncMode::DISABLED;
  bool is_shuffle_on_load = false;
  bool is_disable_click_pause = false;
  bool is_disable_wheel_seek = false;
  // GridManager.
  Live<GridState> grid_state;
  // SnapshotsManager.
  Live<Snapshots> snapshots;
  // ActiveBlockManager: the block under the pointer, or null.
  Live<VideoBlock*> active_block;
  // SingleModeManager.
  bool is_single_mode = false;
  // ActionsManager: the actions of the window; empty before it exists.
  DynamicActions actions;

  Commands& commands() { return *commands_; }
  const Commands& commands() const { return *commands_; }
  void set_commands(Commands* commands) { commands_ = commands; }

 private:
  Commands* commands_ = nullptr;
};
