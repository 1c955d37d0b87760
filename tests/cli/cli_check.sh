#!/usr/bin/env bash
# The command line is answered without a display: --help and --version on
# standard output with status 0, anything unusable in one line with status 2.
# Usage: cli_check.sh PATH-TO-Quorvale
set -uo pipefail
exe=$1
fail=0
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT

# args | expected status | pattern on stdout | lines on stderr
while IFS='|' read -r args want pattern errlines; do
    # shellcheck disable=SC2086
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE -u LC_ALL -u LC_MESSAGES \
        LANG=C.UTF-8 timeout 10 "$exe" $args >"$out" 2>"$err"
    got=$?
    n=$(wc -l <"$err")
    if [[ $got -ne $want ]] || { [[ -n $pattern ]] && ! grep -q -- "$pattern" "$out"; } || [[ $n -ne $errlines ]]; then
        echo "FAIL: '$args': status $got (want $want), stderr $n line(s) (want $errlines)"
        sed 's/^/  out: /' "$out"; sed 's/^/  err: /' "$err"
        fail=1
    fi
done <<'TABLE'
--help|0|Usage:|0
-h|0|--version|0
--version|0|^Quorvale [0-9]|0
--help|0|^  --files|0
--help|0|Quorvale.ini$|0
--files|0|^settings: /.*/Quorvale.ini$|0
--files|0|^reward folder: /.*/$|0
--files --version|0|^Quorvale [0-9]|0
--files=x|2||1
--no-such-option|2||1
-x|2||1
stray-argument|2||1
--help|0|--worksheet <COUNT>|0
--seed|2||1
--seed 12x|2||1
--seed +5|2||1
--seed 0x5|2||1
--operations +|2||1
TABLE
# The help and the errors speak the user's language.
# LANG | args | stream (out or err) | pattern
while IFS='|' read -r lang args stream pattern; do
    # shellcheck disable=SC2086
    env -u DISPLAY -u WAYLAND_DISPLAY -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$lang" \
        timeout 10 "$exe" $args >"$out" 2>"$err"
    file=$out
    [[ $stream == err ]] && file=$err
    if ! grep -q -- "$pattern" "$file"; then
        echo "FAIL: LANG=$lang '$args': no '$pattern' on std$stream"
        sed 's/^/  out: /' "$out"; sed 's/^/  err: /' "$err"
        fail=1
    fi
done <<'TABLE'
de_DE.UTF-8|--seed 12x|err|die Blattnummer muss eine ganze Zahl
fr_FR.UTF-8|--help|out|générateur aléatoire
fr_FR.UTF-8|--help|out|^Utilisation : Quorvale
pt_BR.UTF-8|--worksheet 0|err|o número de problemas deve ser
nl_NL.UTF-8|--max-value 50|err|alleen met --worksheet
es_ES.UTF-8|--worksheet 3 -o /|err|no se puede escribir /: es una carpeta
C.UTF-8|--seed 12x|err|the seed must be a whole number
C.UTF-8|--help|out|level (Starter, Explorer or Master)
de_DE.UTF-8|--help|out|(Einsteiger, Entdecker oder Meister)
fr_FR.UTF-8|--help|out|(Débutant, Explorateur ou Maître)
de_DE.UTF-8|--level Einsteiger|err|gilt nur zusammen mit --worksheet
TABLE
# --level takes a level's name in the user's language and in English.
for args in "--level Entdecker" "--level explorer" "--level ENTDECKER"; do
    # shellcheck disable=SC2086
    env -u DISPLAY LANG=de_DE.UTF-8 "$exe" --worksheet 2 -o "$out.pdf" $args >/dev/null 2>"$err" &&
        pdftotext "$out.pdf" - | grep -q "Stufe: Entdecker" ||
        { echo "FAIL: LANG=de_DE.UTF-8 --worksheet 2 $args:"; cat "$err"; fail=1; }
done
rm -f "$out.pdf"
# --files of a program folder: everything beside the executable, and every
# picture and sound it names is there.
dir=$(cd "$(dirname "$exe")" && pwd -P)
env -u DISPLAY "$exe" --files >"$out" 2>"$err"
grep -qxF "settings: $dir/Quorvale.ini" "$out" || { echo "FAIL: --files settings:"; cat "$out"; fail=1; }
grep -qxF "reward folder: $dir/" "$out" || { echo "FAIL: --files folders:"; cat "$out"; fail=1; }
grep -qxF "sound module: $dir/libquorvale_sound.so" "$out" || { echo "FAIL: --files module:"; cat "$out"; fail=1; }
while IFS= read -r line; do
    path=${line#*: }
    case $line in
    picture:* | sound:* | "sound module:"*)
        [[ $path == "$dir/"* && -e $path ]] || { echo "FAIL: --files names $line"; fail=1; } ;;
    esac
