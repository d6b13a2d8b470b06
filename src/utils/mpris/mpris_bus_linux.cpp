/*
 * Publishes the player on the D-Bus session bus through two adaptors attached to one plain
 * QObject. Requests from the desktop arrive at adaptor slots and property setters, which forward
 * them to MprisPlayer; property reads ask the player for its current state. In the other
 * direction, MprisBus::update compares a new state with the last one announced and sends the
 * differences, and seeked reports a jump. A non-empty service name marks a successful publication,
 * and without it both of these do nothing.
 */
#include "utils/mpris/mpris_bus.h"

#include "models/video.h"
#include "params/identity.h"
#include "utils/logging.h"

#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QStringList>
#include <QVariantMap>

namespace {

const QString OBJECT_PATH = QStringLiteral("/org/mpris/MediaPlayer2");
const QString PLAYER_INTERFACE = QStringLiteral("org.mpris.MediaPlayer2.Player");
// The object path by which MPRIS says that there is no current track.
const QString NO_TRACK = QStringLiteral("/org/mpris/MediaPlayer2/TrackList/NoTrack");

const Logger& log() {
  static const Logger logger(QStringLiteral("MprisBus"));
  return logger;
}

// Shared by the Metadata property and the change signal, so both describe a track alike. Without a
// track the map still carries a track ID, the "no track" path.
QVariantMap metadata_of(const std::optional<MprisTrack>& track) {
  if (!track) return {{QStringLiteral("mpris:trackid"), QVariant::fromValue(QDBusObjectPath(NO_TRACK))}};
  QVariantMap map{{QStringLiteral("mpris:trackid"), QVariant::fromValue(QDBusObjectPath(track->id_path))},
                  {QStringLiteral("xesam:title"), track->title},
                  {QStringLiteral("xesam:url"), track->url}};
  // An unknown or live length is left out, since 0 would read as a real duration.
  if (track->length_us > 0) map.insert(QStringLiteral("mpris:length"), track->length_us);
  return map;
}

// The player interface's properties of a state, by their D-Bus names.
QVariantMap player_properties(const MprisState& state) {
  // The keys must match the property names of MprisPlayerAdaptor, because clients use them to
  // update their cached values. Position is absent: clients read it when they need it. CanPause
  // follows can_play, as in the adaptor.
  return {
      {QStringLiteral("PlaybackStatus"), state.playback_status},
      {QStringLiteral("Metadata"), metadata_of(state.track)},
      {QStringLiteral("Volume"), state.volume},
      {QStringLiteral("Rate"), state.rate},
      {QStringLiteral("CanGoNext"), state.can_go_next},
      {QStringLiteral("CanGoPrevious"), state.can_go_previous},
      {QStringLiteral("CanPlay"), state.can_play},
      {QStringLiteral("CanPause"), state.can_play},
      {QStringLiteral("CanSeek"), state.can_seek},
  };
}

}  // namespace

// The root interface: the program itself.
class MprisRootAdaptor : public QDBusAbstractAdaptor {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2")
  Q_PROPERTY(bool CanQuit READ can_quit)
  Q_PROPERTY(bool CanRaise READ can_raise)
  Q_PROPERTY(bool HasTrackList READ has_track_list)
  Q_PROPERTY(QString Identity READ identity)
  Q_PROPERTY(QString DesktopEntry READ desktop_entry)
  Q_PROPERTY(QStringList SupportedUriSchemes READ uri_schemes)
  Q_PROPERTY(QStringList SupportedMimeTypes READ mime_types)
 public:
  MprisRootAdaptor(QObject* parent, MprisPlayer& player) : QDBusAbstractAdaptor(parent), player_(player) {}
  bool can_quit() const { return true; }
  bool can_raise() const { return true; }
  // No TrackList interface is exported, so clients must not look for one.
  bool has_track_list() const { return false; }
  QString identity() const { return QString::fromLatin1(identity::APP_DISPLAY_NAME); }
  QString desktop_entry() const { return QString::fromLatin1(identity::APP_NAME).toLower(); }
  QStringList uri_schemes() const {
    return {QStringLiteral("file"), QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("rtsp")};
  }
  QStringList mime_types() const { return {QStringLiteral("video/mp4"), QStringLiteral("video/webm")}; }

