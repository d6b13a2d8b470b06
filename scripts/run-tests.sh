#!/usr/bin/env bash
# Runs every test with ctest. Widgets run offscreen; every whole-program test process starts an X
# server of its own (tests/common/own-display.sh), so no test shares a display with another.
# Under CI (CI set) a missing X server fails the run instead of skipping the program tests.
set -euo pipefail
build=${1:-build}
cd "$build"
if [ -n "${CI:-}" ] && ! command -v Xvfb >/dev/null; then
  echo "run-tests: no Xvfb: the program tests cannot run" >&2
  exit 1
fi
exec ctest --output-on-failure --no-tests=error -j 2
