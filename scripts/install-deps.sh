#!/usr/bin/env bash
# Installs the Debian 12 packages that building, playing and testing Quorvale need.
# Only what is missing is installed, so a second run costs a second.
set -euo pipefail

build_pkgs=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-multimedia-dev libqt6opengl6-dev
  qt6-charts-dev libqt6sql6-sqlite
  libjpeg62-turbo-dev libsndfile1-dev
  fonts-dejavu-core fonts-liberation2 fonts-comic-neue
  librsvg2-bin
  qt6-l10n-tools qt6-translations-l10n gettext
)
test_pkgs=(
  libgtest-dev libgmock-dev libbenchmark-dev
  locales
  xvfb xauth dbus-daemon dbus-x11 pulseaudio pulseaudio-utils sox
  imagemagick xdotool x11-utils libjpeg-turbo-progs
  at-spi2-core python3-pyatspi python3-gi gir1.2-atspi-2.0
  clang libclang-rt-14-dev
  desktop-file-utils appstream
  poppler-utils python3
)

# Building and checking the Debian package (scripts/package.sh); libjpeg-dev
# is the package's own build dependency (the name that also builds where
# libjpeg62-turbo is not the provider).
package_pkgs=(
  dpkg-dev debhelper lintian fakeroot util-linux libjpeg-dev
)

want=("${build_pkgs[@]}")
case "${1:-}" in
--test) want+=("${test_pkgs[@]}" "${package_pkgs[@]}") ;;
--package) want+=("${package_pkgs[@]}") ;;
esac

missing=()
for p in "${want[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
