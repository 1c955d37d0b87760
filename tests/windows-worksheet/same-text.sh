#!/usr/bin/env bash
# The same seed makes the same sheet on both platforms: the Windows game's
# worksheet and key, written under Wine, read back with pdftotext -layout
# against those of the Linux build of the same tree, and the keys' sheet
# codes against each other. The locale picks the language and the paper,
# so each case runs both builds in the same one.
#   same-text.sh QUORVALE.exe LINUX-QUORVALE
# QUORVALE_UNDER_WINE names tests/support/under-wine.sh, QUORVALE_WINE_PREFIX
# a Wine prefix of this test's own: Wine keeps the locale of a prefix's
# first program while its server runs, so the server is ended after each
# locale.
# With QUORVALE_HOST_FONTS=none, Wine is shown none of the host's fonts, as
# a Windows without DejaVu Sans: the program's folder must bring its own.
set -euo pipefail

windows_exe=$(realpath "$1")
linux_exe=$(realpath -m "$2")
if [[ ! -x $linux_exe ]]; then
  echo "FAIL: no Linux build to compare with at $linux_exe:" \
    "build it first (cmake --preset default && cmake --build --preset default)" >&2
  exit 1
fi
end_wine() { WINEPREFIX=$QUORVALE_WINE_PREFIX wineserver -k 2>/dev/null || true; }
work=$(mktemp -d "${TMPDIR:-/tmp}/windows-worksheet.XXXXXX")
trap 'end_wine; rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
if [[ ${QUORVALE_HOST_FONTS:-} == none ]]; then
  printf '<?xml version="1.0"?>\n<fontconfig><dir>%s</dir><cachedir>%s</cachedir></fontconfig>\n' \
    "$work/no-fonts" "$work/font-cache" >"$work/fonts.conf"
  windows_fonts=(FONTCONFIG_FILE="$work/fonts.conf")
else
  windows_fonts=()
fi
windows_path() { printf 'Z:%s' "${1//\//\\}"; }
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# Each writes sheet.pdf and key.pdf into its own folder; the arguments
# name the worksheet.
linux_sheet() {
  (cd "$work/linux" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    LC_ALL="$locale" LANG="$locale" HOME="$work" XDG_RUNTIME_DIR="$work/runtime" \
    "$linux_exe" "$@" -o sheet.pdf --key key.pdf)
}
windows_sheet() {
  end_wine
  WINEPREFIX=$QUORVALE_WINE_PREFIX wineserver -w
  env "${windows_fonts[@]}" LC_ALL="$locale" LANG="$locale" "$QUORVALE_UNDER_WINE" "$windows_exe" "$@" \
    -o "$(windows_path "$work/windows/sheet.pdf")" --key "$(windows_path "$work/windows/key.pdf")"
}

# The sheet code: the first word of the key written as one.
sheet_code() { grep -m 1 -oE '\b[0-9A-Z]{4}(-[0-9A-Z]{1,4})+\b' "$1" || true; }

# Letter paper in English, A4 in German and French (whose texts hold
# no-break spaces); the last with a sheet and a key of other lengths.
for case in "en_US.UTF-8 20 42" "de_DE.UTF-8 20 42" "fr_FR.UTF-8 7 123456"; do
  read -r locale count seed <<<"$case"
  name="$locale --worksheet $count --seed $seed"
  failed_before=$failures
  rm -rf "$work/linux" "$work/windows"
  mkdir "$work/linux" "$work/windows"
  if ! linux_sheet --worksheet "$count" --seed "$seed" 2>"$work/err"; then
    fail "$name: the Linux build ended with an error:" "$(cat "$work/err")"
    continue
  fi
  if ! windows_sheet --worksheet "$count" --seed "$seed" 2>"$work/err"; then
    fail "$name: the Windows build ended with an error under Wine:" "$(cat "$work/err")"
    continue
  fi
  for file in sheet key; do
    for side in linux windows; do
      pdftotext -layout "$work/$side/$file.pdf" "$work/$side/$file.txt" ||
        fail "$name: pdftotext cannot read the $side $file"
    done
    diff -u --label "Linux $file" --label "Windows $file" \
      "$work/linux/$file.txt" "$work/windows/$file.txt" >&2 ||
      fail "$name: the Windows $file's text differs from the Linux one's (diff above)"
  done
  # A key that lost its problems would compare equal to another such key.
  grep -qE "^ *$count\. \(" "$work/linux/key.txt" ||
    fail "$name: the Linux key has no line for problem $count"
  linux_code=$(sheet_code "$work/linux/key.txt")
  windows_code=$(sheet_code "$work/windows/key.txt")
  if [[ -z $linux_code ]]; then
    fail "$name: the Linux key shows no sheet code"
  elif [[ $linux_code != "$windows_code" ]]; then
    fail "$name: sheet code $linux_code on Linux, ${windows_code:-none} on Windows"
  fi
  ((failures > failed_before)) ||
    echo "$name: the same sheet and key on both, sheet code $linux_code"
done
exit $((failures > 0))
