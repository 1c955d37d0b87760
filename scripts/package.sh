#!/usr/bin/env bash
# Builds the Debian package of the system install and checks it with lintian.
# The source is copied into build/deb/ and built there, so the package's own
# build folder and its results (build/deb/quorvale_*.deb) stay apart from the
# other build trees and from the folder above the source.
# Usage: scripts/package.sh          (prints the path of the .deb)
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh --package >&2

out=$PWD/build/deb
version=$(dpkg-parsechangelog -l debian/changelog -S Version)
rm -rf "$out"
mkdir -p "$out/quorvale-$version"
# Everything but the build trees and the repository's history.
tar --exclude=./build --exclude=./.git -cf - . | tar -xf - -C "$out/quorvale-$version"

source scripts/jobs.sh
(
    cd "$out/quorvale-$version"
    # The game only, once: the test suite runs elsewhere.
    DEB_BUILD_OPTIONS="nocheck parallel=$QUORVALE_JOBS" dpkg-buildpackage -us -uc -b >"$out/build.log" 2>&1
) || {
    tail -n 40 "$out/build.log" >&2
    echo "package: dpkg-buildpackage failed (whole log: $out/build.log)" >&2
    exit 1
}
deb=$(ls "$out"/quorvale_"$version"_*.deb)
# No error and no warning; the reasons for any override are in debian/.
lintian --fail-on error,warning --display-info "$deb" >&2 || {
    echo "package: lintian reports problems in $deb" >&2
    exit 1
}
echo "$deb"
