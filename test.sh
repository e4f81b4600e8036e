#!/usr/bin/env bash
# Installs what is missing, builds the Debug configuration with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs the whole test suite. The exit code is ctest's.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cd "$root"
./scripts/deps.sh
echo "Building Fortune Desk (Debug, sanitizers) and its tests in $root/build ..." >&2
./scripts/build.sh "$root/build" -DCMAKE_BUILD_TYPE=Debug -DFD_SANITIZE=ON
set +e
ctest --test-dir build --output-on-failure -j"$(nproc)"
code=$?
set -e
echo "Screenshots from the tests are in $root/build/screenshots/"
exit "$code"
