#!/usr/bin/env bash
# Playing in step: how far apart the cells' pictures are, read from screenshots of the whole grid
# (each cell's bar-coded frame number, frame_code_source in scripts/media-gen.sh). Two groups: 16
# copies of one 25 fps clip (4 × 4) and four clips of 24, 25, 30 and 60 fps (2 × 2). At each
# point -- right after start, after pause and play, after a seek, at speed 1.5, back at speed 1,
# and after BENCH_PLAY_MINUTES of play -- it takes BENCH_SHOTS screenshots a second apart. In each
# shot a cell's error is its frame's time minus the median time of the cells; a row prints, over
# the shots, the median of the cells' median |error| and the worst |error| of any cell, in ms.
# Beside it: the clock's own view, the median |error| it estimated from the players' time reports
# (its debug log), and how many time reports a cell sends per second. The goal is every cell
# within one frame time (40 ms at 25 fps).
# Overrides: BENCH_PLAY_MINUTES (1; the long point of the goal is 10), BENCH_SHOTS (5),
# BENCH_DRIVER (vlc_sw), BENCH_GROUPS ("copies rates"), BENCH_KEEP=1 keeps the work folder.
# Usage: bench/bench_play_in_step.sh BUILD_DIR
set -euo pipefail
# shellcheck source=bench/lib/whole_program.sh
source "$(dirname "$0")/lib/whole_program.sh"
bench_display_setup bench_play_in_step "${1:-build}" ffmpeg import
play_minutes=${BENCH_PLAY_MINUTES:-1}
shots=${BENCH_SHOTS:-5}
driver=${BENCH_DRIVER:-vlc_sw}
groups=${BENCH_GROUPS:-"copies rates"}
reader="$bench_build/tessamorph_frame_code"
[ -x "$reader" ] || bench_fail "no $reader: build the benchmarks first"
# shellcheck source=scripts/media-gen.sh
source "$bench_here/../scripts/media-gen.sh"

# Clips long enough for the whole run without looping: the long play, the seek to 70 % and margin.
clip_seconds=$(awk -v m="$play_minutes" 'BEGIN {print int(m * 60 * 1.5 + 180)}')
out="$work/media"
mkdir -p "$out"
for rate in 24 25 30 60; do
  gen "step$rate.mp4" -f lavfi -i "$(frame_code_source "$rate")" -t "$clip_seconds" \
    -c:v libx264 -preset ultrafast -pix_fmt yuv420p -g "$rate" -f mp4 || bench_fail "cannot make the clips"
done

point_at_first_cell() { xdotool mousemove 100 100; sleep 0.3; }
point_away() { xdotool mousemove 1919 1079; sleep 1.5; }

# RATES...: reads BENCH_SHOTS shots; prints "median worst" of the errors in ms, or "- -" when
# some cell showed no frame in every shot.
spread_row() {
  local side=$1; shift
  local rates="$*" shot line lines=()
  for ((s = 0; s < shots; s++)); do
    shot="$work/shot.png"
    import -window root "$shot"
    line=$("$reader" "$shot" "$side" "$side")
    lines+=("$line")
    sleep 1
  done
  printf '%s\n' "${lines[@]}" | awk -v rates="$rates" '
    function median(a, n,   i, j, t) {
      for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (a[j] < a[i]) { t = a[i]; a[i] = a[j]; a[j] = t }
      return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
    }
    BEGIN { cells = split(rates, rate, " ") }
    {
      n = 0
      for (c = 1; c <= cells; c++) {
        if ($c == "-" || $c == "") next
        time[c] = $c * 1000 / rate[c]; sorted[++n] = time[c]
      }
      mid = median(sorted, n)
      for (c = 1; c <= cells; c++) { d = time[c] - mid; err[c] = d < 0 ? -d : d; if (err[c] > worst) worst = err[c] }
      shot_median[++read] = median(err, cells)
    }
    END {
      if (!read) { print "- -"; exit }
      printf "%.0f %.0f\n", median(shot_median, read), worst
    }'
}

# The clock's estimated errors since the given log line: the median of their sizes, and the
# median of the time reports per second.
clock_view() {
  tail -n +"$1" "$log" | grep -F "errors:" | sed 's/.*errors: //' | tr ',' '\n' |
    awk '$2 != "-" && $2 != "" { e = $2 < 0 ? -$2 : $2; errs[++n] = e; gsub(/[(\/s)]/, "", $3); reps[n] = $3 }
      function median(a, n,   i, j, t) {
        for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (a[j] < a[i]) { t = a[i]; a[i] = a[j]; a[j] = t }
        return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
      }
      END { if (n) printf "%.0f %.1f\n", median(errs, n), median(reps, n); else print "- -" }'
}

row() {
  local point=$1 side=$2; shift 2
  local from; from=$(($(wc -l <"$log") + 1))
  local spread; spread=$(spread_row "$side" "$@")
  printf '%-8s %-22s %-8s %-8s %-10s %-10s\n' "$group" "$point" $spread $(clock_view "$from")
}

# GROUP SIDE RATES...
run_group() {
  group=$1 local_side=$2; shift 2
  local rates=("$@") files=() rate
  for rate in "${rates[@]}"; do files+=("$out/step$rate.mp4"); done
  local home="$work/home-$group" data
  data="$home/orvandel/Tessamorph"
  rm -rf "$home" && mkdir -p "$data"
  printf '[player]\nvideo_driver=%s\none_instance=false\n[playlist]\nseek_sync_mode=play_in_step\ngrid_fit=false\ntrack_changes=false\n[misc]\nvlc_options=--aout=dummy\nmouse_hide=false\noverlay_timeout=1\n[logging]\nlog_level=10\n' \
    "$driver" >"$data/settings.ini"
  log="$data/tessamorph.log"
  XDG_DATA_HOME="$home" XDG_CONFIG_HOME="$home" QT_QPA_PLATFORM=xcb "$bench_build/tessamorph" "${files[@]}" \
    >"$work/program.out" 2>&1 &
  subject_pid=$!
  window_id=$(screen_filling_window) || bench_fail "the window never appeared"
  wait_log "| Load finished" "${#files[@]}"
  point_away
  sleep 3
  row "start" "$local_side" "${rates[@]}"
  point_at_first_cell; keys ctrl+space; sleep 2; keys ctrl+space; point_away
  row "pause, play" "$local_side" "${rates[@]}"
  point_at_first_cell; keys 7; point_away
  row "seek to 70 %" "$local_side" "${rates[@]}"
  point_at_first_cell; keys c c c c c; point_away
  wait_log "Clock speed 1.5" 1
  row "speed 1.5" "$local_side" "${rates[@]}"
  point_at_first_cell; keys z; point_away
  row "speed 1 again" "$local_side" "${rates[@]}"
  # Back near the start, so that the long play stays inside the clips.
  point_at_first_cell; keys 0; point_away
  sleep "$(awk -v m="$play_minutes" 'BEGIN {print m * 60}')"
  row "after $play_minutes min" "$local_side" "${rates[@]}"
  kill -INT "$subject_pid"
  wait "$subject_pid" || true
  subject_pid=""
}

printf '%-8s %-22s %-8s %-8s %-10s %-10s\n' group point median worst clock_est reports/s
for g in $groups; do
  case $g in
    copies) run_group copies 4 25 25 25 25 25 25 25 25 25 25 25 25 25 25 25 25 ;;
    rates) run_group rates 2 24 25 30 60 ;;
    *) bench_fail "unknown group $g" ;;
  esac
done
