#!/bin/bash
# Wall time of a whole worksheet run, start to exit, headless: 100 and 1000
# problems with their answer key, default settings, a fixed seed; 1000 with
# the key in a file of its own (--key); and a class report over 40 progress
# exports of 30 sets each, to PDF and to CSV. hyperfine gives mean ± σ and
# the range; the pages and size of each PDF follow.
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

# Forty learners' exports, as --progress -o NAME.csv writes them.
mkdir "$scratch/class"
for learner in $(seq -w 1 40); do
    {
        printf 'finished,score,problems,share_percent,rewarded,level,operations,max_value,problems_per_set,reward_level\r\n'
        for set in $(seq 1 30); do
            score=$(((learner + set) % 11))
            printf '2026-01-%02dT10:%02d:00,%d.0,10,%d.0,%d,starter,+-,20,10,0.75\r\n' \
                $((set % 28 + 1)) $((set % 60)) "$score" $((score * 10)) $((score >= 8))
        done
    } >"$scratch/class/learner$learner.csv"
done

hyperfine --runs "$runs" --warmup 1 --style basic \
    --command-name "worksheet 100" "$exe --worksheet 100 -o $scratch/w100.pdf --seed 1" \
    --command-name "worksheet 1000" "$exe --worksheet 1000 -o $scratch/w1000.pdf --seed 1" \
    --command-name "worksheet 1000, key apart" \
    "$exe --worksheet 1000 -o $scratch/wk1000.pdf --key $scratch/k1000.pdf --seed 1" \
    --command-name "class report 40, pdf" "$exe --class-report $scratch/class -o $scratch/class.pdf" \
    --command-name "class report 40, csv" "$exe --class-report $scratch/class -o $scratch/class.csv"
for n in 100 1000 k1000; do
    pages=$(pdfinfo "$scratch/w$n.pdf" | awk '/^Pages:/ {print $2}')
    size=$(stat -c %s "$scratch/w$n.pdf")
    echo "worksheet $n: $pages pages, $((size / 1024)) KiB"
done
for f in k1000.pdf class.pdf; do
    echo "$f: $(pdfinfo "$scratch/$f" | awk '/^Pages:/ {print $2}') pages, $(($(stat -c %s "$scratch/$f") / 1024)) KiB"
done
