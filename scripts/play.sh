#!/usr/bin/env bash
# Installs what is missing, builds Quorvale and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
source scripts/jobs.sh
cmake --preset default >/dev/null
# The game with what it uses: its sound module, its translations, and the shipped reward
# pictures and sounds beside it.
cmake --build --preset default --target Quorvale quorvale_sound quorvale_translations quorvale_media -j"$QUORVALE_JOBS"
exec ./build/default/bin/Quorvale "$@"
