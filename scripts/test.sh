#!/usr/bin/env bash
# Installs what is missing, builds Quorvale with its tests and runs the whole
# suite. Tests that need a display or a sound server start their own.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh --test

jobs=$(nproc)
# No inherited display or sound server: every test sets up what it needs.
unset DISPLAY WAYLAND_DISPLAY PULSE_SERVER || true

echo "== build and test (default preset)"
cmake --preset default >/dev/null
cmake --build --preset default -j"$jobs"
ctest --preset default -j"$jobs"
