#!/usr/bin/env bash
# What a real window shows, read back from the X server, against the game's own frame of the same
# moment. The game runs in an Xvfb window (with openbox, so full screen works as on a desktop), on
# SDL's software renderer or on its OpenGL one (Mesa's software GL), and is driven with keys and clicks to the start menu, the bid station, the trade
# station, a shop and the welcome-back panel, at 540 x 960, at 1080 x 1920, after a resize to
# another aspect, in full screen, after the window was unmapped and mapped again and after it was
# minimised and restored. At each
# moment F12 makes the game write the picture it should show (--window-shot: drawn afresh by the
# offscreen renderer at the window's size) and hold still; the window is then captured with
# ImageMagick's `import` and compared pixel for pixel.
#
# window-picture.sh GAME_BINARY software|opengl OUT_DIR
# Exits 77 (skipped) only when Xvfb cannot start. Xvfb picks a free display (FD_TEST_DISPLAY
# names one instead).
set -uo pipefail
game="$1"
renderer="$2"
out="$3"
mkdir -p "$out"
work="$(mktemp -d)"
xvfb_pid=""
wm_pid=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null && wait "$game_pid" 2>/dev/null
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null && wait "$wm_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

for tool in Xvfb openbox xdotool xprop import compare convert identify; do
  if ! command -v "$tool" >/dev/null; then
    echo "FAIL: $tool is missing; scripts/deps.sh installs it" >&2
    exit 1
  fi
done

# Pixels may differ by this much in a channel, and this share of them may differ at all.
fuzz="2%"
per_million=200

# --- the X server ----------------------------------------------------------------------------
started=0
if [ -n "${FD_TEST_DISPLAY:-}" ]; then
  n="${FD_TEST_DISPLAY#:}"
  Xvfb ":$n" -screen 0 1200x2000x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
