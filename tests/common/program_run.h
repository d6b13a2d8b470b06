#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <functional>

// The standard output of a shell command, trimmed; empty when it does not end within 20 s.
QString shell(const QString& command);
// Runs the shell command until its output satisfies the predicate or the time runs out; the last
// output.
QString poll(const QString& command, const std::function<bool(const QString&)>& done, int timeout_ms = 15000);
inline bool is_empty(const QString& text) { return text.isEmpty(); }
inline bool is_not_empty(const QString& text) { return !text.isEmpty(); }

// Runs the real program with a data folder of its own, on the X display when there is one.
class ProgramRun {
 public:
  ProgramRun();
  ~ProgramRun();

  // Writes settings.ini before the start; text in Qt's INI form.
  void write_settings(const QByteArray& ini);
  void start(const QStringList& arguments = {});
  // Sends the signal of Ctrl+C to the program; false, and nothing sent, once it has ended.
  bool interrupt();
  QString data_dir() const { return QDir(home_.path()).filePath("orvandel/Tessamorph"); }
  QString runtime_dir() const { return QDir(home_.path()).filePath("runtime"); }
  QString log_text() const;
  // Polls the log until the predicate holds or the time runs out.
  bool wait_for_log(const std::function<bool(const QString&)>& done, int timeout_ms = 15000) const;
  bool wait_for_log(const QString& piece, int timeout_ms = 15000) const {
    return wait_for_log([&](const QString& text) { return text.contains(piece); }, timeout_ms);
  }

  QProcess& process() { return process_; }
  QProcessEnvironment& environment() { return environment_; }
  bool has_display() const { return !qEnvironmentVariableIsEmpty("DISPLAY"); }

 private:
  QTemporaryDir home_;
  QProcess process_;
  QProcessEnvironment environment_;
};
