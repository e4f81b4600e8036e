#!/usr/bin/env bash
# scripts/build.sh, as ./run.sh and ./test.sh use it, on a tiny project: a good build shows its
# progress and ends at 100 %; a compile error and a configure error each exit non-zero, show
# the error and name the log that holds the whole output.
#   build_progress.sh SOURCE_DIR
set -uo pipefail
src="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# build.sh builds the folder above its own: give it a project of its own there.
mkdir -p "$work/project/scripts"
cp "$src/scripts/build.sh" "$work/project/scripts/"
cat >"$work/project/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(Tiny LANGUAGES CXX)
if(TINY_BAD_CONFIGURE)
  message(FATAL_ERROR "tiny: asked to fail")
endif()
add_executable(tiny tiny.cpp)
CMAKE

# case: source, configure args, expected exit (0 or non-zero), text the output must hold
check() {
  local name="$1" code_want="$2" body="$3" configure="$4"
  shift 4
  printf '%s\n' "$body" >"$work/project/tiny.cpp"
  rm -rf "$work/build-$name"
  local out code
  out="$("$work/project/scripts/build.sh" "$work/build-$name" $configure 2>&1)"
  code=$?
  if [ "$code_want" = 0 ] && [ "$code" -ne 0 ]; then fail "$name: exit $code, wanted 0"; fi
  if [ "$code_want" != 0 ] && [ "$code" -eq 0 ]; then fail "$name: exit 0, wanted a failure"; fi
  for want in "$@"; do
    [[ "$out" == *"$want"* ]] || fail "$name: the output lacks '$want'"$'\n'"$out"
  done
}

check good 0 'int main() { return 0; }' "" "building 100%" "built in $work/build-good"
check compile 1 'int main() { return undeclared_name; }' "" \
  "The build failed" "undeclared_name" "The whole log is $work/build-compile/build.log"
grep -q undeclared_name "$work/build-compile/build.log" 2>/dev/null || fail "compile: the log lacks the error"
check configure 1 'int main() { return 0; }' "-DTINY_BAD_CONFIGURE=ON" \
  "tiny: asked to fail" "The configure step failed; the whole log is $work/build-configure/configure.log"

[ "$failures" -eq 0 ] && echo "build.sh shows progress and names its log on failure"
exit $((failures > 0))
