#!/usr/bin/env bash
# Builds Quorvale for 64-bit Windows on Debian, from Debian's archive alone:
# mingw-w64, Wine and NSIS as packages, and the libraries the game links
# cross-built from Debian's source packages (scripts/windows-libraries.sh)
# into a cache outside the tree, once for each set of source versions and
# recipe. Then the game's own CMake files build with the "windows" preset
# (and its portable zip, build/windows/Quorvale-<version>-windows-x64.zip),
# the installed layout with "windows-installed" and its installer beside the
# game (build/windows/Quorvale-<version>-windows-x64-setup.exe), and the tests
# run under Wine.
#
#   scripts/windows.sh              packages, libraries, the game, its tests
#   scripts/windows.sh --libraries  stop when the libraries are in the cache
#
# QUORVALE_JOBS sets the parallel jobs, as everywhere (scripts/jobs.sh).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/quorvale-windows
TOOLCHAIN=$root/cmake/windows/mingw-w64.cmake
source "$root/scripts/jobs.sh"
source "$root/scripts/windows-libraries.sh"

packages=(g++-mingw-w64-x86-64-posix wine wine64 nsis ninja-build cmake pkg-config
  build-essential dpkg-dev xz-utils tcl nasm qt6-base-dev qt6-base-dev-tools
  librsvg2-bin icoutils)
source_entries=/etc/apt/sources.list.d/quorvale-deb-src.sources

as_root() {
  if [[ $(id -u) -eq 0 ]]; then "$@"; else sudo "$@"; fi
}

# Runs a stage and says how long it took, on the clock and in CPU time.
stage() {
  local name=$1 TIMEFORMAT
  shift
  TIMEFORMAT="== $name: %0R s (CPU %0U s user, %0S s system)"
  echo "== $name"
  time "$@"
}

install_packages() {
  # The Linux build and the test tools (Xvfb, PulseAudio, sox, xdotool,
  # pdftotext), which the Windows tests use as well.
  "$root/scripts/install-deps.sh" --test
  local p missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [[ ${#missing[@]} -eq 0 ]] && return
  echo "Installing: ${missing[*]}"
  as_root apt-get -o DPkg::Lock::Timeout=900 update -qq
  DEBIAN_FRONTEND=noninteractive as_root apt-get -o DPkg::Lock::Timeout=900 install -y -qq \
    --no-install-recommends "${missing[@]}"
}

# A deb-src twin of each of the system's own archive entries (those Debian's
# archive key signs), with the same URIs, suites, components and key.
source_twins() {
  local f
  for f in /etc/apt/sources.list.d/*.sources; do
    [[ -e $f && $f != "$source_entries" ]] && cat "$f" && echo
  done | awk '
    function flush() {
      if (types ~ /(^| )deb( |$)/ && signed ~ /debian-archive-keyring/)
        printf "Types: deb-src\nURIs: %s\nSuites: %s\nComponents: %s\nSigned-By: %s\n\n",
               uris, suites, comps, signed
      types = uris = suites = comps = signed = ""
    }
    /^[[:space:]]*#/ { next }
    /^[[:space:]]*$/ { flush(); next }
    { key = tolower($1); sub(/^[^:]+:[[:space:]]*/, "") }
    key == "types:" { types = $0 }
    key == "uris:" { uris = $0 }
    key == "suites:" { suites = $0 }
    key == "components:" { comps = $0 }
    key == "signed-by:" { signed = $0 }
    END { flush() }'
  # The one-line form of the system's own list ("deb [options] URI suite
  # components"), of which only the key is kept.
  if [[ -f /etc/apt/sources.list ]]; then
    awk '
      { sub(/^[[:space:]]+/, "") }
      $1 != "deb" { next }
      {
        signed = ""
        if (match($0, /\[[^]]*\]/)) {
          options = substr($0, RSTART + 1, RLENGTH - 2)
          $0 = substr($0, 1, RSTART - 1) substr($0, RSTART + RLENGTH)
          if (match(options, /signed-by=[^[:space:]]+/))
            signed = substr(options, RSTART + 10, RLENGTH - 10)
        }
        components = $4
        for (i = 5; i <= NF; ++i) components = components " " $i
        printf "Types: deb-src\nURIs: %s\nSuites: %s\nComponents: %s\n", $2, $3, components
        if (signed != "") printf "Signed-By: %s\n", signed
        print ""
      }' /etc/apt/sources.list
  fi
}

