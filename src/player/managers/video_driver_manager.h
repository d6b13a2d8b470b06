#pragma once

#include "player/context.h"
#include "player/manager_base.h"
#include "player/native_window_budget.h"

#include <QMetaType>
#include <QStringList>

#include <functional>
#include <memory>

class ProcessManagerVLC;
class QWidget;
class VideoFrameVLC;

// Decides which frame widget renders each new video block; the one place where the
// "player/video_driver" setting takes effect and where a player crash becomes fatal. Owns the
// process manager of the multi-process back-ends, made for their first frame. Native-window
// frames beyond the display's budget fall back to the software back-end, with its own manager.
class VideoDriverManager : public ManagerBase {
  Q_OBJECT
 public:
  VideoDriverManager(Context& ctx, QObject* parent);
  ~VideoDriverManager() override;

  // The factory for the back-end currently chosen in the settings.
  VideoFrameFactory video_driver();
  // Absent until a multi-process back-end's first frame, and again after cleanup.
  ProcessManagerVLC* process_manager() const { return process_manager_.get(); }

 public Q_SLOTS:
  void cleanup();
  void set_log_level(int level);
  void set_log_level_vlc(int level);
  // A worker or player died: ends the program through the crash hook.
  void crash(const QString& traceback_txt);

 Q_SIGNALS:
  void warning(const QString& message);

 private:
  // A native-window frame while the display has room, else a software one.
  VideoFrameVLC* within_budget(const std::function<VideoFrameVLC*()>& native, const QStringList& vlc_options,
                               QWidget* parent);
  ProcessManagerVLC* software_fallback_manager();

  std::unique_ptr<ProcessManagerVLC> process_manager_;
  std::unique_ptr<ProcessManagerVLC> fallback_process_manager_;
  NativeWindowBudget native_windows_{this};
  bool fallback_reported_ = false;
};
