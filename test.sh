#!/usr/bin/env bash
# Installs what is missing, builds the Debug configuration with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs the whole test suite. The exit code is ctest's.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cd "$root"
./scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Debug -DFD_SANITIZE=ON
cmake --build build -j"$(nproc)"
set +e
ctest --test-dir build --output-on-failure -j"$(nproc)"
code=$?
set -e
echo "Screenshots from the tests are in $root/build/screenshots/"
exit "$code"
