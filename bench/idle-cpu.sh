#!/usr/bin/env bash
# What a still window costs: the game in a real window under Xvfb, next to a bare SDL2 window
# that clears and presents at 60 Hz (bench/reference/bare_present.c), measured over the same
# seconds. Screens: the start menu as it plays (the characters' idle motion), the bid station as
# it plays, and the start menu, the bid station and the trade station each held still (F12 with
# --window-shot: the game stops stepping and only builds, draws and presents its frames), at
# 540 x 960 and 1080 x 1920, on SDL's software renderer and on its OpenGL one (Mesa). Every
# program of a round has an X server of its own (so no window covers another) and all of them run
# at once, so all see the same load; the processor time a process took in the measured seconds
# (user + system, from /proc) over those seconds is the share of one core it used. Prints
# min / median / max per screen, size and renderer, and the ratio of the medians to the bare
# window's.
# Targets: a screen where nothing moves at most 2 % of one core; the start menu's idle motion at
# most 3x the bare window.
# Usage: bench/idle-cpu.sh [build-dir (build-release)] [rounds (3)] [seconds (30)]
# FD_IDLE_RENDERERS ("software opengl") and FD_IDLE_SCALES ("0.5 1") choose the cases;
# FD_IDLE_PICTURES=DIR keeps each held screen's picture there, to see that it is the screen named.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build-release}"
runs="${2:-3}"
seconds="${3:-30}"
renderers="${FD_IDLE_RENDERERS:-software opengl}"
scales="${FD_IDLE_SCALES:-0.5 1}"
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || "$root/scripts/deps.sh" "$tool"
done
if [ ! -x "$build/fortune-desk" ] || [ ! -x "$build/fd_bare_present" ]; then
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DFD_TESTS=OFF >/dev/null
  cmake --build "$build" --target fortune-desk fd_bare_present -j5 >/dev/null
fi
work="$(mktemp -d)"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
tick="$(getconf CLK_TCK)"
screens="start start-held bid bid-held trade-held"

# xserver NAME: a display of its own; sets display.
xserver() {
  Xvfb -displayfd 3 -screen 0 1280x2048x24 -nolisten tcp 3>"$work/$1.display" 2>/dev/null &
  pids+=($!)
  for _ in $(seq 100); do
    [ -s "$work/$1.display" ] && break
    sleep 0.05
  done
  display=":$(tr -dc '0-9' <"$work/$1.display")"
}

# cpu PID: the processor ticks the process has used.
cpu() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# window PID DISPLAY: the id of the process's visible window, waiting for it.
window() {
  local w=""
  for _ in $(seq 200); do
    w="$(DISPLAY="$2" xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -n1)" || true
    [ -n "$w" ] && break
    sleep 0.1
  done
  echo "$w"
}

