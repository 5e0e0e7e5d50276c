#!/usr/bin/env bash
# Sets everything up on a fresh Debian 12 machine (as root), builds the quiz and runs every
# test: once in a normal build, then again in a build with AddressSanitizer and
# UndefinedBehaviorSanitizer, leak checking on.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

kovund_install
kovund_environment

kovund_build
ctest --test-dir "$KOVUND_BUILD" --output-on-failure --parallel "$(nproc)"

KOVUND_BUILD="$KOVUND_BUILD-sanitize" kovund_build -DCMAKE_BUILD_TYPE=Debug -DKOVUND_SANITIZE=ON
ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" \
LSAN_OPTIONS="suppressions=$KOVUND_ROOT/tests/lsan.supp:print_suppressions=0" \
UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    ctest --test-dir "$KOVUND_BUILD-sanitize" --output-on-failure --parallel "$(nproc)"
