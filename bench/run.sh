#!/usr/bin/env bash
# Builds the bench (Release, in its own build folder) and runs it: the quiz's start-up,
# page changes and peak memory, measured side by side with a minimal Qt Widgets program.
#
#   bash bench/run.sh [--platform xcb|offscreen|both] [RUNNER OPTION...]
#
# xcb, the default, shows real windows on a virtual X display of its own; offscreen
# exposes windows without any window system, which makes start-up and page changes
# look cheaper than they are. Every other option goes to the runner: --runs N,
# --pause-ms MS, --gap-ms MS, --quiz PATH, --require-goals (--help tells more).
# The build folder is build-bench/, or $KOVUND_BENCH_BUILD.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/setup.sh"

platform=xcb
runner_args=()
while (($#)); do
    case "$1" in
        --platform) platform="${2:?--platform needs a value}"; shift 2 ;;
        --platform=*) platform="${1#*=}"; shift ;;
        *) runner_args+=("$1"); shift ;;
    esac
done
case "$platform" in
    xcb | offscreen | both) ;;
    *) echo "bench: unknown platform '$platform' (xcb, offscreen or both)" >&2; exit 64 ;;
esac

xvfb_pid=""
work_dir="$(mktemp -d)"
cleanup() {
    if [[ -n "$xvfb_pid" ]]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$work_dir"
}
trap cleanup EXIT

kovund_install
kovund_environment
bench_build="${KOVUND_BENCH_BUILD:-$KOVUND_ROOT/build-bench}"
echo "Building the bench in $bench_build"
if ! KOVUND_BUILD="$bench_build" kovund_build \
    -DCMAKE_BUILD_TYPE=Release -DKOVUND_BUILD_BENCH=ON -DBUILD_TESTING=OFF \
    >"$work_dir/build.log" 2>&1; then
    cat "$work_dir/build.log" >&2
    exit 1
fi
runner="$bench_build/bench/kovund_bench_runner"

# A display of its own: Xvfb picks a free number and writes it once it takes clients.
# -noreset keeps the server as it is when the last client goes, as the end-to-end
# tests run it, so no program starts on a server that is just being reset.
start_xvfb() {
    local display_file="$work_dir/display"
    : >"$display_file"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset \
        3>"$display_file" 2>"$work_dir/xvfb.log" &
    xvfb_pid=$!
    local tries number
    for ((tries = 0; tries < 200; ++tries)); do
        # read fails until the whole line, newline and all, is there.
        if read -r number <"$display_file"; then
            export DISPLAY=":$number"
            return
        fi
        if ! kill -0 "$xvfb_pid" 2>/dev/null; then
            break
        fi
        sleep 0.05
    done
    echo "bench: Xvfb did not start" >&2
    cat "$work_dir/xvfb.log" >&2
    exit 1
}

run_on() {
    echo "== $1 =="
    QT_QPA_PLATFORM="$1" "$runner" "${runner_args[@]}"
    echo
}

if [[ "$platform" == xcb || "$platform" == both ]]; then
    start_xvfb
    run_on xcb
fi
if [[ "$platform" == offscreen || "$platform" == both ]]; then
    run_on offscreen
fi
