#pragma once

#include "vlc_player/libvlc_api.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <mutex>
#include <stdexcept>
#include <vector>

// One libVLC event under its program name, with the value it carries.
struct PlayerEvent {
  QString name;
  // "buffering": the cache percentage.
  float new_cache = 0;
  // "time_changed": the new time in milliseconds.
  qint64 new_time = 0;
  // "media_parsed_changed": a libvlc_media_parsed_status_t.
  int new_status = 0;
};

class UnknownEventError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// Turns a player's libVLC events into named events, each passed to its subscribers in the
// order they subscribed. Subscribers run on libVLC's threads.
class EventManager {
 public:
  using Callback = std::function<void(const PlayerEvent& event)>;

  EventManager();
  // Detaches from libVLC first, so no event arrives during destruction.
  ~EventManager();
  EventManager(const EventManager&) = delete;
  EventManager& operator=(const EventManager&) = delete;

  // Every media-player event of the table; once per player.
  void attach_to_media_player(libvlc_media_player_t* media_player);
  // The media's parse event; for every new media object. Detaches from the previous media
  // first, which must still be alive.
  void attach_to_media(libvlc_media_t* media);
  // Detaches every handler attached so far; waits for handlers that run at that moment.
  void detach_all();

  // Throws UnknownEventError "Unknown event name: <name>".
  void subscribe(const QString& event_name, Callback callback);
  // Passes an event to the subscribers of its name, as a libVLC event would.
  void dispatch(const PlayerEvent& event) const;

  static QStringList event_types();

 private:
  struct Attachment {
    libvlc_event_manager_t* manager;
    libvlc_event_type_t type;
    bool from_media_player;
  };
  static void on_vlc_event(const libvlc_event_t* vlc_event, void* data);
  void attach(libvlc_event_manager_t* manager, libvlc_event_type_t type, bool from_media_player);
  void detach(const std::vector<Attachment>& attachments);

  mutable std::mutex mutex_;
  // One list per event name, in the table's order.
  std::vector<std::vector<Callback>> subscribers_;
  std::vector<Attachment> attachments_;
};
