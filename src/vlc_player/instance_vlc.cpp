/*
 * Builds the option list, creates a libVLC instance from it and routes the library's messages into
 * the program's log. init_instance registers log_callback with this object as its data; from then
 * on libVLC's threads enter log_message, which filters by an atomic threshold and formats under a
 * mutex. The registration holds a bare pointer to the object, so cleanup_instance has to run
 * before the object goes; the destructor does it when nobody else has.
 */
#include "vlc_player/instance_vlc.h"

#include "params/env.h"
#include "settings/settings.h"
#include "utils/logging.h"
#include "vlc_player/vlc_user_options.h"

#include <QDir>
#include <QFileInfo>
#include <QTextCodec>

#include <cstdio>
#include <stdexcept>

namespace {

const QStringList FIXED_OPTIONS = {
    QStringLiteral("--quiet"),
    QStringLiteral("--no-disable-screensaver"),
    QStringLiteral("--no-sub-autodetect-file"),
    QStringLiteral("--no-lua"),
    QStringLiteral("--no-osd"),
    QStringLiteral("--no-snapshot-preview"),
    QStringLiteral("--no-spu"),
    QStringLiteral("--no-interact"),
    QStringLiteral("--no-stats"),
    QStringLiteral("--no-keyboard-events"),
    QStringLiteral("--no-mouse-events"),
};

// Made on first use, so it does not depend on the order in which static objects are initialised.
const Logger& logger() {
  static const Logger instance(QStringLiteral("InstanceVLC"));
  return instance;
}

const Logger& vlc_logger() {
  static const Logger instance(QStringLiteral("VLC"));
  return instance;
}

// UTF-8 with invalid bytes left out (a message cut at the buffer's end may split a character).
QString decode_utf8_skipping_invalid(const char* data, int size) {
  // With this flag the codec puts U+0000 in place of invalid bytes, and the remove below drops
  // those. A character cut off at the end gives no output: its bytes stay behind in the state.
  QTextCodec::ConverterState state(QTextCodec::ConvertInvalidToNull);
  QString text = QTextCodec::codecForName("UTF-8")->toUnicode(data, size, &state);
  text.remove(QChar(0));
  return text;
}

}  // namespace

InstanceVLC::InstanceVLC(int log_level, QStringList vlc_options)
    : vlc_options_(std::move(vlc_options)), log_threshold_(log_level) {}

InstanceVLC::~InstanceVLC() {
  if (vlc_instance_) cleanup_instance();
}

QStringList InstanceVLC::init_options() const {
  QStringList options = FIXED_OPTIONS;
  options += vlc_options_;
  options += vlc_user_options(Settings::instance().sync_get(QStringLiteral("misc/vlc_options")).toString());
  logger().debug(QStringLiteral("VLC init options: %1").arg(options.join(QLatin1Char(' '))));

  // init_vlc hands the plugin folder to libVLC (and to worker processes) in the environment.
  const QString plugins = qEnvironmentVariable("VLC_PLUGIN_PATH");
  // An empty path has to be ruled out first, because QDir would take it as the current directory.
  // The scan is switched off only when the cache file exists, since libVLC then has the cache as
  // its one source of plugins.
  if (!plugins.isEmpty() && QFileInfo(QDir(plugins).filePath(QStringLiteral("plugins.dat"))).isFile()) {
    logger().debug(QStringLiteral("Using plugin cache"));
    options.append(QStringLiteral("--no-plugins-scan"));
  }
  if (env().IS_WINDOWS) options.append(QStringLiteral("--aout=directsound"));
  if (env().IS_APPIMAGE) options.append(QStringLiteral("--aout=pulse"));
  return options;
}

void InstanceVLC::init_instance() {
  const QStringList options = init_options();
  // argv holds bare pointers into these byte arrays, so they must live unchanged until libvlc_new
  // returns.
  QList<QByteArray> encoded;
  std::vector<const char*> argv;
  for (const QString& option : options) encoded.append(option.toUtf8());
  for (const QByteArray& option : encoded) argv.push_back(option.constData());

  vlc_instance_ = vlc().libvlc_new(int(argv.size()), argv.data());
  // The member is still null after this throw, so the destructor has nothing to release.
  if (!vlc_instance_) throw std::runtime_error("VLC failed to initialize");
  vlc().libvlc_set_user_agent(vlc_instance_, VLC_USER_AGENT_NAME, VLC_USER_AGENT);
  vlc().libvlc_log_set(vlc_instance_, &InstanceVLC::log_callback, this);
}

void InstanceVLC::cleanup_instance() {
  // The member is cleared first, so a second call ends at the check below.
  libvlc_instance_t* instance = vlc_instance_;
  vlc_instance_ = nullptr;
  if (!instance) return;
  // Players may still hold the instance; unsetting waits for running callbacks, so none can
  // reach this object after it is gone.
  vlc().libvlc_log_unset(instance);
  // Gives back this object's reference only; libVLC destroys the instance when the last reference
  // goes.
  vlc().libvlc_release(instance);
}

void InstanceVLC::set_log_level_vlc(int log_level) { log_threshold_ = log_level; }

// LIBVLC_ERROR and unknown levels both take the default branch, so an unexpected level is logged
// as an error.
int InstanceVLC::map_log_level(int vlc_level) {
  switch (vlc_level) {
    case LIBVLC_DEBUG: return log_level::DEBUG;
    case LIBVLC_NOTICE: return log_level::INFO;
    case LIBVLC_WARNING: return log_level::WARNING;
    default: return log_level::ERROR;
  }
}

void InstanceVLC::log_callback(void* data, int level, const libvlc_log_t* context, const char* format, va_list args) {
  static_cast<InstanceVLC*>(data)->log_message(level, context, format, args);
}

void InstanceVLC::log_message(int level, const libvlc_log_t* context, const char* format, va_list args) {
  const int mapped = map_log_level(level);
  // Checked before the formatting and the lock, so a dropped message costs little. Relaxed order
  // is enough because the threshold guards no other data.
  if (mapped < log_threshold_.load(std::memory_order_relaxed)) return;

  const char* module = nullptr;
  const char* file = nullptr;
  unsigned line = 0;
  vlc().libvlc_log_get_context(context, &module, &file, &line);

  QString text;
  {
    // Held until the text is decoded out of the buffer, which the next message overwrites, and
    // given back before the program's log is called.
    const std::lock_guard<std::mutex> lock(log_mutex_);
    // The result is the length the whole message would need, or negative on failure. The clamp
    // below turns 3000 into 1023, the bytes really stored, and -1 into 0, an empty text.
    const int written = std::vsnprintf(log_buffer_, LOG_BUFFER_SIZE, format, args);
    text = decode_utf8_skipping_invalid(log_buffer_, qBound(0, written, LOG_BUFFER_SIZE - 1));
  }
  vlc_logger().log(mapped, QString::fromUtf8(module ? module : "") + QStringLiteral(": ") + text);
}
