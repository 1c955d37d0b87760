#!/usr/bin/env bash
# Installs Quorvale into a temporary folder (mode "folder": cmake --install;
# mode "archive": cpack, then unpack) and checks that the folder is a
# complete program: the game with valid reward media beside it, no RPATH,
# the desktop files, and a menu entry that starts the installed game.
# Usage: install_check.sh folder|archive CMAKE-OR-CPACK BUILD-DIR
set -euo pipefail

mode=$1 tool=$2 build=$3
root=$(cd "$(dirname "$0")/.." && pwd)
id=org.quorvale.quorvale
work=$(mktemp -d "${TMPDIR:-/tmp}/quorvale-install.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# The Exec= value of one group of a desktop entry, "Desktop Entry" unless
# another is named ("Desktop Action reset-settings").
exec_value() {
    awk -v group="[${2:-Desktop Entry}]" '
        /^\[/ { here = ($0 == group); next }
        here && /^Exec=/ { print substr($0, 6); exit }
    ' "$1"
}

# The program an Exec= value names, as a path, and what follows it (the
# arguments, as written): string escapes first, then the double quotes of
# the Exec rules, then %%. Sets exec_program and exec_rest.
split_exec() {
    local value out="" i
    value=${1//\\\\/\\}
    exec_rest=""
    if [[ $value == \"* ]]; then
        for ((i = 1; i < ${#value}; i++)); do
            [[ ${value:i:1} == '"' ]] && break
            [[ ${value:i:1} == "\\" ]] && i=$((i + 1))
            out+=${value:i:1}
        done
        exec_rest=${value:i+1}
    else
        out=${value%% *}
        [[ $value == *" "* ]] && exec_rest=" ${value#* }"
    fi
    exec_program=${out//%%/%}
}

# The entry and its "Reset settings" action both start the game at path.
check_execs() {
    local entry=$1 path=$2 what=$3
    split_exec "$(exec_value "$entry")"
    [[ $exec_program == "$path" && -z $exec_rest ]] ||
        fail "$what Exec= names '$exec_program' '$exec_rest', want '$path'"
    split_exec "$(exec_value "$entry" "Desktop Action reset-settings")"
    [[ $exec_program == "$path" && $exec_rest == " --reset-settings --ask" ]] ||
        fail "$what reset action's Exec= names '$exec_program' '$exec_rest', want '$path --reset-settings --ask'"
}

png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ print $3*256+$4 "x" $7*256+$8 }'; }

check_media() {
    local dir=$1 f n rms
    n=0
    for f in "$dir"/*.jpg; do
        [[ -f $f ]] || continue
        n=$((n + 1))
        # A damaged file may decode with only a warning, so warnings count too.
        if ! djpeg -outfile /dev/null "$f" 2>"$work/djpeg.err" || [[ -s $work/djpeg.err ]]; then
            fail "$f is not a clean JPEG: $(cat "$work/djpeg.err")"
        fi
    done
    ((n >= 3)) || fail "$n pictures in $dir, want at least 3"
    n=0
    for f in "$dir"/*.wav; do
        [[ -f $f ]] || continue
        n=$((n + 1))
        # The game plays 8/16-bit PCM only; the sounds are made mono 44100 Hz.
        [[ $(soxi -e "$f") == "Signed Integer PCM" && $(soxi -b "$f") == 16 ]] ||
            fail "$f is not 16-bit PCM"
        [[ $(soxi -c "$f") == 1 && $(soxi -r "$f") == 44100 ]] || fail "$f is not mono 44100 Hz"
        awk -v d="$(soxi -D "$f")" 'BEGIN { exit !(d >= 0.3 && d <= 3) }' ||
            fail "$f lasts $(soxi -D "$f") s"
        rms=$(sox "$f" -n stat 2>&1 | awk '/^RMS +amplitude/ { print $3 }')
        awk -v r="$rms" 'BEGIN { exit !(r > 0.01) }' || fail "$f is silent (RMS $rms)"
        # A plain 44-byte header: format tag 1 right after "fmt " and its size.
        [[ $(od -An -tu2 -j20 -N2 "$f" | tr -d ' ') == 1 ]] || fail "$f has format tag other than 1"
    done
    ((n >= 3)) || fail "$n sounds in $dir, want at least 3"
}

check_share() {
    local dir=$1 size f
    f=$dir/share/applications/$id.desktop
    if [[ -f $f ]]; then
        desktop-file-validate "$f" >"$work/dfv.out" 2>&1 || true
        [[ ! -s $work/dfv.out ]] || fail "$f: $(cat "$work/dfv.out")"
    else
        fail "no desktop entry $f"
    fi
    [[ -f $dir/share/icons/hicolor/scalable/apps/$id.svg ]] || fail "no scalable icon"
    for size in 48 64 128 256; do
        f=$dir/share/icons/hicolor/${size}x${size}/apps/$id.png
        if [[ -f $f ]]; then
            [[ $(png_size "$f") == "${size}x${size}" ]] || fail "$f is $(png_size "$f")"
        else
            fail "no ${size}x${size} icon"
        fi
    done
    f=$dir/share/metainfo/$id.metainfo.xml
    if [[ -f $f ]]; then
        appstreamcli validate --no-net "$f" >"$work/as.out" 2>&1 || fail "$f: $(cat "$work/as.out")"
    else
        fail "no metainfo $f"
    fi
}

# Every shipped language: its compiled texts, and its lines in the desktop
# entry and the metainfo.
check_translations() {
    local dir=$1 lang
    for lang in $("$root/scripts/languages.sh"); do
        [[ -s $dir/translations/quorvale_$lang.qm ]] || fail "no $lang translation in $dir"
        grep -q "^Comment\[$lang\]=" "$dir/share/applications/$id.desktop" 2>/dev/null ||
            fail "the desktop entry has no $lang comment"
        sed -n '/^\[Desktop Action reset-settings\]/,/^\[/p' "$dir/share/applications/$id.desktop" 2>/dev/null |
            grep -q "^Name\[$lang\]=" || fail "the reset action has no $lang name"
        grep -q "<summary xml:lang=\"$lang\">" "$dir/share/metainfo/$id.metainfo.xml" 2>/dev/null ||
            fail "the metainfo has no $lang summary"
    done
}

check_module() { # file entry-symbol
    local f=$1
    if [[ -f $f ]]; then
        readelf -h "$f" | grep -q 'Type: *DYN' || fail "$f is not a shared object"
        ! readelf -d "$f" | grep -Eq 'RPATH|RUNPATH' || fail "$f carries an RPATH"
        ! readelf -S "$f" | grep -q '\.symtab' || fail "$f is not stripped"
        nm -D --defined-only "$f" | grep -q " $2\$" || fail "$f has no $2"
    else
        fail "no module $f"
    fi
}

check_program() {
    local dir=$1 f others
    if [[ -x $dir/Quorvale && -f $dir/Quorvale ]]; then
        ! readelf -d "$dir/Quorvale" | grep -Eq 'RPATH|RUNPATH' || fail "Quorvale carries an RPATH"
        ! readelf -S "$dir/Quorvale" | grep -q '\.symtab' || fail "Quorvale is not stripped"
    else
        fail "no executable $dir/Quorvale"
    fi
    # The modules the game loads from its own folder: the sound player on the
    # first sound, the record of play when it is first written or read, the
    # teacher's windows when one is first opened.
    check_module "$dir/libquorvale_sound.so" qt_plugin_instance
    check_module "$dir/libquorvale_progress.so" qt_plugin_instance
    check_module "$dir/libquorvale_teacher.so" qt_plugin_instance
    # Only the game, its modules and the menu helper: no tools or tests
    # beside the media.
    others=""
    for f in "$dir"/*; do
        [[ -f $f && -x $f ]] || continue
        case ${f##*/} in
        Quorvale | libquorvale_sound.so | libquorvale_progress.so | libquorvale_teacher.so | install-desktop-entry.sh) ;;
        *) others+=" ${f##*/}" ;;
        esac
    done
    [[ -z $others ]] || fail "unexpected programs in the folder:$others"
    [[ -f $dir/README.txt ]] || fail "no README.txt"
}

# The helper writes a per-user entry that starts the game in its own folder.
check_menu_helper() {
    local dir=$1 home=$work/home entry left
    mkdir -p "$home"
    XDG_DATA_HOME=$home/data "$dir/install-desktop-entry.sh" >/dev/null ||
        fail "install-desktop-entry.sh failed"
    entry=$home/data/applications/$id.desktop
    if [[ -f $entry ]]; then
        check_execs "$entry" "$dir/Quorvale" "helper's"
        desktop-file-validate "$entry" >"$work/dfv.out" 2>&1 || true
        [[ ! -s $work/dfv.out ]] || fail "helper's entry: $(cat "$work/dfv.out")"
    else
        fail "install-desktop-entry.sh wrote no entry"
    fi
    [[ -f $home/data/icons/hicolor/256x256/apps/$id.png &&
        -f $home/data/icons/hicolor/scalable/apps/$id.svg ]] || fail "helper copied no icons"
    XDG_DATA_HOME=$home/data "$dir/install-desktop-entry.sh" --remove ||
        fail "install-desktop-entry.sh --remove failed"
    # The menu database may keep its own cache file; nothing else may stay.
    left=$(find "$home/data" -type f ! -name mimeinfo.cache)
    [[ -z $left ]] || fail "--remove left $left"
}

case $mode in
folder)
    # The game run from the build tree rewards with the same media.
    check_media "$build/bin"
    for m in sound progress teacher; do
        [[ -f $build/bin/libquorvale_$m.so ]] || fail "no $m module beside the built game"
    done
    # Characters that the Exec= quoting must carry: a space, $, % and a quote.
    prefix="$work/my games/Quor\$vale%\"1"
    "$tool" --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || {
        cat "$work/install.log" >&2
        exit 1
    }
    check_program "$prefix"
    check_media "$prefix"
    check_share "$prefix"
    check_translations "$prefix"
    check_execs "$prefix/share/applications/$id.desktop" "$prefix/Quorvale" "the installed entry's"
    check_menu_helper "$prefix"
    # A program folder is no system install: /usr is refused before anything is written.
    for p in /usr /usr/local/; do
        if DESTDIR=$work/dest "$tool" --install "$build" --prefix "$p" >"$work/usr.log" 2>&1; then
            fail "a program folder installed into $p"
        fi
        grep -q 'QUORVALE_LAYOUT=SYSTEM' "$work/usr.log" || fail "no advice for $p: $(cat "$work/usr.log")"
        [[ ! -e $work/dest ]] || fail "the refused install into $p wrote $(find "$work/dest" -type f)"
    done
    ;;
archive)
    "$tool" --config "$build/CPackConfig.cmake" -B "$work/pkg" >"$work/cpack.log" 2>&1 || {
        cat "$work/cpack.log" >&2
        exit 1
    }
    archives=("$work"/pkg/Quorvale-*.tar.gz)
    [[ ${#archives[@]} == 1 && -f ${archives[0]} ]] || {
        echo "FAIL: want one archive, found: ${archives[*]}" >&2
        exit 1
    }
    mkdir -p "$work/unpacked"
    tar -xzf "${archives[0]}" -C "$work/unpacked"
    tops=("$work"/unpacked/*)
    [[ ${#tops[@]} == 1 && -d ${tops[0]} ]] || {
        echo "FAIL: the archive should hold one folder" >&2
        exit 1
    }
    top=${tops[0]}
    check_program "$top"
    check_media "$top"
    check_share "$top"
    check_translations "$top"
    [[ ! -e $top/share/applications/$id.desktop ]] ||
        ! grep -q _CPack_Packages "$top/share/applications/$id.desktop" ||
        fail "the archive's entry names the packing folder"
    # Its final place unknown, the archive names the game plainly.
    check_execs "$top/share/applications/$id.desktop" Quorvale "the archive's"
    check_menu_helper "$top"
    ;;
*)
    echo "usage: $0 folder|archive CMAKE-OR-CPACK BUILD-DIR" >&2
    exit 2
    ;;
esac

if ((failures)); then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "program folder complete ($mode)"
