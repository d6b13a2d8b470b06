#!/usr/bin/env bash
# Runs the in-process benchmarks, then every whole-program benchmark script under bench/.
set -euo pipefail
build=${1:-build}
"$build/tessamorph_bench" --benchmark_counters_tabular=true
for script in bench/*.sh; do
  [ -e "$script" ] || continue
  echo "== $script"
  bash "$script" "$build"
done
