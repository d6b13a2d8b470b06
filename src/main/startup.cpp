#include "main/startup.h"

#include "dialogs/custom_message_box.h"
#include "main/app_init.h"
#include "main/application.h"
#include "main/crash_hook.h"
#include "params/env.h"
#include "params/identity.h"
#include "models/playlist.h"
#include "params/metatypes.h"
#include "player/player.h"
#include "settings/settings.h"
#include "utils/log_setup.h"
#include "utils/logging.h"
#include "utils/qt_helpers.h"
#include "utils/single_instance/single_instance.h"
#include "vlc_player/libvlc_api.h"
#include "vlc_player/vlc_discovery.h"

#include <QFont>
#include <QIcon>
#include <QStyle>
#include <QStyleHints>

#include <cstdio>

namespace {

void show_vlc_required() {
  const QString text =
      QStringLiteral("<p>%1</p><p>%2</p>")
          .arg(translate("Error", "VLC player is required!"),
               translate("Error", "Please visit <a href=\"{VLC_URL}\">VLC official site</a> for instructions on how "
                                  "to install it.")
                   .replace(QStringLiteral("{VLC_URL}"), QString::fromLatin1(identity::VLC_DOWNLOAD_URL)));
  QCustomMessageBox::critical(nullptr, translate("Dialog", "Error"), text);
}

}  // namespace

QApplication* init_app(int& argc, char** argv) {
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

int run_app(int& argc, char** argv) {
  QApplication* app = init_app(argc, argv);
  try {
    const QString version = init_vlc();
    env().VLC_VERSION = version;
    env().VLC_BINDING_VERSION = libvlc_binding_version();
  } catch (const VLCNotFoundError& error) {
    Logger(QStringLiteral("run_app")).error(QStringLiteral("libVLC not found: %1").arg(error.what()));
    show_vlc_required();
    return 1;
  }

  // Playlist defaults keep the settings the program started with.
  playlist_startup_defaults();
  auto* player = new Player;
  player->show();
  app->installEventFilter(player);

  QStringList arguments = QCoreApplication::arguments();
  arguments.removeFirst();
  if (!arguments.isEmpty()) player->process_arguments(arguments);
  return QApplication::exec();
}

int start(int& argc, char** argv) {
  register_metatypes();
  init_app_env();
  try {
    init_log();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  install_crash_hook();
  try {
    if (!env().IS_MACOS && Settings::instance().value<bool>(QStringLiteral("player/one_instance"))) {
      QStringList arguments;
      for (int i = 1; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
      if (is_delegated_to_primary(arguments)) return 0;
    }
    log_environment();
    return run_app(argc, argv);
  } catch (...) {
    excepthook(exception_report(std::current_exception()));
  }
}
