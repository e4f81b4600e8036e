#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks what a desktop needs is there and works:
# the binary runs from PATH in another folder, the desktop entry's Exec starts it, the icons
# are PNGs of their sizes, the man pages are readable, and on an English desktop the installed
# game finds its catalogue.
#   install_tree.sh BUILD_DIR APP_ID          the tree and the Exec line
#   install_tree.sh BUILD_DIR APP_ID validate  desktop-file-validate and appstreamcli (77: not installed)
set -euo pipefail
build="$1" app_id="$2" mode="${3:-tree}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

cmake --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log" >&2; exit 1; }
desktop="$prefix/share/applications/$app_id.desktop"
metainfo="$prefix/share/metainfo/$app_id.metainfo.xml"

if [ "$mode" = validate ]; then
  missing=()
  command -v desktop-file-validate >/dev/null || missing+=(desktop-file-utils)
  command -v appstreamcli >/dev/null || missing+=(appstream)
  if [ ${#missing[@]} -gt 0 ]; then
    echo "skipped: not installed: ${missing[*]} (scripts/package.sh installs them)"
    exit 77
  fi
  desktop-file-validate "$desktop" || fail "desktop-file-validate $desktop"
  appstreamcli validate --no-net --explain "$metainfo" || fail "appstreamcli validate $metainfo"
  exit $((failures > 0))
fi

[ -x "$prefix/bin/fortune-desk" ] || fail "bin/fortune-desk is missing or not executable"
[ -f "$desktop" ] || fail "the desktop entry $desktop is missing"
[ -f "$metainfo" ] || fail "the AppStream metadata $metainfo is missing"

# A PNG's width and height are the big-endian words at bytes 16 and 20.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8}'; }
for size in 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/fortune-desk.png"
  if [ ! -f "$icon" ]; then fail "icon $icon is missing"; continue; fi
  [ "$(head -c8 "$icon" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "$icon is not a PNG"
  [ "$(png_size "$icon")" = "${size}x${size}" ] || fail "$icon is $(png_size "$icon"), not ${size}x${size}"
done

man="$prefix/share/man/man6/fortune-desk.6.gz"
if [ -f "$man" ]; then
  gzip -dc "$man" | grep -q '^\.TH FORTUNE-DESK 6 ' || fail "$man has no .TH FORTUNE-DESK 6 header"
else
  fail "the man page $man is missing"
fi

# The Chinese man page beside the English one, and the English catalogue GNU gettext's tools read.
zh_man="$prefix/share/man/zh_CN/man6/fortune-desk.6.gz"
if [ -f "$zh_man" ]; then
  gzip -dc "$zh_man" | grep -q '^\.SH 选项' || fail "$zh_man has no 选项 (options) section"
else
  fail "the Chinese man page $zh_man is missing"
fi
mo="$prefix/share/locale/en/LC_MESSAGES/fortune-desk.mo"
if [ -f "$mo" ]; then
  msgunfmt "$mo" >"$work/en.po" 2>&1 || true
  grep -q '^msgstr "Close"$' "$work/en.po" || fail "$mo is not a catalogue with the English texts"
else
  fail "the English catalogue $mo is missing"
fi

# The copyright file in Debian's machine-readable form carries the licence of LICENSE; the
# changelog's newest entry is the version installed.
doc="$prefix/share/doc/fortune-desk"
source_dir="$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt")"
if [ -f "$doc/copyright" ]; then
  head -n1 "$doc/copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "$doc/copyright is not in the machine-readable format"
  grep -qx 'License: Expat' "$doc/copyright" || fail "$doc/copyright names no Expat (MIT) licence"
  # The licence paragraph, undone (" ." is a blank line), is LICENSE's text after its copyright line.
  diff <(awk '/^License: Expat$/ { text = ""; next } { text = text $0 "\n" } END { printf "%s", text }' \
    "$doc/copyright" | sed 's/^ //; s/^\.$//') \
    <(sed '1,/^Copyright (c) /d' "$source_dir/LICENSE" | sed '/./,$!d') >/dev/null ||
    fail "the licence text in $doc/copyright is not the one in LICENSE"
else
  fail "the copyright file $doc/copyright is missing"
fi
version="$("$prefix/bin/fortune-desk" --version 2>/dev/null | grep -o '[0-9][0-9.]*' | head -n1 || true)"
if [ -f "$doc/changelog.gz" ]; then
  gzip -dc "$doc/changelog.gz" | head -n1 | grep -q "^fortune-desk ($version) " ||
    fail "the changelog's newest entry is not version $version"
else
  fail "the changelog $doc/changelog.gz is missing"
fi

if [ -f "$desktop" ]; then
  key() { sed -n "s/^$1=//p" "$desktop" | head -n1; }
  for k in Name 'Name\[zh_CN\]' 'Name\[en\]' Comment 'Comment\[zh_CN\]' 'Comment\[en\]' Exec Icon; do
    [ -n "$(key "$k")" ] || fail "the desktop entry has no $k"
  done
  [[ ";$(key Categories)" == *";Game;"* ]] || fail "the desktop entry is not in the Game category"
  [ -f "$prefix/share/icons/hicolor/256x256/apps/$(key Icon).png" ] || fail "Icon=$(key Icon) names no installed icon"

  # The menu's command, without field codes, found on PATH and run from another folder.
  read -r -a exec_line <<<"$(key Exec | sed 's/ %[fFuUick]//g')"
  run_dir="$work/elsewhere"
  mkdir -p "$run_dir"
  found="$(cd "$run_dir" && PATH="$prefix/bin:$PATH" command -v "${exec_line[0]}" || true)"
  [ "$found" = "$prefix/bin/fortune-desk" ] || fail "Exec=${exec_line[0]} resolves to '$found', not the installed binary"
  set +e
  (cd "$run_dir" && PATH="$prefix/bin:$PATH" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
    "${exec_line[@]}" --headless --frames 30 --screenshot shot.png) >"$work/run.log" 2>&1
  code=$?
  set -e
  [ "$code" -eq 0 ] || { cat "$work/run.log" >&2; fail "the Exec command exited with $code"; }
  if [ -f "$run_dir/shot.png" ]; then
    [ "$(png_size "$run_dir/shot.png")" = 1080x1920 ] || fail "the screenshot is $(png_size "$run_dir/shot.png")"
  else
    fail "the Exec command wrote no screenshot in its working folder"
  fi
  [ -f "$work/data/fortune-desk/fortune-desk.log" ] || fail "the installed game kept no log in its XDG data folder"

  # On an English desktop whose locale is not even generated, the installed game finds its
  # catalogue under share/locale and plays in English.
  set +e
  (cd "$run_dir" && env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=en_ZZ.UTF-8 PATH="$prefix/bin:$PATH" \
    XDG_CONFIG_HOME="$work/config-en" XDG_DATA_HOME="$work/data-en" "${exec_line[@]}" --headless --frames 2) \
    >"$work/run-en.log" 2>&1
  code=$?
  set -e
  [ "$code" -eq 0 ] || { cat "$work/run-en.log" >&2; fail "the Exec command on an English desktop exited with $code"; }
  grep -q 'language: en$' "$work/data-en/fortune-desk/fortune-desk.log" 2>/dev/null ||
    fail "the installed game on an English desktop did not show English (see its log)"
fi

[ "$failures" -eq 0 ] && echo "the installed tree in $prefix is complete and runs"
exit $((failures > 0))
