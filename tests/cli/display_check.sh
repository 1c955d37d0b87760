#!/usr/bin/env bash
# Starting without a usable display ends with the program's own one line on
# standard error, naming the display it tried, and status 1: a DISPLAY that
# is unset, names no server, or names a host where no server listens; a
# -display argument, which wins over DISPLAY; and a server that takes the
# connection and never answers (a listener here that accepts and stays mute).
# Usage: display_check.sh PATH-TO-Quorvale
set -uo pipefail
exe=$1
fail=0
err=$(mktemp)

# A display number nobody serves here, and one where nobody answers.
free=59999
while [[ -e /tmp/.X11-unix/X$free ]]; do free=$((free - 1)); done
mute=$((free - 1))
while [[ -e /tmp/.X11-unix/X$mute ]]; do mute=$((mute - 1)); done
mkdir -p /tmp/.X11-unix
ready=$(mktemp -u)
/usr/bin/python3 -c '
import socket, sys
s = socket.socket(socket.AF_UNIX)
s.bind(sys.argv[1])
s.listen(16)
open(sys.argv[2], "w").close()
held = []
while True:
    held.append(s.accept()[0])
' "/tmp/.X11-unix/X$mute" "$ready" &
mute_pid=$!
trap 'rm -f "$err" "$ready" "/tmp/.X11-unix/X$mute"; kill $mute_pid 2>/dev/null' EXIT
for _ in $(seq 100); do [[ -e $ready ]] && break; sleep 0.05; done
[[ -e $ready ]] || { echo "FAIL: the mute server did not start"; exit 1; }

# DISPLAY value (- for unset) | QT_QPA_PLATFORM (- for unset) | arguments | text the line must hold
while IFS='|' read -r display platform args want; do
    display=${display//FREE/$free}
    display=${display//MUTE/$mute}
    args=${args//FREE/$free}
    args=${args//MUTE/$mute}
    want=${want//FREE/$free}
    want=${want//MUTE/$mute}
    envargs=(-u WAYLAND_DISPLAY -u DISPLAY -u QT_QPA_PLATFORM)
    [[ $display != - ]] && envargs+=("DISPLAY=$display")
    [[ $platform != - ]] && envargs+=("QT_QPA_PLATFORM=$platform")
    # shellcheck disable=SC2086
    env "${envargs[@]}" timeout 60 "$exe" $args >/dev/null 2>"$err"
    got=$?
    n=$(wc -l <"$err")
    if [[ $got -ne 1 || $n -ne 1 ]] || ! grep -qF -- "$want" "$err" || grep -q "Reinstalling" "$err"; then
        echo "FAIL: DISPLAY='$display' QT_QPA_PLATFORM='$platform' '$args': status $got (want 1), $n line(s) (want 1)"
        sed 's/^/  err: /' "$err"
        fail=1
    fi
done <<'TABLE'
-|-||Quorvale: no display found (DISPLAY is not set)
|-||Quorvale: no display found (DISPLAY is not set)
:FREE|-||Quorvale: cannot open the display :FREE;
:FREE.0|xcb||Quorvale: cannot open the display :FREE.0;
127.0.0.1:59|-||Quorvale: cannot open the display 127.0.0.1:59;
:1|-|-display :FREE|Quorvale: cannot open the display :FREE;
-|-|--display :FREE|Quorvale: cannot open the display :FREE;
:FREE|offscreen|-platform xcb -display :FREE.0|Quorvale: cannot open the display :FREE.0;
-|-|-platform bogus|Quorvale: no display found (DISPLAY is not set)
:MUTE|-||Quorvale: cannot open the display :MUTE;
-|-|-display :MUTE|Quorvale: cannot open the display :MUTE;
TABLE
[[ $fail -eq 0 ]] && echo "PASS: no usable display"
exit $fail
