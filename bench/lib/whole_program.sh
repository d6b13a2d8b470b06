# shellcheck shell=bash
# Sourced by the whole-program benchmarks. On a private Xvfb screen of 1920x1080, for each grid
# size it runs, one after another and BENCH_REPEATS times:
#   floor    libVLC decoding the clips and showing nothing (bench/baseline/vlc_baseline.c);
#   peer     one libVLC player per X window, the windows tiled over the screen like the grid;
#   DRIVER   the program with that video back-end, its window filling the screen.
# Over BENCH_WINDOW seconds after BENCH_WARMUP seconds of play it measures:
#   cores    CPU of the run's processes and of the X server together, per second of wall time;
#   xorg     the X server's part of it;
#   iface    the program's interface process's share of its own CPU (the workers do the rest);
#   fps      pictures shown per second by the slowest cell, counted from what the X server was
#            asked to draw (bench/tools/x11_frame_counter.c);
#   stall    the longest the program's window took to answer a ping sent every 20 ms (its event
#            loop's longest stall), while loading and while playing;
#   pss      proportional memory of the run's processes and the X server, shared pages once;
#   load     seconds from the program's start until every cell showed pictures.
# Each figure is the median of the repeats with the lowest and highest in brackets; ratios are
# of the medians. Grids of 64 play clips of 320x180, the others 640x360, all H.264 at 25 fps.
# The program runs with its debug log off, the baselines without libVLC messages. A run in which
# not every video plays stops the benchmark with an error instead of measuring a partial grid.
#
# Overrides: BENCH_COUNTS ("4 16 64"), BENCH_WARMUP (5), BENCH_WINDOW (20), BENCH_REPEATS (3),
# BENCH_VLC_OPTIONS (the program's setting "misc/vlc_options", "--aout=dummy"); BENCH_KEEP=1
# keeps the work folder (settings, the program's log and output) for a look afterwards.

bench_counts=${BENCH_COUNTS:-"4 16 64"}
bench_warmup=${BENCH_WARMUP:-5}
bench_window=${BENCH_WINDOW:-20}
bench_repeats=${BENCH_REPEATS:-3}
bench_vlc_options=${BENCH_VLC_OPTIONS:-"--aout=dummy"}
bench_here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

bench_fail() {
  echo "$bench_name: $*" >&2
  exit 1
}

# Builds the C tools into BUILD/bench-tools when missing or older than their source or a header
# beside it.
bench_tool() {
  local name=$1 source=$2; shift 2
  local binary="$bench_build/bench-tools/$name"
  local newer
  newer=$(find "$(dirname "$source")" -maxdepth 1 \( -name '*.h' -o -path "$source" \) -newer "$binary" 2>/dev/null | head -1)
  if [ ! -x "$binary" ] || [ -n "$newer" ]; then
    cc -O2 -Wall -Wextra "$source" -o "$binary" "$@" || bench_fail "cannot build $name"
  fi
  echo "$binary"
}

# BENCH_NAME BUILD_DIR TOOL...: checks the program and the tools, makes the work folder with a
# private runtime folder, and starts Xvfb on a display of its own; bench_cleanup undoes it all.
bench_display_setup() {
  bench_name=$1
  bench_build=$(cd "$2" && pwd)
  local tool
  for tool in Xvfb xdotool "${@:3}"; do
    command -v "$tool" >/dev/null || bench_fail "needs $tool"
  done
  [ -x "$bench_build/tessamorph" ] || bench_fail "no program in $bench_build"
  work=$(mktemp -d)
  export XDG_RUNTIME_DIR="$work/runtime"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  xvfb_pid="" subject_pid="" probe_pid="" counter_pid=""
  trap bench_cleanup EXIT
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || bench_fail "Xvfb did not start"
  DISPLAY=":$(cat "$work/display")"
  export DISPLAY
}

# BENCH_NAME BUILD_DIR: starts the display, builds the helpers, makes the clips.
bench_setup() {
  bench_display_setup "$1" "$2" ffmpeg cc pkg-config
  mkdir -p "$bench_build/bench-tools"
  ping_probe=$(bench_tool x11_ping_probe "$bench_here/tools/x11_ping_probe.c" -lX11)
  frame_counter=$(bench_tool x11_frame_counter "$bench_here/tools/x11_frame_counter.c" -lXdamage -lX11)
  # shellcheck disable=SC2046
  vlc_baseline=$(bench_tool vlc_baseline "$bench_here/baseline/vlc_baseline.c" $(pkg-config --cflags --libs libvlc) -lX11 -lm)

  out="$bench_build/bench-media"
  mkdir -p "$out"
  # shellcheck source=/dev/null
  source "$bench_here/../scripts/media-gen.sh"
  # Long enough that no clip restarts before the measurement ends, the slowest load included.
  clip_seconds=$((bench_warmup + bench_window + 60))
  local size pattern
  for size in 640x360 320x180; do
    for pattern in testsrc2 testsrc; do
      gen "$pattern-$size-$clip_seconds.mp4" -f lavfi -i "$pattern=size=$size:rate=25" -f lavfi -i sine=frequency=440 \
        -t "$clip_seconds" -c:v libx264 -preset veryfast -pix_fmt yuv420p -g 50 -c:a aac -shortest -f mp4 ||
        bench_fail "cannot make the clips"
    done
  done
  clock_ticks=$(getconf CLK_TCK)
}

