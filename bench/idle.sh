#!/bin/bash
# Idle check: Quorvale, started and left alone for 10 s on a private Xvfb,
# must use no CPU beyond noise (at most 50 ms of user + system time).
#
#   bench/idle.sh [-b BINDIR] [-s SECONDS]
#
# Needs: xvfb dbus-daemon xdotool.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
bindir="$here/../build/bench/bin"
seconds=10
while getopts "b:s:" opt; do
    case $opt in
    b) bindir=$OPTARG ;;
    s) seconds=$OPTARG ;;
    *) exit 2 ;;
    esac
done
[ -x "$bindir/Quorvale" ] || { echo "idle.sh: no $bindir/Quorvale; build the bench preset" >&2; exit 2; }

. "$here/xsession.sh"
pid=
cleanup() {
    if [ -n "$pid" ]; then
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    fi
    xsession_stop
}
trap cleanup EXIT
xsession_start

mkdir "$XS_DIR/app"
cp "$bindir/Quorvale" "$XS_DIR/app/"
"$XS_DIR/app/Quorvale" >"$XS_DIR/out.log" 2>&1 &
pid=$!
timeout 20 xdotool search --sync --onlyvisible --name '^Quorvale' >/dev/null
# Let start-up settle before the window is judged idle.
sleep 1

# Fields 14 and 15 of /proc/PID/stat, after the ")" that ends the name.
cpu_ticks() { sed 's/.*) //' "/proc/$pid/stat" | awk '{print $12 + $13}'; }
ticks=$(getconf CLK_TCK)
before=$(cpu_ticks)
sleep "$seconds"
after=$(cpu_ticks)
kill -0 "$pid" 2>/dev/null || { echo "idle.sh: Quorvale ended while idle" >&2; exit 1; }

used_ms=$(((after - before) * 1000 / ticks))
echo "Quorvale idle for ${seconds} s: ${used_ms} ms CPU (user + system), limit 50 ms"
if [ "$used_ms" -gt 50 ]; then
    echo "idle.sh: FAILED, the idle window uses CPU" >&2
    exit 1
fi
echo "idle.sh: passed"
