#!/bin/bash
# Wall time of a whole worksheet run, start to exit, headless: 100 and 1000
# problems with their answer key, default settings, a fixed seed. hyperfine
# gives mean ± σ and the range; the pages and size of each PDF follow.
#
#   bench/worksheet.sh [-n RUNS] [-b BINDIR]
#
# Needs: hyperfine poppler-utils (pdfinfo).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
runs=10
bindir="$here/../build/bench/bin"
while getopts "n:b:" opt; do
    case $opt in
    n) runs=$OPTARG ;;
    b) bindir=$OPTARG ;;
    *) exit 2 ;;
    esac
done

scratch=$(mktemp -d "${TMPDIR:-/tmp}/quorvale-worksheet.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
mkdir -m 0700 "$scratch/runtime"
export XDG_RUNTIME_DIR="$scratch/runtime" HOME="$scratch" LC_ALL=C.UTF-8
unset DISPLAY WAYLAND_DISPLAY
# A folder of its own, so no settings file changes what is drawn.
cp "$bindir/Quorvale" "$scratch/"
exe="$scratch/Quorvale"

hyperfine --runs "$runs" --warmup 1 --style basic \
    --command-name "worksheet 100" "$exe --worksheet 100 -o $scratch/w100.pdf --seed 1" \
    --command-name "worksheet 1000" "$exe --worksheet 1000 -o $scratch/w1000.pdf --seed 1"
for n in 100 1000; do
    pages=$(pdfinfo "$scratch/w$n.pdf" | awk '/^Pages:/ {print $2}')
    size=$(stat -c %s "$scratch/w$n.pdf")
    echo "worksheet $n: $pages pages, $((size / 1024)) KiB"
done
