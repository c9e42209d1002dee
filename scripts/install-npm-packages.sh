#!/usr/bin/env bash
# Installs the art recipes' packages, unless they are there and newer than their list.
set -euo pipefail
cd "$(dirname "$0")/../art"

# npm writes this file last, so it marks a finished installation.
if [[ ! node_modules/.package-lock.json -nt package-lock.json ]]; then
    echo "Installing the npm packages of art/package.json"
    npm ci --no-audit --no-fund
fi