for renderer in $renderers; do
  for scale in $scales; do
    w=$(awk -v s="$scale" 'BEGIN { printf "%d", 1080 * s }')
    h=$(awk -v s="$scale" 'BEGIN { printf "%d", 1920 * s }')
    for r in $(seq "$runs"); do
      declare -A pid=() disp=()
      for screen in $screens; do
        home="$work/$renderer-$scale-$r-$screen"
        mkdir -p "$home/data" "$home/cfg"
        printf '[window]\nscale = %s\n' "$scale" >"$home/settings.toml"
        # A game on its fourth day: the start menu leads to the bid station.
        printf '{"version":1,"ints":{"firstrun":1,"level":4},"floats":{},"strings":{"longmoney":"100000"}}\n' \
          >"$home/data/prefs.json"
        xserver "$renderer-$scale-$r-$screen"
        disp[$screen]="$display"
        DISPLAY="$display" HOME="$home" XDG_DATA_HOME="$home/xdg" XDG_CONFIG_HOME="$home/xdg" \
          SDL_RENDER_DRIVER="$renderer" SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null \
          "$build/fortune-desk" --seed 1 --data-dir "$home/data" --config "$home/settings.toml" \
          --window-shot "$home/held.png" >"$home/out.log" 2>&1 &
        pid[$screen]=$!
        pids+=($!)
      done
      xserver "$renderer-$scale-$r-bare"
      SDL_RENDER_DRIVER="$renderer" DISPLAY="$display" "$build/fd_bare_present" "$w" "$h" >/dev/null 2>&1 &
      bare=$!
      pids+=($!)
      # Each game to its screen, then held (F12 writes its picture and stops the game).
      for screen in $screens; do
        d="${disp[$screen]}"
        wid="$(window "${pid[$screen]}" "$d")"
        [ -n "$wid" ] || { echo "no window for $screen" >&2; exit 1; }
        sleep 2
        case "$screen" in
          bid | bid-held) DISPLAY="$d" xdotool key --window "$wid" Return && sleep 2 ;;
          trade-held) DISPLAY="$d" xdotool key --window "$wid" Return && sleep 2 &&
            DISPLAY="$d" xdotool key --window "$wid" 1 && sleep 2 ;;
        esac
        if [ "${screen%-held}" != "$screen" ]; then
          DISPLAY="$d" xdotool key --window "$wid" F12
          for _ in $(seq 100); do
            [ -s "$work/$renderer-$scale-$r-$screen/held.png" ] && break
            sleep 0.1
          done
        fi
      done
      if [ -n "${FD_IDLE_PICTURES:-}" ]; then
        mkdir -p "$FD_IDLE_PICTURES"
        for screen in $screens; do
          f="$work/$renderer-$scale-$r-$screen/held.png"
          [ ! -s "$f" ] || cp "$f" "$FD_IDLE_PICTURES/$renderer-$w-$r-$screen.png"
        done
      fi
      sleep 1
      declare -A before=()
      for screen in $screens; do before[$screen]=$(cpu "${pid[$screen]}"); done
      bare0=$(cpu "$bare")
      t0=$(date +%s.%N)
      sleep "$seconds"
      t1=$(date +%s.%N)
      load=$(cut -d' ' -f1 /proc/loadavg)
      for screen in $screens; do
        echo "$renderer $w x $h $screen $(cpu "${pid[$screen]}") ${before[$screen]} $t0 $t1 $load" >>"$work/samples"
      done
      echo "$renderer $w x $h bare $(cpu "$bare") $bare0 $t0 $t1 $load" >>"$work/samples"
      for p in "${pid[@]}" "$bare"; do kill "$p" 2>/dev/null || true; done
      for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
      wait 2>/dev/null || true
      pids=()
      unset pid disp before
    done
  done
done
python3 - "$work/samples" "$tick" <<'PY'
import collections, statistics, sys
tick = float(sys.argv[2])
shares = collections.defaultdict(list)
loads = collections.defaultdict(list)
order = []
for line in open(sys.argv[1]):
    renderer, w, _, h, screen, after, before, t0, t1, load = line.split()
    case = (renderer, f"{w} x {h}")
    if case not in order:
        order.append(case)
    shares[case + (screen,)].append(100 * (float(after) - float(before)) / tick / (float(t1) - float(t0)))
    loads[case].append(float(load))
for case in order:
    bare = statistics.median(shares[case + ("bare",)])
    print(f"{case[0]} {case[1]} (load average {min(loads[case]):.1f} to {max(loads[case]):.1f}):")
    for screen in ("bare", "start", "start-held", "bid", "bid-held", "trade-held"):
        s = sorted(shares[case + (screen,)])
        if not s:
            continue
        m = statistics.median(s)
        ratio = "" if screen == "bare" else f", {m / max(bare, 1e-9):.2f}x the bare window"
        print(f"  {screen:11s} {s[0]:5.1f} / {m:5.1f} / {s[-1]:5.1f} % of a core (min / median / max of {len(s)}){ratio}")
PY