bench_cleanup() {
  local pid
  for pid in $probe_pid $counter_pid; do kill "$pid" 2>/dev/null || true; done
  if [ -n "$subject_pid" ]; then
    kill -INT "$subject_pid" 2>/dev/null || true
    wait "$subject_pid" 2>/dev/null || true
  fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  [ -n "${BENCH_KEEP:-}" ] || rm -rf "$work"
}

# COUNT: the clips of that grid, the two patterns in turn.
bench_clips() {
  local size=640x360 i
  [ "$1" -ge 64 ] && size=320x180
  for ((i = 0; i < $1; i++)); do
    if ((i % 2)); then echo "$out/testsrc-$size-$clip_seconds.mp4"; else echo "$out/testsrc2-$size-$clip_seconds.mp4"; fi
  done
}

# The process and all its descendants.
process_tree() {
  local all found=("$1") i=0 child
  all=$(ps -e -o pid=,ppid=)
  while [ $i -lt ${#found[@]} ]; do
    while read -r child; do found+=("$child"); done < <(awk -v p="${found[$i]}" '$2 == p {print $1}' <<<"$all")
    i=$((i + 1))
  done
  echo "${found[@]}"
}

# CPU time of the processes so far, in clock ticks (user and system, every thread). A process may
# end at any moment: each file is read once, and one that is gone or cut short counts nothing.
cpu_ticks() {
  local total=0 pid stat ticks
  for pid in "$@"; do
    stat=$(cat "/proc/$pid/stat" 2>/dev/null) || continue
    ticks=$(sed 's/^.*) //' <<<"$stat" | awk 'NF >= 13 {print $12 + $13}')
    [[ "$ticks" =~ ^[0-9]+$ ]] && total=$((total + ticks))
  done
  echo $total
}

pss_mib() {
  local total=0 pid kib
  for pid in "$@"; do
    kib=$(awk '/^Pss:/ {print $2}' "/proc/$pid/smaps_rollup" 2>/dev/null) || continue
    [[ "$kib" =~ ^[0-9]+$ ]] && total=$((total + kib))
  done
  echo $((total / 1024))
}

grid_side() { awk -v n="$1" 'BEGIN {s = int(sqrt(n)); if (s * s < n) s++; print s}'; }

# Starts counting the pictures of a COUNT-cell grid; counter_snapshot prints "MS COUNT...".
start_counter() {
  local cols rows
  cols=$(grid_side "$1")
  rows=$(((${1} + cols - 1) / cols))
  "$frame_counter" "$cols" "$rows" >"$work/counter.out" &
  counter_pid=$!
  # Its first line says it counts.
  local _
  for _ in $(seq 250); do
    [ -s "$work/counter.out" ] && return
    sleep 0.02
  done
  bench_fail "the frame counter did not start"
}
counter_snapshot() {
  local before _
  before=$(wc -l <"$work/counter.out")
  kill -USR1 "$counter_pid"
  for _ in $(seq 250); do
    [ "$(wc -l <"$work/counter.out")" -gt "$before" ] && break
    sleep 0.02
  done
  tail -1 "$work/counter.out"
}
stop_counter() {
  kill "$counter_pid" 2>/dev/null || true
  wait "$counter_pid" 2>/dev/null || true
  counter_pid=""
}
# From two snapshots: the pictures per second of the slowest cell, and how many cells showed some.
cell_rates() {
  awk -v a="$1" -v b="$2" 'BEGIN {
    n = split(a, first, " "); split(b, second, " "); seconds = (second[1] - first[1]) / 1000; showing = 0
    for (i = 2; i <= n; i++) { rate = (second[i] - first[i]) / seconds; if (i == 2 || rate < low) low = rate; if (rate > 0) showing++ }
    printf "%.1f %d", low, showing }'
}

start_probe() {
  "$ping_probe" "$1" 20 >"$work/probe.out" 2>/dev/null &
  probe_pid=$!
}
# Prints the longest answer in ms.
stop_probe() {
  kill "$probe_pid"
  wait "$probe_pid" || true
  probe_pid=""
  awk 'NR == 1 {print $1}' "$work/probe.out"
}

# Records FIGURE of COUNT, RUN for this repeat.
declare -A figures
record() { figures["$1|$2|$3"]+="$4 "; }

# Measures the subject's processes (the command that lists them) with the X server over the
# window, after the warm-up; records cores, xorg, iface, pss and, when the counter runs, fps.
measure() {
  local count=$1 run=$2 pids_command=$3
  sleep "$bench_warmup"
  local pids first before x_before started snapshot_start=""
  pids=$($pids_command)
  first=${pids%% *}
  [ -n "$counter_pid" ] && snapshot_start=$(counter_snapshot)
  started=$(date +%s.%N)
  # shellcheck disable=SC2086
  before=$(cpu_ticks $pids)
  local first_before; first_before=$(cpu_ticks "$first")
  x_before=$(cpu_ticks "$xvfb_pid")
  sleep "$bench_window"
  pids=$($pids_command)
  local after x_after first_after elapsed
  # shellcheck disable=SC2086
  after=$(cpu_ticks $pids)
  first_after=$(cpu_ticks "$first")
  x_after=$(cpu_ticks "$xvfb_pid")
  elapsed=$(awk -v s="$started" -v e="$(date +%s.%N)" 'BEGIN {print e - s}')
  if [ -n "$counter_pid" ]; then
    local low showing
    read -r low showing <<<"$(cell_rates "$snapshot_start" "$(counter_snapshot)")"
    # A peer that cannot keep up shows it in its figures; the program's cells all played before.
    if [ "$run" != peer ] && [ "$showing" -ne "$count" ]; then
      bench_fail "$run: only $showing of $count cells showed pictures while measured"
    fi
    record "$count" "$run" fps "$low"
  fi
  record "$count" "$run" cores "$(awk -v t=$((after - before + x_after - x_before)) -v hz="$clock_ticks" -v s="$elapsed" 'BEGIN {printf "%.3f", t / hz / s}')"
  record "$count" "$run" xorg "$(awk -v t=$((x_after - x_before)) -v hz="$clock_ticks" -v s="$elapsed" 'BEGIN {printf "%.3f", t / hz / s}')"
  [ "$pids_command" = program_tree ] && record "$count" "$run" iface "$(awk -v a=$((first_after - first_before)) -v b=$((after - before)) 'BEGIN {printf "%.0f", (b > 0 ? 100 * a / b : 0)}')"
  # shellcheck disable=SC2046
  record "$count" "$run" pss "$(pss_mib $($pids_command) "$xvfb_pid")"
}

subject_tree() { process_tree "$subject_pid"; }
program_tree() { subject_tree; }

# KIND (floor or peer) COUNT
run_baseline() {
  local kind=$1 count=$2 clips
  mapfile -t clips < <(bench_clips "$count")
  if [ "$kind" = peer ]; then start_counter "$count"; fi
  "$vlc_baseline" "$kind" $((bench_warmup + bench_window + 3)) "${clips[@]}" 2>"$work/baseline.err" &
  subject_pid=$!
  measure "$count" "$kind" subject_tree
  if [ "$kind" = peer ]; then stop_counter; fi
  local status=0
  wait "$subject_pid" || status=$?
  subject_pid=""
  [ "$status" -eq 0 ] || bench_fail "$kind of $count clips failed: $(grep -v -e VDPAU -e '^$' "$work/baseline.err" | tail -3)"
}

# Waits for the subject's window, makes it fill the screen with the pointer in its corner, and
# prints its id; fails when no window came.
screen_filling_window() {
  local window_id=""
  for _ in $(seq 600); do
    window_id=$(xdotool search --onlyvisible --pid "$subject_pid" 2>/dev/null | head -1) || true
    [ -n "$window_id" ] && break
    sleep 0.05
  done
  [ -n "$window_id" ] || return 1
  xdotool windowmove "$window_id" 0 0 windowsize "$window_id" 1920 1080 mousemove 1919 1079
  echo "$window_id"
}

# The program's log ($log) and the program ($subject_pid, its output in $work/program.out), for
# the benchmarks that drive it: the lines holding TEXT; waiting until COUNT lines hold TEXT; keys
# typed into its window ($window_id).
log_count() { if [ -e "$log" ]; then grep -c -F -- "$1" "$log" || :; else echo 0; fi; }
wait_log() {
  local text=$1 count=$2
  for _ in $(seq 2400); do
    [ "$(log_count "$text")" -ge "$count" ] && return
    kill -0 "$subject_pid" 2>/dev/null || bench_fail "the program ended: $(tail -3 "$work/program.out")"
    sleep 0.05
  done
  bench_fail "waited in vain for $count lines of \"$text\"; $(tail -3 "$log")"
}
keys() { xdotool windowfocus --sync "$window_id" key --clearmodifiers "$@"; }

# DRIVER COUNT
run_program() {
  local driver=$1 count=$2 clips
  mapfile -t clips < <(bench_clips "$count")
  local home="$work/home-$driver-$count"
  local data="$home/orvandel/Tessamorph"
  rm -rf "$home"
  mkdir -p "$data"
  # Overlays hidden a second after the pointer leaves; debug logging off.
  printf '[player]\nvideo_driver=%s\none_instance=false\n[misc]\nvlc_options=%s\nmouse_hide=false\noverlay_timeout=1\n[logging]\nlog_level=30\n' \
    "$driver" "$bench_vlc_options" >"$data/settings.ini"
  local started; started=$(date +%s.%N)
  start_counter "$count"
  XDG_DATA_HOME="$home" XDG_CONFIG_HOME="$home" QT_QPA_PLATFORM=xcb "$bench_build/tessamorph" "${clips[@]}" \
    >"$work/program.out" 2>&1 &
  subject_pid=$!
  local window_id
  window_id=$(screen_filling_window) || bench_fail "$driver, $count clips: the window never appeared; $(tail -3 "$work/program.out")"
  start_probe "$window_id"
  # Loaded when every cell shows pictures steadily: at least 12 in the last second.
  local previous current loaded="" low showing
  previous=$(counter_snapshot)
  for _ in $(seq $((60 + count))); do
    sleep 1
    current=$(counter_snapshot)
    read -r low showing <<<"$(cell_rates "$previous" "$current")"
    previous=$current
    if awk -v l="$low" 'BEGIN {exit !(l >= 12)}'; then
      loaded=$(awk -v s="$started" -v e="$(date +%s.%N)" 'BEGIN {printf "%.1f", e - s}')
      break
    fi
  done
  [ -n "$loaded" ] || bench_fail "$driver, $count clips: only $showing of $count videos played after $((60 + count)) s"
  record "$count" "$driver" load "$loaded"
  record "$count" "$driver" stall_load "$(stop_probe)"
  start_probe "$window_id"
  measure "$count" "$driver" program_tree
  record "$count" "$driver" stall "$(stop_probe)"
  stop_counter
  kill -INT "$subject_pid"
  wait "$subject_pid" || true
  subject_pid=""
}

# "median (min-max)" of the recorded values, "-" when none.
summary() {
  local values=${figures["$1|$2|$3"]:-}
  [ -n "$values" ] || { echo "-"; return; }
  tr ' ' '\n' <<<"$values" | grep . | sort -g | awk '{v[NR] = $1} END {
    m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    if (NR == 1) printf "%g", m; else printf "%g (%g-%g)", m, v[1], v[NR] }'
}
median() { summary "$@" | awk '{print $1}'; }
ratio() {
  awk -v a="$(median "$1" "$2" cores)" -v b="$(median "$1" "$3" cores)" 'BEGIN {
    if (a == "-" || b == "-" || b == 0) print "-"; else printf "%.2f", a / b }'
}

