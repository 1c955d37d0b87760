#!/usr/bin/env bash
# Writes what the Windows build must give into expected/, from the Linux
# build of the same tree: the worksheet's and its key's text (pdftotext)
# and the colours of the first frame at --seed 7. Run after a change that
# alters them:  tests/windows/make_expected.sh build/default/bin/Quorvale
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exe=$(realpath "$1")
if [[ -z ${DISPLAY:-} ]]; then
    exec "$here/../support/with-display.sh" "$0" "$exe"
fi
. "$here/frame.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
"$exe" --worksheet 20 --seed 42 -o sheet.pdf
pdftotext -layout sheet.pdf "$here/expected/worksheet-20-seed-42.txt"
"$exe" --worksheet 3 --seed 42 -o short.pdf --key key.pdf
pdftotext -layout key.pdf "$here/expected/key-3-seed-42.txt"
"$exe" --seed 7 &
game=$!
w=$(find_window '^Quorvale')
sleep 1
frame_colours "$w" shot.png >"$here/expected/first-frame-seed-7.txt"
caption_words "$w" >>"$here/expected/first-frame-seed-7.txt"
kill "$game"
wait "$game" 2>/dev/null || true
