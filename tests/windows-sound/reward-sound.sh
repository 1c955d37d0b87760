#!/usr/bin/env bash
# The reward dialog's sound as the Windows game plays it (winmm, from the
# sound module beside the executable), under Wine on a private display.
#
#   reward-sound.sh plays PLAY_ONCE.exe      into a PulseAudio null sink: what
#                                            its monitor records must be the
#                                            file's tone, at its level and length
#   reward-sound.sh no-server PLAY_ONCE.exe  with no sound server: the dialog
#                                            says so and the game goes on
#
# PLAY_ONCE.exe shows the dialog once over a program folder (as
# tests/reward/play_once_main.cpp does on Linux). QUORVALE_UNDER_WINE names
# tests/support/under-wine.sh, QUORVALE_WINE_PREFIX a Wine prefix that no
# program without this display uses.
set -euo pipefail

mode=$1
program=$2
support=$(cd "$(dirname "$0")/../support" && pwd)
sound_work=$(mktemp -d "${TMPDIR:-/tmp}/windows-sound.XXXXXX")
trap 'rm -rf "$sound_work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
windows_path() { printf 'Z:%s' "${1//\//\\}"; }

# One showing over a program folder holding only sound.wav; its report
# lines (CR LF under Wine) in $sound_work/report.
show_once() {
  local status=0
  # Qt's Windows platform on the private display (with-display.sh names xcb,
  # which under-wine.sh would hand on).
  QT_QPA_PLATFORM=windows timeout 90 "$QUORVALE_UNDER_WINE" "$program" \
    "$(windows_path "$sound_work/folder")" >"$sound_work/report" 2>"$sound_work/stderr" || status=$?
  # The prefix's desktop goes with this display (QUORVALE_WINE_PREFIX).
  WINEPREFIX=$QUORVALE_WINE_PREFIX wineserver -k 2>/dev/null || true
  WINEPREFIX=$QUORVALE_WINE_PREFIX wineserver -w
  sed -i 's/\r$//' "$sound_work/report"
  [[ $status -eq 0 ]] || { cat "$sound_work/stderr" >&2; fail "the showing ended with status $status"; }
}

# The root mean square (full scale 1) and length in seconds of a recording,
# whole and with its silence before and after cut away.
raw() { sox -t raw -r 44100 -e signed -b 16 -c 2 "$@"; }
stat_of() { sox "$@" -n stat 2>&1; }
field() { awk -F: -v name="$1" '$1 ~ name { gsub(/ /, "", $2); print $2 }'; }
sounding() { raw "$1" -t raw - silence 1 0.01 1% reverse silence 1 0.01 1% reverse; }

# Plays a sound the way sox writes it (rate, channels, bits) and checks the
# recording against the file.
plays() {
  local rate=$1 channels=$2 bits=$3 seconds=3
  local name="${bits}-bit ${channels} channels ${rate} Hz"
  rm -rf "$sound_work/folder" && mkdir "$sound_work/folder"
  sox -n -r "$rate" -c "$channels" -b "$bits" -e signed-integer "$sound_work/folder/sound.wav" \
    synth "$seconds" sine 440 vol 0.5

  parec -d null.monitor --format=s16le --rate=44100 --channels=2 --raw --latency-msec=20 \
    >"$sound_work/rec.s16" &
  local recorder=$!
  for _ in $(seq 200); do
    pactl list short source-outputs | grep -q . && break
    sleep 0.025
  done
  show_once
  # The sink hands on what it still holds.
  sleep 0.5
  kill "$recorder"
  wait "$recorder" 2>/dev/null || true

  grep -q '^error: ' "$sound_work/report" && fail "$name: $(cat "$sound_work/report")"
  grep -qx 'sounded' "$sound_work/report" || fail "$name: the player was never seen playing"
  local rms length
  rms=$(stat_of -t raw -r 44100 -e signed -b 16 -c 2 "$sound_work/rec.s16" | field 'RMS +amplitude')
  length=$(sounding "$sound_work/rec.s16" | stat_of -t raw -r 44100 -e signed -b 16 -c 2 - | field 'Length')
  echo "$name: recorded at RMS $rms, sounding for $length s of $seconds s"
  awk -v r="$rms" 'BEGIN { exit !(r > 0.01) }' || fail "$name: silence (RMS $rms)"
  awk -v l="$length" -v s="$seconds" 'BEGIN { d = l - s; exit !(d < 0.15 && d > -0.15) }' ||
    fail "$name: sounded for $length s, the file lasts $seconds s"
}

no_server() {
  rm -rf "$sound_work/folder" && mkdir "$sound_work/folder"
  sox -n -r 44100 -c 1 -b 16 -e signed-integer "$sound_work/folder/sound.wav" synth 0.3 sine 440
  show_once
  local expected
  expected="error: Cannot play the sound \"$(windows_path "$sound_work/folder/sound.wav")\": no sound device"
  [[ "$(cat "$sound_work/report")" == "$expected" ]] ||
    fail "expected only \"$expected\", the showing reported: $(cat "$sound_work/report")"
  echo "no sound server: $(cat "$sound_work/report")"
}

case $mode in
  plays)
    export -f plays show_once fail windows_path raw stat_of field sounding
    export sound_work program
    # 16-bit mono as CD rate; 24-bit six channels at 48 kHz, which the
    # player brings down to the two channels winmm plays.
    "$support/with-display.sh" "$support/with-pulse.sh" \
      bash -c 'set -euo pipefail; plays 44100 1 16; plays 48000 6 24'
    ;;
  no-server)
    export -f no_server show_once fail windows_path
    export sound_work program
    "$support/with-display.sh" "$support/with-pulse.sh" --no-server bash -c 'set -euo pipefail; no_server'
    ;;
  *)
    fail "usage: $0 plays|no-server PLAY_ONCE.exe"
    ;;
esac
