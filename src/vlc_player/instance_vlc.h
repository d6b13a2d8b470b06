#pragma once

#include "vlc_player/libvlc_api.h"

#include <QStringList>

#include <atomic>
#include <cstdarg>
#include <mutex>

inline constexpr const char* VLC_USER_AGENT_NAME = "Mozilla";
inline constexpr const char* VLC_USER_AGENT =
    "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) "
    "Chrome/99.0.7113.93 Safari/537.36";

// One libVLC instance with its options, user agent and log routing into the program's log
// (logger "VLC"). libVLC must be loaded (init_vlc) before init_instance.
class InstanceVLC {
 public:
  // `log_level` is a program log level: libVLC messages that map below it are dropped.
  InstanceVLC(int log_level, QStringList vlc_options);
  // Releases the instance if still live.
  ~InstanceVLC();
  InstanceVLC(const InstanceVLC&) = delete;
  InstanceVLC& operator=(const InstanceVLC&) = delete;

  // The fixed options, then the caller's, then the user's from "misc/vlc_options" (read after
  // re-synchronising the settings), then the plugin cache and platform additions.
  QStringList init_options() const;
  // Throws std::runtime_error("VLC failed to initialize") when libVLC makes no instance.
  void init_instance();
  void cleanup_instance();
  // May be called from any thread at any time.
  void set_log_level_vlc(int log_level);
  libvlc_instance_t* vlc_instance() const { return vlc_instance_; }
  // A back-end may append to its copy before init_instance.
  QStringList& vlc_options() { return vlc_options_; }

  // The program's log level for a libVLC one.
  static int map_log_level(int vlc_level);

  // The buffer one libVLC message is formatted into, terminating zero included.
  static constexpr int LOG_BUFFER_SIZE = 1024;

 private:
  static void log_callback(void* data, int level, const libvlc_log_t* context, const char* format, va_list args);
  void log_message(int level, const libvlc_log_t* context, const char* format, va_list args);

  libvlc_instance_t* vlc_instance_ = nullptr;
  QStringList vlc_options_;
  // Written by the worker's main thread, read by libVLC's threads.
  std::atomic<int> log_threshold_;
  // libVLC logs from many threads at once; they share the one buffer.
  std::mutex log_mutex_;
  char log_buffer_[LOG_BUFFER_SIZE];
};
