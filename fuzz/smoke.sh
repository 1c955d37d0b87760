#!/usr/bin/env bash
# Builds the fuzz targets (fuzz preset) and runs each for a few seconds on
# its seed corpus. Exits nonzero on a finding or a build failure; the input
# that broke a target is kept under build/fuzz/smoke/<target>/.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
source scripts/jobs.sh

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target fuzz_all -j"$QUORVALE_JOBS"

bin=build/fuzz/bin
out=build/fuzz/smoke
rm -rf "$out"
mkdir -p "$out"

status=0
run() {
    local name=$1 seeds=$2
    shift 2
    if [[ ! -x $bin/$name ]]; then
        echo "smoke: $name was not built" >&2
        status=1
        return
    fi
    mkdir -p "$out/$name/corpus"
    if "$bin/$name" -max_total_time=5 -timeout=30 -rss_limit_mb=2048 "$@" \
        -artifact_prefix="$out/$name/" "$out/$name/corpus" "$seeds" >"$out/$name.log" 2>&1; then
        echo "smoke: $name ok ($(grep -Eo '^#[0-9]+' "$out/$name.log" | tail -n 1 | tr -d '#') runs)"
    else
        echo "smoke: $name FAILED, input kept in $out/$name/" >&2
        grep -E 'invariant broken|ERROR|SUMMARY' -A3 "$out/$name.log" | head -n 40 >&2 || true
        status=1
    fi
}

run fuzz_profile fuzz/corpus/fuzz_profile
run fuzz_numbers fuzz/corpus/fuzz_numbers
# The JPEG seeds are made at build time by make_jpeg_seeds.
run fuzz_jpeg build/fuzz/fuzz/corpus/fuzz_jpeg -malloc_limit_mb=400

exit $status