add_source_entries() {
  local twins
  twins=$(source_twins)
  [[ -n $twins ]] || { echo "No Debian archive entry in /etc/apt to twin" >&2; exit 1; }
  if [[ ! -f $source_entries || $(cat "$source_entries") != "$twins" ]] ||
    ! apt-get source --print-uris -qq sqlite3 >/dev/null 2>&1; then
    printf '%s\n' "$twins" | as_root tee "$source_entries" >/dev/null
    as_root apt-get -o DPkg::Lock::Timeout=900 update -qq
  fi
}

# "qt6-base_6.4.2+dfsg-10": the source package and the version apt would fetch.
source_version() {
  apt-get source --print-uris -qq "$1" | awk '$2 ~ /\.dsc$/ { sub(/\.dsc$/, "", $2); print $2; exit }'
}

# The cache folder's name: the source versions, the recipe, the toolchain
# file and the compilers, so that a change in any of them builds afresh.
cache_key() {
  {
    local p
    for p in "${WINDOWS_LIBRARIES[@]}"; do source_version "$p"; done
    cat "$root/scripts/windows-libraries.sh" "$TOOLCHAIN"
    x86_64-w64-mingw32-g++-posix --version | head -1
    dpkg-query -W -f='${Version}\n' qt6-base-dev
  } | sha256sum | cut -c1-16
}

# Fetches, unpacks (with Debian's patches) and cross-builds one library.
build_library() {
  local package=$1 work=$2 version
  version=$(source_version "$package")
  [[ -n $version ]] || { echo "apt knows no source package $package" >&2; exit 1; }
  rm -rf "$work/$package" && mkdir -p "$work/$package/download" "$work/$package/build"
  (cd "$work/$package/download" && apt-get source --download-only -qq "$package" 2>&1 |
    grep -v "unsandboxed" || true)
  # Without Debian's keyring dpkg-source only warns that it cannot check the
  # signature; apt has checked the files' hashes against the signed index.
  dpkg-source -x "$work/$package/download/$version.dsc" "$work/$package/source" \
    >"$work/$package/unpack.log" 2>&1 || { cat "$work/$package/unpack.log" >&2; exit 1; }
  "build_$package" "$work/$package/source" "$work/$package/build"
  echo "$version" >>"$PREFIX/versions.txt"
  rm -rf "${work:?}/$package"
}

build_libraries() {
  local key package
  key=$(cache_key)
  PREFIX=$cache/$key
  echo "Libraries for Windows: $PREFIX"
  mkdir -p "$PREFIX/.built"
  export QUORVALE_WINDOWS_PREFIX=$PREFIX
  for package in "${WINDOWS_LIBRARIES[@]}"; do
    [[ -f $PREFIX/.built/$package ]] && continue
    stage "$package" build_library "$package" "$cache/work-$key"
    touch "$PREFIX/.built/$package"
  done
  rm -rf "$cache/work-$key"
  ln -sfn "$key" "$cache/current"
}

# Configures a preset's build folder, afresh when it was configured against
# another build of the libraries (its cache names their folder).
configure() {
  local cache_file=$root/build/$1/CMakeCache.txt fresh=()
  if [[ -f $cache_file ]] && ! grep -q "^Qt6_DIR:PATH=$PREFIX/" "$cache_file"; then
    fresh=(--fresh)
  fi
  cmake --preset "$1" "${fresh[@]}" >/dev/null
}

# The installed layout and its installer, which the tests install.
build_installer() {
  configure windows-installed
  cmake --build --preset windows-installed -j "$QUORVALE_JOBS"
  cmake --build --preset windows-installed --target installer
}

build_game() {
  cd "$root"
  configure windows
  cmake --build --preset windows -j "$QUORVALE_JOBS"
  stage "portable zip" bash -c 'cd build/windows && cpack -G ZIP >/dev/null'
  stage installer build_installer
  # Some tests hold the Windows game against the Linux build of this tree.
  cmake --preset default >/dev/null
  cmake --build --preset default -j "$QUORVALE_JOBS" --target Quorvale
  ctest --preset windows -j "$QUORVALE_JOBS"
}

stage packages install_packages
stage sources add_source_entries
build_libraries
[[ ${1:-} == --libraries ]] && exit 0
stage game build_game
