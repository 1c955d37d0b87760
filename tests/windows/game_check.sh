#!/usr/bin/env bash
# The Windows game under Wine as a player meets it, against what the Linux
# build of the same tree gives (expected/, from make_expected.sh): the
# worksheet's text, the first frame's panels and caption at --seed 7, the
# Linux sheet's code played to the reward by keys with its key's answers,
# and Options' OK writing Quorvale.ini beside the game.
#   game_check.sh BIN_FOLDER [SHOTS_FOLDER]   (under with-display.sh)
set -uo pipefail
export LC_ALL=C.UTF-8
here=$(cd "$(dirname "$0")" && pwd)
bin=$1
shots=${2:-}
. "$here/frame.sh"
export QT_QPA_PLATFORM=windows
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
wine_run() { "$here/../support/under-wine.sh" "$@"; }

# The game in a program folder of its own, so its settings file is the
# test's: the game, its modules and its media, as the zip holds them.
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp -r "$bin"/Quorvale.exe "$bin"/libquorvale_*.dll "$bin"/*.jpg "$bin"/*.wav \
    "$bin"/translations "$folder"/
cd "$folder"
exe=$folder/Quorvale.exe

wine_run "$exe" --worksheet 20 --seed 42 -o sheet.pdf || fail "--worksheet ended with $?"
pdftotext -layout sheet.pdf sheet.txt &&
    diff -u <(sheet_content <"$here/expected/worksheet-20-seed-42.txt") <(sheet_content <sheet.txt) ||
    fail "the worksheet's problems differ from the Linux build's"

shot() { [[ -n $shots ]] && import -window root "$shots/$1.png"; }
wine_run "$exe" --seed 7 &
game=$!
main=$(find_window '^Quorvale') || { fail "no main window"; exit 1; }
sleep 1
{ frame_colours "$main" frame.png; caption_words "$main"; } >frame.txt
diff -u "$here/expected/first-frame-seed-7.txt" frame.txt ||
    fail "the first frame differs from the Linux build's"
shot first-frame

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
    xdotool mousemove --sync $((X + x)) $((Y + y)) click 1
}
code=$(sed -n 's/^Sheet code: //p' "$here/expected/key-3-seed-42.txt" | head -n 1)
xdotool windowfocus --sync "$main" key ctrl+k
dialog=$(find_window '^Sheet code$') || fail "Ctrl+K opened no sheet code dialog"
xdotool type --delay 30 "$code"
xdotool key Return
sleep 0.5
while read -r number eq _; do
    [[ $number =~ ^[0-9]+\.$ ]] || continue
    click_at "$main" 271 296 # the first column (V1Box), its first item
    # shellcheck disable=SC2046
    xdotool key --delay 40 $(keys_for "$eq")
    # Every check answers in a message box; its OK is the default button.
    sleep 0.7
    xdotool key Return
    sleep 0.5
done < <(sed -n 's/^ *\([0-9]\+\.\) *\(([A-D][^ ]*[A-D]) *[^ ]*[A-D] *= *[A-D]\).*/\1 \2/p' \
    "$here/expected/key-3-seed-42.txt" | tr -d ' ' | sed 's/\./. /')
if reward=$(find_window '^Problem solved, take a break!$'); then
    sleep 1
    shot after-set
    xdotool windowfocus --sync "$reward" key Escape
else
    fail "the sheet's three problems played by keys gave no reward"
    shot after-set
fi
sleep 0.5

# Options: Max Value typed, Enter runs OK.
click_at "$main" 589 428
if options=$(find_window '^Options$'); then
    click_at "$options" 300 70
    xdotool key ctrl+a type 42
    shot options
    xdotool key Return
    sleep 1
else
    fail "the Options button opened no dialog"
fi
grep -qx 'MaxVal=42' Quorvale.ini 2>/dev/null ||
    fail "Options' OK wrote no MaxVal=42 into Quorvale.ini beside the game: $(cat Quorvale.ini 2>&1)"
kill "$game" 2>/dev/null
wait "$game" 2>/dev/null
((failures == 0)) && echo "PASS: worksheet, first frame, a sheet played by keys, Options' OK"
exit $((failures > 0))
