#!/usr/bin/env bash
# Runs every test with ctest. Widgets run offscreen; tests that need a native window get an Xvfb display.
# Under CI (CI set) a missing display tool fails the run instead of skipping the program tests.
set -euo pipefail
build=${1:-build}
cd "$build"
ctest=(ctest --output-on-failure --no-tests=error -j 2)
if [ -z "${DISPLAY:-}" ]; then
  if command -v xvfb-run >/dev/null; then
    exec xvfb-run -a -s "-screen 0 1920x1080x24" "${ctest[@]}"
  fi
  if [ -n "${CI:-}" ]; then
    echo "run-tests: no X display and no xvfb-run: the program tests cannot run" >&2
    exit 1
  fi
fi
exec "${ctest[@]}"
