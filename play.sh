#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it with this script's arguments.
# With --build-only it stops once every program is built.
set -euo pipefail
root=$(dirname "$0")

"$root/scripts/set-up.sh"
"$root/scripts/build.sh" release

if [[ ${1:-} != --build-only ]]; then
    exec "$root/build/release/bin/slots" "$@"
fi
