#!/usr/bin/env bash
# Prints the shipped languages, one per line, as cmake/Languages.cmake lists
# them; with --locales, the UTF-8 locale each one is tested in (de -> de_DE).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
langs=$(sed -n 's/^set(QUORVALE_LANGUAGES \(.*\))$/\1/p' "$root/cmake/Languages.cmake")
for lang in $langs; do
    if [[ ${1:-} == --locales ]]; then
        if [[ $lang == *_* ]]; then echo "$lang"; else echo "${lang}_${lang^^}"; fi
    else
        echo "$lang"
    fi
done
