#!/usr/bin/env bash
# Checks a package built by scripts/package.sh with lintian, Debian's own checker (any error or
# warning fails), installs it on this machine with apt-get, runs the game the way the
# application menu does (the desktop entry's command) headless, and removes the package again,
# checking that nothing of it stays behind. Needs root or sudo; installs lintian when missing.
#   scripts/check-package.sh fortune-desk_<version>_<arch>.deb
set -euo pipefail
[ $# -eq 1 ] && [ -f "$1" ] || { echo "usage: scripts/check-package.sh PACKAGE.deb" >&2; exit 2; }
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/deps.sh" lintian >&2
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
work="$(mktemp -d)"
installed=0
# A check that stops half-way still takes the package off the machine.
cleanup() {
  if [ "$installed" -eq 1 ] && dpkg -s fortune-desk >/dev/null 2>&1; then
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get purge -y -q fortune-desk >/dev/null 2>&1 || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
# apt reads the file as its own user; a copy in a fresh folder it can read avoids a warning.
chmod 755 "$work"
cp "$1" "$work/"
deb="$work/$(basename "$1")"
chmod 644 "$deb"
files="$(dpkg-deb -c "$deb" | awk '{print $NF}' | sed 's|^\./|/|' | grep -v '/$')"

# Lintian would rather not run as root; as root it runs as nobody, who can read the copy.
lintian_cmd=(lintian)
[ "$(id -u)" -eq 0 ] && command -v runuser >/dev/null && lintian_cmd=(runuser -u nobody -- lintian)
echo "Checking $(basename "$deb") with lintian ..." >&2
# Info and pedantic tags are shown too; errors and warnings fail the check.
if ! (cd "$work" && "${lintian_cmd[@]}" --fail-on error,warning --display-info --pedantic "$deb") >&2; then
  echo "lintian finds errors or warnings in $(basename "$deb")" >&2
  exit 1
fi

if dpkg -s fortune-desk >/dev/null 2>&1; then
  echo "fortune-desk is installed already; remove it first so the check starts clean" >&2
  exit 1
fi
echo "Installing $(basename "$deb") with apt-get ..." >&2
installed=1
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "$deb" >"$work/install.log" 2>&1 || {
  cat "$work/install.log" >&2
  exit 1
}
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

desktop="$(dpkg -L fortune-desk | grep '^/usr/share/applications/.*\.desktop$' | head -n1)"
if [ -z "$desktop" ]; then
  fail "the package has no desktop entry"
else
  read -r -a exec_line <<<"$(sed -n 's/^Exec=//p' "$desktop" | head -n1 | sed 's/ %[fFuUick]//g')"
  # Debian keeps games in /usr/games; the entry names the binary there, as root's PATH lacks it.
  [ "${exec_line[0]}" = /usr/games/fortune-desk ] && [ -x /usr/games/fortune-desk ] ||
    fail "the menu's command ${exec_line[0]} is not the installed /usr/games/fortune-desk"
  [ "$(PATH=/usr/local/games:/usr/games:/usr/bin:/bin command -v fortune-desk)" = /usr/games/fortune-desk ] ||
    fail "fortune-desk is not found on a user's PATH"
  mkdir -p "$work/run"
  set +e
  (cd "$work/run" && env -u XDG_CONFIG_HOME -u XDG_DATA_HOME HOME="$work/home" \
    "${exec_line[@]}" --headless --frames 30 --screenshot shot.png) >"$work/run.log" 2>&1
  code=$?
  set -e
  [ "$code" -eq 0 ] || { cat "$work/run.log" >&2; fail "the installed game exited with $code"; }
  [ -s "$work/run/shot.png" ] || fail "the installed game wrote no screenshot"
  [ -f "$work/home/.local/share/fortune-desk/fortune-desk.log" ] || fail "the installed game kept no log under HOME"
  [ -f "$work/home/.config/fortune-desk/settings.toml" ] || fail "the installed game wrote no default settings under HOME"
fi
man -w fortune-desk >/dev/null 2>&1 || ! command -v man >/dev/null || fail "man does not find fortune-desk(6)"

echo "Removing fortune-desk ..." >&2
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get purge -y -q fortune-desk >"$work/remove.log" 2>&1 || {
  cat "$work/remove.log" >&2
  exit 1
}
! dpkg -s fortune-desk >/dev/null 2>&1 || fail "fortune-desk is still installed after the purge"
while read -r f; do
  if [ -e "$f" ]; then fail "$f is left behind after the purge"; fi
done <<<"$files"
[ "$failures" -eq 0 ] && echo "$(basename "$deb") installs, runs from the menu's command and removes cleanly" >&2
exit $((failures > 0))
