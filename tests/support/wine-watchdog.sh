# shellcheck shell=bash
# Sourced by the test-program wrappers under Wine: now and then a test
# program there never ends once its results are out (the game itself leaves
# through _Exit and is not affected).
#   end_when_stuck PID DONE PASSED NAME
# waits for PID; once the command DONE succeeds (the results are written),
# the program has ten seconds to end, or it is ended and the command PASSED
# (the results say every case passed) decides. Sets $status.
end_when_stuck() {
    local program=$1 done=$2 passed=$3 name=$4 finished=""
    while kill -0 "$program" 2>/dev/null; do
        if [[ -z $finished ]] && eval "$done"; then
            finished=$SECONDS
        fi
        if [[ -n $finished ]] && ((SECONDS - finished > 10)); then
            echo "$name: the program did not end after its results; ended" >&2
            kill "$program" 2>/dev/null
            break
        fi
        sleep 0.2
    done
    wait "$program"
    status=$?
    if [[ -n $finished && $status -ne 0 ]] && eval "$passed"; then
        status=0
    fi
}
