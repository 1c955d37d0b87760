#!/usr/bin/env bash
# Starting without a usable display ends with the program's own one line on
# standard error, naming the display, and status 1: a DISPLAY that is unset,
# names no server, or names a host where no server listens.
# Usage: display_check.sh PATH-TO-Quorvale
set -uo pipefail
exe=$1
fail=0
err=$(mktemp)
trap 'rm -f "$err"' EXIT

# A display number nobody serves here.
free=59999
while [[ -e /tmp/.X11-unix/X$free ]]; do free=$((free - 1)); done

# DISPLAY value (- for unset) | QT_QPA_PLATFORM (- for unset) | text the line must hold
while IFS='|' read -r display platform want; do
    display=${display//FREE/$free}
    want=${want//FREE/$free}
    envargs=(-u WAYLAND_DISPLAY -u DISPLAY -u QT_QPA_PLATFORM)
    [[ $display != - ]] && envargs+=("DISPLAY=$display")
    [[ $platform != - ]] && envargs+=("QT_QPA_PLATFORM=$platform")
    env "${envargs[@]}" timeout 20 "$exe" >/dev/null 2>"$err"
    got=$?
    n=$(wc -l <"$err")
    if [[ $got -ne 1 || $n -ne 1 ]] || ! grep -qF -- "$want" "$err" || grep -q "Reinstalling" "$err"; then
        echo "FAIL: DISPLAY='$display' QT_QPA_PLATFORM='$platform': status $got (want 1), $n line(s) (want 1)"
        sed 's/^/  err: /' "$err"
        fail=1
    fi
done <<'TABLE'
-|-|Quorvale: no display found (DISPLAY is not set)
|-|Quorvale: no display found (DISPLAY is not set)
:FREE|-|Quorvale: cannot open the display :FREE;
:FREE.0|xcb|Quorvale: cannot open the display :FREE.0;
127.0.0.1:59|-|Quorvale: cannot open the display 127.0.0.1:59;
TABLE
[[ $fail -eq 0 ]] && echo "PASS: no usable display"
exit $fail
