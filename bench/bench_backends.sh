#!/usr/bin/env bash
# The software back-end against its two baselines measured in the same run, the decode-only floor
# and the peer (one libVLC player per X window): see bench/lib/whole_program.sh for the figures.
# Usage: bench/bench_backends.sh BUILD_DIR
set -euo pipefail
# shellcheck source=bench/lib/whole_program.sh
source "$(dirname "$0")/lib/whole_program.sh"
bench_setup bench_backends "${1:-build}"
run_table vlc_sw
