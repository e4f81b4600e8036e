#!/usr/bin/env bash
# Kills the game with SIGKILL at random moments, N times (default 200), and after each kill
# checks that the save is there, reads as a save, and that no progress went backwards: the
# day never goes down and nothing owned is ever lost. The game is the headless game on a
# real save folder, played by the bot as fast as the machine allows, so many kills land in
# the middle of a save. Builds build/fd_kill_driver when it is missing.
#   scripts/kill-test.sh [N] [BUILD_DIR]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
n="${1:-200}"
build="${2:-$root/build}"
driver="$build/fd_kill_driver"
if [ ! -x "$driver" ]; then
  cmake --build "$build" --target fd_kill_driver -j"$(nproc)" >/dev/null
fi
work="$(mktemp -d /tmp/fd-kill-test.XXXXXX)"
trap 'rm -rf "$work"' EXIT
data="$work/data"
mkdir -p "$data"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"

# A save with progress to start from: a few played days, ended as the game ends.
"$driver" "$data" 3 7 2>"$work/seed.err" || { echo "kill-test: could not make the first save"; cat "$work/seed.err"; exit 1; }

# Reads the save as the game does and compares it with the last one seen (kept in $state):
# the day never goes down and an item owned stays owned. Prints why when it fails.
state="$work/state.json"
check() {
  python3 - "$data/prefs.json" "$state" <<'PY'
import json, os, sys
path, state_path = sys.argv[1], sys.argv[2]
try:
    with open(path, "rb") as f:
        doc = json.loads(f.read().decode("utf-8"))
except FileNotFoundError:
    print("missing"); sys.exit(1)
except Exception as e:
    print("unreadable: %s" % e); sys.exit(1)
if not isinstance(doc, dict) or doc.get("version") != 1:
    print("not a save"); sys.exit(1)
ints, strings = doc.get("ints", {}), doc.get("strings", {})
if not all(isinstance(v, int) for v in ints.values()) or not all(isinstance(v, str) for v in strings.values()):
    print("wrong types"); sys.exit(1)
day = ints.get("level", 1)
# Purchase-status strings: one character per item, "1" owned; amounts are not among them.
owned = {k: v for k, v in strings.items()
         if v and set(v) <= {"0", "1"} and not any(w in k.lower() for w in ("money", "btc", "purse"))}
if os.path.exists(state_path):
    prev = json.load(open(state_path))
    if day < prev["day"]:
        print("day went back from %d to %d" % (prev["day"], day)); sys.exit(1)
    for k, v in prev["owned"].items():
        now = owned.get(k, "")
        for i, c in enumerate(v):
            if c == "1" and (i >= len(now) or now[i] != "1"):
                print("item %d of %s was owned and is not" % (i, k)); sys.exit(1)
json.dump({"day": day, "owned": owned}, open(state_path, "w"))
print(day)
PY
}

start_day=$(check) || { echo "kill-test: the first save is not usable: $start_day"; exit 1; }
day=$start_day
saves_hit=0
for ((i = 1; i <= n; i++)); do
  before=$(stat -c %Y.%s "$data/prefs.json" 2>/dev/null || echo none)
  "$driver" "$data" 0 "$i" 2>>"$work/driver.err" &
  pid=$!
  # Anywhere from during start-up to well into play.
  sleep "$(awk -v s="$RANDOM$i" 'BEGIN { srand(s); printf "%.3f", 0.05 + rand() * 1.2 }')"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  after=$(stat -c %Y.%s "$data/prefs.json" 2>/dev/null || echo none)
  [ "$before" != "$after" ] && saves_hit=$((saves_hit + 1))
  if ! day=$(check); then
    echo "kill-test: after kill $i: $day"
    ls -la "$data"
    exit 1
  fi
  if compgen -G "$data/prefs.json.corrupt-*" >/dev/null; then
    echo "kill-test: after kill $i the game found its own save unreadable"
    exit 1
  fi
done
if grep -q "could not be read\|already running" "$work/driver.err"; then
  echo "kill-test: a start after a kill complained:"
  grep "could not be read\|already running" "$work/driver.err" | head -5
  exit 1
fi
echo "kill-test: $n kills, $saves_hit of the runs saved before the kill, day $start_day -> $day, nothing lost"
