#!/usr/bin/env bash
# Writes what the Windows build's worksheet must give into expected/, from
# the Linux build of the same tree (pdftotext). Run after a change that
# alters it:  tests/windows/make_expected.sh build/default/bin/Quorvale
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exe=$(realpath "$1")
if [[ -z ${DISPLAY:-} ]]; then
    exec "$here/../support/with-display.sh" "$0" "$exe"
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
"$exe" --worksheet 20 --seed 42 -o sheet.pdf
pdftotext -layout sheet.pdf "$here/expected/worksheet-20-seed-42.txt"
