#!/bin/sh
# Adds Quorvale's menu entry and icons for the current user, with the entry
# pointing at the game in this script's own folder; --remove takes them out.
set -eu

here=$(cd "$(dirname "$0")" && pwd -P)
data=${XDG_DATA_HOME:-$HOME/.local/share}
id=org.quorvale.quorvale
sizes="scalable 48x48 64x64 128x128 256x256"

refresh() {
    # Menus pick the change up sooner; a stale icon cache would hide the icons,
    # so one is refreshed only where it exists already. Neither tool is required.
    update-desktop-database "$data/applications" >/dev/null 2>&1 || true
    if [ -f "$data/icons/hicolor/icon-theme.cache" ]; then
        gtk-update-icon-cache -q -t "$data/icons/hicolor" >/dev/null 2>&1 || true
    fi
}

case "${1:-}" in
--remove)
    rm -f "$data/applications/$id.desktop" "$data/metainfo/$id.metainfo.xml"
    for size in $sizes; do
        rm -f "$data/icons/hicolor/$size/apps/$id.svg" "$data/icons/hicolor/$size/apps/$id.png"
    done
    refresh
    exit 0
    ;;
"") ;;
*)
    echo "usage: $0 [--remove]" >&2
    exit 2
    ;;
esac

if [ ! -x "$here/Quorvale" ]; then
    echo "$0: no Quorvale program in $here" >&2
    exit 1
fi
case "$here" in
*'
'*)
    echo "$0: a menu entry cannot point into a folder whose name has a line break" >&2
    exit 1
    ;;
esac

for size in $sizes; do
    for icon in "$here/share/icons/hicolor/$size/apps/$id".*; do
        [ -f "$icon" ] || continue
        mkdir -p "$data/icons/hicolor/$size/apps"
        cp "$icon" "$data/icons/hicolor/$size/apps/"
    done
done
mkdir -p "$data/metainfo"
cp "$here/share/metainfo/$id.metainfo.xml" "$data/metainfo/"

# Exec= quoting of the Desktop Entry rules: inside double quotes ", `, $ and \
# take a backslash, the value's own escaping doubles every backslash, and a
# literal % is written %%.
exec_arg=$(printf '%s\n' "$here/Quorvale" |
    sed -e 's/[\\"`$]/\\&/g' -e 's/\\/\\\\/g' -e 's/%/%%/g')
mkdir -p "$data/applications"
# Each Exec= (the entry's and its actions') gets the game's path in place of
# the program it names, plain or quoted, and keeps its arguments.
QUORVALE_EXEC="\"$exec_arg\"" awk '
    # In the file a quoted program escapes its ", `, $ and \ with a backslash
    # that the value itself writes doubled: \\" stands for one quote.
    function after_program(v,    i, c) {
        if (substr(v, 1, 1) != "\"")
            return (i = index(v, " ")) ? substr(v, i) : ""
        for (i = 2; i <= length(v); i++) {
            c = substr(v, i, 1)
            if (c == "\"")
                return substr(v, i + 1)
            if (c != "\\")
                continue
            if (substr(v, i + 1, 1) != "\\") {
                i++ # another escape of the value: \s, \n and the like
                continue
            }
            i += 2 # past the doubled backslash, to the character it escapes
            if (substr(v, i, 1) == "\\")
                i++ # itself a backslash, written doubled
        }
        return ""
    }
    /^Exec=/ { print "Exec=" ENVIRON["QUORVALE_EXEC"] after_program(substr($0, 6)); next }
    { print }
' "$here/share/applications/$id.desktop" >"$data/applications/$id.desktop.part"
mv "$data/applications/$id.desktop.part" "$data/applications/$id.desktop"
refresh
echo "Quorvale added to the menu: $data/applications/$id.desktop"
