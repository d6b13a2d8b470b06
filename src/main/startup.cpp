/*
 * Takes the program from its raw arguments to the Qt event loop. start() answers console requests,
 * opens the log, installs the crash hook and may hand the media to an instance already running;
 * otherwise run_app builds the application object, initialises libVLC and opens the player window.
 * The order matters: the crash hook writes to the log, and the Qt platform must be chosen before
 * the application object exists.
 */
#include "main/startup.h"

#include "dialogs/custom_message_box.h"
#include "main/app_init.h"
#include "main/command_line.h"
#include "main/application.h"
#include "main/crash_hook.h"
#include "main/qt_platform.h"
#include "params/constants.h"
#include "params/env.h"
#include "params/identity.h"
#include "models/playlist.h"
#include "params/metatypes.h"
#include "player/player.h"
#include "settings/settings.h"
#include "utils/app_data_dir.h"
#include "utils/log_setup.h"
#include "utils/logging.h"
#include "utils/qt_helpers.h"
#include "utils/single_instance/single_instance.h"
#include "vlc_player/libvlc_api.h"
#include "vlc_player/vlc_discovery.h"

#include <QFileInfo>
#include <QFont>
#include <QIcon>
#include <QStyle>
#include <QStyleHints>

#include <cstdio>
#include <optional>

namespace {

void show_vlc_required() {
  const QString text =
      QStringLiteral("<p>%1</p><p>%2</p>")
          .arg(translate("Error", "VLC player is required!"),
               translate("Error",
                         "Please visit <a href=\"{VLC_URL}\">VLC official site</a> for instructions on how "
                         "to install it.")
                   .replace(QStringLiteral("{VLC_URL}"), QString::fromLatin1(identity::VLC_DOWNLOAD_URL)));
  QCustomMessageBox::critical(nullptr, translate("Dialog", "Error"), text);
}

// Answers --help, --version and a bad command line on the console; the exit status, or nothing
// when the program should run. Flushed here: the forced exit does not flush.
std::optional<int> answer_command_line(const CommandLine& line, const char* argv0) {
  // Kept in a local because the constData() pointers below refer to it. Only the file name is
  // used: "/usr/bin/x" gives "x".
  const QByteArray program = QFileInfo(QString::fromLocal8Bit(argv0)).fileName().toLocal8Bit();
  switch (line.action) {
    case CommandLine::Action::Help:
      std::fputs(usage_text(QString::fromLocal8Bit(program), app_data_dir_path()).toLocal8Bit(), stdout);
      return 0;
    case CommandLine::Action::Version: std::fputs(version_text().toLocal8Bit(), stdout); return 0;
    case CommandLine::Action::Error:
      std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n", program.constData(),
                   line.error.toLocal8Bit().constData(), program.constData());
      // Status 2 marks wrong usage, apart from the 1 returned when logging or libVLC fails.
      return 2;
    case CommandLine::Action::Run: break;
  }
  // Missing files are only reported; the program still runs and the media list stays as it was.
  for (const QString& path : missing_files(line.media))
    std::fprintf(stderr, "File not found: %s\n", path.toLocal8Bit().constData());
  return std::nullopt;
}

}  // namespace

QApplication* init_app(int& argc, char** argv) {
  // Nothing deletes the object: main ends the process without destructors. argc is a reference all
  // the way from start() because QApplication needs it to stay valid for its whole life.
  auto* app = new Application(argc, argv);
  init_resources();
  QApplication::setStyle(QStringLiteral("Fusion"));
  QCoreApplication::setAttribute(Qt::AA_DisableWindowContextHelpButton);
  QGuiApplication::styleHints()->setShowShortcutsInContextMenus(true);
  switch_icon_theme();
  init_icon(*app);
  QApplication::setFont(program_font());
  init_translator(*app);
  return app;
}

int run_app(int& argc, char** argv, const QStringList& media) {
  QApplication* app = init_app(argc, argv);
  Logger(QStringLiteral("run_app")).debug(QStringLiteral("Qt platform: ") + QGuiApplication::platformName());
  try {
    const QString version = init_vlc();
    env().VLC_VERSION = version;
    env().VLC_BINDING_VERSION = libvlc_binding_version();
  } catch (const VLCNotFoundError& error) {
    Logger(QStringLiteral("run_app")).error(QStringLiteral("libVLC not found: %1").arg(error.what()));
    // The application object already exists here, so a message box can be shown although there is
    // no player.
    show_vlc_required();
    return 1;
  }

  // Playlist defaults keep the settings the program started with.
  playlist_startup_defaults();
  auto* player = new Player;
  player->show();
  // A filter on the application object sees the events of the program's other objects before they
  // do.
  app->installEventFilter(player);

  if (!media.isEmpty()) player->process_arguments(media);
  return QApplication::exec();
}

int start(int& argc, char** argv) {
  register_metatypes();
  init_app_env();
  QStringList arguments;
  for (int i = 1; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
  const CommandLine line = parse_command_line(arguments);
  const std::optional<int> status = answer_command_line(line, argv[0]);
  std::fflush(stdout);
  // Tests whether a status is present, not its value: --help yields 0 and must still end here.
  if (status) return *status;
  try {
    init_log();
  } catch (const std::exception& error) {
    // The log is not available yet, so the console gets the reason.
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  install_crash_hook();
  try {
    if (!env().IS_MACOS && Settings::instance().value<bool>(QStringLiteral("player/one_instance"))) {
      // Handing over ends this process with status 0 before it creates a window.
      if (is_delegated_to_primary(line.media)) return 0;
    }
    log_environment();
    apply_qt_platform_choice();
    // excepthook never returns, so this path needs no return value.
    return run_app(argc, argv, line.media);
  } catch (...) { excepthook(exception_report(std::current_exception())); }
}
