#!/usr/bin/env bash
# Installs what building and testing the quiz needs on Debian 12 (run as root),
# then configures and builds it in build/. Sourced by the run scripts.
set -euo pipefail

KOVUND_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
KOVUND_BUILD="${KOVUND_BUILD:-$KOVUND_ROOT/build}"

kovund_packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev
    fonts-liberation fontconfig
    xvfb xauth xdotool x11-utils imagemagick openbox libxcb1-dev
    desktop-file-utils binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev
)

kovund_install() {
    local missing=()
    for package in "${kovund_packages[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
            || missing+=("$package")
    done
    if ((${#missing[@]})); then
        echo "Installing: ${missing[*]}"
        apt-get update -qq
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
    fi
}

kovund_build() {
    cmake -S "$KOVUND_ROOT" -B "$KOVUND_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DKOVUND_BUILD_TOOLS=ON -DKOVUND_BUILD_BENCH=ON "$@"
    cmake --build "$KOVUND_BUILD" --parallel
}

# Qt wants a private runtime folder; the scale settings come only from the tests that set them.
kovund_environment() {
    export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-/tmp/kovund-runtime-$(id -u)}"
    mkdir -p "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI
}