done <"$out"
# --files shows names that are not UTF-8, or hold a newline, each on its own
# line with the odd bytes as \xHH, as the game's other messages do.
odd=$(mktemp -d)
cp "$exe" "$odd/Quorvale"
: >"$odd/"$'bad\xff\xe9.jpg'
: >"$odd/"$'two\nlines.wav'
: >"$odd/"$'tab\there.jpg'
env -u DISPLAY LANG=C.UTF-8 "$odd/Quorvale" --files >"$out" 2>"$err"
for want in "picture: $odd/bad\xFF\xE9.jpg" "sound: $odd/two\x0Alines.wav" "picture: $odd/tab\x09here.jpg"; do
    grep -qxF -- "$want" "$out" || { echo "FAIL: --files has no line '$want'"; sed 's/^/  out: /' "$out"; fail=1; }
done
[[ $(grep -c . "$out") -eq 6 ]] || { echo "FAIL: --files of odd names: $(grep -c . "$out") lines, want 6"; fail=1; }
rm -rf "$odd"
# --reset-settings in a copy of the program folder: it names the file, removes
# it, and a second run finds nothing to remove; other files stay.
copy=$(mktemp -d)
trap 'rm -f "$out" "$err"; rm -rf "$copy"' EXIT
cp "$exe" "$copy/"
printf '[General]\nUsePlus=0\nUseMinus=0\nUseTimes=0\nUseDivide=0\n' >"$copy/Quorvale.ini"
touch "$copy/keep.jpg"
copied="$copy/$(basename "$exe")"
if ! env -u DISPLAY LANG=C.UTF-8 "$copied" --reset-settings >"$out" 2>"$err"; then
    echo "FAIL: --reset-settings exit status"; cat "$err"; fail=1
fi
grep -qxF "Removing the settings file $copy/Quorvale.ini." "$out" || { echo "FAIL: --reset-settings says:"; cat "$out"; fail=1; }
[[ ! -e $copy/Quorvale.ini && -e $copy/keep.jpg ]] || { echo "FAIL: --reset-settings left the folder as:"; ls "$copy"; fail=1; }
env -u DISPLAY LANG=C.UTF-8 "$copied" --reset-settings >"$out" 2>"$err" || { echo "FAIL: second --reset-settings"; fail=1; }
grep -q "^There is no settings file $copy/Quorvale.ini" "$out" || { echo "FAIL: second --reset-settings says:"; cat "$out"; fail=1; }
env -u DISPLAY "$exe" --help | grep -q "^  --reset-settings" || { echo "FAIL: --help has no --reset-settings"; fail=1; }
# A link to nowhere at the settings path is a settings file to remove, not "no
# settings file"; one that cannot be removed (a folder there) fails with 1.
ln -s "$copy/nowhere.ini" "$copy/Quorvale.ini"
env -u DISPLAY LANG=C.UTF-8 "$copied" --reset-settings >"$out" 2>"$err" || { echo "FAIL: --reset-settings of a dangling link"; fail=1; }
grep -qxF "Removing the settings file $copy/Quorvale.ini." "$out" && [[ ! -L $copy/Quorvale.ini ]] ||
    { echo "FAIL: the dangling link: $(cat "$out")"; ls -l "$copy"; fail=1; }
mkdir -p "$copy/Quorvale.ini/inside"
status=0
env -u DISPLAY LANG=C.UTF-8 "$copied" --reset-settings >"$out" 2>"$err" || status=$?
[[ $status -eq 1 && $(wc -l <"$err") -eq 1 ]] && grep -q "^Quorvale: cannot remove $copy/Quorvale.ini" "$err" ||
    { echo "FAIL: a settings path that cannot be removed: status $status, stderr:"; cat "$err"; fail=1; }
rm -rf "$copy/Quorvale.ini"
# --ask belongs to --reset-settings only.
status=0
env -u DISPLAY LANG=C.UTF-8 "$copied" --ask >"$out" 2>"$err" || status=$?
[[ $status -eq 2 ]] && grep -q "only used with --reset-settings" "$err" || { echo "FAIL: --ask alone: status $status"; cat "$err"; fail=1; }

[[ $fail -eq 0 ]] && echo "PASS: command line"
exit $fail
