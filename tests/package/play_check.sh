#!/usr/bin/env bash
# Plays the Debian package without installing it: unpacks it with dpkg-deb
# into a temporary root and runs the game from there as an unprivileged user
# (nobody, through setpriv) and as root, each with a temporary HOME and its
# own X server. play_as_user.sh does the playing; this checks that nothing
# was written under the unpacked tree.
# Usage: play_check.sh PATH-TO-quorvale_*.deb   (as root, or with sudo -n)
set -euo pipefail
deb=$(readlink -f "$1")
here=$(cd "$(dirname "$0")" && pwd)
if [[ $(id -u) -ne 0 ]]; then
    if sudo -n true 2>/dev/null; then
        exec sudo -n "$0" "$deb"
    fi
    echo "SKIP: playing as another user needs root (setpriv); run as root or with sudo"
    exit 0
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/quorvale-deb.XXXXXX")
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
root=$work/root
dpkg-deb -x "$deb" "$root"
# The players may read the scripts but not change them.
install -m 755 "$here/play_as_user.sh" "$here/../support/with-display.sh" "$work/"

# The desktop files as installed (the system layout names the game plainly).
desktop-file-validate "$root/usr/share/applications/org.quorvale.quorvale.desktop" >"$work/dfv" 2>&1
grep -qx 'Exec=quorvale' "$root/usr/share/applications/org.quorvale.quorvale.desktop" ||
    echo "FAIL: the menu entry does not start quorvale" >>"$work/dfv"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.quorvale.quorvale.metainfo.xml" \
    >/dev/null 2>&1 || echo "FAIL: the installed metainfo does not validate" >>"$work/dfv"
grep -q '<binary>quorvale</binary>' "$root/usr/share/metainfo/org.quorvale.quorvale.metainfo.xml" ||
    echo "FAIL: the metainfo does not name the quorvale command" >>"$work/dfv"
if [[ -s $work/dfv ]]; then
    cat "$work/dfv"
    exit 1
fi

snapshot() { (cd "$root" && find . -printf '%p %y %s %m %U:%G %T@\n' | LC_ALL=C sort); }
snapshot >"$work/before"

failures=0
for user in nobody root; do
    home=$work/home-$user
    mkdir -m 700 "$home"
    chown "$user:" "$home"
    as_user=()
    if [[ $user != root ]]; then
        as_user=(setpriv --reuid="$(id -u "$user")" --regid="$(id -g "$user")" --clear-groups)
    fi
    echo "-- playing as $user"
    "${as_user[@]}" env -i PATH=/usr/bin:/bin HOME="$home" TMPDIR="$home" LANG=C.UTF-8 \
        bash "$work/with-display.sh" bash "$work/play_as_user.sh" "$root" ||
        failures=$((failures + 1))
done

snapshot >"$work/after"
if ! diff -u "$work/before" "$work/after" >"$work/diff"; then
    echo "FAIL: the game wrote under the unpacked tree:"
    cat "$work/diff"
    failures=$((failures + 1))
fi
if ((failures)); then
    echo "FAIL: $failures check(s) of the unpacked package failed"
    exit 1
fi
echo "PASS: the unpacked package plays as nobody and as root and writes only to their homes"
