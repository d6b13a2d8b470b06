#!/usr/bin/env bash
# Generates a few short sample clips (moving test pattern and a tone) once, into the given folder.
set -euo pipefail
out=${1:?output folder}
mkdir -p "$out"
# shellcheck source=/dev/null
source "$(dirname "$0")/media-gen.sh"
gen testsrc.mp4 -f lavfi -i testsrc2=size=640x360:rate=30 -f lavfi -i sine=frequency=440 \
  -t 20 -c:v libx264 -pix_fmt yuv420p -c:a aac -shortest
gen mandelbrot.mp4 -f lavfi -i mandelbrot=size=640x360:rate=25 -f lavfi -i sine=frequency=660 \
  -t 20 -c:v libx264 -pix_fmt yuv420p -c:a aac -shortest
gen smpte.webm -f lavfi -i smptebars=size=640x360:rate=30 -f lavfi -i sine=frequency=330 \
  -t 20 -c:v libvpx-vp9 -deadline realtime -cpu-used 8 -c:a libopus -shortest
