#!/usr/bin/env bash
# Installs what is missing, builds Quorvale with its tests and runs the whole
# suite, in this order: the lint step (clang-format over every C++ file, and
# the strict build with warnings as errors), the normal build and its tests,
# the Debian package built and played from its unpacked tree, the same suite
# under AddressSanitizer and UndefinedBehaviorSanitizer, a short fuzzing run,
# a one-pass run of the benchmarks, and last the Windows build with its tests
# under Wine (scripts/windows.sh: a failure there, or no test run, fails the
# whole command). Tests that need a display or a sound server start their own.
# QUORVALE_JOBS sets the parallel jobs (scripts/jobs.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh --test
source scripts/jobs.sh

step() { printf '\n== %s\n' "$*"; }

# First, as it is the quickest to fail.
step "lint: layout and strict build"
scripts/lint.sh

# The locales the tests switch to (a comma as decimal separator, and each
# shipped language), so that no locale test is skipped on a fresh machine.
sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi
for loc in $(scripts/languages.sh --locales); do
    if ! locale -a 2>/dev/null | grep -qix "$loc.utf-\?8"; then
        "${sudo_cmd[@]}" localedef -i "$loc" -c -f UTF-8 -A /usr/share/locale/locale.alias "$loc.UTF-8"
    fi
done

# No inherited display or sound server: every test sets up what it needs.
unset DISPLAY WAYLAND_DISPLAY PULSE_SERVER || true

step "build and test (default preset)"
cmake --preset default >/dev/null
cmake --build --preset default -j"$QUORVALE_JOBS"
ctest --preset default -j"$QUORVALE_JOBS"

step "Debian package: build, lintian, play the unpacked package as nobody"
deb=$(./scripts/package.sh)
tests/package/play_check.sh "$deb"

step "build and test under sanitizers (asan preset)"
cmake --preset asan >/dev/null
cmake --build --preset asan -j"$QUORVALE_JOBS"
ctest --preset asan -j"$QUORVALE_JOBS"

if [[ -x fuzz/smoke.sh ]]; then
    step "short fuzzing run"
    fuzz/smoke.sh
fi

if [[ -x bench/smoke.sh ]]; then
    step "benchmarks, one pass each"
    bench/smoke.sh
fi

# Last, as its libraries take longest to build the first time.
step "Windows: cross-build, program folder and installer, tests under Wine"
scripts/windows.sh

step "all tests passed"
