#!/usr/bin/env bash
# Sets everything up on a fresh Debian 12 machine (as root), builds the quiz and runs every test.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

kovund_install
kovund_environment
kovund_build
ctest --test-dir "$KOVUND_BUILD" --output-on-failure --parallel "$(nproc)"
