/*
 * Translates libVLC's numbered events into named ones through a table and hands them to the
 * subscribers of that name. Handlers are attached per event type, to the player once and to each
 * new media in turn, and every attachment is recorded so that it can be undone. One mutex guards
 * the subscriber lists and the attachment records; it is not held while libVLC is called or while
 * subscribers run.
 */
#include "vlc_player/event_manager.h"

#include "main/crash_hook.h"
#include "utils/logging.h"

#include <algorithm>
#include <exception>
#include <iterator>

namespace {

// A row of the table: the program's name, libVLC's type, and whether the player raises the event
// or its media does.
struct EventSource {
  const char* name;
  libvlc_event_type_t type;
  bool from_media_player;
};

// The index of a name here is the index of its subscriber list.
const EventSource EVENT_TABLE[] = {
    {"buffering", libvlc_MediaPlayerBuffering, true},
    {"encountered_error", libvlc_MediaPlayerEncounteredError, true},
    {"end_reached", libvlc_MediaPlayerEndReached, true},
    {"paused", libvlc_MediaPlayerPaused, true},
    {"snapshot_taken", libvlc_MediaPlayerSnapshotTaken, true},
    {"stopped", libvlc_MediaPlayerStopped, true},
    {"playing", libvlc_MediaPlayerPlaying, true},
    {"time_changed", libvlc_MediaPlayerTimeChanged, true},
    {"vout", libvlc_MediaPlayerVout, true},
    {"media_parsed_changed", libvlc_MediaParsedChanged, false},
};

// Gives -1 for an unknown name, which subscribe turns into an exception and dispatch ignores.
int index_of_name(const QString& name) {
  for (size_t i = 0; i < std::size(EVENT_TABLE); ++i)
    if (name == QLatin1String(EVENT_TABLE[i].name)) return int(i);
  return -1;
}

int index_of_type(int type) {
  for (size_t i = 0; i < std::size(EVENT_TABLE); ++i)
    if (type == EVENT_TABLE[i].type) return int(i);
  return -1;
}

}  // namespace

// Sized once, with an empty list per table row, so an index found in the table is valid here too.
EventManager::EventManager() : subscribers_(std::size(EVENT_TABLE)) {}

EventManager::~EventManager() { detach_all(); }

QStringList EventManager::event_types() {
  QStringList names;
  for (const EventSource& source : EVENT_TABLE) names.append(QString::fromLatin1(source.name));
  return names;
}

void EventManager::attach_to_media_player(libvlc_media_player_t* media_player) {
  libvlc_event_manager_t* manager = vlc().libvlc_media_player_event_manager(media_player);
  for (const EventSource& source : EVENT_TABLE)
    if (source.from_media_player) attach(manager, source.type, true);
}

void EventManager::attach_to_media(libvlc_media_t* media) {
  // The previous media may outlive its load in libVLC's lists; its events are of no interest.
  std::vector<Attachment> previous;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    const auto from_media = [](const Attachment& attachment) { return !attachment.from_media_player; };
    std::copy_if(attachments_.begin(), attachments_.end(), std::back_inserter(previous), from_media);
    attachments_.erase(std::remove_if(attachments_.begin(), attachments_.end(), from_media), attachments_.end());
  }
  // Called after mutex_ is released: detaching waits for a running handler, and that handler needs
  // mutex_ in dispatch, so holding it here would deadlock.
  detach(previous);
  libvlc_event_manager_t* manager = vlc().libvlc_media_event_manager(media);
  for (const EventSource& source : EVENT_TABLE)
    if (!source.from_media_player) attach(manager, source.type, false);
}

void EventManager::attach(libvlc_event_manager_t* manager, libvlc_event_type_t type, bool from_media_player) {
  // A refused attachment is not recorded, so detach is never called for it. The mutex is taken
  // only after the call, for the same lock order as in detaching.
  if (vlc().libvlc_event_attach(manager, type, &EventManager::on_vlc_event, this) != 0) return;
  const std::lock_guard<std::mutex> lock(mutex_);
  attachments_.push_back({manager, type, from_media_player});
}

void EventManager::detach_all() {
  std::vector<Attachment> attachments;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    // The swap leaves the record empty, so a second call, such as the destructor's, finds nothing
    // to detach.
    attachments.swap(attachments_);
  }
  detach(attachments);
}

void EventManager::detach(const std::vector<Attachment>& attachments) {
  // libVLC detaches under the lock it holds while it runs handlers, so none runs afterwards.
  for (const Attachment& attachment : attachments)
    vlc().libvlc_event_detach(attachment.manager, attachment.type, &EventManager::on_vlc_event, this);
}

void EventManager::subscribe(const QString& event_name, Callback callback) {
  const int index = index_of_name(event_name);
  if (index < 0) throw UnknownEventError(("Unknown event name: " + event_name).toStdString());
  const std::lock_guard<std::mutex> lock(mutex_);
  subscribers_[size_t(index)].push_back(std::move(callback));
}

void EventManager::dispatch(const PlayerEvent& event) const {
  const int index = index_of_name(event.name);
  if (index < 0) return;
  std::vector<Callback> callbacks;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    // Works on a copy so that callbacks run without the mutex. A callback may therefore subscribe
    // another one, which hears the next event but not this one.
    callbacks = subscribers_[size_t(index)];
  }
  // An exception from a callback leaves the loop, so the subscribers after it miss this event; for
  // libVLC's events on_vlc_event catches it.
  for (const Callback& callback : callbacks) callback(event);
}

// Static because libVLC takes a plain C function; `data` is the `this` that attach passed along.
// It runs on the libVLC thread that raised the event.
void EventManager::on_vlc_event(const libvlc_event_t* vlc_event, void* data) {
  const int index = index_of_type(vlc_event->type);
  if (index < 0) return;
  PlayerEvent event{QString::fromLatin1(EVENT_TABLE[index].name)};
  // The payload is a union, so only the member that belongs to the type may be read. Other events
  // keep the zero defaults of PlayerEvent.
  switch (vlc_event->type) {
    case libvlc_MediaPlayerBuffering: event.new_cache = vlc_event->u.media_player_buffering.new_cache; break;
    case libvlc_MediaPlayerTimeChanged: event.new_time = vlc_event->u.media_player_time_changed.new_time; break;
    case libvlc_MediaParsedChanged: event.new_status = vlc_event->u.media_parsed_changed.new_status; break;
    default: break;
  }
  // Nothing may unwind into libVLC.
  try {
    static_cast<const EventManager*>(data)->dispatch(event);
  } catch (...) {
    Logger(QStringLiteral("EventManager"))
        .critical(QStringLiteral("Exception in event handler\n%1\n%2")
                      .arg(event.name, exception_report(std::current_exception())));
  }
}
