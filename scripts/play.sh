#!/usr/bin/env bash
# Installs what is missing, builds Quorvale and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default --target Quorvale -j"$(nproc)"
exec ./build/default/bin/Quorvale "$@"