 public Q_SLOTS:
  void Raise() { player_.mpris_raise(); }
  void Quit() { player_.mpris_quit(); }

 private:
  MprisPlayer& player_;
};

// The player interface: what the media keys and the desktop's controls act on.
class MprisPlayerAdaptor : public QDBusAbstractAdaptor {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2.Player")
  Q_PROPERTY(QString PlaybackStatus READ playback_status)
  Q_PROPERTY(double Rate READ rate WRITE set_rate)
  Q_PROPERTY(QVariantMap Metadata READ metadata)
  Q_PROPERTY(double Volume READ volume WRITE set_volume)
  Q_PROPERTY(qlonglong Position READ position)
  Q_PROPERTY(double MinimumRate READ minimum_rate)
  Q_PROPERTY(double MaximumRate READ maximum_rate)
  Q_PROPERTY(bool CanGoNext READ can_go_next)
  Q_PROPERTY(bool CanGoPrevious READ can_go_previous)
  Q_PROPERTY(bool CanPlay READ can_play)
  Q_PROPERTY(bool CanPause READ can_play)
  Q_PROPERTY(bool CanSeek READ can_seek)
  Q_PROPERTY(bool CanControl READ can_control)
 public:
  MprisPlayerAdaptor(QObject* parent, MprisPlayer& player) : QDBusAbstractAdaptor(parent), player_(player) {}
  // Getters take a fresh snapshot from the player, not the announced state, so a read may be ahead
  // of the last change signal.
  QString playback_status() const { return player_.mpris_state().playback_status; }
  double rate() const { return player_.mpris_state().rate; }
  // Setters forward the request and store nothing; a later read shows what the player made of it.
  void set_rate(double rate) { player_.mpris_set_rate(rate); }
  QVariantMap metadata() const { return metadata_of(player_.mpris_state().track); }
  double volume() const { return player_.mpris_state().volume; }
  void set_volume(double volume) { player_.mpris_set_volume(volume); }
  qlonglong position() const { return player_.mpris_position_us(); }
  double minimum_rate() const { return MIN_RATE; }
  double maximum_rate() const { return MAX_RATE; }
  bool can_go_next() const { return player_.mpris_state().can_go_next; }
  bool can_go_previous() const { return player_.mpris_state().can_go_previous; }
  bool can_play() const { return player_.mpris_state().can_play; }
  bool can_seek() const { return player_.mpris_state().can_seek; }
  // Constant: what is possible at the moment is told by the other Can flags.
  bool can_control() const { return true; }

 public Q_SLOTS:
  void Next() { player_.mpris_next(); }
  void Previous() { player_.mpris_previous(); }
  void Pause() { player_.mpris_pause(); }
  void PlayPause() { player_.mpris_play_pause(); }
  void Stop() { player_.mpris_stop(); }
  void Play() { player_.mpris_play(); }
  // The offset is relative and in microseconds; a negative one goes back.
  void Seek(qlonglong Offset) { player_.mpris_seek(Offset); }
  void SetPosition(const QDBusObjectPath& TrackId, qlonglong Position) {
    // Turns the "no track" path into an empty string, so the player need not know the D-Bus
    // constant. Other paths go through unchanged for the player to compare.
    player_.mpris_set_position(TrackId.path() == NO_TRACK ? QString() : TrackId.path(), Position);
  }
  // Opening is done through the window, the file manager or a second launch.
  void OpenUri(const QString&) {}

 Q_SIGNALS:
  // QtDBus relays an adaptor's signals to the bus, so emitting this is enough to send it.
  void Seeked(qlonglong Position);

 private:
  MprisPlayer& player_;
};

struct MprisBus::Impl {
  QDBusConnection bus = QDBusConnection::sessionBus();
  // The exported object and parent of both adaptors, which are deleted with it.
  QObject root;
  // Not owned here; kept so that seeked can emit its signal.
  MprisPlayerAdaptor* player_adaptor = nullptr;
  // Set only after both the object and the name are registered; empty means that nothing is
  // published.
  QString service;
  // Empty until the first update, which therefore announces every property.
  std::optional<MprisState> announced;
};

