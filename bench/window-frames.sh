#!/usr/bin/env bash
# Frame times of the game in a real window: the autoplay bot plays a fresh game (the start menu,
# then day after day at the desk's stations) in a window under Xvfb on SDL's software renderer
# for a number of seconds, and the game writes how long each frame's work took (events, the
# step, drawing and the present; FD_FRAME_TIMES). Prints, per round, the frames, p50 / p99 / max
# and how many frames took over 8 ms (the first second, the window opening and the first scene
# loading, apart), then min / median / max over the rounds, with the load average before and
# after. Target: no frame over 8 ms at 1080 x 1920 with `cpus` 0,1.
# Usage: bench/window-frames.sh [fortune-desk binary] [rounds (3)] [seconds (60)] [scale (1)] [cpus (0,1)]
#   scale 1 is 1080 x 1920, 0.5 is 540 x 960; cpus "" runs on every CPU. FD_RENDER_THREADS passes through.
set -euo pipefail
# shellcheck source=bench/lib/start.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/start.sh"
bench_start "${1:-}"
rounds="${2:-3}"
seconds="${3:-60}"
scale="${4:-1}"
cpus="${5-0,1}"
[ -n "${DISPLAY:-}" ] || bench_xvfb
pin=()
[ -z "$cpus" ] || pin=(taskset -c "$cpus")
echo "window frames: scale $scale, ${seconds} s a round, cpus ${cpus:-all}, load before: $(cut -d' ' -f1-3 /proc/loadavg)"
for r in $(seq "$rounds"); do
  home="$work/home-$r"
  mkdir -p "$home/data" "$home/cfg"
  printf '[window]\nscale = %s\n' "$scale" >"$home/settings.toml"
  # The bot has days enough to play for the whole time; the signal ends the run as closing would.
  HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/cfg" SDL_RENDER_DRIVER=software \
    FD_FRAME_TIMES="$work/frames-$r.txt" \
    timeout -s TERM "$seconds" "${pin[@]}" "$bin" --autoplay 100000 --seed "$r" \
    --data-dir "$home/data" --config "$home/settings.toml" >"$work/out-$r.txt" 2>&1 || true
done
python3 - "$work" "$rounds" <<'PY'
import statistics, sys
work, rounds = sys.argv[1], int(sys.argv[2])
rows = []
for r in range(1, rounds + 1):
    try:
        t = [float(x) for x in open(f"{work}/frames-{r}.txt") if x.strip()]
    except OSError:
        t = []
    if len(t) < 120:
        print(f"round {r}: only {len(t)} frames; the game's output:")
        print(open(f"{work}/out-{r}.txt").read()[-2000:])
        continue
    # The first second (window, fonts, the first scene) apart: a start, not a hitch in play.
    first, t = t[:60], t[60:]
    s = sorted(t)
    p = lambda q: s[min(len(s) - 1, int(len(s) * q))]
    slow = sum(1 for x in t if x > 8)
    rows.append((p(0.5), p(0.99), s[-1], slow))
    print(f"round {r}: {len(t)} frames, p50 {p(0.5):.2f} ms, p99 {p(0.99):.2f} ms, max {s[-1]:.2f} ms, "
          f"{slow} over 8 ms ({100 * slow / len(t):.2f} %); the first second: max {max(first):.1f} ms")
if rows:
    for i, name in enumerate(("p50 ms", "p99 ms", "max ms", "frames over 8 ms")):
        v = sorted(x[i] for x in rows)
        print(f"{name:17s} min / median / max of {len(v)}: {v[0]:.2f} / {statistics.median(v):.2f} / {v[-1]:.2f}")
PY
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
