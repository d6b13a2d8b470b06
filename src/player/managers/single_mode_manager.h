#pragma once

#include "player/manager_base.h"

#include <QHash>
#include <QString>

class VideoBlock;
class VideoBlocks;

// Lets one block fill the window by hiding the others, pausing them meanwhile when the settings say
// so, and walks through the blocks one at a time.
class SingleModeManager : public ManagerBase {
  Q_OBJECT
 public:
  SingleModeManager(Context& ctx, QObject* parent);

  CommandMap commands() override;
  EventMap event_map() override;

  bool is_single_mode() const;
  void toggle_single_video();
  void next_single_video();
  void previous_single_video();

 public Q_SLOTS:
  // Any change of the block count leaves single mode.
  void set_video_count();

 Q_SIGNALS:
  void mode_changed();

 private:
  VideoBlocks& blocks() const;
  void enter();
  void leave();
  void switch_single(int step);
  // Pauses a block that is about to hide, remembering its pause state, when the setting asks so.
  void pause_hidden(VideoBlock* block, bool is_pause_on);
  // Gives a block that shows again the pause state it had when it was hidden.
  void restore_shown(VideoBlock* block);

  QHash<QString, bool> pause_states_;
};
