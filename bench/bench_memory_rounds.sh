#!/usr/bin/env bash
# The interface's memory over rounds of use, on the dummy back-end (no workers, so every byte is
# the interface's own). Each round a second launch hands BENCH_ROUND_VIDEOS (30) files to the
# running window, as a file manager does, and Ctrl+Shift+Q closes the playlist; then Shift+F5
# reloads a full grid BENCH_RELOADS (20) times. It prints the interface's anonymous memory, RSS and
# PSS after 0, 1, half and all BENCH_ROUNDS (20) rounds and after the reloads, with the growth per
# round over the second half and per reload.
# Overrides: BENCH_DRIVER (dummy) with BENCH_CLIP, a clip every file links to, for another
# back-end; BENCH_WRAPPER, a command put before the program (valgrind --tool=massif --vgdb=yes);
# BENCH_SAMPLE_HOOK, a command run with the sample's name and the program's pid after each sample
# (vgdb's detailed_snapshot); BENCH_KEEP=1 keeps the work folder with the program's log.
# Usage: bench/bench_memory_rounds.sh BUILD_DIR
set -euo pipefail
# shellcheck source=bench/lib/whole_program.sh
source "$(dirname "$0")/lib/whole_program.sh"
bench_display_setup bench_memory_rounds "${1:-build}"
rounds=${BENCH_ROUNDS:-20}
round_videos=${BENCH_ROUND_VIDEOS:-30}
reloads=${BENCH_RELOADS:-20}
driver=${BENCH_DRIVER:-dummy}
[ "$driver" = dummy ] || [ -n "${BENCH_CLIP:-}" ] || bench_fail "the $driver back-end needs BENCH_CLIP"

home="$work/home"
data="$home/orvandel/Tessamorph"
mkdir -p "$data" "$work/media"
# The debug log marks each block's readiness and the end of every close; the playlist is never
# asked to be saved.
printf '[player]\nvideo_driver=%s\none_instance=true\n[playlist]\ntrack_changes=false\n[misc]\nvlc_options=--aout=dummy\nmouse_hide=false\n[logging]\nlog_level=10\n' \
  "$driver" >"$data/settings.ini"
videos=()
for ((i = 0; i < round_videos; i++)); do
  videos+=("$work/media/video-$i.mp4")
  if [ -n "${BENCH_CLIP:-}" ]; then ln -s "$BENCH_CLIP" "${videos[-1]}"; else : >"${videos[-1]}"; fi
done
export XDG_DATA_HOME="$home" XDG_CONFIG_HOME="$home" QT_QPA_PLATFORM=xcb
log="$data/tessamorph.log"
# shellcheck disable=SC2086
${BENCH_WRAPPER:-} "$bench_build/tessamorph" >"$work/program.out" 2>&1 &
subject_pid=$!


wait_log "Instance socket listening at" 1
window_id=$(screen_filling_window) || bench_fail "the window never appeared; $(tail -3 "$work/program.out")"

# A launch whose files did not reach the window opens its own and stays: it is given a bound.
hand_over() {
  timeout 60 "$bench_build/tessamorph" "${videos[@]}" >>"$work/launch.out" 2>&1 ||
    bench_fail "a second launch did not hand its files over: $(tail -3 "$work/launch.out")"
}
ready=0 closed=0
one_round() {
  hand_over
  ready=$((ready + round_videos))
  wait_log ": video ready" "$ready"
  keys ctrl+shift+q
  closed=$((closed + 1))
  wait_log "No more live video blocks" "$closed"
}

# Memory after the event loop had a moment to run its deferred deletions.
# Anonymous pages are what the program keeps: with no swap they never leave, while the file pages
# of its libraries, counted in RSS and PSS, come and go with the page cache.
declare -A anon rss pss
sample() {
  sleep 1
  anon[$1]=$(awk '/^RssAnon:/ {printf "%.1f", $2 / 1024}' "/proc/$subject_pid/status")
  rss[$1]=$(awk '/^VmRSS:/ {printf "%.1f", $2 / 1024}' "/proc/$subject_pid/status")
  pss[$1]=$(awk '/^Pss:/ {printf "%.1f", $2 / 1024}' "/proc/$subject_pid/smaps_rollup")
  if [ -n "${BENCH_SAMPLE_HOOK:-}" ]; then $BENCH_SAMPLE_HOOK "$1" "$subject_pid"; fi
}
row() { printf '%-20s %-10s %-10s %s\n' "$@"; }
figures_of() { row "$1" "${anon[$2]}" "${rss[$2]}" "${pss[$2]}"; }
growth_row() {
  row "$1" "$(growth "${anon[$2]}" "${anon[$3]}" "$4")" "$(growth "${rss[$2]}" "${rss[$3]}" "$4")" \
    "$(growth "${pss[$2]}" "${pss[$3]}" "$4")"
}
growth() { awk -v a="$1" -v b="$2" -v n="$3" 'BEGIN {printf "%+.3f", (b - a) / n}'; }

echo "$round_videos videos a round, $driver back-end: the interface's memory in MiB"
row "after" "anonymous" "RSS" "PSS"
sample 0
figures_of "0 rounds" 0
for ((round = 1; round <= rounds; round++)); do
  one_round
  if [ "$round" -eq 1 ] || [ "$round" -eq $((rounds / 2)) ] || [ "$round" -eq "$rounds" ]; then
    sample "$round"
    figures_of "$round rounds" "$round"
  fi
done
half=$((rounds / 2))
growth_row "per round, last $((rounds - half))" "$half" "$rounds" $((rounds - half))

# Reloads of a full grid: every block closes and opens again with its video.
hand_over
ready=$((ready + round_videos))
wait_log ": video ready" "$ready"
sample loaded
figures_of "grid of $round_videos" loaded
for ((reload = 1; reload <= reloads; reload++)); do
  keys shift+F5
  ready=$((ready + round_videos))
  wait_log ": video ready" "$ready"
done
sample reloaded
figures_of "$reloads reloads" reloaded
growth_row "per reload" loaded reloaded "$reloads"
