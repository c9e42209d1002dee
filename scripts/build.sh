#!/usr/bin/env bash
# Builds every program and the assets with one CMake preset.
set -euo pipefail
cd "$(dirname "$0")/.."

preset=$1
[[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
cmake --build --preset "$preset" --parallel "$(nproc)"
