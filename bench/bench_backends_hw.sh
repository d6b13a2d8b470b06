#!/usr/bin/env bash
# Whole-program figures of the two hardware back-ends on a private Xvfb display: the real program
# plays 4, 9 and 16 clips of 640x360 at 25 fps in a 1280x720 window, and after every load has
# finished the script measures, over BENCH_SECONDS seconds,
#   - CPU seconds per second of media played, summed over the interface and its workers, next to
#     the headless libVLC baseline of bench/bench_backends.sh (bench_vlc_baseline: the same clips
#     decoded by the same players with nothing shown) and the CPU the X server spent drawing;
#   - the longest time the interface's event loop took to answer a window-manager ping (20 ms
#     apart, from the moment the window appears, so the loads are included);
#   - the resident memory of the interface and its workers, summed (RSS, and PSS, which counts
#     shared pages once).
# Under Xvfb libVLC's OpenGL output renders on the CPU (Mesa's llvmpipe, inside the program's
# processes), which a desktop with a GPU does not: the figures are an upper bound. libVLC picks
# the output itself for an embedded window, whatever "--vout" says.
# Usage: bench_backends_hw.sh BUILD_DIR. BENCH_COUNTS, BENCH_DRIVERS, BENCH_SECONDS and
# BENCH_VLC_OPTIONS (the setting "misc/vlc_options") override.
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
counts=${BENCH_COUNTS:-"4 9 16"}
drivers=${BENCH_DRIVERS:-"vlc_hw vlc_hw_sp"}
measured=${BENCH_SECONDS:-10}
vlc_options=${BENCH_VLC_OPTIONS:-"--aout=dummy"}

for tool in Xvfb xdotool ffmpeg cc; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is missing"
    exit 0
  fi
done

tools="$build/bench-tools"
mkdir -p "$tools"
if [ ! -x "$tools/x11_ping_probe" ] || [ "$here/x11_ping_probe.c" -nt "$tools/x11_ping_probe" ]; then
  cc -O2 -Wall -Wextra "$here/x11_ping_probe.c" -o "$tools/x11_ping_probe" -lX11
fi

out="$build/bench-media"
mkdir -p "$out"
# shellcheck source=/dev/null
source "$here/../scripts/media-gen.sh"
gen clip640x360.mp4 -f lavfi -i testsrc2=size=640x360:rate=25 -f lavfi -i sine=frequency=440 -t 20 \
  -c:v libx264 -preset veryfast -pix_fmt yuv420p -g 50 -c:a aac -shortest -f mp4
clip="$out/clip640x360.mp4"

