#!/usr/bin/env bash
# Installs on Debian 12 (run as root) what building and running the quiz needs, or
# what its tests need as well, then configures and builds it: everything in build/,
# or the program alone in build-quiz/. Sourced by the run scripts.
set -euo pipefail

KOVUND_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
KOVUND_BUILD="${KOVUND_BUILD:-$KOVUND_ROOT/build}"
KOVUND_QUIZ_BUILD="${KOVUND_QUIZ_BUILD:-$KOVUND_ROOT/build-quiz}"

# Building and running the program alone. qt6-base-dev brings with it Qt's tools and
# the OpenGL and Vulkan headers that its CMake package looks for; the XKB headers,
# which it looks for too, come separately. The font and fontconfig serve at run time.
kovund_quiz_packages=(
    cmake ninja-build g++
    qt6-base-dev libxkbcommon-dev
    fonts-liberation fontconfig
)

# A virtual X display, where there is no real one.
kovund_display_packages=(xvfb xauth)

# Everything the tests, the bench and the picture generator need besides.
kovund_packages=(
    "${kovund_quiz_packages[@]}"
    "${kovund_display_packages[@]}"
    xdotool x11-utils imagemagick openbox libxcb1-dev
    desktop-file-utils binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev
)

# Installs those of the given packages that are missing.
kovund_install_packages() {
    local missing=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
            || missing+=("$package")
    done
    if ((${#missing[@]})); then
        echo "Installing: ${missing[*]}"
        apt-get update -qq
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
    fi
}

kovund_install() {
    kovund_install_packages "${kovund_packages[@]}"
}

kovund_has_display() {
    [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]
}

kovund_install_quiz() {
    if kovund_has_display; then
        kovund_install_packages "${kovund_quiz_packages[@]}"
    else
        kovund_install_packages "${kovund_quiz_packages[@]}" "${kovund_display_packages[@]}"
    fi
}

kovund_build() {
    cmake -S "$KOVUND_ROOT" -B "$KOVUND_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DKOVUND_BUILD_TOOLS=ON -DKOVUND_BUILD_BENCH=ON "$@"
    cmake --build "$KOVUND_BUILD" --parallel
}

# The program alone, without tests, tools or bench, in a folder of its own so that it
# never turns off the tests of the full build.
kovund_build_quiz() {
    cmake -S "$KOVUND_ROOT" -B "$KOVUND_QUIZ_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DBUILD_TESTING=OFF -DKOVUND_BUILD_TOOLS=OFF -DKOVUND_BUILD_BENCH=OFF "$@"
    cmake --build "$KOVUND_QUIZ_BUILD" --target Bruskolin --parallel
}

# Qt wants a private runtime folder; the scale settings come only from the tests that set them.
kovund_environment() {
    export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-/tmp/kovund-runtime-$(id -u)}"
    mkdir -p "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI
}
