#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR disable=SC2119
# Takes the README's pictures of the quiz on a virtual X display (as root, like the
# other scripts: installs what it needs and builds first):
#   docs/question-page.png   the first question, an answer chosen and marked wrong
#   docs/result-page.png     the result window at the end of that game
# The quiz is played with real clicks, as the end-to-end test plays it.
set -euo pipefail
# shellcheck source=setup.sh
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

kovund_install
kovund_environment
kovund_build

run_name=screenshots
bruskolin=$KOVUND_BUILD/Bruskolin
labeltext=$KOVUND_BUILD/tests/labeltext
if [[ ! -x $labeltext ]]; then
    echo "$labeltext is missing: it is built with the tests (BUILD_TESTING=ON)" >&2
    exit 1
fi
# shellcheck source=../tests/e2e/xsession.sh
source "$KOVUND_ROOT/tests/e2e/xsession.sh"

docs=$KOVUND_ROOT/docs
mkdir -p "$docs"

# The window's client area as it is on the screen, without time stamps, so that
# the same program gives the same files.
snapshot() {
    import -window "$window" -define png:exclude-chunks=date,time "PNG24:$1"
    echo "Wrote ${1#"$KOVUND_ROOT"/}"
}

start_display
make_references
start_quiz

# The pointer stays on «Далее» after the click, as a person's hand would.
play 1 'pick 2; press; see ?'
snapshot "$docs/question-page.png"

play 1 'pick 1; press; next'
play 2 'pick 3; press; next'
play 3 'pick 3; press; next'
play 4 'pick 1; press; next'
play 5 'pick 2; press; next'
play 6 'pick 3; press; next'
play 7 'pick 3; press; next'
play 8 'pick 2; press; next'
play 9 'pick 3; press; next'
play 10 'pick 2; press; next'
# The wrong answer on the first page counts: (20 - 1) / 4 = 4.
play "$result" 'score 4'
snapshot "$docs/result-page.png"
play "$result" 'press; ends'
