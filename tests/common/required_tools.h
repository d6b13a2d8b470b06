#pragma once

#include <QStringList>
#include <gtest/gtest.h>

#include <string>

// What a program test needs and this machine lacks: an X display (when asked for) and the given
// commands on the PATH.
QStringList missing_tools(const QStringList& commands, bool needs_display = true);

// Under CI (CI set) a missing tool is a broken set-up: the test fails instead of going quiet.
bool is_ci();

// Skips the test when a tool is missing, or fails it under CI. For SetUp or a test body.
#define REQUIRE_TOOLS(...)                                                                     \
  do {                                                                                         \
    const QStringList missing_ = missing_tools(__VA_ARGS__);                                   \
    if (!missing_.isEmpty()) {                                                                 \
      const std::string needs_ = "needs " + missing_.join(QStringLiteral(", ")).toStdString(); \
      if (is_ci()) FAIL() << needs_ << " (a CI run has every tool)";                           \
      GTEST_SKIP() << needs_;                                                                  \
    }                                                                                          \
  } while (false)
