/*
 * Sorts the command line into media texts and an action, and supplies the texts and the file check
 * that go with it. Parsing is a single pass from left to right that stops at the first help,
 * version or error. Qt's own options are recognised so that they are neither rejected nor mistaken
 * for media, but they are not recorded in the result.
 */
#include "main/command_line.h"

#include "params/identity.h"
#include "utils/qt_helpers.h"

#include <QFileInfo>

#include <algorithm>
#include <iterator>

namespace {

// The name is stored without dashes; takes_value tells whether the next argument belongs to the
// option.
struct QtOption {
  const char* name;
  bool takes_value;
};

// The options QGuiApplication and QApplication take for themselves, with one dash or two.
constexpr QtOption QT_OPTIONS[] = {
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"qwindowicon", true},
    {"qwindowtitle", true},
    {"display", true},
    {"name", true},
    {"style", true},
    {"stylesheet", true},
    {"session", true},
    {"reverse", false},
    {"widgetcount", false},
    {"qmljsdebugger", true},
};

// Expects an argument with at least one leading dash. "--style=fusion" loses its dashes and then
// everything from the "=", which leaves "style" to look up. The result points into the constant
// table, or is null for an unknown name.
const QtOption* qt_option(const QString& argument) {
  QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
  name = name.section(QLatin1Char('='), 0, 0);
  const auto found = std::find_if(std::begin(QT_OPTIONS), std::end(QT_OPTIONS),
                                  [&](const QtOption& option) { return name == QLatin1String(option.name); });
  return found == std::end(QT_OPTIONS) ? nullptr : found;
}

// A dash alone is no option (it is a file named "-"), nor is anything that could be a media text.
bool is_option(const QString& argument) { return argument.size() > 1 && argument.startsWith(QLatin1Char('-')); }

}  // namespace

// The list must not include the program's own name, since the loop starts at index 0 and would
// take it for media.
CommandLine parse_command_line(const QStringList& arguments) {
  CommandLine line;
  bool options_ended = false;
  for (int i = 0; i < arguments.size(); ++i) {
    const QString& argument = arguments.at(i);
    if (options_ended || !is_option(argument)) {
      line.media.append(argument);
    } else if (argument == QLatin1String("--")) {
      options_ended = true;
    } else if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
      // Returning here leaves later arguments unread, so "--help --bogus" shows the help rather
      // than an error.
      line.action = CommandLine::Action::Help;
      return line;
    } else if (argument == QLatin1String("--version") || argument == QLatin1String("-v")) {
      line.action = CommandLine::Action::Version;
      return line;
    } else if (const QtOption* option = qt_option(argument)) {
      // With "=" the value is part of the same argument, so there is nothing more to skip.
      if (!option->takes_value || argument.contains(QLatin1Char('='))) continue;
      if (i + 1 == arguments.size()) {
        line.action = CommandLine::Action::Error;
        line.error = QStringLiteral("option '%1' needs a value").arg(argument);
        return line;
      }
      // Steps over the value: in "-style fusion clip.mp4" just "clip.mp4" becomes media. The value
      // is not examined, so one that starts with a dash is skipped as well.
      ++i;
    } else {
      line.action = CommandLine::Action::Error;
      line.error = QStringLiteral("unknown option '%1'").arg(argument);
      return line;
    }
  }
  return line;
}

// One arg() call fills every marker in a single pass, so a "%1" inside the folder's path would
// stay as it is.
QString usage_text(const QString& program, const QString& data_dir) {
  return QStringLiteral(
             "Usage: %1 [OPTION]... [FILE | FOLDER | URL]...\n"
             "       %1 [OPTION]... PLAYLIST.tesl\n"
             "\n"
             "Plays many videos at once, each in its own cell of an automatic grid.\n"
             "\n"
             "Arguments:\n"
             "  FILE      a media or picture file\n"
             "  FOLDER    the media and picture files of a folder, by name\n"
             "  URL       a network stream or a web page of a video (http, https, rtsp...)\n"
             "  PLAYLIST  a playlist file (.tesl): its videos, grid, window and snapshots;\n"
             "            given a playlist, the other arguments are ignored\n"
             "  --        ends the options: later arguments are files even if they start with '-'\n"
             "\n"
             "Options:\n"
             "  -h, --help     print this text and exit\n"
             "  -v, --version  print the version and exit\n"
             "  Qt's own options (-platform, -style, -display...) are passed on to Qt.\n"
             "\n"
             "With \"Allow only one instance\" on (the default setting player/one_instance), the\n"
             "arguments are handed to a window that runs already, and this launch ends.\n"
             "\n"
             "Files:\n"
             "  %2/settings.ini    the settings\n"
             "  %2/%3.log  the log\n"
             "\n"
             "Exit status: 0 when the window closes, 1 when libVLC is missing, 2 for a bad command line.\n")
      .arg(program, data_dir, QString::fromLatin1(identity::APP_NAME).toLower());
}

QString version_text() {
  return QStringLiteral("%1 %2\n").arg(QString::fromLatin1(identity::APP_DISPLAY_NAME),
                                       QString::fromLatin1(identity::APP_VERSION));
}

// Returns the texts that are neither empty, nor a URL, nor an existing path, in their given order
// and with duplicates kept. Spaces are trimmed for the URL test but not for the path, because a
// file name may begin or end with one. Relative paths are checked against the current directory.
QStringList missing_files(const QStringList& media) {
  QStringList missing;
  for (const QString& text : media)
    if (!text.isEmpty() && !is_url(text.trimmed()) && !QFileInfo::exists(text)) missing.append(text);
  return missing;
}
