#pragma once

#include <QString>

#include <optional>

// The information line of a cell playing in step: its offset, and its error while it is corrected.
namespace step_status {

// "+1.500 s"
QString offset_text(qint64 offset_ms);
QString text(qint64 offset_ms, std::optional<double> error_ms);

}  // namespace step_status
