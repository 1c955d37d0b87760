#!/usr/bin/env bash
# Runs a GoogleTest program of the Windows build under Wine as one test:
# one Wine start for all its cases, where one start for each case meant
# hundreds, and now and then one that never ran or never ended. Once the
# program has written its XML report it is given ten seconds to end; if it
# does not, it is ended and the report gives the verdict.
#   gtest-under-wine.sh PROGRAM.exe [ARGS...]
set -uo pipefail
support=$(cd "$(dirname "$0")" && pwd)
report=$(mktemp -u "${TMPDIR:-/tmp}/quorvale-gtest.XXXXXX").xml
trap 'rm -f "$report"' EXIT
"$support/under-wine.sh" "$1" "--gtest_output=xml:Z:${report//\//\\}" "${@:2}" &
program=$!
. "$support/wine-watchdog.sh"
end_when_stuck "$program" '[[ -s $report ]]' \
    "grep -q '<testsuites [^>]*failures=\"0\"[^>]*errors=\"0\"' \"\$report\"" gtest-under-wine
exit "$status"
