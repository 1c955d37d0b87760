#!/usr/bin/env bash
# Runs a Qt Test program of the Windows build under Wine (under-wine.sh) and
# prints its log afterwards: under Wine, Qt Test writes its log to the
# debugger channel, not to a redirected standard output, so it goes to a
# file instead. With QT_QPA_PLATFORM=windows the program gets Qt's Windows
# platform on a private X display (with-display.sh), for the tests that
# measure text in the fonts Windows programs really get: the offscreen
# platform has no fonts on Windows.
#   qtest-under-wine.sh PROGRAM.exe [ARGS...]
set -uo pipefail
support=$(cd "$(dirname "$0")" && pwd)
if [[ ${QT_QPA_PLATFORM:-} == windows && -z ${QUORVALE_OWN_DISPLAY:-} ]]; then
    exec "$support/with-display.sh" env QT_QPA_PLATFORM=windows QUORVALE_OWN_DISPLAY=1 \
        "$0" "$@"
fi
log=$(mktemp "${TMPDIR:-/tmp}/quorvale-qtest.XXXXXX")
trap 'rm -f "$log"' EXIT
"$support/under-wine.sh" "$1" -o "Z:${log//\//\\},txt" "${@:2}" &
program=$!
. "$support/wine-watchdog.sh"
end_when_stuck "$program" "grep -q '^\*\*\*\*\*\*\*\*\* Finished testing of' \"\$log\"" \
    "grep -qE '^Totals: [0-9]+ passed, 0 failed' \"\$log\"" qtest-under-wine
# On a display of its own, the prefix's processes go before the display does.
if [[ -n ${QUORVALE_OWN_DISPLAY:-} && -n ${QUORVALE_WINE_PREFIX:-} ]]; then
    WINEPREFIX=$QUORVALE_WINE_PREFIX wineserver -k 2>/dev/null || true
    WINEPREFIX=$QUORVALE_WINE_PREFIX wineserver -w || true
fi
cat "$log"
exit "$status"
