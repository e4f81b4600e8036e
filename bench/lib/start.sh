# shellcheck shell=bash
# The start the bench scripts share. Source it, then call `bench_start [path/to/fortune-desk]`:
#   root  the checkout;
#   bin   the game binary given, else build-release/fortune-desk, configured and built when missing;
#   work  a scratch folder, removed on exit. A script with more to undo on exit defines
#         bench_cleanup, which runs first.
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

bench_exit() {
  if declare -F bench_cleanup >/dev/null; then bench_cleanup || true; fi
  rm -rf "$work"
}
