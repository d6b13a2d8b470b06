#!/usr/bin/env bash
# Cells that heal themselves: BENCH_CELLS (64) cells of one live HLS stream whose server is gone
# for BENCH_DOWN (5) seconds every BENCH_PERIOD (30) seconds, over BENCH_DURATION (300) seconds
# after the cells started (BENCH_WARMUP, 60 s, during which the server stays up). From the
# program's log (each cell's "unhealthy" and "playing again") and the server's own record of its
# drops it prints, per cell, the share of the time it moved, counting every drop it noticed as
# lost from the server's drop (or from its last recovery, when later) until the cell played again,
# so that pictures a player still showed from its buffer after a drop count as lost; the recovery
# times from the server's return to the cell's first new picture (median, worst); and the CPU of the interface process, where the watch of every cell runs
# (the in-process benchmark BM_CellWatchTick gives the watch's own cost per tick).
# Overrides: BENCH_DRIVER (vlc_sw), BENCH_KEEP=1 keeps the work folder with the program's log.
# Usage: bench/bench_healing.sh BUILD_DIR
set -euo pipefail
# shellcheck source=bench/lib/whole_program.sh
source "$(dirname "$0")/lib/whole_program.sh"
bench_display_setup bench_healing "${1:-build}" ffmpeg python3
cells=${BENCH_CELLS:-64}
period=${BENCH_PERIOD:-30}
down=${BENCH_DOWN:-5}
duration=${BENCH_DURATION:-300}
warmup=${BENCH_WARMUP:-60}
driver=${BENCH_DRIVER:-vlc_sw}

# 2 s segments of a small moving picture, made once.
segments="$bench_build/bench-media/heal-hls"
if [ ! -s "$segments/index.m3u8" ]; then
  mkdir -p "$segments"
  ffmpeg -nostdin -loglevel error -y -f lavfi -i "testsrc2=size=320x180:rate=25" -t 30 -an -c:v libx264 \
    -preset veryfast -pix_fmt yuv420p -g 50 -sc_threshold 0 -f hls -hls_time 2 -hls_playlist_type vod \
    -hls_segment_filename "$segments/seg_%03d.ts" "$segments/index.m3u8" || bench_fail "cannot make the segments"
fi
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 "$bench_here/tools/flaky_hls_server.py" "$port" "$segments" "$period" "$down" "$warmup" >"$work/server.out" &
server_pid=$!
trap 'kill "$server_pid" 2>/dev/null || true; bench_cleanup' EXIT

home="$work/home"
data="$home/orvandel/Tessamorph"
mkdir -p "$data"
printf '[player]\nvideo_driver=%s\none_instance=false\n[misc]\nvlc_options=--aout=dummy\nmouse_hide=false\noverlay_timeout=1\n[logging]\nlog_level=20\n' \
  "$driver" >"$data/settings.ini"
urls=()
for ((i = 0; i < cells; i++)); do urls+=("http://127.0.0.1:$port/live.m3u8?cell=$i"); done
XDG_DATA_HOME="$home" XDG_CONFIG_HOME="$home" QT_QPA_PLATFORM=xcb "$bench_build/tessamorph" "${urls[@]}" \
  >"$work/program.out" 2>&1 &
subject_pid=$!
screen_filling_window >/dev/null || bench_fail "the window never appeared; $(tail -3 "$work/program.out")"
sleep "$warmup"
clock_ticks=$(getconf CLK_TCK)
started=$(date +%s%3N)
before=$(cpu_ticks "$subject_pid")
sleep "$duration"
after=$(cpu_ticks "$subject_pid")
ended=$(date +%s%3N)
kill -INT "$subject_pid"
wait "$subject_pid" || true
subject_pid=""

python3 - "$data/tessamorph.log" "$work/server.out" "$started" "$ended" "$cells" \
  "$(awk -v t=$((after - before)) -v hz="$clock_ticks" -v s=$(((ended - started) / 1000)) 'BEGIN {printf "%.3f", t / hz / s}')" <<'PYTHON'
import datetime, re, statistics, sys
log, server, started, ended, cells, cores = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4]), int(sys.argv[5]), sys.argv[6]
def ms(stamp):
    return int(datetime.datetime.strptime(stamp, "%Y-%m-%d %H:%M:%S,%f").timestamp() * 1000)
changes = [(kind, int(at)) for kind, at in (line.split() for line in open(server))]
downs = [at for kind, at in changes if kind == "down"]
ups = [at for kind, at in changes if kind == "up"]
line = re.compile(r"^(\S+ \S+) \(\d+\) \| CellHealth \| INFO \| ([0-9a-f]{16}): (unhealthy|playing again)")
events = {}
for text in open(log, errors="replace"):
    match = line.match(text)
    if match: events.setdefault(match.group(2), []).append((ms(match.group(1)), match.group(3)))
shares, recoveries = [], []
for cell in list(events) + [None] * (cells - len(events)):
    lost, since, last_back = 0, None, 0
    for at, what in events.get(cell, []):
        if what == "unhealthy" and since is None:
            # Lost from the drop that caused it, or from when it last played again after that drop.
            since = max([d for d in downs if d <= at] + [last_back] or [at])
        elif what == "playing again" and since is not None:
            lost += max(0, min(at, ended) - max(since, started))
            back = [u for u in ups if u <= at and u >= since]
            if back and at >= started: recoveries.append((at - back[-1]) / 1000)
            since, last_back = None, at
    if since is not None: lost += max(0, ended - max(since, started))
    shares.append(100 * (1 - lost / (ended - started)))
drops = len([d for d in downs if started <= d <= ended])
print(f"{cells} cells, {drops} drops of the server in {(ended - started) / 1000:.0f} s")
print(f"moving: median {statistics.median(shares):.1f} %, lowest cell {min(shares):.1f} %")
if recoveries:
    print(f"recovery after the server's return: median {statistics.median(recoveries):.2f} s, worst {max(recoveries):.2f} s ({len(recoveries)} recoveries)")
else:
    print("recovery after the server's return: none seen")
print(f"interface process: {cores} cores")
PYTHON
