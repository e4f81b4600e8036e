#!/usr/bin/env bash
# Start-up cost of the game: `fortune-desk --headless --frames 1` from exec to exit (wall time
# over several runs, after one warm-up), and its peak resident memory. Targets: 150 ms, 60 MB.
# Usage: bench/startup.sh [path/to/fortune-desk] [runs]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/start.sh"
bench_start "${1:-}"
runs="${2:-20}"
args=(--headless --frames 1 --data-dir "$work/data" --config "$work/settings.toml")
printf '[window]\nscale = 0.5\n' >"$work/settings.toml"

"$bin" "${args[@]}" >/dev/null 2>&1  # warm the file cache and fontconfig's cache
times=()
for _ in $(seq "$runs"); do
  t0=$(date +%s%N)
  "$bin" "${args[@]}" >/dev/null 2>&1
  t1=$(date +%s%N)
  times+=($(((t1 - t0) / 1000)))
done
printf '%s\n' "${times[@]}" | sort -n | awk -v runs="$runs" '
  { t[NR] = $1; sum += $1 }
  END { printf "startup (%d runs): min %.1f ms, median %.1f ms, mean %.1f ms, max %.1f ms (target <= 150 ms)\n",
        runs, t[1] / 1000, t[int((NR + 1) / 2)] / 1000, sum / NR / 1000, t[NR] / 1000 }'
if [ -x /usr/bin/time ]; then
  kb=$(/usr/bin/time -v "$bin" "${args[@]}" 2>&1 >/dev/null | awk -F: '/Maximum resident set size/ { gsub(/ /, "", $2); print $2 }')
  echo "peak memory: $((kb / 1024)) MB ($kb kB; target < 60 MB)"
fi
