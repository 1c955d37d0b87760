#!/usr/bin/env bash
# One player's session with an unpacked system install, run under
# with-display.sh (which gives a temporary HOME and an X server): the game
# finds its shipped pictures and sounds, Options -> OK saves to the player's
# config folder, and the next start reads that file back.
# Usage: play_as_user.sh ROOT   (ROOT holds usr/ of the unpacked package)
set -uo pipefail
root=$1
exe=$(ls "$root"/usr/games/quorvale "$root"/usr/bin/quorvale 2>/dev/null | head -n 1)
ini=$HOME/.config/quorvale/Quorvale.ini
shipped=$root/usr/share/quorvale/
failures=0
fail() {
    echo "FAIL ($(id -un)): $*"
    failures=$((failures + 1))
}
[[ -x $exe ]] || { fail "no game under $root"; exit 1; }

# What the game finds, without a window.
files=$("$exe" --files) || fail "--files ended with status $?"
grep -qxF "settings: $ini" <<<"$files" || fail "settings not in the config folder: $files"
for kind in picture sound; do
    list=$(sed -n "s/^$kind: //p" <<<"$files")
    [[ -n $list ]] || fail "no shipped $kind found: $files"
    while IFS= read -r f; do
        [[ -z $f ]] && continue
        [[ $f == "$shipped"* && -f $f && -s $f ]] || fail "$kind $f is not a shipped file"
    done <<<"$list"
done
module=$(sed -n 's/^sound module: //p' <<<"$files")
[[ $module == "$root"/usr/lib/*/quorvale/libquorvale_sound.so && -f $module ]] ||
    fail "the sound module '$module' is not the shipped one"
first_picture=$(sed -n 's/^picture: //p' <<<"$files" | head -n 1)
[[ -n $first_picture ]] && { djpeg -outfile /dev/null "$first_picture" || fail "$first_picture does not decode"; }

pid=""
# Clicks at x, y inside window w. The position is taken from the window
# itself: `mousemove --window` misplaces a dialog when no window manager runs.
click_at() {
    local w=$1 x=$2 y=$3 X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$w")"
    xdotool mousemove --sync $((X + x)) $((Y + y)) click 1
}
windows() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null | sort -u; }
# Waits until the game shows exactly n windows (the last one named $2 if given).
wait_windows() {
    local n=$1 name=${2:-} w
    for _ in $(seq 1 200); do
        w=$(windows)
        if [[ $(grep -c . <<<"$w") -eq $n ]]; then
            [[ -z $name ]] && return 0
            xdotool search --all --onlyvisible --pid "$pid" --name "^$name\$" >/dev/null 2>&1 && return 0
        fi
        sleep 0.05
    done
    return 1
}
start_game() {
    "$exe" 2>>"$HOME/game.stderr" &
    pid=$!
    wait_windows 1 || { fail "no main window"; return 1; }
    main=$(windows)
    # The caption is set by the start-up sequence that draws the sample
    # problem; clicks wait in the queue behind it.
    for _ in $(seq 1 200); do
        [[ $(xdotool getwindowname "$main" 2>/dev/null) == "Quorvale "* ]] && return 0
        sleep 0.05
    done
    fail "the main window never got its caption"; return 1
}
stop_game() {
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
}
# Options -> (MaxVal typed if given) -> OK; the dialog must close with no box.
options_ok() {
    local maxval=${1:-} dialog
    click_at "$main" 589 428 # Options (552, 416, 75 x 25)
    wait_windows 2 Options || { fail "the Options dialog did not open"; return 1; }
    dialog=$(xdotool search --all --onlyvisible --pid "$pid" --name '^Options$' | head -n 1)
    if [[ -n $maxval ]]; then
        click_at "$dialog" 300 70 # MaxValEdit (288, 59)
        xdotool windowfocus --sync "$dialog" key ctrl+a type "$maxval"
    fi
    click_at "$dialog" 133 316 # OK (96, 304, 75 x 25)
    wait_windows 1 || { fail "after OK the game shows $(windows | wc -l) windows (an error box?)"; return 1; }
}

start_game && {
    options_ok 42
    stop_game
}
if [[ -f $ini ]]; then
    grep -qx 'MaxVal=42' "$ini" || fail "the saved file lacks MaxVal=42: $(cat "$ini")"
    [[ $(stat -c %a "$(dirname "$ini")") == 700 ]] || fail "the settings folder is not private"
else
    fail "Options -> OK wrote no $ini"
fi

# The next start reads the file: OK writes back what the dialog shows, which
# would be the default 99 had the start not read 42.
inode=$(stat -c %i "$ini" 2>/dev/null)
start_game && {
    options_ok
    stop_game
}
[[ $(stat -c %i "$ini" 2>/dev/null) != "$inode" ]] || fail "the second OK did not save"
grep -qx 'MaxVal=42' "$ini" || fail "the next start did not read the file back: $(cat "$ini")"
for key in UsePlus UseMinus UseTimes UseDivide ProblemsPerSet RewardLevel MaxVal; do
    grep -q "^$key=" "$ini" || fail "$key missing from $ini"
done

# The record of play, read by the shipped progress module beside the sound
# module (these games finished no set, so it holds the heading alone).
[[ -f ${module%/*}/libquorvale_progress.so ]] || fail "no progress module beside $module"
[[ -f ${module%/*}/libquorvale_teacher.so ]] || fail "no teacher's module beside $module"
if "$exe" --progress -o "$HOME/progress.csv" 2>>"$HOME/game.stderr"; then
    [[ $(head -n 1 "$HOME/progress.csv") == *,* ]] || fail "the exported record has no heading"
else
    fail "--progress -o progress.csv ended with status $?"
fi

if ((failures)); then
    sed 's/^/  game: /' "$HOME/game.stderr" 2>/dev/null
    exit 1
fi
echo "PASS ($(id -un)): shipped rewards found, settings saved to and read from $ini"
