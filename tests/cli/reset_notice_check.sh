#!/usr/bin/env bash
# "Reset settings" as the desktop entry's action starts it (--reset-settings
# --ask): a box asks first and removes nothing until the answer is yes, a
# second box says what was removed, and "no" keeps the file. The command
# alone, with its output piped and a display at hand, never shows a window:
# it prints, removes and ends.
# Usage: reset_notice_check.sh PATH-TO-Quorvale   (run under with-display.sh)
set -euo pipefail
exe=$1
dir=$(mktemp -d)
pid=""
trap '[[ -n $pid ]] && kill "$pid" 2>/dev/null; rm -rf "$dir"' EXIT
cp "$exe" "$dir/Quorvale"
ini=$dir/Quorvale.ini
halting() { printf '[General]\nUsePlus=0\nUseMinus=0\nUseTimes=0\nUseDivide=0\n' >"$ini"; }
fail() { echo "FAIL: $*"; exit 1; }

# The window the program shows next, other than the one before it.
next_box() {
    local before=$1 box=""
    for _ in $(seq 1 200); do
        box=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -vx "$before" | head -n 1 || true)
        [[ -n $box ]] && { echo "$box"; return; }
        kill -0 "$pid" 2>/dev/null || return 0
        sleep 0.05
    done
}

ended() {
    for _ in $(seq 1 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.05
    done
    kill -0 "$pid" 2>/dev/null && fail "the program did not end after the box"
    local status=0
    wait "$pid" || status=$?
    pid=""
    return "$status"
}

# Asked, answered yes, told.
halting
LANG=C.UTF-8 "$dir/Quorvale" --reset-settings --ask >"$dir/out" 2>"$dir/err" </dev/null &
pid=$!
asked=$(next_box none)
[[ -n $asked ]] || fail "no box asked"
[[ -e $ini ]] || fail "the file was removed before the answer"
[[ $(xdotool getwindowname "$asked") == "Quorvale" ]] || fail "the box is titled '$(xdotool getwindowname "$asked")'"
xdotool windowfocus --sync "$asked" key alt+y
told=$(next_box "$asked")
[[ -n $told ]] || fail "no box told what was done"
[[ ! -e $ini ]] || fail "the settings file is still there after yes"
xdotool windowfocus --sync "$told" key Return
status=0
ended || status=$?
[[ $status -eq 0 ]] || { cat "$dir/err"; fail "exit status $status"; }
grep -qxF "Removing the settings file $ini." "$dir/out" || { cat "$dir/out"; fail "standard output"; }

# Asked, answered no: the file stays.
halting
LANG=C.UTF-8 "$dir/Quorvale" --reset-settings --ask >"$dir/out" 2>"$dir/err" </dev/null &
pid=$!
asked=$(next_box none)
[[ -n $asked ]] || fail "no box asked the second time"
xdotool windowfocus --sync "$asked" key alt+n
ended || fail "exit status after no"
[[ -e $ini ]] || fail "no removed the file"
grep -qxF "The settings file $ini is kept." "$dir/out" || { cat "$dir/out"; fail "standard output after no"; }

# The command alone, piped, with the display at hand: no window, no waiting.
status=0
LANG=C.UTF-8 timeout 10 "$dir/Quorvale" --reset-settings </dev/null 2>"$dir/err" | cat >"$dir/out" || status=$?
[[ $status -eq 0 && ! -e $ini ]] || { cat "$dir/err"; fail "--reset-settings piped: status $status"; }
grep -qxF "Removing the settings file $ini." "$dir/out" || { cat "$dir/out"; fail "piped output"; }
echo "PASS: the desktop's reset asks first and tells what it removed; the command never waits"
