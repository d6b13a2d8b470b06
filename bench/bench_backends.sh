#!/usr/bin/env bash
# The software back-end against a baseline measured in the same run: for 4, 9 and 16 clips of
# 640x360 at 25 fps (H.264), the real program plays them in its grid under X while the baseline
# (bench_vlc_baseline) decodes the same clips with the same libVLC players and shows nothing.
#
# Per grid size it prints: CPU seconds per media second of both and their ratio, the frames
# each cell showed per second (lowest and mean over every cell's 5-second reports), the longest
# a decoded picture waited for the interface thread while playing, the longest the window took to
# answer a ping from the display server every 20 ms (the event loop's longest stall) from its
# appearance until every video loaded and then while playing (not while the window is resized to
# fill the screen in between), and the proportional memory (PSS) of all processes together. Other
# work on the machine inflates every figure; the last column is the load average when the row was
# measured.
#
# Usage: bench/bench_backends.sh BUILD_DIR   (BENCH_WARMUP and BENCH_WINDOW in seconds, BENCH_COUNTS)
set -euo pipefail
build=$(realpath "${1:-build}")
warmup=${BENCH_WARMUP:-5}
window=${BENCH_WINDOW:-20}
counts=${BENCH_COUNTS:-"4 9 16"}

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1920x1080x24" bash "$0" "$build"
fi
for tool in ffmpeg xdotool cc; do
  command -v $tool >/dev/null || { echo "bench_backends: needs $tool" >&2; exit 1; }
done
probe="$build/bench-tools/x11_ping_probe"
mkdir -p "$(dirname "$probe")"
if [ ! -x "$probe" ] || [ "$(dirname "$0")/x11_ping_probe.c" -nt "$probe" ]; then
  cc -O2 -Wall -Wextra "$(dirname "$0")/x11_ping_probe.c" -o "$probe" -lX11
fi

