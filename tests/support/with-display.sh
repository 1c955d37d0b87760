#!/usr/bin/env bash
# Runs a command on a private X display with its own session bus, then stops
# both. Tests that need a real X server (xcb, AT-SPI, screenshots) use it.
set -euo pipefail

work=$(mktemp -d "${TMPDIR:-/tmp}/quorvale-x.XXXXXX")
chmod 700 "$work"
xvfb_pid=""
bus_pid=""
cleanup() {
    [[ -n "$bus_pid" ]] && kill "$bus_pid" 2>/dev/null || true
    [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# -displayfd picks a free display number and writes it once the server is up.
exec 9>"$work/displayfd"
Xvfb -displayfd 9 -screen 0 1280x1024x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 1 200); do
    [[ -s "$work/displayfd" ]] && break
    sleep 0.025
done
exec 9>&-
display=$(tr -d '\n' <"$work/displayfd")
if [[ -z "$display" ]]; then
    echo "with-display: Xvfb did not start" >&2
    cat "$work/xvfb.log" >&2
    exit 1
fi
export DISPLAY=":$display"
export XDG_RUNTIME_DIR="$work/run"
mkdir -m 700 -p "$XDG_RUNTIME_DIR"
export HOME="$work/home"
mkdir -p "$HOME"
export QT_QPA_PLATFORM=xcb

# Without a session bus libdbus would autolaunch daemons that outlive the test.
dbus-daemon --session --fork --address="unix:path=$XDG_RUNTIME_DIR/bus" \
    --print-pid=3 3>"$work/bus.pid" >/dev/null
bus_pid=$(cat "$work/bus.pid")
export DBUS_SESSION_BUS_ADDRESS="unix:path=$XDG_RUNTIME_DIR/bus"

"$@"
