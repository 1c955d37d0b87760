#!/usr/bin/env bash
# --reset-settings started without a terminal, as the desktop entry's "Reset
# settings" starts it, shows what it did in a message box over the desktop
# (standard output would go unseen), and ends with status 0 once it is read.
# Usage: reset_notice_check.sh PATH-TO-Quorvale   (run under with-display.sh)
set -euo pipefail
exe=$1
dir=$(mktemp -d)
pid=""
trap '[[ -n $pid ]] && kill "$pid" 2>/dev/null; rm -rf "$dir"' EXIT
cp "$exe" "$dir/Quorvale"
printf '[General]\nUsePlus=0\nUseMinus=0\nUseTimes=0\nUseDivide=0\n' >"$dir/Quorvale.ini"

LANG=C.UTF-8 "$dir/Quorvale" --reset-settings >"$dir/out" 2>"$dir/err" </dev/null &
pid=$!
box=""
for _ in $(seq 1 200); do
    box=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1 || true)
    [[ -n $box ]] && break
    sleep 0.05
done
[[ -n $box ]] || { echo "FAIL: no message box appeared"; exit 1; }
# The box tells of what is done: the file is gone while it shows.
[[ ! -e $dir/Quorvale.ini ]] || { echo "FAIL: the settings file is still there"; exit 1; }
title=$(xdotool getwindowname "$box")
[[ $title == "Quorvale" ]] || { echo "FAIL: the box is titled '$title'"; exit 1; }

xdotool windowfocus --sync "$box" key Return
for _ in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
done
kill -0 "$pid" 2>/dev/null && { echo "FAIL: the program did not end after the box"; exit 1; }
status=0
wait "$pid" || status=$?
pid=""
[[ $status -eq 0 ]] || { echo "FAIL: exit status $status"; cat "$dir/err"; exit 1; }
grep -qxF "Removing the settings file $dir/Quorvale.ini." "$dir/out" ||
    { echo "FAIL: standard output says:"; cat "$dir/out"; exit 1; }
echo "PASS: the reset is told in a message box when no terminal shows it"
