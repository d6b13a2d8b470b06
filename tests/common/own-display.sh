#!/usr/bin/env bash
# Runs one test process on an X server of its own, so no test ever sees another's windows,
# pointer or keyboard focus. The server picks a free display number itself (-displayfd), which
# two servers starting at once cannot both take. Listing the tests needs no display.
set -u
for arg in "$@"; do
  [ "$arg" = "--gtest_list_tests" ] && exec "$@"
done
if ! command -v Xvfb >/dev/null; then
  if [ -n "${CI:-}" ]; then
    echo "own-display: Xvfb is missing: the program tests cannot run" >&2
    exit 1
  fi
  exec "$@"
fi
number_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$number_file" 2>/dev/null &
server=$!
stop_server() {
  kill "$server" 2>/dev/null
  wait "$server" 2>/dev/null
  rm -f "$number_file"
}
trap stop_server EXIT
trap 'exit 143' TERM INT
for _ in $(seq 500); do
  [ -s "$number_file" ] && break
  kill -0 "$server" 2>/dev/null || break
  sleep 0.02
done
number=$(tr -d '[:space:]' <"$number_file")
if [ -z "$number" ]; then
  echo "own-display: Xvfb did not start" >&2
  exit 1
fi
export DISPLAY=":$number"
unset XAUTHORITY
"$@"
