#!/usr/bin/env bash
# The habits the code keeps, checked before anything is tested: every C++
# file laid out as .clang-format says, and the program built with the strict
# preset, where a shadowed name, a narrowing or sign-changing conversion, an
# old-style cast or a Qt function deprecated by 6.4 stops the build.
#   scripts/lint.sh          (from anywhere; exits non-zero on the first fault)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/jobs.sh

echo "lint: clang-format over every C++ file"
# Every file in the tree, not only the committed ones, so a new file is held
# to it before its first commit.
find . \( -path ./build -o -path ./.git \) -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) \
    -print0 | xargs -0 clang-format --dry-run --Werror

echo "lint: strict build"
cmake --preset strict >/dev/null
cmake --build --preset strict -j"$QUORVALE_JOBS" >build/strict/lint.log 2>&1 || {
    grep -E 'error|Error' -A3 build/strict/lint.log | head -n 60 >&2
    echo "lint: the strict build failed (whole log: build/strict/lint.log)" >&2
    exit 1
}
echo "lint: passed"