MprisBus::MprisBus(MprisPlayer& player, const QString& name) : impl_(std::make_unique<Impl>()) {
  if (!impl_->bus.isConnected()) {
    log().debug(QStringLiteral("No session bus: the media controls are not published"));
    return;
  }
  // The adaptors come first, then the object, then the name: a client that sees the name appear
  // finds the interfaces ready.
  new MprisRootAdaptor(&impl_->root, player);
  impl_->player_adaptor = new MprisPlayerAdaptor(&impl_->root, player);
  if (!impl_->bus.registerObject(OBJECT_PATH, &impl_->root, QDBusConnection::ExportAdaptors)) {
    log().warning(QStringLiteral("Cannot publish the media player object: %1").arg(impl_->bus.lastError().message()));
    return;
  }
  const QString plain = QStringLiteral("org.mpris.MediaPlayer2.") + name;
  // For the name demo and process 4711 this is org.mpris.MediaPlayer2.demo.instance4711. The word
  // before the number is needed because a part of a bus name may not begin with a digit.
  const QString instance = plain + QStringLiteral(".instance") + QString::number(QCoreApplication::applicationPid());
  for (const QString& service : {plain, instance}) {
    // A failed first attempt usually means another instance owns the plain name, so the one with
    // the process number is tried next.
    if (!impl_->bus.registerService(service)) continue;
    impl_->service = service;
    log().debug(QStringLiteral("Media player published as %1").arg(service));
    return;
  }
  log().warning(
      QStringLiteral("Cannot take the media player name %1: %2").arg(instance, impl_->bus.lastError().message()));
  // With no name taken, the object is withdrawn as well, so that a half-finished publication does
  // not remain.
  impl_->bus.unregisterObject(OBJECT_PATH);
}

MprisBus::~MprisBus() {
  // The other exits of the constructor leave no registration behind, so there is nothing to undo.
  if (impl_->service.isEmpty()) return;
  impl_->bus.unregisterService(impl_->service);
  impl_->bus.unregisterObject(OBJECT_PATH);
}

QString MprisBus::service_name() const { return impl_->service; }

void MprisBus::update(const MprisState& state) {
  // An empty optional never equals a state, so the first update passes this test even for a
  // default state.
  if (impl_->service.isEmpty() || impl_->announced == state) return;
  const QVariantMap now = player_properties(state);
  QVariantMap changed;
  if (!impl_->announced) {
    changed = now;
  } else {
    // Both states go through the same mapping, so one changed field can yield two properties: a
    // new can_play sends CanPlay and CanPause, while a volume going from 1.0 to 0.5 sends Volume
    // alone.
    const QVariantMap before = player_properties(*impl_->announced);
    // Object paths inside the metadata do not compare as variants: the tracks do.
    for (auto it = now.begin(); it != now.end(); ++it) {
      const bool is_metadata = it.key() == QLatin1String("Metadata");
      if (is_metadata ? state.track != impl_->announced->track : before.value(it.key()) != it.value())
        changed.insert(it.key(), it.value());
    }
  }
  impl_->announced = state;
  if (changed.isEmpty()) return;
  // QtDBus does not send this signal for adaptor properties by itself, so it is built by hand. Its
  // arguments are the interface name, the changed values and the names of properties invalidated
  // without a value, of which there are none.
  QDBusMessage signal = QDBusMessage::createSignal(OBJECT_PATH, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                   QStringLiteral("PropertiesChanged"));
  signal << PLAYER_INTERFACE << changed << QStringList();
  impl_->bus.send(signal);
}

void MprisBus::seeked(qint64 position_us) {
  // A jump needs its own signal because clients work out the position from the rate and elapsed
  // time, and update does not carry it.
  if (impl_->player_adaptor && !impl_->service.isEmpty()) Q_EMIT impl_->player_adaptor->Seeked(position_us);
}

#include "mpris_bus_linux.moc"
