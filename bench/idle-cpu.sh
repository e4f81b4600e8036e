#!/usr/bin/env bash
# What a still window costs: the game in a real window under Xvfb on the start menu for 30 s
# (`--frames 1800` at 60 frames a second, a fresh game), next to a bare SDL2 window that clears
# and presents at 60 Hz for as long (bench/reference/bare_present.c), at 540 x 960 and
# 1080 x 1920. Each round hyperfine runs one of each, so both see the same load; the processor
# time of a run (user + system) over its wall time is the share of one core it took.
# Prints min / median / max per program and size, and the ratio of the medians.
# Target: the game at most 2 % of one core.
# Usage: bench/idle-cpu.sh [build-dir (build-release)] [rounds (3)] [seconds (30)]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build-release}"
runs="${2:-3}"
seconds="${3:-30}"
command -v hyperfine >/dev/null || "$root/scripts/deps.sh" hyperfine
if [ ! -x "$build/fortune-desk" ] || [ ! -x "$build/fd_bare_present" ]; then
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DFD_TESTS=OFF >/dev/null
  cmake --build "$build" --target fortune-desk fd_bare_present -j5 >/dev/null
fi
work="$(mktemp -d)"
xvfb=""
cleanup() {
  [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
if [ -z "${DISPLAY:-}" ]; then
  Xvfb -displayfd 3 -screen 0 1280x2048x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
  xvfb=$!
  for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.05
  done
  export DISPLAY=":$(cat "$work/display")"
fi
frames=$((seconds * 60))
for scale in 0.5 1; do
  w=$(awk -v s="$scale" 'BEGIN { printf "%d", 1080 * s }')
  h=$(awk -v s="$scale" 'BEGIN { printf "%d", 1920 * s }')
  printf '[window]\nscale = %s\n' "$scale" >"$work/settings-$scale.toml"
  game="$build/fortune-desk --frames $frames --data-dir $work/data-$scale --config $work/settings-$scale.toml"
  bare="timeout -s INT $seconds $build/fd_bare_present $w $h"
  # -i: timeout ends the bare window with its own status.
  for r in $(seq "$runs"); do
    hyperfine -N -i --runs 1 --export-json "$work/$scale-$r.json" "$game" "$bare" >/dev/null 2>&1
  done
  python3 - "$w x $h" "$work/$scale"-*.json <<'PY'
import json, statistics, sys
shares = {0: [], 1: []}
for path in sys.argv[2:]:
    for i, r in enumerate(json.load(open(path))["results"]):
        shares[i].append(100 * (r["user"] + r["system"]) / r["mean"])
medians = []
for i, name in ((0, "game"), (1, "bare window")):
    share = sorted(shares[i])
    medians.append(statistics.median(share))
    print(f"{name:12s} {sys.argv[1]}: {share[0]:.1f} / {statistics.median(share):.1f} / {share[-1]:.1f} % of a core"
          f" (min / median / max of {len(share)})")
print(f"ratio game / bare window {sys.argv[1]}: {medians[0] / max(medians[1], 1e-9):.2f}")
PY
done
