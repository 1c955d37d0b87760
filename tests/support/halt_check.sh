#!/usr/bin/env bash
# With every operation switched off the game shows its halt message before
# any window, and ends with status 0 once the message is dismissed.
# Usage: halt_check.sh PATH-TO-Quorvale   (run under with-display.sh)
set -euo pipefail
exe=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cp "$exe" "$dir/Quorvale"
printf '[General]\nUsePlus=0\nUseMinus=0\nUseTimes=0\nUseDivide=0\n' >"$dir/Quorvale.ini"
cp "$dir/Quorvale.ini" "$dir/before.ini"

"$dir/Quorvale" 2>"$dir/stderr" &
pid=$!

box=""
for _ in $(seq 1 200); do
    box=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null || true)
    [[ -n "$box" ]] && break
    sleep 0.05
done
if [[ -z "$box" ]]; then
    echo "FAIL: no window appeared"; kill "$pid" 2>/dev/null; exit 1
fi
# The box is modal and the window would have been made before it, so any
# other window of the game is on screen now. Every window seen until the game
# ends is kept, so a window shown after the box is caught as well.
seen=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | sort -u)
title=$(xdotool getwindowname "$box")
if [[ $(wc -l <<<"$seen") -ne 1 || "$title" != "Quorvale" ]]; then
    echo "FAIL: expected only the message box, saw $(wc -l <<<"$seen") window(s), first titled '$title'"
    kill "$pid"; exit 1
fi

xdotool windowfocus --sync "$box" key Return
status=0
for _ in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || break
    seen=$(printf '%s\n' "$seen" $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null) | sort -u)
    sleep 0.05
done
if kill -0 "$pid" 2>/dev/null; then
    echo "FAIL: the program did not end after the message"; kill "$pid"; exit 1
fi
if [[ $(grep -c . <<<"$seen") -ne 1 ]]; then
    echo "FAIL: another window showed up besides the message box"; exit 1
fi
wait "$pid" || status=$?
[[ $status -eq 0 ]] || { echo "FAIL: exit status $status"; exit 1; }
grep -qx "Quorvale: No operations available, program halted" "$dir/stderr" ||
    { echo "FAIL: message not reported:"; cat "$dir/stderr"; exit 1; }
cmp -s "$dir/Quorvale.ini" "$dir/before.ini" || { echo "FAIL: settings file changed"; exit 1; }
echo "PASS: halt message, no main window, exit status 0"
