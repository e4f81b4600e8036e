#!/usr/bin/env bash
# Configures and builds one build folder, keeping the tools' output in logs there and showing
# only a progress line; on failure it shows the first errors and says where the log is.
#   scripts/build.sh BUILD_DIR [CONFIGURE_ARGS...] [-- BUILD_ARGS...]
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$1"
shift
configure=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do configure+=("$1"); shift; done
[ $# -gt 0 ] && shift
mkdir -p "$build"
configure_log="$build/configure.log"
build_log="$build/build.log"

if ! cmake -S "$root" -B "$build" "${configure[@]}" >"$configure_log" 2>&1; then
  grep -E -m 20 -A 3 'CMake Error|error' "$configure_log" >&2 || tail -n 20 "$configure_log" >&2
  echo "The configure step failed; the whole log is $configure_log" >&2
  exit 1
fi

# On a terminal one line is rewritten in place; in a log (CI) a line is printed every 10 %.
interactive=0
[ -t 2 ] && interactive=1
cmake --build "$build" -j"$(nproc)" "$@" 2>&1 | tee "$build_log" | awk -v tty="$interactive" '
  function show(pct, what) {
    what = substr(what, 1, 60)
    if (tty) { printf "\r\033[K  building %3d%%  %s", pct, what > "/dev/stderr"; fflush("/dev/stderr") }
    else if (pct >= next_step) { printf "  building %3d%%\n", pct > "/dev/stderr"; fflush("/dev/stderr"); next_step = pct - pct % 10 + 10 }
  }
  BEGIN { next_step = 0 }
  # Make: "[ 42%] Building CXX object ...", Ninja: "[12/345] Building CXX object ...".
  match($0, /^\[ *[0-9]+%\]/) {
    pct = substr($0, RSTART + 1, RLENGTH - 3) + 0
    what = substr($0, RLENGTH + 2); sub(/.*\//, "", what)
    show(pct, what); next
  }
  match($0, /^\[[0-9]+\/[0-9]+\]/) {
    split(substr($0, 2, RLENGTH - 2), n, "/")
    what = substr($0, RLENGTH + 2); sub(/.*\//, "", what)
    show(int(100 * n[1] / n[2]), what); next
  }
  END { if (tty) printf "\r\033[K" > "/dev/stderr" }
'
code=${PIPESTATUS[0]}
if [ "$code" -ne 0 ]; then
  echo "The build failed. The first errors:" >&2
  grep -E -m 20 -A 4 'error:|Error [0-9]|undefined reference' "$build_log" >&2 || tail -n 30 "$build_log" >&2
  echo "The whole log is $build_log" >&2
  exit "$code"
fi
echo "  built in $build" >&2
