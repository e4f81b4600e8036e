#!/usr/bin/env bash
# Speed of the autoplay bot: `fortune-desk --headless --autoplay DAYS` per strategy, several runs
# each; days per second from the wall time of the whole process. Target: 200 days/s for every
# strategy.
# Usage: bench/autoplay.sh [path/to/fortune-desk] [days] [runs]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/start.sh"
bench_start "${1:-}"
days="${2:-500}"
runs="${3:-3}"
: >"$work/settings.toml"
for strategy in careful greedy idle; do
  rates=()
  for _ in $(seq "$runs"); do
    t0=$(date +%s%N)
    "$bin" --headless --autoplay "$days" --strategy "$strategy" --config "$work/settings.toml" >/dev/null 2>&1
    t1=$(date +%s%N)
    rates+=("$(awk -v d="$days" -v ns="$((t1 - t0))" 'BEGIN { printf "%.1f", d / (ns / 1e9) }')")
  done
  printf '%s\n' "${rates[@]}" | sort -n | awk -v s="$strategy" -v d="$days" -v runs="$runs" '
    { r[NR] = $1 } END { printf "autoplay %s, %d days, %d runs: min %.1f, median %.1f, max %.1f days/s\n",
                         s, d, runs, r[1], r[int((NR + 1) / 2)], r[NR] }'
done
