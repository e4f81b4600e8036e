#!/usr/bin/env bash
# Installs what is missing, builds Fortune Desk in Release and starts it. Arguments go to the
# game: ./run.sh --help, ./run.sh --headless --frames 120 --screenshot /tmp/a.png
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$root/scripts/deps.sh"
echo "Building Fortune Desk (Release) in $root/build-release ..." >&2
"$root/scripts/build.sh" "$root/build-release" -DCMAKE_BUILD_TYPE=Release -DFD_SANITIZE=OFF -DFD_TESTS=OFF \
  -DFD_BENCH=OFF -- --target fortune-desk
# Run from the caller's folder, so relative paths in the arguments mean what they say.
exec "$root/build-release/fortune-desk" "$@"
