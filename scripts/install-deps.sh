#!/usr/bin/env bash
# Installs the Debian packages Tolvane needs to build, run and test. Both ./run.sh and ./test.sh call it;
# it does nothing when everything is already there. `install-deps.sh package` adds the tools that make the
# Debian package and check it (scripts/make-package.sh, scripts/check-package.sh).
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 libgl-dev
  libsqlite3-dev sqlite3 libsodium-dev libsdl2-dev libvorbis-dev libasound2-dev libfontconfig-dev
  binutils-mingw-w64-x86-64 cpp
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  fonts-dejavu-core fonts-liberation2 fonts-comic-neue
  espeak-ng libespeak-ng-dev vorbis-tools
  xvfb xauth libxcb1-dev libxcb-xtest0-dev xdotool
  clang-format
)
if [ "${1:-}" = package ]; then
  PACKAGES+=(debhelper dpkg-dev librsvg2-bin lintian desktop-file-utils appstream)
fi

# One query for all of them: a package dpkg does not know is missing as well.
declare -A installed=()
while read -r p; do installed[$p]=1; done < <(dpkg-query -W -f='${Package} ${Status}\n' "${PACKAGES[@]}" 2>/dev/null |
                                              awk '/ install ok installed$/ {print $1}')
missing=()
for p in "${PACKAGES[@]}"; do
  [ -n "${installed[$p]:-}" ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "Installing ${missing[*]} needs root or sudo." >&2; exit 1; }
  SUDO=sudo
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