else
  # The server picks a free display itself and says which: two runs side by side (ctest -j) can
  # never share one, as they could when each probed the lock files.
  Xvfb -displayfd 3 -screen 0 1200x2000x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do
    n="$(tr -dc '0-9' <"$work/display")"
    [ -n "$n" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
fi
if [ -n "${n:-}" ]; then
  for _ in $(seq 50); do
    kill -0 "$xvfb_pid" 2>/dev/null || break
    DISPLAY=":$n" xdotool getmouselocation >/dev/null 2>&1 && started=1 && break
    sleep 0.1
  done
fi
if [ "$started" -ne 1 ]; then
  echo "SKIP: Xvfb could not start a display here:" >&2
  cat "$work/xvfb.log" >&2
  exit 77
fi
export DISPLAY=":$n"
openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
for _ in $(seq 50); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
echo "Xvfb and openbox on $DISPLAY"

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# --- the game --------------------------------------------------------------------------------
# start SCALE PREFS_INTS: a fresh home with a save at the given day, the game in a window.
wid=""
start() {
  local scale="$1" ints="$2"
  home="$work/home-$renderer-$scale-$RANDOM"
  mkdir -p "$home/data/fortune-desk" "$home/cfg/fortune-desk"
  printf '[window]\nscale = %s\n' "$scale" >"$home/cfg/fortune-desk/settings.toml"
  printf '{"version":1,"ints":{%s},"floats":{},"strings":{"longmoney":"100000"}}\n' "$ints" \
    >"$home/data/fortune-desk/prefs.json"
  shot="$home/expected.png"
  HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/cfg" SDL_RENDER_DRIVER="$renderer" \
    SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null "$game" --seed 1 --window-shot "$shot" >"$home/out.log" 2>&1 &
  game_pid=$!
  wid=""
  for _ in $(seq 200); do
    wid="$(xdotool search --onlyvisible --name '^Fortune Desk$' 2>/dev/null | head -n1)"
    [ -n "$wid" ] && break
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
  done
  if [ -z "$wid" ]; then
    fail "$renderer: the game's window did not show"
    cat "$home/out.log" >&2
    return 1
  fi
  if ! grep -q "window .*, $renderer renderer" "$home/out.log" 2>/dev/null; then
    sleep 0.5
    if ! grep -q "window .*, $renderer renderer" "$home/out.log"; then
      fail "the game did not open SDL's $renderer renderer:"
      cat "$home/out.log" >&2
    fi
  fi
}

stop() {
  kill "$game_pid" 2>/dev/null
  wait "$game_pid" 2>/dev/null
  game_pid=""
  # The next window must not be taken for this one.
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name '^Fortune Desk$' >/dev/null 2>&1 || break
    sleep 0.1
  done
}

key() { xdotool key --window "$wid" "$@"; }
# click LX LY: a point of the 1080 x 1920 screen, top-left origin, through the window's letterbox.
click() {
  local geo w h
  geo="$(xdotool getwindowgeometry --shell "$wid")"
  w="$(sed -n 's/^WIDTH=//p' <<<"$geo")"
  h="$(sed -n 's/^HEIGHT=//p' <<<"$geo")"
  read -r x y < <(awk -v w="$w" -v h="$h" -v lx="$1" -v ly="$2" 'BEGIN {
    s = w / 1080; if (h / 1920 < s) s = h / 1920;
    printf "%d %d\n", (w - 1080 * s) / 2 + lx * s, (h - 1920 * s) / 2 + ly * s }')
  xdotool mousemove --window "$wid" "$x" "$y" click 1
}

# differing A B DIFF: how many pixels differ beyond the fuzz (a huge number when sizes differ).
differing() {
  local n
  n="$(compare -metric AE -fuzz "$fuzz" "$1" "$2" "$3" 2>&1)"
  [[ "$n" =~ ^[0-9]+$ ]] && echo "$n" || echo 999999999
}

# check NAME: compares the window with the picture the game wrote, capturing again for a few
# seconds while the window may still be catching up; keeps both and their difference in OUT_DIR.
check() {
  local name="$1" n=999999999 limit w h
  for _ in $(seq 30); do
    sleep 0.25
    import -window "$wid" "$out/$name-window.png" 2>/dev/null || continue
    n="$(differing "$out/$name-window.png" "$shot" "$out/$name-diff.png")"
    [ "$n" -eq 0 ] && break
  done
  cp "$shot" "$out/$name-own.png"
  read -r w h < <(identify -format '%w %h\n' "$shot")
  limit=$((w * h * per_million / 1000000))
  if [ "$n" -le "$limit" ]; then
    echo "ok   $name: ${w}x$h, $n pixels differ (at most $limit)"
  else
    fail "$name: ${w}x$h, $n pixels of the window differ from the game's own frame (at most $limit); see $out/$name-*.png"
  fi
}

# after ACTION...: does it and waits until the window shows something else (a loaded machine may
# take a while), then lets the screen settle, so each check is of the screen it names.
after() {
  local before="$work/before.png" now="$work/now.png" n
  import -window "$wid" "$before" 2>/dev/null
  "$@"
  for _ in $(seq 60); do
    sleep 0.25
    import -window "$wid" "$now" 2>/dev/null || continue
    n="$(differing "$now" "$before" null:)"
    # A screen's worth of change, not a blinking marker.
    [ "$n" -gt 50000 ] && sleep "$settle" && return 0
  done
  fail "the window did not change after: $*"
  return 1
}
settle=2

# settled: waits until the window's size has stayed the same for half a second (a loaded window
# manager may take a while to finish a resize or full screen), so the picture the game writes next
# is at the size the window keeps.
settled() {
  local last="" now same=0
  for _ in $(seq 100); do
    now="$(xdotool getwindowgeometry --shell "$wid" 2>/dev/null | grep -E '^(WIDTH|HEIGHT)=' | tr '\n' ' ')"
    if [ -n "$now" ] && [ "$now" = "$last" ]; then
      same=$((same + 1))
      [ "$same" -ge 5 ] && return 0
    else
      same=0
    fi
    last="$now"
    sleep 0.1
  done
  fail "the window's size did not settle: $last"
  return 1
}

# hold: F12 makes the game write its picture and stand still.
hold() {
  rm -f "$shot"
  key F12
  for _ in $(seq 200); do
    [ -s "$shot" ] && return 0
    sleep 0.1
  done
  fail "the game wrote no picture after F12"
  cat "$home/out.log" >&2
  return 1
}
go_on() { key F12; }

# shot NAME: holds, checks, goes on.
shot_of() {
  hold && check "$1"
  go_on
}

# unmap and map the held window: its pixels are lost and must come back from the held frame.
exposed() {
  xdotool windowunmap --sync "$wid"
  sleep 0.3
  xdotool windowmap --sync "$wid"
  check "$1"
}

# minimised NAME: the held window minimised and restored through the window manager.
minimised() {
  xdotool windowminimize --sync "$wid"
  sleep 0.5
  xdotool windowactivate --sync "$wid" 2>/dev/null || xdotool windowmap --sync "$wid"
  check "$1"
}

day4='"firstrun":1,"level":4'
t0=$SECONDS
# 540 x 960: the start menu (and exposed again), the bid station, the trade station with the chart
# held still, then the same after a resize to a wider window and in full screen.
if start 0.5 "$day4"; then
  sleep 2
  hold && check "$renderer-540x960-start" && exposed "$renderer-540x960-start-exposed"
  go_on
  after key Return && shot_of "$renderer-540x960-bid"
  after key 1 && shot_of "$renderer-540x960-trade"
  xdotool windowsize --sync "$wid" 900 1100
  sleep 1
  settled && shot_of "$renderer-900x1100-trade"
  key F11
  sleep 1.5
  settled && shot_of "$renderer-fullscreen-trade"
  stop
fi
# 1080 x 1920: the start menu and the bid station, minimised and restored.
if start 1 "$day4"; then
  sleep 2.5
  shot_of "$renderer-1080x1920-start"
  if after key Return && hold; then
    check "$renderer-1080x1920-bid" && minimised "$renderer-1080x1920-bid-restored"
    go_on
  fi
  stop
fi
# A shop, reached through the home and its store menu.
if start 0.5 "$day4"; then
  sleep 2
  settle=1
  after click 116 560 && after click 540 1760 && after click 300 1280 && sleep 1 && shot_of "$renderer-540x960-car-shop"
  settle=2
  stop
fi
# Back after a long time away, at 900 x 1100: the welcome-back panel and its rounded buttons.
if start 0.5 "$day4,\"savedTime\":1000000000,\"btcStartTime\":1000000000"; then
  xdotool windowsize --sync "$wid" 900 1100
  sleep 2.5
  settled && shot_of "$renderer-900x1100-welcome-back"
  stop
fi
echo "window pictures on the $renderer renderer checked in $((SECONDS - t0)) s; they are in $out"
[ "$failures" -eq 0 ]
