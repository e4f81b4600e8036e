#!/usr/bin/env bash
# Installs the Debian packages the build and its tests need, only when some are missing (the
# window test runs the game under Xvfb and openbox, on Mesa's software GL too, and reads the
# window back with ImageMagick). Packages named as
# arguments are wanted as well (scripts/package.sh asks for its packaging tools this way).
set -euo pipefail
pkgs=(cmake g++ make pkg-config libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libfontconfig-dev
      fonts-noto-cjk libopenal-dev nlohmann-json3-dev libtomlplusplus-dev libcli11-dev
      libspdlog-dev libgtest-dev libgmock-dev libbenchmark-dev gettext python3
      xvfb openbox xdotool x11-utils imagemagick libgl1-mesa-dri "$@")
missing=()
for p in "${pkgs[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing missing packages: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
