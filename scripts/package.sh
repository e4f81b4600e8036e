#!/usr/bin/env bash
# Builds the Debian package fortune-desk_<version>_<arch>.deb with CPack, in Release, into
# OUT_DIR (default dist/), with the AppStream screenshot beside it. Its library dependencies
# are found by dpkg-shlibdeps from the binary. The desktop entry and the AppStream metadata are
# validated first. Installs what is missing, like ./run.sh.
#   scripts/package.sh [OUT_DIR]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$(mkdir -p "${1:-$root/dist}" && cd "${1:-$root/dist}" && pwd)"
build="$root/build-release"
# dpkg-dev has dpkg-shlibdeps; CPack looks at the files with file(1).
"$root/scripts/deps.sh" dpkg-dev file desktop-file-utils appstream >&2

echo "Building Fortune Desk (Release) for the package in $build ..." >&2
# The same configuration as ./run.sh, so the two share one build folder.
"$root/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=Release -DFD_SANITIZE=OFF -DFD_TESTS=OFF -DFD_BENCH=OFF

app_id="$(sed -n 's/^FD_APP_ID:STRING=//p' "$build/CMakeCache.txt")"
stage="$(mktemp -d)"
trap 'rm -rf "$stage"' EXIT
DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null
echo "Validating the desktop entry and the AppStream metadata ..." >&2
desktop-file-validate "$stage/usr/share/applications/$app_id.desktop" >&2
appstreamcli validate --no-net "$stage/usr/share/metainfo/$app_id.metainfo.xml" >&2

# The screenshot the AppStream metadata points to, published beside the package: the start
# menu at the desk, made by the game itself from a save past the first run's character choice.
mkdir -p "$stage/data"
echo '{"version": 1, "ints": {"firstrun": 1}, "floats": {}, "strings": {}}' >"$stage/data/prefs.json"
"$build/fortune-desk" --headless --frames 300 --seed 1 --data-dir "$stage/data" --config /dev/null \
  --screenshot "$out/fortune-desk-1.png" >"$stage/screenshot.log" 2>&1 || {
  cat "$stage/screenshot.log" >&2
  echo "the game could not make the AppStream screenshot" >&2
  exit 1
}

echo "Packing ..." >&2
rm -f "$build"/dist/fortune-desk_*.deb
(cd "$build" && cpack -G DEB >"$build/cpack.log" 2>&1) || {
  tail -n 30 "$build/cpack.log" >&2
  echo "cpack failed; the whole log is $build/cpack.log" >&2
  exit 1
}
deb="$(ls "$build"/dist/fortune-desk_*.deb)"
cp "$deb" "$out/"
deb="$out/$(basename "$deb")"

# The libraries must have come from dpkg-shlibdeps: without it the package would install on a
# machine that cannot run it.
depends="$(dpkg-deb -f "$deb" Depends)"
for lib in libsdl2 libopenal libfontconfig libc6; do
  [[ "$depends" == *"$lib"* ]] || { echo "$deb does not depend on $lib: Depends: $depends" >&2; exit 1; }
done
echo "Depends: $depends" >&2
echo "$deb"
