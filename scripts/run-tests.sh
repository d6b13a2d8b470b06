#!/usr/bin/env bash
# Runs every test with ctest. Widgets run offscreen; tests that need a native window get an Xvfb display.
set -euo pipefail
build=${1:-build}
cd "$build"
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
  exec xvfb-run -a -s "-screen 0 1920x1080x24" ctest --output-on-failure -j 2
fi
exec ctest --output-on-failure -j 2
