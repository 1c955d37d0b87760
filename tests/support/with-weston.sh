#!/usr/bin/env bash
# Runs a command as a client of a private weston on its headless back end
# (pixman rendering, so screenshots have pixels), then stops it. weston-
# screenshooter works against it: --debug offers the screenshooter protocol.
# WESTON_SIZE (WIDTHxHEIGHT) sets the output's size, 1024x768 unless given.
set -euo pipefail

work=$(mktemp -d "${TMPDIR:-/tmp}/quorvale-wl.XXXXXX")
chmod 700 "$work"
weston_pid=""
cleanup() {
    [[ -n "$weston_pid" ]] && kill "$weston_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

export XDG_RUNTIME_DIR="$work/run"
mkdir -m 700 -p "$XDG_RUNTIME_DIR"
export HOME="$work/home"
mkdir -p "$HOME"
size=${WESTON_SIZE:-1024x768}
socket="quorvale-$$"

# No fading in, no zooming windows in and out: a screenshot shows what the
# clients drew, at once.
cat >"$work/weston.ini" <<'INI'
[core]
idle-time=0
[shell]
startup-animation=none
animation=none
close-animation=none
focus-animation=none
INI
# Without --use-pixman the headless back end renders nothing, and a
# screenshot of it is never written.
weston --backend=headless-backend.so --use-pixman --width="${size%x*}" --height="${size#*x}" \
    --socket="$socket" --config="$work/weston.ini" --idle-time=0 --debug \
    --log="$work/weston.log" >/dev/null 2>&1 &
weston_pid=$!
for _ in $(seq 1 200); do
    [[ -S "$XDG_RUNTIME_DIR/$socket" ]] && break
    kill -0 "$weston_pid" 2>/dev/null || break
    sleep 0.025
done
if [[ ! -S "$XDG_RUNTIME_DIR/$socket" ]]; then
    echo "with-weston: weston did not start" >&2
    cat "$work/weston.log" >&2 || true
    exit 1
fi
export WAYLAND_DISPLAY="$socket"
export QT_QPA_PLATFORM=wayland
# Qt 6.4's Wayland text input reaches for the seat's keyboard, which a
# headless weston does not have, as soon as a focused window changes focus:
# no input method, then.
export QT_IM_MODULE=none
unset DISPLAY
# The desktop shell's panel and clock are not the test's business, but they
# come with the shell; the shell itself places and stacks the windows.
"$@"
