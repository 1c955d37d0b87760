#!/usr/bin/env bash
# The Windows game under Wine as a player meets it, against what the Linux
# build of the same tree gives on the same display: the first frame's panels
# and caption at --seed 7, the Linux sheet's code played to the reward by
# keys with its key's answers, and Options' OK writing Quorvale.ini beside
# the game.
#   game_check.sh WINDOWS_BIN_FOLDER LINUX_QUORVALE [SHOTS_FOLDER]
# Run under with-display.sh; QUORVALE_WINE_PREFIX names a prefix no other
# display uses, whose processes end with this script.
set -uo pipefail
export LC_ALL=C.UTF-8
here=$(cd "$(dirname "$0")" && pwd)
bin=$1
linux=$2
shots=${3:-}
. "$here/frame.sh"
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
# The reference comes from the host build of this tree; without it the
# check has nothing to compare with, which is a failure, not a skip.
if [[ ! -x $linux ]]; then
    echo "FAIL: no Linux build at $linux to compare with: build the default preset first"
    exit 1
fi

work=$(mktemp -d)
game=""
end_wine() {
    [[ -n $game ]] && kill "$game" 2>/dev/null
    # The prefix's desktop goes with this display.
    WINEPREFIX=$QUORVALE_WINE_PREFIX wineserver -k 2>/dev/null
    WINEPREFIX=$QUORVALE_WINE_PREFIX wineserver -w 2>/dev/null
}
trap 'end_wine; rm -rf "$work"' EXIT

