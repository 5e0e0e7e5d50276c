#!/usr/bin/env bash
# Sets everything up on a fresh Debian 12 machine (as root), builds the quiz and starts it.
# It opens on the desktop's display; where there is none, on a virtual X display.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

kovund_install
kovund_environment
kovund_build
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    echo "No display found: running the quiz on a virtual X display (xvfb-run)." >&2
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$KOVUND_BUILD/Bruskolin"
fi
exec "$KOVUND_BUILD/Bruskolin"
