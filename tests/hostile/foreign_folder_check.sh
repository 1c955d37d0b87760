#!/usr/bin/env bash
# The game copied into a folder whose name is not UTF-8 (the Latin-1 byte of
# "é") finds that folder for everything it keeps there: it lists the folder's
# own pictures and sounds and its sound module, reads the folder's
# Quorvale.ini and saves it back there with Options -> OK; nothing lands in
# "/". Where the folder cannot be found at all (no /proc, and a name Qt
# cannot find along PATH) it ends with its one line and status 1.
# Usage: foreign_folder_check.sh BIN-FOLDER   (run under with-display.sh)
set -uo pipefail
bin=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/quorvale-foreign.XXXXXX")
pid=""
trap '[[ -n $pid ]] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
dir="$work/caf"$'\xe9'
mkdir "$dir"
cp "$bin/Quorvale" "$bin/libquorvale_sound.so" "$dir/"
cp -r "$bin/translations" "$dir/"
: >"$dir/reward.jpg"
: >"$dir/cheer.wav"
printf '[General]\nUseTimes=0\nMaxVal=42\n' >"$dir/Quorvale.ini"
root_ini_before=$(stat -c %i /Quorvale.ini 2>/dev/null || echo none)
fail=0
failed() {
    echo "FAIL: $*"
    fail=1
}

# Paths are checked up to the folder's ASCII part: how the byte is printed
# is the report's business, which folder it names is ours.
files=$(cd / && "$dir/Quorvale" --files 2>&1) || failed "--files ended with status $?"
want() {
    local label=$1 suffix=$2 line
    line=$(grep -ac -- "^$label: " <<<"$files")
    [[ $line -eq 1 ]] || { failed "$line '$label:' lines in: $files"; return; }
    line=$(grep -a -- "^$label: " <<<"$files")
    [[ $line == "$label: $work/caf"?*"$suffix" ]] || failed "'$line' is not the folder's own $suffix"
}
want settings /Quorvale.ini
want "reward folder" /
want picture /reward.jpg
want sound /cheer.wav
want "sound module" /libquorvale_sound.so
# The translations beside the game are found there too.
said=$(cd / && LANGUAGE= LC_ALL= LANG=de_DE.UTF-8 "$dir/Quorvale" --worksheet 0 2>&1)
grep -q "die Anzahl der Aufgaben muss" <<<"$said" || failed "no German from the folder's translations: $said"

# Options -> OK writes what the dialog shows, so the saved file holds the
# folder's values only when the start read them (the defaults are 99 and 1).
click_at() {
    local w=$1 x=$2 y=$3 X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$w")"
    xdotool mousemove $((X + x)) $((Y + y))
    sleep 0.1
    xdotool click 1
}
windows() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null | sort -u; }
wait_windows() {
    for _ in $(seq 1 200); do
        [[ $(windows | grep -c .) -eq $1 ]] && return 0
        sleep 0.05
    done
    return 1
}
inode=$(stat -c %i "$dir/Quorvale.ini")
(cd / && exec "$dir/Quorvale" 2>"$work/stderr") &
pid=$!
if wait_windows 1; then
    main=$(windows)
    # Until the sample problem is drawn and the window takes clicks.
    for _ in $(seq 1 100); do
        [[ -n $(xdotool getwindowname "$main" 2>/dev/null) ]] && break
        sleep 0.05
    done
    sleep 0.5
    click_at "$main" 589 428 # Options (552, 416, 75 x 25)
    wait_windows 2 || failed "the Options dialog did not open"
    dialog=$(windows | grep -vx "$main" | head -n 1)
    sleep 0.3
    click_at "$dialog" 133 316 # OK (96, 304, 75 x 25)
    wait_windows 1 || failed "after OK the game shows $(windows | grep -c .) windows (an error box?)"
    # The save is done when the file has been replaced.
    for _ in $(seq 1 100); do
        [[ $(stat -c %i "$dir/Quorvale.ini") != "$inode" ]] && break
        sleep 0.05
    done
else
    failed "no main window"
fi
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
pid=""
[[ $(stat -c %i "$dir/Quorvale.ini") != "$inode" ]] || failed "Options -> OK did not save $dir/Quorvale.ini"
grep -qx 'MaxVal=42' "$dir/Quorvale.ini" && grep -qx 'UseTimes=0' "$dir/Quorvale.ini" ||
    failed "the folder's settings were not read back: $(cat "$dir/Quorvale.ini")"
for key in UsePlus UseMinus UseTimes UseDivide ProblemsPerSet RewardLevel MaxVal; do
    grep -q "^$key=" "$dir/Quorvale.ini" || failed "$key missing from the saved file"
done
if [[ $(stat -c %i /Quorvale.ini 2>/dev/null || echo none) != "$root_ini_before" ]]; then
    failed "the game wrote /Quorvale.ini"
    # Taken back when the game made it: it is nobody's.
    [[ $root_ini_before == none ]] && rm -f /Quorvale.ini
fi

# No folder to be found: /proc hidden in a mount namespace of its own, and a
# name that leads nowhere along PATH. Needs root (unshare); skipped otherwise.
if [[ $(id -u) -eq 0 ]] && unshare -m true 2>/dev/null; then
    unshare -m bash -c 'mount -t tmpfs none /proc && cd / && PATH=/nonexistent exec -a ghost "$0" --files' \
        "$dir/Quorvale" >"$work/out" 2>"$work/err"
    status=$?
    # A sanitizer build adds its own warnings about the missing /proc.
    said=$(grep -av '^==[0-9]*==\|^False positive error reports\|^For details see' "$work/err")
    [[ $status -eq 1 && ! -s $work/out && $(grep -c . <<<"$said") -eq 1 ]] &&
        grep -qx 'Quorvale: cannot find the folder that holds the game (.*)\.' <<<"$said" ||
        failed "without /proc: status $status, out '$(cat "$work/out")', err '$(cat "$work/err")'"
else
    echo "SKIP: the start without /proc needs root and unshare"
fi

if ((fail)); then
    sed 's/^/  game: /' "$work/stderr" 2>/dev/null
    exit 1
fi
echo "PASS: a program folder named in Latin-1 is the game's own"
