#!/usr/bin/env bash
# Resident memory of the game over played days: the autoplay bot plays a fresh game in the window
# (under its own Xvfb, so SDL's software renderer draws every frame) at 540 x 960 and 1080 x 1920,
# and headless. For each run: the peak (/usr/bin/time -v), the resident size sampled from
# /proc/PID/status when the checkpoint day is reached and at the last day.
# Targets: the window at most 60 MB after the checkpoint and no more at the end than there; the
# headless run at most 25 MB.
# Usage: bench/memory.sh [path/to/fortune-desk] [days (40)] [checkpoint (20)] [headless runs (3)]
# FD_MEMORY_SCALES="0.5 1" picks the window scales (of 1080 x 1920); "" skips the window.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/start.sh"
bench_start "${1:-}"
days="${2:-40}"
checkpoint="${3:-20}"
runs="${4:-3}"
scales="${FD_MEMORY_SCALES-0.5 1}"

# One run in the background, sampled every 0.2 s: "seconds day VmRSS VmHWM" (kB) per line. The day
# comes from the progress lines the run writes to standard error.
sample_run() {
  local label="$1"
  shift
  /usr/bin/time -v -o "$work/$label.time" "$bin" "$@" >"$work/$label.out" 2>"$work/$label.err" &
  local tpid=$! pid="" t0
  t0=$(date +%s%N)
  for _ in $(seq 50); do
    pid=$(pgrep -P "$tpid" || true)
    [ -n "$pid" ] && break
    sleep 0.05
  done
  : >"$work/$label.rss"
  while [ -n "$pid" ] && [ -r "/proc/$pid/status" ]; do
    local rss hwm day
    rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status" 2>/dev/null || true)
    hwm=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status" 2>/dev/null || true)
    day=$(tr '\r' '\n' <"$work/$label.err" | sed -n 's|.* \([0-9][0-9]*\)/[0-9]* days.*|\1|p' | tail -1)
    [ -n "$rss" ] && echo "$((($(date +%s%N) - t0) / 1000000)) ${day:-0} $rss $hwm" >>"$work/$label.rss"
    sleep 0.2
  done
  wait "$tpid" || {
    echo "$label: the run failed:" >&2
    tail -5 "$work/$label.err" >&2
    return 1
  }
}

mb() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }
# The larger of what /usr/bin/time saw and the last VmHWM sampled.
peak_kb() {
  local t h
  t=$(awk -F: '/Maximum resident set size/ { gsub(/ /, "", $2); print $2 }' "$work/$1.time")
  h=$(tail -1 "$work/$1.rss" | awk '{ print $4 }')
  echo $((t > ${h:-0} ? t : ${h:-0}))
}
# Resident size at the first sample taken on or after day $2.
rss_at_day() { awk -v d="$2" '$2 >= d { print $3; exit }' "$work/$1.rss"; }
last_rss() { tail -1 "$work/$1.rss" | awk '{ print $3 }'; }
# Median resident size of the samples taken from day $2 up to (not including) day $3: the size
# moves with the screen shown, so a stretch of play says more than one sample. The day is known
# to ten days (the run's progress lines).
median_rss() {
  awk -v a="$2" -v b="$3" '$2 >= a && $2 < b { print $3 }' "$work/$1.rss" | sort -n |
    awk '{ v[NR] = $1 } END { if (NR) print v[int((NR + 1) / 2)]; else print 0 }'
}

if [ -n "$scales" ]; then
  bench_xvfb
  for scale in $scales; do
    label="window-$scale"
    printf '[window]\nscale = %s\n' "$scale" >"$work/$label.toml"
    sample_run "$label" --autoplay "$days" --config "$work/$label.toml" --data-dir "$work/$label-data"
    size=$(awk -v s="$scale" 'BEGIN { printf "%d x %d", 1080 * s, 1920 * s }')
    at=$(rss_at_day "$label" "$checkpoint")
    end=$(last_rss "$label")
    [ -n "${FD_MEMORY_KEEP:-}" ] && cp "$work/$label.rss" "$FD_MEMORY_KEEP-$label.rss"
    after=$(median_rss "$label" "$checkpoint" $((checkpoint + 10)))
    last=$(median_rss "$label" $((days - 10)) "$days")
    echo "window $size, $days days: peak $(mb "$(peak_kb "$label")") MB, day $checkpoint $(mb "${at:-0}") MB," \
      "day $days $(mb "${end:-0}") MB (target <= 60 MB, day $days <= day $checkpoint); median over days" \
      "$checkpoint-$((checkpoint + 9)) $(mb "$after") MB, over days $((days - 10))-$((days - 1)) $(mb "$last") MB"
  done
fi

for n in "$checkpoint" "$days"; do
  peaks=() ends=()
  for r in $(seq "$runs"); do
    label="headless-$n-$r"
    sample_run "$label" --headless --autoplay "$n" --config /dev/null --data-dir "$work/$label-data"
    peaks+=("$(peak_kb "$label")")
    ends+=("$(last_rss "$label")")
  done
  stats() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { printf "%.1f / %.1f / %.1f", v[1] / 1024, v[int((NR + 1) / 2)] / 1024, v[NR] / 1024 }'; }
  echo "headless, $n days ($runs runs, min / median / max): peak $(stats "${peaks[@]}") MB, last sample" \
    "$(stats "${ends[@]}") MB (target <= 25 MB)"
done
