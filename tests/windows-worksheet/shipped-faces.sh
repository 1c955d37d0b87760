#!/usr/bin/env bash
# The program folder as the zip holds it (cmake --install of the Windows
# build), its sheets written where Wine is shown none of the host's fonts:
# they must still read as the Linux build's, in the faces the folder brings.
#   shipped-faces.sh WINDOWS-BUILD-FOLDER LINUX-QUORVALE
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/windows-faces.XXXXXX")
trap 'rm -rf "$work"' EXIT
cmake --install "$1" --prefix "$work/folder" >/dev/null
[[ -f $work/folder/fonts/DejaVuSans.ttf ]] || { echo "FAIL: the program folder has no fonts/" >&2; exit 1; }
QUORVALE_HOST_FONTS=none "$here/same-text.sh" "$work/folder/Quorvale.exe" "$2"
