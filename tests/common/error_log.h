#pragma once

#include "utils/logging.h"

#include <QStringList>

// The messages of the records at ERROR and above written while it lives; the outputs get none.
struct ErrorLog {
  QStringList messages;

  ErrorLog() {
    set_log_sink([this](const LogRecord& record) {
      if (record.level >= log_level::ERROR) messages.append(record.message);
    });
  }
  ~ErrorLog() { set_log_sink({}); }
  ErrorLog(const ErrorLog&) = delete;
  ErrorLog& operator=(const ErrorLog&) = delete;
};
