#!/usr/bin/env bash
# Kills the game with SIGKILL at random moments (every other run also right after one of its
# first saves), N times (default 200), and after each kill
# checks that the save is there, reads as a save, and that no progress went backwards: the
# day never goes down, nothing owned is ever lost, and no commit took cash (or coins) without
# something gained in the same commit. The game is the headless game on a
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

# A save with progress to start from: a week and more of played days (a weekend's shopping
# among them), ended as the game ends.
"$driver" "$data" 8 7 2>"$work/seed.err" || { echo "kill-test: could not make the first save"; cat "$work/seed.err"; exit 1; }

# Reads the save as the game does and compares it with the last one seen (kept in $state):
# the day never goes down and an item owned stays owned. Then the cash rule over the last
# commit (the save against the backup it replaced): cash never goes down unless the same commit
# gained something for it (an item, a mine level, coins, a day). Prints why when it fails, and
# on success the day and what the last commit was (purchase, collection, upgrade, sale, day).
state="$work/state.json"
check() {
  python3 - "$data/prefs.json" "$state" "$data/commits" <<'PY'
import json, os, sys
path, state_path, journal = sys.argv[1], sys.argv[2], sys.argv[3]
def load(p):
    with open(p, "rb") as f:
        doc = json.loads(f.read().decode("utf-8"))
    if not isinstance(doc, dict) or doc.get("version") != 1:
        raise ValueError("not a save")
    ints, strings = doc.get("ints", {}), doc.get("strings", {})
    if not all(isinstance(v, int) for v in ints.values()) or not all(isinstance(v, str) for v in strings.values()):
        raise ValueError("wrong types")
    return ints, strings
def owned_of(strings):
    # Purchase-status strings: one character per item, "1" owned; amounts are not among them.
    return {k: v for k, v in strings.items()
            if v and set(v) <= {"0", "1"} and not any(w in k.lower() for w in ("money", "btc", "purse"))}
def number(strings, key, kind):
    try:
        return kind(strings.get(key, "0"))
    except ValueError:
        return None
def gained_item(before, after):
    for k, v in after.items():
        old = before.get(k, "")
        for i, c in enumerate(v):
            if c == "1" and (i >= len(old) or old[i] != "1"):
                return True
    return False
lost = set()
try:
    for line in open(os.path.join(os.path.dirname(path), "lost-days")):
        parts = line.split()
        if len(parts) == 2: lost.add((int(parts[0]), int(parts[1])))
except FileNotFoundError:
    pass
# The cash rule between a commit and the one before it; returns what the commit was.
def rule(before, after):
    (b_ints, b_strings), (ints, strings) = before, after
    cash, b_cash = number(strings, "longmoney", int), number(b_strings, "longmoney", int)
    coins, b_coins = number(strings, "btcAmount", float), number(b_strings, "btcAmount", float)
    item = gained_item(owned_of(b_strings), owned_of(strings))
    mine_up = ints.get("mining", 0) > b_ints.get("mining", 0)
    day_on = ints.get("level", 1) != b_ints.get("level", 1) or ints.get("weekday", 1) != b_ints.get("weekday", 1)
    coins_up = coins is not None and b_coins is not None and coins > b_coins
    coins_down = coins is not None and b_coins is not None and coins < b_coins
    if cash is None or b_cash is None:
        return "other"
    lost_day = cash < b_cash and (ints.get("level", 1), cash) in lost
    if cash < b_cash and not (item or mine_up or coins_up or day_on or lost_day):
        raise ValueError("a commit took cash %d -> %d and gained nothing for it" % (b_cash, cash))
    if coins_down and not (mine_up or cash > b_cash):
        raise ValueError("a commit took coins %s -> %s and gained nothing for it" % (b_coins, coins))
    if item and cash < b_cash: return "purchase"
    if item: return "item"
    if mine_up: return "upgrade"
    if coins_down and cash > b_cash: return "sale"
    if coins_up: return "collection"
    if day_on: return "day"
    if lost_day: return "lost-day"
    return "other"
try:
    current = load(path)
except FileNotFoundError:
    print("missing"); sys.exit(1)
except Exception as e:
    print("unreadable: %s" % e); sys.exit(1)
ints, strings = current
day = ints.get("level", 1)
owned = owned_of(strings)
kinds = {}
try:
    # The last commit, against the backup it replaced.
    if os.path.exists(path + ".bak"):
        try:
            backup = load(path + ".bak")
        except Exception as e:
            raise ValueError("the backup is unreadable: %s" % e)
        last = rule(backup, current)
        kinds["last-" + last] = 1
    # Every commit of the run, in order (000000 is the save the run started from). The kill may
    # have cut the newest copy short: that one only is skipped.
    if os.path.isdir(journal):
        names = sorted(n for n in os.listdir(journal) if n.endswith(".json"))
        docs = []
        for j, n in enumerate(names):
            try:
                docs.append(load(os.path.join(journal, n)))
            except Exception:
                if j != len(names) - 1:
                    raise ValueError("commit copy %s is unreadable" % n)
        for a, b in zip(docs, docs[1:]):
            k = rule(a, b)
            kinds[k] = kinds.get(k, 0) + 1
except ValueError as e:
    print(str(e)); sys.exit(1)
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
print(day, " ".join("%s=%d" % kv for kv in sorted(kinds.items())) or "-")
PY
}

start_day=$(check) || { echo "kill-test: the first save is not usable: $start_day"; exit 1; }
start_day=${start_day%% *}
day=$start_day
saves_hit=0
declare -A commits=()
for ((i = 1; i <= n; i++)); do
  before=$(stat -c %Y.%s "$data/prefs.json" 2>/dev/null || echo none)
  # A copy of each commit of the run, from the save it starts from.
  rm -rf "$data/commits"
  mkdir "$data/commits"
  touch "$data/commits/.on"
  cp "$data/prefs.json" "$data/commits/000000.json"
  # Every other run also ends itself right after one of its first saves, whatever it was.
  kill_after=0
  if ((i % 2 == 0)); then kill_after=$((1 + RANDOM % 40)); fi
  "$driver" "$data" 0 "$i" "$kill_after" 2>>"$work/driver.err" &
  pid=$!
  # Anywhere from during start-up to well into play.
  sleep "$(awk -v s="$RANDOM$i" 'BEGIN { srand(s); printf "%.3f", 0.05 + rand() * 1.2 }')"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  after=$(stat -c %Y.%s "$data/prefs.json" 2>/dev/null || echo none)
  [ "$before" != "$after" ] && saves_hit=$((saves_hit + 1))
  if ! out=$(check); then
    echo "kill-test: after kill $i: $out"
    ls -la "$data"
    exit 1
  fi
  day=${out%% *}
  for kv in ${out#* }; do
    [ "$kv" = "-" ] && continue
    commits[${kv%%=*}]=$(( ${commits[${kv%%=*}]:-0} + ${kv#*=} ))
  done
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
seen=""
for k in purchase collection upgrade sale day lost-day item other; do
  [ -n "${commits[$k]:-}" ] && seen="$seen $k ${commits[$k]},"
done
last=""
for k in purchase collection upgrade sale day lost-day item other; do
  [ -n "${commits[last-$k]:-}" ] && last="$last $k ${commits[last-$k]},"
done
echo "kill-test: $n kills, $saves_hit of the runs saved before the kill, day $start_day -> $day, nothing lost, cash never paid for nothing in any commit; commits checked:${seen%,}; commits a kill landed on:${last%,}"
