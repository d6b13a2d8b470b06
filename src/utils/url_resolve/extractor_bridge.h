#pragma once

#include "utils/cancellation.h"
#include "utils/logging.h"

#include <QJsonArray>
#include <QString>
#include <QStringList>

#include <stdexcept>

// The extractor bridge could not give its answers: it did not start, ran over its time or output
// limit, failed, or printed something that is not its answer document.
class ExtractorBridgeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ExtractorBridgeOptions {
  QString python = QStringLiteral("/usr/bin/python3");
  // Empty: the script beside the running executable.
  QString script;
  // For the whole run.
  int time_limit_ms = 60000;
  // Bytes on stdout and stderr together.
  qint64 output_cap = 16 * 1024 * 1024;
};

inline constexpr char EXTRACTOR_BRIDGE_SCRIPT[] = "tessamorph-extractor-bridge.py";

// Runs the bridge script once on `url`, asking the extractors ("live_extractor",
// "site_extractor") in the given order, and returns its "answers" array. Every line the script
// writes to stderr goes to `log`, at the level its prefix names ("debug: ", "info: ",
// "warning: ", "error: "), at debug level without one. Throws ExtractorBridgeError when the run
// fails, OperationCancelled when `cancel` fires; the script and whatever it started are killed
// at once on both.
QJsonArray run_extractor_bridge(const QString& url, const QStringList& extractors, const Cancellation& cancel,
                                const Logger& log, const ExtractorBridgeOptions& options = {});

// The URL schemes the installed live-stream extractor's plug-ins advertise ("hls", "dash", ...),
// in lower case; empty when its library cannot be loaded. Throws as run_extractor_bridge does.
QStringList ask_live_extractor_schemes(const Cancellation& cancel, const Logger& log,
                                       const ExtractorBridgeOptions& options = {});
