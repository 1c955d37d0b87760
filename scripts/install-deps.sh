#!/usr/bin/env bash
# Installs the Debian 12 packages that building, playing and testing Quorvale need.
# Only what is missing is installed, so a second run costs a second.
set -euo pipefail

# What building and playing need is what the Debian package says it needs:
# its Build-Depends, Depends and Recommends in debian/control, read here so
# that the list lives in one place.
control_pkgs() {
  awk '
    /^[A-Za-z-]+:/ { field = $1; sub(/:.*/, "", field); keep = (field == "Build-Depends" || field == "Depends" || field == "Recommends") }
    keep { sub(/^[A-Za-z-]+:/, ""); print }
  ' "$(dirname "$0")/../debian/control" |
    tr ',' '\n' | sed -e 's/([^)]*)//g' -e 's/\[[^]]*\]//g' -e 's/|.*//' -e 's/^[[:space:]]*//' -e 's/[[:space:]]*$//' |
    grep -v -e '^$' -e '^\$' -e '^debhelper-compat$'
}
mapfile -t build_pkgs < <(control_pkgs)
build_pkgs+=(build-essential)

test_pkgs=(
  libgtest-dev libgmock-dev libbenchmark-dev
  locales fonts-dejavu-core
  xvfb xauth dbus-daemon dbus-x11 pulseaudio pulseaudio-utils sox
  imagemagick xdotool x11-utils libjpeg-turbo-progs
  at-spi2-core python3-pyatspi python3-gi gir1.2-atspi-2.0
  # the screen reader test: Orca speaking through speech-dispatcher and espeak-ng
  orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng
  clang libclang-rt-14-dev clang-format
  desktop-file-utils appstream
  poppler-utils python3
  # a headless Wayland compositor, and the desktop themes of the dark display test
  weston qt6ct qt6-gtk-platformtheme
)

# Building and checking the Debian package (scripts/package.sh); debhelper
# stands for the debhelper-compat of its Build-Depends.
package_pkgs=(
  dpkg-dev debhelper lintian fakeroot util-linux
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
