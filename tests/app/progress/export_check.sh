#!/usr/bin/env bash
# quorvale --progress -o FILE: every bad command line gets one line on
# standard error, exit status 2 and no file; a good one writes the record.
set -euo pipefail
game=$1
stale_module=$2 # a module of another version
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/rt
mkdir -m 700 "$work/rt"
cd "$work"
failures=0

bad() { # expected-file args...
    local out=$1; shift
    local status=0
    "$game" "$@" >stdout 2>stderr || status=$?
    local lines
    lines=$(grep -vc '^QStandardPaths' stderr || true)
    if [[ $status -ne 2 || $lines -ne 1 || -e $out ]]; then
        echo "FAIL: $* -> status $status, $lines stderr lines, file $( [[ -e $out ]] && echo made || echo absent)"
        cat stderr
        failures=$((failures + 1))
    fi
}

bad report.csv --progress
bad report.csv --progress -o ""
bad report.txt --progress -o report.txt
bad report.csvx --progress -o report.csvx
bad missing/report.csv --progress -o missing/report.csv
bad report.pdf --progress --worksheet 3 -o report.pdf
bad report.csv --progress --operations +- -o report.csv
bad report.csv --progress --max-value 20 -o report.csv
mkdir folder.csv
bad folder.csv/x --progress -o folder.csv

# With no record yet: the header alone.
"$game" --progress -o empty.csv 2>/dev/null
[[ $(wc -l <empty.csv) -eq 1 ]] || { echo "FAIL: empty record"; failures=$((failures + 1)); }
# A damaged record is reported and left as it is.
mkdir -p data/quorvale
head -c 4096 /dev/urandom >data/quorvale/progress.sqlite
cp data/quorvale/progress.sqlite damaged.copy
bad damaged.csv --progress -o damaged.csv
cmp -s data/quorvale/progress.sqlite damaged.copy || { echo "FAIL: the damaged record was changed"; failures=$((failures + 1)); }
# The game alone in a folder without its module, or beside one of another
# version: one line that says which, status 2 and no file.
refused() { # module-to-put-beside words
    rm -rf alone && mkdir alone && cp "$game" alone/
    [[ -z $1 ]] || cp "$1" alone/libquorvale_progress.so
    local status=0
    "alone/${game##*/}" --progress -o alone.csv >stdout 2>stderr || status=$?
    if [[ $status -ne 2 || -e alone.csv ]] || ! grep -q "$2" stderr; then
        echo "FAIL: module ${1:-missing} -> status $status, file $( [[ -e alone.csv ]] && echo made || echo absent)"
        cat stderr
        failures=$((failures + 1))
    fi
}
refused "" "the progress module cannot be loaded (.*alone/libquorvale_progress.so"
refused "$stale_module" "the progress module \".*\" does not belong to this version of the game"

[[ $failures -eq 0 ]] && echo "PASS"
exit $failures
