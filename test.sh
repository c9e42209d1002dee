#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. Arguments go to CTest: ./test.sh -R engine
set -euo pipefail
cd "$(dirname "$0")"

scripts/set-up.sh xvfb xauth xdotool x11-apps clang-format
scripts/build.sh release
ctest --preset release --parallel "$(nproc)" --no-tests=error "$@"
