/*
 * Gives each run a temporary home: the constructor points the XDG variables into it and creates
 * the folders, so settings can be written before the start. The environment reaches the process
 * only in start(), so changes to it must come earlier. The log is read back from the same data
 * folder, and the waits block the calling thread without running its event loop.
 */
#include "program_run.h"

#include <QElapsedTimer>
#include <QThread>

#include <csignal>

ProgramRun::ProgramRun() : environment_(QProcessEnvironment::systemEnvironment()) {
  environment_.insert("XDG_DATA_HOME", home_.path());
  environment_.insert("XDG_CONFIG_HOME", home_.path());
  // A runtime folder of its own: no run hands its arguments to a program of another test.
  environment_.insert("XDG_RUNTIME_DIR", runtime_dir());
  environment_.insert("QT_QPA_PLATFORM", has_display() ? "xcb" : "offscreen");
  QDir().mkpath(data_dir());
  QDir().mkpath(runtime_dir());
}

ProgramRun::~ProgramRun() {
  // A program still running is killed here, before home_ is destroyed and its folder removed.
  if (process_.state() != QProcess::NotRunning) {
    process_.kill();
    process_.waitForFinished(5000);
  }
}

void ProgramRun::write_settings(const QByteArray& ini) {
  QFile file(QDir(data_dir()).filePath("settings.ini"));
  if (file.open(QIODevice::WriteOnly)) file.write(ini);
}

void ProgramRun::start(const QStringList& arguments) {
  process_.setProcessEnvironment(environment_);
  // The program's stderr shows up in the test's own; its stdout stays readable through process().
  process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process_.start(QStringLiteral(TESSAMORPH_BINARY), arguments);
  process_.waitForStarted(10000);
}

bool ProgramRun::interrupt() {
  // An ended program has no process id: kill(0) would signal this whole process group.
  const qint64 pid = process_.processId();
  if (process_.state() != QProcess::Running || pid <= 0) return false;
  return ::kill(static_cast<pid_t>(pid), SIGINT) == 0;
}

QString ProgramRun::log_text() const {
  QFile file(QDir(data_dir()).filePath("tessamorph.log"));
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

bool ProgramRun::wait_for_log(const std::function<bool(const QString&)>& done, int timeout_ms) const {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < timeout_ms) {
    if (done(log_text())) return true;
    QThread::msleep(50);
  }
  // One last look catches text logged during the final sleep, and gives a timeout of 0 its single
  // check.
  return done(log_text());
}

QString shell(const QString& command) {
  QProcess process;
  process.start("sh", {"-c", command});
  process.waitForFinished(20000);
  return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

QString poll(const QString& command, const std::function<bool(const QString&)>& done, int timeout_ms) {
  QElapsedTimer timer;
  timer.start();
  QString output = shell(command);
  // The clock is read only between runs, so a slow command can overrun timeout_ms.
  while (!done(output) && timer.elapsed() < timeout_ms) {
    QThread::msleep(100);
    output = shell(command);
  }
  return output;
}