work=$(mktemp -d)
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
program_pid=""
probe_pid=""
cleanup() {
  [ -n "$probe_pid" ] && kill "$probe_pid" 2>/dev/null
  [ -n "$program_pid" ] && kill -INT "$program_pid" 2>/dev/null && wait "$program_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Two moving patterns, long enough that no loop restarts during a measurement.
clips=()
for pattern in testsrc2 testsrc; do
  clip="$work/$pattern.mp4"
  ffmpeg -nostdin -loglevel error -f lavfi -i "$pattern=size=640x360:rate=25" -f lavfi -i sine=frequency=440 \
    -t $((warmup + window + 20)) -c:v libx264 -preset veryfast -pix_fmt yuv420p -g 50 -c:a aac -shortest "$clip"
  clips+=("$clip")
done
clip_list() { for ((i = 0; i < $1; i++)); do echo "${clips[i % ${#clips[@]}]}"; done; }

clock_ticks=$(getconf CLK_TCK)
# CPU time of the processes so far, in clock ticks (user and system, every thread).
cpu_ticks() {
  local total=0 pid
  for pid in "$@"; do
    [ -r "/proc/$pid/stat" ] || continue
    total=$((total + $(sed 's/^.*) //' "/proc/$pid/stat" | awk '{print $12 + $13}')))
  done
  echo $total
}
# Proportional set size of the processes together, in MiB: shared pages counted once.
pss_mib() {
  local total=0 pid
  for pid in "$@"; do
    [ -r "/proc/$pid/smaps_rollup" ] || continue
    total=$((total + $(awk '/^Pss:/ {print $2}' "/proc/$pid/smaps_rollup")))
  done
  echo $((total / 1024))
}
# The program and its workers.
program_pids() { echo "$program_pid" $(pgrep -f -- "[-]-interface-pid=$program_pid " || true); }

seconds() { awk -v t="$1" -v hz="$clock_ticks" 'BEGIN {printf "%.2f", t / hz}'; }
# After the warm-up (seconds, $2, the global one by default), measures the processes that the
# command lists over the window: sets cpu (all of them), first_cpu (the first one alone) in
# seconds, and pss.
measure_pids() {
  local pids_command=$1 first
  sleep "${2:-$warmup}"
  first=$($pids_command | awk '{print $1}')
  local start; start=$(cpu_ticks $($pids_command))
  local first_start; first_start=$(cpu_ticks "$first")
  sleep "$window"
  local end; end=$(cpu_ticks $($pids_command))
  local first_end; first_end=$(cpu_ticks "$first")
  pss=$(pss_mib $($pids_command))
  cpu=$(seconds $((end - start)))
  first_cpu=$(seconds $((first_end - first_start)))
}

baseline_pid=""
baseline_pids() { echo "$baseline_pid"; }
# Pings the program's window every 20 ms into probe-NAME.out; answers slower than 50 ms are listed
# with their time in stalls-NAME.txt.
start_probe() {
  "$probe" "$window_id" 20 50 > "$work/probe-$1.out" 2> "$work/stalls-$1.txt" &
  probe_pid=$!
}
stop_probe() {
  kill "$probe_pid"
  wait "$probe_pid" || true
  probe_pid=""
}

printf '%-6s %-22s %-22s %-7s %-17s %-18s %-13s %-16s %-10s %-10s %s\n' clips "CPU s/media s (ours)" "CPU s/media s (base)" \
  ratio "interface share" "fps/cell min,mean" "longest wait" "stall load,play" "PSS ours" "PSS base" load
for count in $counts; do
  mapfile -t files < <(clip_list "$count")
  home="$work/home-$count"
  data="$home/orvandel/Tessamorph"
  mkdir -p "$data"

  # Baseline.
  XDG_DATA_HOME="$home" XDG_CONFIG_HOME="$home" "$build/bench_vlc_baseline" $((warmup + window + 2)) "${files[@]}" &
  baseline_pid=$!
  measure_pids baseline_pids
  base_cpu=$cpu base_pss=$pss
  wait "$baseline_pid"

  # The program, with a big window and the pointer away from it, so that the overlays hide.
  printf '[player]\nvideo_driver=vlc_sw\none_instance=false\n[misc]\nvlc_options=--aout=dummy\nmouse_hide=false\noverlay_timeout=1\n[logging]\nlog_level=10\n' \
    > "$data/settings.ini"
  log="$data/tessamorph.log"
  XDG_DATA_HOME="$home" XDG_CONFIG_HOME="$home" "$build/tessamorph" "${files[@]}" 2>/dev/null &
  program_pid=$!
  window_id=""
  for _ in $(seq 1 600); do
    window_id=$(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | head -1) || true
    [ -n "$window_id" ] && break
    sleep 0.05
  done
  start_probe load
  for _ in $(seq 1 900); do
    loads=$(grep -c '| Load finished' "$log" 2>/dev/null) || true
    [ "${loads:-0}" -ge "$count" ] && break
    sleep 0.1
  done
  stop_probe
  xdotool windowmove "$window_id" 0 0 windowsize "$window_id" 1920 1080 mousemove 1919 1079
  # Every cell's 5-second frame report counted below starts after the loads and the resize.
  sleep 1
  start_probe play
  sleep "$warmup"
  log_start=$(wc -c < "$log")
  measure_pids program_pids 0
  ours_cpu=$cpu ours_pss=$pss interface_cpu=$first_cpu
  reports=$(tail -c +$((log_start + 1)) "$log" | grep '| VideoDriverVLCSW | DEBUG | Shown ' || true)
  stop_probe
  stall="$(awk '{print $1}' "$work/probe-load.out"),$(awk '{print $1}' "$work/probe-play.out")"
  kill -INT "$program_pid"
  wait "$program_pid" || true
  program_pid=""

  # "Shown N frames in T s, longest wait W ms", one line per cell every five seconds.
  frames=$(echo "$reports" | awk '/Shown/ {
      for (i = 1; i <= NF; i++) { if ($i == "Shown") n = $(i + 1); if ($i == "in") t = $(i + 1); if ($i == "wait") w = $(i + 1) }
      fps = n / t; sum += fps; k++; if (k == 1 || fps < low) low = fps; if (w > wait) wait = w }
    END { if (k) printf "%.1f,%.1f %d", low, sum / k, wait; else printf "none 0" }')
  read -r fps wait <<< "$frames"
  media_seconds=$((count * window))
  ours=$(awk -v c="$ours_cpu" -v m="$media_seconds" 'BEGIN {printf "%.4f", c / m}')
  base=$(awk -v c="$base_cpu" -v m="$media_seconds" 'BEGIN {printf "%.4f", c / m}')
  ratio=$(awk -v a="$ours_cpu" -v b="$base_cpu" 'BEGIN {printf "%.2f", (b > 0 ? a / b : 0)}')
  share=$(awk -v a="$interface_cpu" -v b="$ours_cpu" 'BEGIN {printf "%.0f %%", (b > 0 ? 100 * a / b : 0)}')
  printf '%-6s %-22s %-22s %-7s %-17s %-18s %-13s %-16s %-10s %-10s %s\n' "$count" "$ours" "$base" "$ratio" "$share" \
    "$fps" "$wait ms" "$stall ms" "$ours_pss MiB" "$base_pss MiB" "$(cut -d' ' -f1 /proc/loadavg)"
done
