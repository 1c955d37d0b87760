#!/usr/bin/env bash
# Installs what is missing, builds Quorvale with its tests and runs the whole
# suite: the normal build, the same suite under AddressSanitizer and
# UndefinedBehaviorSanitizer, the Debian package built and played from its
# unpacked tree, a short fuzzing run and a one-pass run of the benchmarks.
# Tests that need a display or a sound server start their own.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh --test

# The locales the tests switch to (a comma as decimal separator, and each
# shipped language), so that no locale test is skipped on a fresh machine.
sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi
for loc in $(scripts/languages.sh --locales); do
    if ! locale -a 2>/dev/null | grep -qix "$loc.utf-\?8"; then
        "${sudo_cmd[@]}" localedef -i "$loc" -c -f UTF-8 -A /usr/share/locale/locale.alias "$loc.UTF-8"
    fi
done

jobs=$(nproc)
# No inherited display or sound server: every test sets up what it needs.
unset DISPLAY WAYLAND_DISPLAY PULSE_SERVER || true

step() { printf '\n== %s\n' "$*"; }

step "build and test (default preset)"
cmake --preset default >/dev/null
cmake --build --preset default -j"$jobs"
ctest --preset default -j"$jobs"

step "Debian package: build, lintian, play the unpacked package as nobody"
deb=$(./scripts/package.sh)
tests/package/play_check.sh "$deb"

step "build and test under sanitizers (asan preset)"
cmake --preset asan >/dev/null
cmake --build --preset asan -j"$jobs"
ctest --preset asan -j"$jobs"

if [[ -x fuzz/smoke.sh ]]; then
    step "short fuzzing run"
    fuzz/smoke.sh
fi

if [[ -x bench/smoke.sh ]]; then
    step "benchmarks, one pass each"
    bench/smoke.sh
fi

step "all tests passed"
