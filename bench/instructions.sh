#!/bin/bash
# Instruction counts (callgrind) of a start-up, which do not move with the
# machine's load: to the end of the first painted frame (the first return
# from Qt's paintAndFlush) and to the idle point after it (the program left
# 3 s on screen, then ended).
#
#   bench/instructions.sh [-b BINDIR] [-c OTHERBINDIR] [-k KEEPDIR]
#
# Programs: Quorvale, the bare window and the bare window with one label
# (and, with -c, the Quorvale of another build). With -k, the callgrind
# files stay in KEEPDIR for callgrind_annotate.
#
# Needs: valgrind xvfb dbus-daemon xdotool.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
bindir="$here/../build/bench/bin"
other=
keep=
while getopts "b:c:k:" opt; do
    case $opt in
    b) bindir=$OPTARG ;;
    c) other=$OPTARG ;;
    k) keep=$OPTARG ;;
    *) exit 2 ;;
    esac
done
command -v valgrind >/dev/null || { echo "instructions.sh: valgrind is missing" >&2; exit 2; }

. "$here/xsession.sh"
trap xsession_stop EXIT
xsession_start
out=${keep:-$XS_DIR/callgrind}
mkdir -p "$out"

# label=bindir=program=title
programs=("Quorvale=$bindir=Quorvale=^Quorvale" "Bare=$bindir=bare_window=^Bare$"
    "Bare+label=$bindir=bare_window_text=^BareText$")
if [ -n "$other" ]; then programs+=("Quorvale@other=$other=Quorvale=^Quorvale"); fi

summary() { awk '/^summary:/{print $2}' "$1"; }

printf "%-16s %16s %16s\n" program "to first frame" "to idle"
for entry in "${programs[@]}"; do
    IFS="=" read -r label dir prog title <<<"$entry"
    # From a folder of its own, as in startup.sh.
    run="$XS_DIR/run-${label//[^A-Za-z0-9]/_}"
    mkdir -p "$run"
    cp "$dir/$prog" "$run/"
    if [ -f "$dir/libquorvale_sound.so" ]; then cp "$dir/libquorvale_sound.so" "$run/"; fi
    file="$out/${label//[^A-Za-z0-9]/_}.cg"
    valgrind --tool=callgrind --callgrind-out-file="$file" \
        --dump-after='QWidgetRepaintManager::paintAndFlush*' "$run/$prog" \
        >/dev/null 2>"$file.log" &
    pid=$!
    timeout 120 xdotool search --sync --onlyvisible --name "$title" >/dev/null
    sleep 3
    kill -TERM "$pid"
    wait "$pid" 2>/dev/null || true
    # Part 1 ends with the first frame; the parts together make the whole.
    first=$(summary "$file.1")
    total=0
    for part in "$file".*; do
        case $part in *.log) continue ;; esac
        total=$((total + $(summary "$part")))
    done
    if [ -f "$file" ]; then total=$((total + $(summary "$file"))); fi
    printf "%-16s %16s %16s\n" "$label" "$first" "$total"
done
