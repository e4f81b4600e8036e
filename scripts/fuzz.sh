#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (installing it when missing) and fuzzes the save
# reader, the settings reader and the command line for SECONDS each (default 60), starting
# from tests/fuzz/corpus. Every corpus file is first run once as a regression case. Crashes
# land in build-fuzz/crashes/<target>/; the exit code is non-zero when any target crashed.
#   scripts/fuzz.sh [SECONDS] [TARGET...]      TARGET: Prefs Settings CommandLine
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
seconds="${1:-60}"
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(Prefs Settings CommandLine)

./scripts/deps.sh
if ! command -v clang++ >/dev/null 2>&1; then
  echo "Installing clang for the fuzz build"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends clang
fi

build="$root/build-fuzz"
CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFD_FUZZ=ON -DFD_TESTS=OFF \
  -DFD_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target "${targets[@]/#/fuzz_}"

declare -A corpus=([Prefs]=prefs [Settings]=settings [CommandLine]=cmdline)
failed=0
for t in "${targets[@]}"; do
  seeds="$root/tests/fuzz/corpus/${corpus[$t]}"
  work="$build/corpus/$t"
  crashes="$build/crashes/$t"
  mkdir -p "$work" "$crashes"
  bin="$build/fuzz_$t"
  echo "== $t: the corpus as regression cases"
  if ! "$bin" -rss_limit_mb=4096 "$seeds"/* >"$build/$t-regression.log" 2>&1; then
    echo "$t: a corpus file fails; see $build/$t-regression.log"
    failed=1
    continue
  fi
  echo "== $t: fuzzing for $seconds s"
  set +e
  "$bin" -max_total_time="$seconds" -max_len=8192 -rss_limit_mb=4096 -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$crashes/" "$work" "$seeds" >"$build/$t.log" 2>&1
  code=$?
  set -e
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/$t.log" | grep -o '[0-9]*$' || echo "?")
  found=$(find "$crashes" -type f | wc -l)
  echo "$t: $runs runs, $found crash files, exit $code (log $build/$t.log)"
  if [ "$code" -ne 0 ] || [ "$found" -ne 0 ]; then failed=1; fi
done
exit "$failed"
