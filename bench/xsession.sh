# shellcheck shell=bash
# Sourced by the start-up and idle scripts: a private Xvfb display whose
# screen memory lies in a file (so a script can see when a window has been
# painted), a session bus, and temporary HOME and XDG_RUNTIME_DIR.
# Needs: xvfb, dbus-daemon.

xsession_start() {
    XS_DIR=$(mktemp -d "${TMPDIR:-/tmp}/quorvale-bench.XXXXXX")
    mkdir -m 0700 "$XS_DIR/runtime" "$XS_DIR/home" "$XS_DIR/fb"
    export HOME="$XS_DIR/home" XDG_RUNTIME_DIR="$XS_DIR/runtime"
    # -br: a black root, so an unpainted window area reads as zero.
    # -fbdir: the screen lives in $XS_DIR/fb/Xvfb_screen0 (XWD format).
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -br -fbdir "$XS_DIR/fb" \
        3>"$XS_DIR/display" 2>"$XS_DIR/xvfb.log" &
    XS_XVFB_PID=$!
    local _
    for _ in $(seq 1 100); do
        [ -s "$XS_DIR/display" ] && break
        sleep 0.05
    done
    if ! [ -s "$XS_DIR/display" ]; then
        echo "Xvfb did not start:" >&2
        cat "$XS_DIR/xvfb.log" >&2
        return 1
    fi
    DISPLAY=":$(cat "$XS_DIR/display")"
    export DISPLAY
    export XS_FRAMEBUFFER="$XS_DIR/fb/Xvfb_screen0"
    # Without a bus of its own, libdbus would start daemons that outlive us.
    dbus-daemon --session --fork --address="unix:path=$XDG_RUNTIME_DIR/bus" \
        --print-pid=3 3>"$XS_DIR/dbus.pid" >/dev/null
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$XDG_RUNTIME_DIR/bus"
    export QT_QPA_PLATFORM=xcb
    unset WAYLAND_DISPLAY
}

xsession_stop() {
    [ -n "${XS_DIR:-}" ] || return 0
    if [ -s "$XS_DIR/dbus.pid" ]; then
        kill "$(cat "$XS_DIR/dbus.pid")" 2>/dev/null || true
    fi
    if [ -n "${XS_XVFB_PID:-}" ]; then
        kill "$XS_XVFB_PID" 2>/dev/null || true
        wait "$XS_XVFB_PID" 2>/dev/null || true
    fi
    rm -rf "$XS_DIR"
    XS_DIR=
}
