#!/usr/bin/env bash
# Plays one script on a fresh data directory, and shows the end of its output if it fails.
# usage: run-script.sh PLAYTEST SCRIPT
set -euo pipefail

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
read -ra options <<<"$(sed -n '1s/^# options://p' "$2")"

if ! "$1" --data "$work/data" "${options[@]}" "$2" >"$work/output" 2>&1; then
    tail -n 60 "$work/output"
    exit 1
fi
