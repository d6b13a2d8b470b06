#pragma once

#include <QString>
#include <QStringList>

// What the command line asks for, read before anything else starts.
struct CommandLine {
  enum class Action { Run, Help, Version, Error };
  Action action = Action::Run;
  // Media paths, URLs or one playlist file, in order, with the options taken out.
  QStringList media;
  // For Error: what was wrong, in one line.
  QString error;
};

// Reads the arguments after the program path. Qt's own options (with their values) are passed
// over: the application object takes them. "--" ends the options: later texts are media even
// when they start with a dash.
CommandLine parse_command_line(const QStringList& arguments);

// The text --help prints: the arguments, the playlist form, where the settings and the log live.
QString usage_text(const QString& program, const QString& data_dir);
// The text --version prints.
QString version_text();
// Local paths among the media that do not exist, as the user wrote them.
QStringList missing_files(const QStringList& media);
