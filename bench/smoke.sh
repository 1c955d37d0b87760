#!/bin/bash
# Smoke run for the test command: builds the bench preset and runs every
# benchmark once with a tiny minimum time, headless, so they keep building
# and working. Timings from this run mean nothing.
#
#   bench/smoke.sh            (from anywhere; exits non-zero on any failure)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
source scripts/jobs.sh
cmake --preset bench >/dev/null
cmake --build --preset bench -j"$QUORVALE_JOBS" >/dev/null

scratch=$(mktemp -d "${TMPDIR:-/tmp}/quorvale-smoke.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
mkdir -m 0700 "$scratch/runtime"
export QT_QPA_PLATFORM=offscreen HOME="$scratch" XDG_RUNTIME_DIR="$scratch/runtime"
export TMPDIR="$scratch"
unset DISPLAY WAYLAND_DISPLAY

bin="$root/build/bench/bin"
for b in bench_engine bench_app; do
    echo "smoke: $b"
    "$bin/$b" --benchmark_min_time=0.001 --benchmark_repetitions=1 \
        --benchmark_format=console --benchmark_color=false >"$scratch/$b.log" 2>&1 || {
        cat "$scratch/$b.log" >&2
        echo "smoke: $b FAILED" >&2
        exit 1
    }
    count=$(grep -c '^BM_' "$scratch/$b.log" || true)
    echo "smoke: $b ran $count benchmarks"
    [ "$count" -gt 0 ] || { cat "$scratch/$b.log" >&2; exit 1; }
done
"$bin/make_test_jpeg" "$scratch/small.jpg" 64 48 90
# The worksheet timing needs hyperfine; here one short sheet shows it still runs.
"$bin/Quorvale" --worksheet 20 -o "$scratch/sheet.pdf" --seed 1
[ -s "$scratch/sheet.pdf" ] || { echo "smoke: worksheet FAILED" >&2; exit 1; }
echo "smoke: worksheet written"
echo "smoke: passed"
