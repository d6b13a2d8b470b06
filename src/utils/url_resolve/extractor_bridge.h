#pragma once

#include "utils/cancellation.h"
#include "utils/logging.h"

#include <QJsonArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

#include <sys/types.h>

// The extractor bridge could not give its answers: it did not start, ran over its time or output
// limit, failed, ended, or printed something that is not its answer.
class ExtractorBridgeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ExtractorBridgeOptions {
  QString python = QStringLiteral("/usr/bin/python3");
  // Empty: the script beside the running executable.
  QString script;
  // For one resolution (for the whole run of a one-shot question).
  int time_limit_ms = 60000;
  // Bytes one resolution's answer and messages may take together (a one-shot question's output).
  qint64 output_cap = 16 * 1024 * 1024;
};

inline constexpr char EXTRACTOR_BRIDGE_SCRIPT[] = "tessamorph-extractor-bridge.py";
// Resolutions one bridge process runs at once, each on a thread of its own; more wait their turn
// in it, up to EXTRACTOR_BRIDGE_WAITING in all, and callers beyond that wait in the program.
inline constexpr int EXTRACTOR_BRIDGE_THREADS = 8;
inline constexpr int EXTRACTOR_BRIDGE_WAITING = 2 * EXTRACTOR_BRIDGE_THREADS;
// The longest request line, in bytes, that the bridge script reads (its MAX_REQUEST_BYTES).
inline constexpr qsizetype EXTRACTOR_BRIDGE_MAX_REQUEST = 256 * 1024;

class BridgeProcess;

// One long-lived bridge process serving the resolutions of any number of threads at once; every
// resolution still builds fresh extractor objects and sessions in it. Started on first use, and
// started anew when it died or when a resolution overran its time limit: the overdue resolution
// keeps the old process, which is killed as soon as no other resolution waits on it, so at most
// two run. Its processes end with this object, and at program exit (also a forced one). When
// the program ends without either, each process ends itself on the end of its input.
class ExtractorBridge {
 public:
  explicit ExtractorBridge(ExtractorBridgeOptions options = {});
  ~ExtractorBridge();
  ExtractorBridge(const ExtractorBridge&) = delete;
  ExtractorBridge& operator=(const ExtractorBridge&) = delete;

  // The program's bridge with the default options; lives until the program ends.
  static ExtractorBridge& shared();

  // Asks the extractors ("live_extractor", "site_extractor") about `url` in the given order and
  // gives the "answers" array. Every message of the resolution goes to `log` at its level.
  // Blocks the calling thread; safe from any number of threads. Throws ExtractorBridgeError when
  // the resolution fails (the process did not start, ended, or the time or output limit passed),
  // OperationCancelled when `cancel` fires (the bridge is told, and its answer dropped).
  QJsonArray resolve(const QString& url, const QStringList& extractors, const Cancellation& cancel, const Logger& log);

  // The processes running now, the one taking new resolutions first.
  std::vector<pid_t> process_ids() const;

 private:
  // The process for a new resolution, started when there is none that takes one.
  std::shared_ptr<BridgeProcess> serving_process();

  const ExtractorBridgeOptions options_;
  mutable std::mutex lock_;
  // Guarded by lock_: the process taking new resolutions, and the one before it while
  // resolutions still wait on it.
  std::shared_ptr<BridgeProcess> serving_;
  std::shared_ptr<BridgeProcess> retiring_;
};

// The URL schemes the installed live-stream extractor's plug-ins advertise ("hls", "dash", ...),
// in lower case; empty when its library cannot be loaded. One run of the script of its own;
// messages go to `log` as a resolution's do. Throws ExtractorBridgeError when the run fails,
// OperationCancelled when `cancel` fires; the script and whatever it started are killed at once.
QStringList ask_live_extractor_schemes(const Cancellation& cancel, const Logger& log,
                                       const ExtractorBridgeOptions& options = {});