work=$(mktemp -d)
xvfb_pid=""
app_pid=""
probe_pid=""
finish() {
  for pid in $probe_pid $app_pid $xvfb_pid; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap finish EXIT

Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
DISPLAY=":$(cat "$work/display")"
export DISPLAY

ticks=$(getconf CLK_TCK)
# The process and all its descendants.
tree() {
  local all
  all=$(ps -e -o pid=,ppid=)
  local found=("$1") i=0 child
  while [ $i -lt ${#found[@]} ]; do
    while read -r child; do found+=("$child"); done < <(awk -v p="${found[$i]}" '$2 == p {print $1}' <<<"$all")
    i=$((i + 1))
  done
  echo "${found[@]}"
}
# User and system CPU ticks of the processes.
cpu_ticks() {
  local sum=0
  for pid in "$@"; do
    [ -r "/proc/$pid/stat" ] || continue
    sum=$((sum + $(sed 's/.*) //' "/proc/$pid/stat" | awk '{print $12 + $13}')))
  done
  echo "$sum"
}
# Resident and proportional memory of the processes in KiB.
memory_kib() {
  local rss=0 pss=0
  for pid in "$@"; do
    [ -r "/proc/$pid/status" ] || continue
    rss=$((rss + $(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status")))
    pss=$((pss + $(awk '/^Pss:/ {print $2}' "/proc/$pid/smaps_rollup" 2>/dev/null || echo 0)))
  done
  echo "$rss $pss"
}

# CPU seconds per media second of the headless baseline playing `count` clips.
baseline() {
  local count=$1
  [ -x "$build/bench_vlc_baseline" ] || { echo nan; return; }
  local clips=()
  for _ in $(seq "$count"); do clips+=("$clip"); done
  XDG_DATA_HOME="$work/baseline" XDG_CONFIG_HOME="$work/baseline" \
    "$build/bench_vlc_baseline" $((measured + 5)) "${clips[@]}" >/dev/null 2>&1 &
  local pid=$!
  sleep 3
  local before after
  before=$(cpu_ticks "$pid")
  sleep "$measured"
  after=$(cpu_ticks "$pid")
  wait "$pid" || true
  echo "($after - $before) / $ticks / ($count * $measured)" | bc -l
}

printf '%-10s %6s %8s %14s %14s %13s %12s %10s %10s %6s\n' driver videos load_s cpu/media_s headless/med_s xvfb/media_s stall_max_ms rss_MiB pss_MiB procs
for count in $counts; do
  headless=$(baseline "$count")
  for driver in $drivers; do
    home="$work/home-$driver-$count"
    data="$home/orvandel/Tessamorph"
    mkdir -p "$data"
    printf '[player]\nvideo_driver=%s\none_instance=false\n[logging]\nlog_level=10\n[misc]\nvlc_options=%s\nmouse_hide=false\noverlay_timeout=1\n' \
      "$driver" "$vlc_options" >"$data/settings.ini"
    clips=()
    for _ in $(seq "$count"); do clips+=("$clip"); done
    started=$(date +%s.%N)
    XDG_DATA_HOME="$home" XDG_CONFIG_HOME="$home" QT_QPA_PLATFORM=xcb "$build/tessamorph" "${clips[@]}" \
      >"$work/app.out" 2>&1 &
    app_pid=$!
    window=""
    for _ in $(seq 600); do
      window=$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | head -1 || true)
      [ -n "$window" ] && break
      sleep 0.05
    done
    if [ -z "$window" ]; then
      echo "$driver $count: the window never appeared"
      tail -20 "$work/app.out"
      exit 1
    fi
    xdotool windowsize "$window" 1280 720
    "$tools/x11_ping_probe" "$window" 20 >"$work/probe.out" &
    probe_pid=$!
    loaded=""
    for _ in $(seq 1200); do
      if [ "$(grep -c '| DEBUG | Load finished' "$data/tessamorph.log" 2>/dev/null || true)" -ge "$count" ]; then
        loaded=$(echo "$(date +%s.%N) - $started" | bc)
        break
      fi
      sleep 0.1
    done
    if [ -z "$loaded" ]; then
      echo "$driver $count: not every video loaded"
      tail -20 "$work/app.out"
      exit 1
    fi
    xdotool mousemove 1900 1060
    sleep 2

    pids=$(tree "$app_pid")
    # shellcheck disable=SC2086
    app_before=$(cpu_ticks $pids)
    xvfb_before=$(cpu_ticks "$xvfb_pid")
    rss_max=0
    pss_max=0
    for _ in $(seq "$measured"); do
      sleep 1
      # shellcheck disable=SC2046
      read -r rss pss <<<"$(memory_kib $(tree "$app_pid"))"
      [ "$rss" -gt "$rss_max" ] && rss_max=$rss
      [ "$pss" -gt "$pss_max" ] && pss_max=$pss
    done
    pids=$(tree "$app_pid")
    # shellcheck disable=SC2086
    app_after=$(cpu_ticks $pids)
    xvfb_after=$(cpu_ticks "$xvfb_pid")
    kill "$probe_pid"
    wait "$probe_pid" || true
    probe_pid=""
    kill -INT "$app_pid"
    wait "$app_pid" || true
    app_pid=""

    media_seconds=$((count * measured))
    printf '%-10s %6d %8.1f %14.3f %14.3f %13.3f %12.1f %10.0f %10.0f %6d\n' "$driver" "$count" "$loaded" \
      "$(echo "($app_after - $app_before) / $ticks / $media_seconds" | bc -l)" "$headless" \
      "$(echo "($xvfb_after - $xvfb_before) / $ticks / $media_seconds" | bc -l)" \
      "$(awk '{print $1}' "$work/probe.out")" "$(echo "$rss_max / 1024" | bc -l)" "$(echo "$pss_max / 1024" | bc -l)" \
      "$(wc -w <<<"$pids")"
  done
done
