#!/usr/bin/env bash
# Checks that the engine's layers include only downwards.
#   core:   engine/core includes nothing of a layer above it (ui, render, physics, input, audio,
#           tween, prefs, backend) nor the composition root engine/Engine.h.
#   render: engine/render includes nothing of ui, physics or input.
# Usage: scripts/check-layers.sh [core|render|all] [root]   (default: all, the checkout)
set -euo pipefail
which="${1:-all}"
root="${2:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}"
cd "$root"

failed=0
# check <folder> <regex of forbidden include paths> <what the rule is>
check() {
  local dir="$1" forbidden="$2" rule="$3" hits
  hits="$(grep -rnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"<](${forbidden})" "$dir" \
            --include='*.h' --include='*.cpp' || true)"
  if [ -n "$hits" ]; then
    echo "check-layers: $rule; these lines break it:"
    echo "$hits" | sed 's/^/  /'
    failed=1
  else
    echo "check-layers: $dir ok ($rule)"
  fi
}

case "$which" in
  core | all)
    check engine/core 'engine/(ui|render|physics|input|audio|tween|prefs|backend)/|engine/Engine\.h' \
      "engine/core includes no layer above it and not engine/Engine.h (reach a service through Context)"
    ;;&
  render | all)
    check engine/render 'engine/(ui|physics|input)/' \
      "engine/render includes nothing of ui, physics or input"
    ;;
  core) ;;
  *)
    echo "usage: $0 [core|render|all] [root]" >&2
    exit 2
    ;;
esac
exit "$failed"
