/*
 * Starts weston as a child process and blocks until its socket exists and, if asked for, until its
 * log names the X display. The other methods then work from outside, through the process state,
 * the log file and a client run on the same socket. The constructor ignores the results of its
 * waits, so a failed start shows later, in is_running() or an empty x_display().
 */
#pragma once

// A headless Weston of the test's own (pixman renderer, so that its screenshooter has pixels),
// with or without XWayland, on a socket in the given runtime folder. It ends with the object.
#include "common/program_run.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

class HeadlessWeston {
 public:
  static constexpr const char* SOCKET = "wayland-tessamorph-test";

  HeadlessWeston(const QString& runtime_dir, bool with_xwayland) : runtime_dir_(runtime_dir) {
    // Mode 0700, which the XDG rules demand of a runtime folder.
    QFile::setPermissions(runtime_dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Cuts the tie to the surrounding desktop, whose displays Weston and its children would
    // otherwise inherit.
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    environment.insert("XDG_RUNTIME_DIR", runtime_dir);
    weston_.setProcessEnvironment(environment);
    weston_.setProcessChannelMode(QProcess::MergedChannels);
    // --debug lets the screenshooter client in, and an idle time of 0 keeps the output from
    // blanking.
    QStringList arguments{"--backend=headless-backend.so",
                          QString("--socket=") + SOCKET,
                          "--width=1920",
                          "--height=1080",
                          "--use-pixman",
                          "--debug",
                          "--idle-time=0",
                          "--log=" + log_path()};
    if (with_xwayland) arguments.append("--xwayland");
    weston_.start("weston", arguments);
    weston_.waitForStarted(10000);
    const QString socket = QDir(runtime_dir).filePath(SOCKET);
    // The process runs before its socket exists, so a client must wait for the file.
    poll("test -S '" + socket + "' && echo up", is_not_empty, 20000);
    if (with_xwayland) {
      const QRegularExpression listening("xserver listening on display (:\\d+)");
      poll(
          "cat '" + log_path() + "'", [&](const QString& log) { return listening.match(log).hasMatch(); }, 20000);
      x_display_ = listening.match(log_text()).captured(1);
    }
  }
  ~HeadlessWeston() {
    weston_.terminate();
    // Kills after five seconds without an exit; the last wait reaps the process.
    if (!weston_.waitForFinished(5000)) weston_.kill();
    weston_.waitForFinished(5000);
  }
  HeadlessWeston(const HeadlessWeston&) = delete;
  HeadlessWeston& operator=(const HeadlessWeston&) = delete;

  bool is_running() const {
    return weston_.state() == QProcess::Running && QFileInfo::exists(QDir(runtime_dir_).filePath(SOCKET));
  }
  // XWayland's X display (":1"); empty without XWayland.
  const QString& x_display() const { return x_display_; }
  QString log_text() const {
    QFile file(log_path());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  }
  // The whole output through Weston's screenshooter, saved as the given file; null on failure.
  QImage screenshot(const QString& png) const {
    // The tool picks its own file name in the current folder, so an empty folder leaves one
    // candidate.
    QTemporaryDir into;
    shell("cd '" + into.path() + "' && XDG_RUNTIME_DIR='" + runtime_dir_ + "' WAYLAND_DISPLAY=" + SOCKET +
          " timeout 15 weston-screenshooter");
    const QStringList taken = QDir(into.path()).entryList({"wayland-screenshot-*.png"});
    if (taken.isEmpty()) return {};
    // QFile::copy refuses to overwrite, so an earlier shot would stay.
    QFile::remove(png);
    QFile::copy(QDir(into.path()).filePath(taken.first()), png);
    return QImage(png).convertToFormat(QImage::Format_RGB32);
  }

 private:
  QString log_path() const { return QDir(log_dir_.path()).filePath("weston.log"); }

  QString runtime_dir_;
  QTemporaryDir log_dir_;
  QProcess weston_;
  QString x_display_;
};
