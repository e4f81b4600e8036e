# shellcheck shell=bash
# The start the bench scripts share. Source it, then call `bench_start [path/to/fortune-desk]`:
#   root  the checkout;
#   bin   the game binary given, else build-release/fortune-desk, configured and built when missing;
#   work  a scratch folder, removed on exit. A script with more to undo on exit defines
#         bench_cleanup, which runs first.
# `bench_xvfb` then gives the script an X server of its own (DISPLAY), stopped on exit.
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"

bench_start() {
  bin="${1:-$root/build-release/fortune-desk}"
  if [ ! -x "$bin" ]; then
    cmake -S "$root" -B "$root/build-release" -DCMAKE_BUILD_TYPE=Release -DFD_TESTS=OFF -DFD_BENCH=OFF >/dev/null
    cmake --build "$root/build-release" --target fortune-desk -j"$(nproc)" >/dev/null
    bin="$root/build-release/fortune-desk"
  fi
  work="$(mktemp -d)"
  trap bench_exit EXIT
}

# bench_xvfb: starts an X server of the script's own on a free display and exports DISPLAY; it is
# stopped on exit.
bench_xvfb() {
  Xvfb -displayfd 3 -screen 0 1280x2048x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
  bench_xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.05
  done
  export DISPLAY=":$(cat "$work/display")"
}
bench_xvfb_pid=""

bench_exit() {
  [ -z "$bench_xvfb_pid" ] || kill "$bench_xvfb_pid" 2>/dev/null || true
  if declare -F bench_cleanup >/dev/null; then bench_cleanup || true; fi
  rm -rf "$work"
}
