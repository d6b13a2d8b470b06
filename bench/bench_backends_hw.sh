#!/usr/bin/env bash
# The hardware back-ends against the same two baselines as bench/bench_backends.sh, measured in the
# same run (see bench/lib/whole_program.sh). Under Xvfb libVLC's OpenGL output renders on the CPU
# (Mesa's llvmpipe, inside the program's processes), which a desktop with a GPU does not: the
# figures are an upper bound. libVLC picks the output itself for an embedded window, whatever
# "--vout" says.
# Usage: bench/bench_backends_hw.sh BUILD_DIR   (BENCH_DRIVERS, "vlc_hw vlc_hw_sp")
set -euo pipefail
# shellcheck source=bench/lib/whole_program.sh
source "$(dirname "$0")/lib/whole_program.sh"
bench_setup bench_backends_hw "${1:-build}"
# shellcheck disable=SC2086
run_table ${BENCH_DRIVERS:-vlc_hw vlc_hw_sp}
