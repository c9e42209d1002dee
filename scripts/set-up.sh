#!/usr/bin/env bash
# Installs whichever Debian packages are missing: those that build and run the game, and any given as arguments.
set -euo pipefail

packages=(
    g++ cmake ninja-build pkg-config ca-certificates python3
    libsdl2-dev libsdl2-mixer-dev libpugixml-dev libpng-dev
    libegl-dev libgles-dev libegl-mesa0 libgl1-mesa-dri
    libgtest-dev libgmock-dev
    fluidsynth fluidr3mono-gm-soundfont lame
    "$@"
)

# These often come from elsewhere than Debian, and Debian's would then be in the way.
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)
command -v javac >/dev/null || packages+=(default-jdk-headless)

if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian, so nothing is installed. The build needs the equivalents of: ${packages[*]}" >&2
    exit 0
fi

is_installed() {
    [[ $(dpkg-query --show --showformat='${db:Status-Status}\n' "$1" 2>/dev/null) =~ (^|$'\n')installed ]]
}

as_root() {
    if ((EUID == 0)); then
        "$@"
    elif command -v sudo >/dev/null; then
        sudo "$@"
    else
        echo "There is no sudo here: install these packages as root, then try again." >&2
        return 1
    fi
}

missing=()
for package in "${packages[@]}"; do
    is_installed "$package" || missing+=("$package")
done

if ((${#missing[@]} > 0)); then
    echo "Installing the Debian packages: ${missing[*]}"
    as_root apt-get update
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
fi
