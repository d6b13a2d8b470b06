#pragma once

#include "player/manager_base.h"
#include "utils/mpris/mpris_bus.h"

#include <memory>

class VideoBlock;

// Offers the grid to the desktop's media controls and media keys: the transport acts on every
// block as the "all" commands do, Next and Previous step the active block's file, and the
// metadata names the block under the pointer or the one shown alone. Changes are announced as
// the blocks report them, never polled. Interface thread only.
class MprisManager : public ManagerBase, public MprisPlayer {
  Q_OBJECT
 public:
  MprisManager(Context& ctx, QObject* parent);
  ~MprisManager() override;

  MprisState mpris_state() const override;
  qint64 mpris_position_us() const override;
  void mpris_play_pause() override;
  void mpris_play() override;
  void mpris_pause() override;
  void mpris_stop() override;
  void mpris_next() override;
  void mpris_previous() override;
  void mpris_seek(qint64 offset_us) override;
  void mpris_set_position(const QString& track_path, qint64 position_us) override;
  void mpris_set_volume(double volume) override;
  void mpris_set_rate(double rate) override;
  void mpris_raise() override;
  void mpris_quit() override;

 public Q_SLOTS:
  // Reads the state again and announces what changed.
  void refresh();
  // Follows the reports of blocks made since the last call, then refreshes.
  void follow_blocks();

 Q_SIGNALS:
  void raise_requested();

 private:
  // The block the metadata names: the active one, else the one shown alone, else an only block.
  VideoBlock* named_block() const;
  // The block whose volume, rate and position are shown: the named one, else the first loaded.
  VideoBlock* levels_block() const;
  void call_all(const QString& operation, const QVariantList& args = {});

  std::unique_ptr<MprisBus> bus_;
  // After Stop the status says "Stopped", not "Paused", until a block plays again: the pause
  // lands when the players answer, so a stop is Stopping until every block is paused.
  enum class Stop { NONE, STOPPING, STOPPED };
  Stop stop_ = Stop::NONE;
  // A close is on its way or asking: further Quit calls add no second question.
  bool is_quitting_ = false;
};
