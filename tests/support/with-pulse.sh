#!/usr/bin/env bash
# Runs a command beside a private PulseAudio daemon whose only sink is a null
# sink, so that sound tests play real audio on machines without sound
# hardware, and records of it can be taken from "null.monitor".
#
#   with-pulse.sh COMMAND [ARGS...]              with a sound server
#   with-pulse.sh --no-server COMMAND [ARGS...]  with none reachable
#
# Either way the command gets fresh HOME and XDG_RUNTIME_DIR folders, and the
# daemon is stopped when the command ends, however it ends.
set -euo pipefail

server=yes
if [[ "${1:-}" == "--no-server" ]]; then
  server=no
  shift
fi
if [[ $# -eq 0 ]]; then
  echo "usage: $0 [--no-server] command [args...]" >&2
  exit 2
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/with-pulse.XXXXXX")
export HOME="$work/home"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir "$HOME"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
# Clients must never start a daemon of their own that would outlive us.
printf 'autospawn = no\n' > "$work/client.conf"
export PULSE_CLIENTCONFIG="$work/client.conf"
export PULSE_SERVER="unix:$XDG_RUNTIME_DIR/pulse/native"

stop_daemon() {
  local pidfile="$XDG_RUNTIME_DIR/pulse/pid" pid
  [[ -f "$pidfile" ]] || return 0
  pid=$(cat "$pidfile")
  kill "$pid" 2>/dev/null || return 0
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || return 0
    sleep 0.02
  done
  kill -9 "$pid" 2>/dev/null || true
}
cleanup() {
  stop_daemon
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

if [[ $server == yes ]]; then
  # --system=false and --disallow-exit let it run as root too; without
  # norewinds=1 the null sink cuts recorded sounds short.
  env -u DISPLAY pulseaudio --daemonize=yes --system=false --exit-idle-time=-1 --disallow-exit \
    -n --log-target="file:$work/pulse.log" \
    --load="module-null-sink sink_name=null norewinds=1" \
    --load="module-native-protocol-unix auth-anonymous=1"
  for _ in $(seq 200); do
    pactl info >/dev/null 2>&1 && break
    sleep 0.025
  done
  if ! pactl info >/dev/null 2>&1; then
    echo "with-pulse.sh: the PulseAudio daemon did not start" >&2
    cat "$work/pulse.log" >&2 || true
    exit 1
  fi
fi

set +e
"$@"
status=$?
set -e
exit $status
