#!/usr/bin/env bash
# File names beyond the ANSI code page on the Windows game's command line:
# a worksheet and its key written under Wine to folders named in other
# scripts must land under exactly those names.
#   wide-names.sh QUORVALE.exe
# QUORVALE_UNDER_WINE names tests/support/under-wine.sh.
set -euo pipefail

program=$1
names_work=$(mktemp -d "${TMPDIR:-/tmp}/wide-names.XXXXXX")
trap 'rm -rf "$names_work"' EXIT
windows_path() { printf 'Z:%s' "${1//\//\\}"; }
failures=0

# Each folder below the work folder, in the scripts a school meets: Latin
# with a diaeresis, Chinese, Greek and Cyrillic, and a letter beyond the
# Basic Multilingual Plane (a surrogate pair in UTF-16).
for folder in 'Users/Zoë/学校' 'Ελένη' 'Шкільні аркуші' 'math 𝔸𝔹'; do
  rm -rf "${names_work:?}"/*
  mkdir -p "$names_work/$folder"
  sheet="$names_work/$folder/sheet.pdf"
  key="$names_work/$folder/key ✓.pdf"
  status=0
  "$QUORVALE_UNDER_WINE" "$program" --worksheet 5 --seed 42 \
    -o "$(windows_path "$sheet")" --key "$(windows_path "$key")" 2>"$names_work.err" || status=$?
  written=$(cd "$names_work" && find . -type f | sort | tr '\n' ' ')
  expected=$(printf './%s/key ✓.pdf ./%s/sheet.pdf ' "$folder" "$folder")
  if [[ $status -ne 0 || "$written" != "$expected" ]]; then
    echo "FAIL: $folder: status $status, wrote: ${written:-nothing}" >&2
    cat "$names_work.err" >&2
    failures=$((failures + 1))
    continue
  fi
  # Both are whole PDF files that say what they are.
  for file in "$sheet" "$key"; do
    if ! pdftotext "$file" - | grep -q .; then
      echo "FAIL: $folder: $(basename "$file") has no text" >&2
      failures=$((failures + 1))
    fi
  done
  echo "$folder: sheet and key written"
done
rm -f "$names_work.err"
exit $((failures > 0))
