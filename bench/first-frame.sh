#!/usr/bin/env bash
# The first frame in a window: `fortune-desk --frames 1` (open the window, draw the start menu
# once, quit as the game does) from exec to exit, next to a bare SDL2 program that opens a window
# of the same size with the same renderer choice and presents one cleared frame
# (bench/reference/bare_window.c). Both run under Xvfb (started here when DISPLAY is unset),
# alternately, after a warm-up; min / median / max of the runs and the ratio of the medians.
# Target: the game within 2x of the bare window.
# Usage: bench/first-frame.sh [build-dir] [runs]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build-release}"
runs="${2:-20}"
if [ ! -x "$build/fortune-desk" ] || [ ! -x "$build/fd_bare_window" ]; then
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DFD_TESTS=OFF >/dev/null
  cmake --build "$build" --target fortune-desk fd_bare_window -j"$(nproc)" >/dev/null
fi
work="$(mktemp -d)"
xvfb=""
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
if [ -z "${DISPLAY:-}" ]; then
  command -v Xvfb >/dev/null || { echo "first-frame: no DISPLAY and no Xvfb" >&2; exit 1; }
  display=":$((200 + RANDOM % 500))"
  Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  export DISPLAY="$display"
  for _ in $(seq 50); do
    [ -e "/tmp/.X11-unix/X${display#:}" ] && break
    sleep 0.1
  done
fi
printf '[window]\nscale = 0.5\n' >"$work/settings.toml"
game=("$build/fortune-desk" --frames 1 --data-dir "$work/data" --config "$work/settings.toml")
bare=("$build/fd_bare_window" 540 960)

"${game[@]}" >/dev/null 2>&1 || { echo "first-frame: the game did not run in a window" >&2; exit 1; }
"${bare[@]}" >/dev/null 2>&1

if command -v hyperfine >/dev/null; then
  hyperfine -N --warmup 2 --runs "$runs" "${game[*]}" "${bare[*]}"
  exit 0
fi
gameTimes=()
bareTimes=()
stamp() { date +%s%N; }
for _ in $(seq "$runs"); do
  t0=$(stamp)
  "${game[@]}" >/dev/null 2>&1
  t1=$(stamp)
  "${bare[@]}" >/dev/null 2>&1
  t2=$(stamp)
  gameTimes+=($(((t1 - t0) / 1000)))
  bareTimes+=($(((t2 - t1) / 1000)))
done
summary() {
  printf '%s\n' "$@" | sort -n | awk '{ t[NR] = $1 } END { printf "%.1f %.1f %.1f", t[1] / 1000, t[int((NR + 1) / 2)] / 1000, t[NR] / 1000 }'
}
read -r gmin gmed gmax <<<"$(summary "${gameTimes[@]}")"
read -r bmin bmed bmax <<<"$(summary "${bareTimes[@]}")"
echo "first frame in a window, $runs runs, min / median / max ms:"
echo "  fortune-desk --frames 1   $gmin / $gmed / $gmax"
echo "  bare SDL2 window          $bmin / $bmed / $bmax"
awk -v g="$gmed" -v b="$bmed" 'BEGIN { printf "  ratio of the medians      %.2fx (target <= 2x)\n", g / b }'