bench_row_format='%-5s %-9s %-20s %-7s %-7s %-20s %-7s %-18s %-18s %-18s %-16s %s\n'
print_rows() {
  local count=$1 run
  for run in floor peer "${@:2}"; do
    # shellcheck disable=SC2059
    printf "$bench_row_format" "$count" "$run" "$(summary "$count" "$run" cores)" "$(ratio "$count" "$run" floor)" \
      "$(ratio "$count" "$run" peer)" "$(summary "$count" "$run" xorg)" "$(summary "$count" "$run" iface)" \
      "$(summary "$count" "$run" fps)" "$(summary "$count" "$run" stall_load)" "$(summary "$count" "$run" stall)" \
      "$(summary "$count" "$run" pss)" "$(summary "$count" "$run" load)"
  done
}

# DRIVER...: measures every grid size and prints its rows as soon as they are known.
run_table() {
  echo "warm-up ${bench_warmup} s, window ${bench_window} s, ${bench_repeats} repeats: median (min-max)"
  # shellcheck disable=SC2059
  printf "$bench_row_format" clips run cores "/floor" "/peer" "xorg cores" "iface%" "fps lowest cell" \
    "stall load ms" "stall play ms" "PSS MiB" "load s"
  local count repeat driver
  for count in $bench_counts; do
    for ((repeat = 0; repeat < bench_repeats; repeat++)); do
      run_baseline floor "$count"
      run_baseline peer "$count"
      for driver in "$@"; do run_program "$driver" "$count"; done
    done
    print_rows "$count" "$@"
    echo "      (load average $(cut -d' ' -f1-3 /proc/loadavg))"
  done
}
