#!/usr/bin/env bash
# Checks that every floor of the code includes only its own floor and the floors below it.
#
#   engine:  core < render, audio, input, prefs < physics < ui < tween < engine/Engine.h
#            < backend. No engine file includes game/, app/ or tests/.
#   game:    ui (the kit scenes and components share) < components (core, bonus, possessions,
#            services, trading; these may include one another: the controller hub) < scenes
#            (the builders) < autoplay (the bot, the one game folder that may drive the headless
#            backend). Nothing in game/ includes app/ or tests/.
#
# Usage: scripts/check-layers.sh [engine|game|all|core|render|selftest] [root]
#   all (the default) checks both; core and render check one engine floor each; selftest plants
#   an upward include in a copy of the tree for every floor and fails unless each is caught.
set -euo pipefail
which="${1:-all}"
root="${2:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}"
self="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/$(basename "${BASH_SOURCE[0]}")"

# The engine's layers up to the tween layer, as include-path prefixes.
below_core='engine/core/'
below_physics='engine/(core|render|audio|input|prefs)/'
below_ui='engine/(core|render|audio|input|prefs|physics)/'
below_tween='engine/(core|render|audio|input|prefs|physics|ui)/'
below_root='engine/(core|render|audio|input|prefs|physics|ui|tween)/'
engine_api="${below_root}|engine/Engine\\.h"
components='game/(core|bonus|possessions|services|trading)/'

failed=0
# check <what> <allowed include-path regex> <rule> <file or folder>...
# Every "#include" of a path under engine/, game/, app/ or tests/ must match the allowed regex.
check() {
  local what="$1" allowed="$2" rule="$3" bad="" line path
  shift 3
  while IFS= read -r line; do
    [ -n "$line" ] || continue
    path="${line#*\"}"
    path="${path%%\"*}"
    [[ "$path" =~ ^(${allowed}) ]] || bad+="  ${line}"$'\n'
  done < <(cd "$root" && grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"(engine|game|app|tests)/' "$@" \
             --include='*.h' --include='*.cpp' 2>/dev/null || true)
  if [ -n "$bad" ]; then
    echo "check-layers: $rule; these lines break it:"
    printf '%s' "$bad"
    failed=1
  else
    echo "check-layers: $what ok ($rule)"
  fi
}

check_core() {
  check engine/core "$below_core" \
    "engine/core includes no layer above it and not engine/Engine.h (reach a service through Context)" engine/core
}

check_render() {
  check engine/render 'engine/(core|render)/' "engine/render includes only engine/core" engine/render
}

check_engine() {
  check_core
  check_render
  local layer
  for layer in audio input prefs; do
    check "engine/$layer" "engine/(core|$layer)/" "engine/$layer includes only engine/core" "engine/$layer"
  done
  check engine/physics "${below_physics}|engine/physics/" \
    "engine/physics includes only core, render, audio, input and prefs" engine/physics
  check engine/ui "${below_ui}|engine/ui/" "engine/ui includes nothing of tween, Engine.h or the backends" engine/ui
  check engine/tween "${below_tween}|engine/tween/" "engine/tween includes nothing of Engine.h or the backends" \
    engine/tween
  check engine/Engine "$engine_api" "the composition root includes every layer but no backend" \
    engine/Engine.h engine/Engine.cpp
  check engine/backend 'engine/' "the backends include nothing of game/, app/ or tests/" engine/backend
}

check_game() {
  check game/ui "${engine_api}|game/ui/" \
    "game/ui, the floor of the game, includes only the engine and itself (no component, no scene)" game/ui
  local dir
  for dir in core bonus possessions services trading; do
    [ -d "$root/game/$dir" ] || continue
    check "game/$dir" "${engine_api}|game/ui/|${components}" \
      "components include game/ui and one another, never a scene builder (game/scenes) or the bot" "game/$dir"
  done
  check game/scenes "${engine_api}|game/ui/|${components}|game/scenes/" \
    "the scene builders include everything below them, not the bot" game/scenes
  check game/autoplay "${below_root}|engine/Engine\\.h|engine/backend/headless/|game/" \
    "the bot includes the game and the headless driver, no other backend" game/autoplay
}

# Plants one upward include per floor in a copy of the sources; each must fail the check.
selftest() {
  local tmp plant file target out status=0
  tmp="$(mktemp -d)"
  trap 'rm -rf "$tmp"' RETURN
  (cd "$root" && find engine game \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 cp --parents -t "$tmp")
  # <file to plant in> <include it must not have>
  while read -r file target; do
    [ -f "$tmp/$file" ] || { echo "check-layers selftest: $file is missing; update the plants"; status=1; continue; }
    cp "$tmp/$file" "$tmp/$file.orig"
    printf '#include "%s"\n' "$target" >> "$tmp/$file"
    if out="$("$self" all "$tmp" 2>&1)"; then
      echo "check-layers selftest: planting #include \"$target\" in $file was not caught"
      status=1
    elif ! grep -q "$file" <<<"$out"; then
      echo "check-layers selftest: the report of the plant in $file does not name it"
      status=1
    else
      echo "check-layers selftest: caught #include \"$target\" in $file"
    fi
    mv "$tmp/$file.orig" "$tmp/$file"
  done <<'PLANTS'
engine/core/World.cpp engine/ui/Canvas.h
engine/render/Camera.cpp engine/physics/PhysicsWorld.h
engine/audio/AudioDevice.h engine/render/Camera.h
engine/input/InputState.h engine/prefs/PrefsStore.h
engine/prefs/PrefsStore.cpp engine/tween/Tweens.h
engine/physics/PhysicsWorld.cpp engine/ui/Canvas.h
engine/ui/Button.cpp engine/tween/Tweens.h
engine/tween/TweenManager.cpp engine/Engine.h
engine/Engine.cpp engine/backend/headless/HeadlessDriver.h
engine/backend/headless/HeadlessDriver.cpp game/core/UIManager.h
game/ui/UiKit.cpp game/core/UIManager.h
game/services/SaveNotice.cpp game/scenes/GameScenes.h
game/bonus/MatchManager.cpp game/autoplay/AutoPlayer.h
game/scenes/GameScenes.cpp game/autoplay/AutoPlayer.h
game/trading/GameManager.cpp app/GameApp.h
PLANTS
  [ "$status" -ne 0 ] || "$self" all "$tmp" > /dev/null || {
    echo "check-layers selftest: the unplanted copy fails"
    status=1
  }
  return "$status"
}

case "$which" in
  core) check_core ;;
  render) check_render ;;
  engine) check_engine ;;
  game) check_game ;;
  all)
    check_engine
    check_game
    ;;
  selftest) selftest || failed=1 ;;
  *)
    echo "usage: $0 [engine|game|all|core|render|selftest] [root]" >&2
    exit 2
    ;;
esac
exit "$failed"
