#!/usr/bin/env bash
# The screenshots of this folder: for each, a new player plays three sets
# through the real main window under Xvfb (build/default/bin/progress_play_sets),
# the Progress window opens over what they recorded, and the screen is
# cropped to it.  Run from the top of the tree after a default build.
set -euo pipefail
bin=${1:-build/default/bin/progress_play_sets}
out=$(cd "$(dirname "$0")" && pwd)

shot() { # file LANG ARGS [extra environment...]
    local file=$1 lang=$2 args=$3; shift 3
    local work
    work=$(mktemp -d)
    mkdir -m 700 "$work/rt"
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$lang" XDG_DATA_HOME="$work/data" \
        XDG_RUNTIME_DIR="$work/rt" "$@" \
        xvfb-run -a -s '-screen 0 1280x900x24' dbus-run-session -- bash -c '
            "$0" -platform xcb $3 >"$1/geometry" 2>"$1/log" & game=$!
            for _ in $(seq 600); do [[ -s $1/geometry ]] && break; sleep 0.1; done
            sleep 1
            import -window root -crop "$(head -1 "$1/geometry")" +repage "$2"
            kill "$game"' "$bin" "$work" "$out/$file" "$args"
    echo "$file: $(head -1 "$work/geometry")"
    rm -rf "$work"
}

shot progress-window-en.png C.UTF-8 ""
shot progress-window-de.png de_DE.UTF-8 ""
shot progress-window-dark-de.png de_DE.UTF-8 "" QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
shot progress-window-empty-en.png C.UTF-8 --no-sets
shot progress-window-empty-de.png de_DE.UTF-8 --no-sets
