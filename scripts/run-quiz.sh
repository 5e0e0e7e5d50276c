#!/usr/bin/env bash
# Sets up on a fresh Debian 12 machine (as root) only what the quiz needs, builds the
# program alone and starts it. It opens on the desktop's display; where there is none,
# on a virtual X display.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

kovund_install_quiz
kovund_environment
kovund_build_quiz
if ! kovund_has_display; then
    echo "No display found: running the quiz on a virtual X display (xvfb-run)." >&2
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$KOVUND_QUIZ_BUILD/Bruskolin"
fi
exec "$KOVUND_QUIZ_BUILD/Bruskolin"
