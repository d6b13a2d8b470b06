#pragma once

#include "params/enums.h"
#include "utils/logging.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

class VideoBlock;

// Which cells are heard ("Audio follows", the setting "playlist/audio_follows"): all of them as
// their own muted flags say, only the cell under the pointer, or only the cell shown in single
// mode or else the one chosen with a key. A cell out of focus is silenced at its player; its own
// muted flag stays as it is and rules again when focus comes back.
// Lives on the interface thread; owned by the blocks' manager. Blocks are not owned.
class AudioFocus : public QObject {
  Q_OBJECT
 public:
  explicit AudioFocus(QObject* parent = nullptr);

  AudioFocusMode mode() const { return mode_; }
  void set_mode(AudioFocusMode mode);
  void add(VideoBlock* block);
  // The cell that is heard in the chosen mode while no single mode is on.
  void choose(VideoBlock* block);
  // Single mode entered or left: is_single_mode tells, the active block is the shown one.
  void set_single_mode(bool is_single_mode);
  // The block under the pointer now; none keeps the last one heard.
  void set_pointer(VideoBlock* block);
  // Whether the cell's sound is on: its own flag and the focus.
  bool is_audible(const VideoBlock* block) const;

 private:
  bool is_focused(const VideoBlock* block) const;
  void apply();
  // Sends the cell's state to its player unless that is what it was sent last.
  void apply_to(VideoBlock* block);
  void log_audible();
  void forget_destroyed(QObject* block);

  Logger log_{QStringLiteral("AudioFocus")};
  AudioFocusMode mode_ = AudioFocusMode::ALL;
  QList<QPointer<VideoBlock>> blocks_;
  QPointer<VideoBlock> pointer_;
  QPointer<VideoBlock> chosen_;
  bool is_single_mode_ = false;
  QStringList logged_audible_;
  // What each cell's player was told last; a reload or the cell's own mute makes it unknown.
  QHash<const QObject*, bool> sent_muted_;
};