# Each game in a program folder of its own, so its settings file is the
# test's: the game, its modules and its media, as the zip holds them.
program_folder() {
    local from=$1 to=$2
    mkdir -p "$to"
    # shellcheck disable=SC2086 # $4 is the modules' pattern
    (cd "$from" && cp -r "$3" $4 ./*.jpg ./*.wav translations "$to"/)
}
program_folder "$(dirname "$linux")" "$work/linux" "$(basename "$linux")" 'libquorvale_*.so'
program_folder "$bin" "$work/windows" Quorvale.exe 'libquorvale_*.dll'
exe=$work/windows/Quorvale.exe

shot() { [[ -n $shots ]] && import -window root "$shots/$1.png"; }
# A window's first frame: its panels' colours and its caption's words.
read_frame() {
    local w
    w=$(find_window '^Quorvale') || return 1
    sleep 1
    frame_colours "$w" "$work/frame.png"
    caption_words "$w"
}

# The Linux reference: the first frame at --seed 7, and a three-problem
# sheet's key whose code the Windows game then plays.
(
    cd "$work/linux" || exit 1
    QT_QPA_PLATFORM=xcb ./Quorvale --seed 7 &
    linux_game=$!
    read_frame >"$work/linux-frame.txt"
    kill "$linux_game"
    wait "$linux_game" 2>/dev/null
    QT_QPA_PLATFORM=xcb ./Quorvale --worksheet 3 --seed 42 -o short.pdf --key key.pdf &&
        pdftotext -layout key.pdf "$work/key.txt"
) || { echo "FAIL: the Linux build gave no first frame or no answer key"; exit 1; }

export QT_QPA_PLATFORM=windows
cd "$work/windows" || exit 1
"$here/../support/under-wine.sh" "$exe" --seed 7 &
game=$!
if ! read_frame >"$work/windows-frame.txt"; then
    fail "no main window under Wine"
    exit 1
fi
# Six panels' colours and the caption: a frame not read compares with
# nothing.
[[ $(grep -c ' #[0-9A-F]\{6\}$' "$work/linux-frame.txt") -eq 6 ]] &&
    grep -q '^Quorvale ' "$work/linux-frame.txt" ||
    fail "the Linux build's first frame was not read: $(cat "$work/linux-frame.txt")"
diff -u --label linux "$work/linux-frame.txt" --label windows "$work/windows-frame.txt" ||
    fail "the first frame differs from the Linux build's"
shot first-frame
main=$(find_window '^Quorvale ')

# The Linux sheet's code, then each problem's answer from its key: the
# columns in their tab order (three letters, the answer, the second then
# the first operator), Enter checking.
keys_for() {
    local eq=$1
    local n1=${eq:1:1} o1=${eq:2:1} n2=${eq:3:1} o2=${eq:5:1} n3=${eq:6:1} n4=${eq:8:1}
    op() { case $1 in +) echo plus ;; -) echo minus ;; ×) echo asterisk ;; ÷) echo slash ;; esac; }
    echo "${n1,,} Tab ${n2,,} Tab ${n3,,} Tab ${n4,,} Tab $(op "$o2") Tab $(op "$o1") Return"
}
click_at() {
    local w=$1 x=$2 y=$3 X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$w")"
    # No --sync: it waits for a move, and there is none when the pointer
    # is already there. The server takes the move before the click.
    xdotool mousemove $((X + x)) $((Y + y)) click 1
}
# Every check answers in a message box titled as the game; its OK is the
# default button. The next keys go to the main window only once it is gone.
answer_box() {
    local box
    box=$(find_window '^Quorvale$') || { fail "problem $1: no message box after the check"; return 1; }
    xdotool windowfocus "$box" key Return
    wait_gone '^Quorvale$' || { fail "problem $1: the message box stayed open"; return 1; }
    echo "problem $1: the message box of its check answered"
}
code=$(sed -n 's/^Sheet code: //p' "$work/key.txt" | head -n 1)
answers=$(sed -n 's/^ *\([0-9]\+\)\. *\(([A-D][^ ]*[A-D]) *[^ ]*[A-D] *= *[A-D]\).*/\1 \2/p' \
    "$work/key.txt" | tr -d ' ' | sed 's/^\([0-9]*\)/\1 /')
[[ -n $code && $(wc -l <<<"$answers") -eq 3 ]] ||
    fail "the Linux key gave no code or not three answers: $(cat "$work/key.txt")"
xdotool windowfocus --sync "$main" key ctrl+k
if find_window '^Sheet code$' >/dev/null; then
    xdotool type --delay 30 "$code"
    xdotool key Return
    wait_gone '^Sheet code$' || fail "the sheet code dialog stayed open"
else
    fail "Ctrl+K opened no sheet code dialog"
fi
while read -r number eq; do
    click_at "$main" 271 296 # the first column (V1Box), its first item
    # shellcheck disable=SC2046
    xdotool key --delay 40 $(keys_for "$eq")
    answer_box "$number" || break
done <<<"$answers"
# The reward's Continue button is not the default: it is clicked. A box
# over the dialog (a sound it could not play) is answered first.
close_reward() {
    local reward=$1 box
    for _ in 1 2 3; do
        box=$(shown_window '^Quorvale$')
        if [[ -n $box ]]; then
            echo "a message box over the reward dialog, answered"
            xdotool windowfocus "$box" key Return
            wait_gone '^Quorvale$'
        fi
        click_at "$reward" 276 388
        window_seconds=5 wait_gone '^Problem solved, take a break!$' && return 0
    done
    return 1
}
if reward=$(find_window '^Problem solved, take a break!$'); then
    sleep 1
    shot reward
    close_reward "$reward" || fail "the reward dialog's Continue did not close it"
else
    fail "the sheet's three problems played by keys gave no reward"
    shot after-set
fi

# Options: Max Value typed, Enter runs OK.
click_at "$main" 589 428
if options=$(find_window '^Options$'); then
    click_at "$options" 300 70
    xdotool key ctrl+a type 42
    shot options
    xdotool key Return
    wait_gone '^Options$' || fail "Options stayed open after Enter"
else
    fail "the Options button opened no dialog"
fi
# The file has Windows' line ends there.
tr -d '\r' <Quorvale.ini 2>/dev/null | grep -qx 'MaxVal=42' ||
    fail "Options' OK wrote no MaxVal=42 into Quorvale.ini beside the game: $(cat Quorvale.ini 2>&1)"
((failures == 0)) && echo "PASS: first frame, a sheet played by keys to the reward, Options' OK"
exit $((failures > 0))
