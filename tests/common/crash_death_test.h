#pragma once

#include <QString>

#include <functional>

// A death test of an end through the crash hook: runs `body` in a fresh process whose log goes to a
// file, then its event loop; the exception dialog it comes to is logged by the logger "Test" as
// "Dialog shows: " and its report, and closed. Expects the status 0 the hook ends with, and returns
// the text of the log. The death test style is "threadsafe": the whole test runs again in the child.
QString crash_log_of(const std::function<void()>& body);
