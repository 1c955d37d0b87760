#!/usr/bin/env bash
# Not a test (too slow for the suite): starts a program that plays the reward
# sound RUNS times in a row, beside one private PulseAudio daemon, while LOAD
# other processes keep the cores busy, and counts the runs that ended by a
# signal or with a status other than 0. The exit after a sound raced Qt
# Multimedia's handlers against PulseAudio's thread; this measures it.
#
#   sound_exit_loop.sh PLAY_ONCE [RUNS] [LOAD]
#
# PLAY_ONCE is reward_play_once (or another program taking a program folder).
set -euo pipefail
play=${1:?usage: $0 PLAY_ONCE [RUNS] [LOAD]}
runs=${2:-80}
load=${3:-$(nproc)}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
loaders=()
cleanup() {
  for pid in "${loaders[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
mkdir "$work/folder"
sox -n -r 44100 -c 1 -b 16 -e signed-integer "$work/folder/tone.wav" synth 0.3 sine 440 vol 0.5
for _ in $(seq "$load"); do
  (while :; do :; done) &
  loaders+=($!)
done
QT_QPA_PLATFORM=offscreen "$here/../support/with-pulse.sh" bash -c '
  play=$1 folder=$2 runs=$3 failed=0 silent=0
  for run in $(seq "$runs"); do
    status=0
    out=$("$play" "$folder" 2>/dev/null) || status=$?
    [[ $out == *sounded* ]] || silent=$((silent + 1))
    if [[ $status -ne 0 ]]; then
      failed=$((failed + 1))
      echo "run $run: status $status" >&2
    fi
  done
  echo "$failed of $runs runs failed; $silent played no sound"
' loop "$play" "$work/folder" "$runs"
