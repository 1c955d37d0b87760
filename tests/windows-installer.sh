#!/usr/bin/env bash
# The installer as a new player meets it: under Wine, in a fresh prefix of an
# account named Zoë whose Windows speaks German, it installs silently, the
# game starts from its Start menu shortcut's target and keeps its files in
# the account's AppData, and the silent uninstall leaves only the player's
# settings and record of play.
#   windows-installer.sh SETUP.exe INSTALLED_TREE WORK_FOLDER
# INSTALLED_TREE is the folder the installer packed (the windows-installed
# build's installer-root).
set -euo pipefail

setup=$1 tree=$2 work=$3
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
[[ -f $setup && -d $tree ]] ||
  fail "no installer $setup (cmake --build --preset windows-installed --target installer)"

rm -rf "$work"
mkdir -p "$work/home"
# Wine names the profile after USER; HOME holds the folders it links there.
export WINEPREFIX=$work/prefix HOME=$work/home USER=Zoë LOGNAME=Zoë
export LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 WINEDEBUG=-all
# No .NET or HTML engine offered, and no menu entries on this desktop.
export WINEDLLOVERRIDES="mscoree=;mshtml=;winemenubuilder.exe=d"
unset DISPLAY WINEPATH
trap 'wineserver -k 2>/dev/null || true' EXIT

wine wineboot -i >/dev/null 2>&1
wineserver -w
profile=$WINEPREFIX/drive_c/users/Zoë
[[ -d $profile ]] || fail "Wine made no profile for Zoë"
roaming=$profile/AppData/Roaming local=$profile/AppData/Local
installed=$local/Programs/Quorvale
exe_win='C:\users\Zoë\AppData\Local\Programs\Quorvale\Quorvale.exe'

wine "$setup" /S
wineserver -w

# Every file of the packed tree, and the uninstaller; nothing else.
listing() { (cd "$1" && find . -type f | sort); }
diff <({ listing "$tree"; echo ./Uninstall.exe; } | sort) <(listing "$installed") >"$work/files.diff" ||
  fail "the installed files differ from the packed tree: $(cat "$work/files.diff")"

# The Start menu's entry: its target (the shell link's local path) and its
# icon (the link's icon location) are the installed game.
lnk="$roaming/Microsoft/Windows/Start Menu/Programs/Quorvale.lnk"
[[ -f $lnk ]] || fail "no Start menu entry $lnk"
read_link() {
  python3 - "$1" <<'EOF'
import struct, sys
data = open(sys.argv[1], "rb").read()
flags = struct.unpack_from("<I", data, 0x14)[0]
at = 0x4C
if flags & 0x01:  # the item ID list
    at += 2 + struct.unpack_from("<H", data, at)[0]
info = at
size, header, _, _, base = struct.unpack_from("<5I", data, info)
if header >= 0x24:
    start = info + struct.unpack_from("<I", data, info + 0x1C)[0]
    end = data.index(b"\0\0", start)
    end += (end - start) % 2
    target = data[start:end].decode("utf-16-le")
else:
    start = info + base
    target = data[start:data.index(b"\0", start)].decode("cp1252")
at = info + size
strings = []  # name, relative path, working folder, arguments, icon
for bit in (0x04, 0x08, 0x10, 0x20, 0x40):
    if flags & bit:
        n = struct.unpack_from("<H", data, at)[0]
        strings.append(data[at + 2:at + 2 + 2 * n].decode("utf-16-le"))
        at += 2 + 2 * n
    else:
        strings.append("")
print(target)
print(strings[4])
EOF
}
mapfile -t link < <(read_link "$lnk")
[[ ${link[0]} == "$exe_win" ]] || fail "the shortcut starts '${link[0]}', not $exe_win"
[[ ${link[1]} == "$exe_win" ]] || fail "the shortcut's icon is '${link[1]}', not $exe_win"

# The uninstaller as Windows' list of programs finds it.
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quorvale'
entry=$(wine reg query "$key" | iconv -f CP850 -t UTF-8 | tr -d '\r')
for value in "DisplayName    REG_SZ    Quorvale" \
  "UninstallString    REG_SZ    \"${exe_win%Quorvale.exe}Uninstall.exe\"" \
  "InstallLocation    REG_SZ    ${exe_win%\\Quorvale.exe}"; do
  grep -qF "$value" <<<"$entry" || fail "the uninstall entry lacks '$value': $entry"
done

# The player's settings, read from %APPDATA%\Quorvale: only + and -.
mkdir -p "$roaming/Quorvale"
printf '[General]\r\nUseTimes=0\r\nUseDivide=0\r\n' >"$roaming/Quorvale/Quorvale.ini"
before=$(cd "$installed" && find . -type f -exec md5sum {} + | sort)
game() { wine "${link[0]}" "$@" | iconv -f CP1252 -t UTF-8 | tr -d '\r'; }

game --worksheet 2 --seed 42 -o 'Z:'"${work//\//\\}"'\sheet.pdf'
sheet=$(pdftotext -layout "$work/sheet.pdf" -)
grep -q "Quorvale-Arbeitsblatt" <<<"$sheet" || fail "the worksheet is not in German: $sheet"
grep -qE "Erlaubte Rechenzeichen: \+ - {2,}" <<<"$sheet" ||
  fail "the worksheet did not take the settings of %APPDATA%\\Quorvale: $sheet"

files=$(game --files)
for line in 'settings: C:\users\Zoë\AppData\Roaming\Quorvale\Quorvale.ini' \
  'reward folder: C:\users\Zoë\AppData\Roaming\Quorvale\Rewards\' \
  'reward folder: C:\users\Zoë\AppData\Local\Programs\Quorvale\' \
  'picture: C:\users\Zoë\AppData\Local\Programs\Quorvale\stars.jpg'; do
  grep -qxF "$line" <<<"$files" || fail "--files lacks '$line': $files"
done
[[ -d $roaming/Quorvale/Rewards ]] || fail "the installer made no folder for the player's rewards"

# The game changes its settings where it read them.
game --reset-settings
[[ ! -e $roaming/Quorvale/Quorvale.ini ]] || fail "--reset-settings left %APPDATA%\\Quorvale\\Quorvale.ini"
after=$(cd "$installed" && find . -type f -exec md5sum {} + | sort)
[[ $before == "$after" ]] || fail "the game wrote into its install folder: $(diff <(echo "$before") <(echo "$after"))"

# The player's own files, which the uninstaller must leave.
printf '[General]\r\nMaxVal=50\r\n' >"$roaming/Quorvale/Quorvale.ini"
mkdir -p "$local/Quorvale"
echo "the player's record" >"$local/Quorvale/progress.sqlite"

wine "$installed/Uninstall.exe" /S
wineserver -w
[[ ! -e $installed ]] || fail "the uninstaller left $(find "$installed")"
[[ ! -e $lnk ]] || fail "the uninstaller left the Start menu entry"
if wine reg query "$key" >/dev/null 2>&1; then fail "the uninstaller left $key"; fi
left=$(cd "$profile" && find . -ipath '*quorvale*' | sort)
want=$(printf '%s\n' ./AppData/Local/Quorvale ./AppData/Local/Quorvale/progress.sqlite \
  ./AppData/Roaming/Quorvale ./AppData/Roaming/Quorvale/Quorvale.ini)
[[ $left == "$want" ]] || fail "after the uninstall the profile holds: $left"
grep -q "MaxVal=50" "$roaming/Quorvale/Quorvale.ini" || fail "the player's settings changed"
echo "installed, started from the Start menu's entry in German, uninstalled: the player's files kept"
