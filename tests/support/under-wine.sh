#!/usr/bin/env bash
# Runs a Windows program of the build under Wine, for CTest (the "windows"
# preset names this file as the build's emulator).
#   under-wine.sh PROGRAM.exe [ARGS...]
# The Wine prefix is the build's own, "wine" beside the program's folder
# unless QUORVALE_WINE_PREFIX names another, made on first use; the
# account's ~/.wine is never touched. mingw-w64's runtime DLLs are found in its own folders, Qt's in the cross-built
# libraries' folder (scripts/windows.sh), which also holds Qt's plugins.
set -euo pipefail

# A test that needs a display names a prefix of its own (QUORVALE_WINE_PREFIX):
# a prefix's desktop belongs to the display of the first program that used it.
WINEPREFIX=${QUORVALE_WINE_PREFIX:-$(cd "$(dirname "$1")/.." && pwd)/wine}
export WINEPREFIX
export WINEDEBUG=-all
# No offer to install Wine's .NET and HTML engines into the new prefix.
export WINEDLLOVERRIDES="mscoree=;mshtml="

# Tests start in parallel: one of them makes the prefix, the others wait.
mkdir -p "$(dirname "$WINEPREFIX")"
(
  flock 9
  if [[ ! -f $WINEPREFIX/system.reg ]]; then
    wine wineboot -i >/dev/null 2>&1
    wineserver -w
  fi
) 9>"$WINEPREFIX.lock"

# Wine hides the host's QT_* variables from Windows programs (they would
# be meant for the host's Qt); a WINE-prefixed twin reaches them unprefixed.
while IFS= read -r name; do
    export "WINE$name=${!name}"
done < <(compgen -e | grep '^QT_' || true)

windows_path() { printf 'Z:%s' "${1//\//\\}"; }
runtime_dir() { dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name="$1")"; }
libraries=${QUORVALE_WINDOWS_PREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/quorvale-windows/current}
WINEPATH="$(windows_path "$(runtime_dir libstdc++-6.dll)");$(windows_path "$(runtime_dir libwinpthread-1.dll)");$(windows_path "$(cd "$libraries/bin" && pwd -P)")"
export WINEPATH

exec wine "$@"
