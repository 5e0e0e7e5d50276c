#!/usr/bin/env bash
# Plays a whole quiz on a virtual X display as a person would and checks what the
# screen shows after each step (see xsession.sh beside this file).
#
#     play_quiz.sh GAME BRUSKOLIN LABELTEXT CLOSEWINDOW
#
# GAME is one of the games below. Runs without a window manager, and with the one
# named in KOVUND_E2E_WM (e.g. openbox).
set -euo pipefail

if (($# != 4)); then
    echo "usage: $0 GAME BRUSKOLIN LABELTEXT CLOSEWINDOW" >&2
    exit 2
fi
run_name=$1
bruskolin=$2
labeltext=$3
closewindow=$4
# shellcheck source-path=SCRIPTDIR source=xsession.sh
source "$(dirname "${BASH_SOURCE[0]}")/xsession.sh"

# ---------------------------------------------------------------------------
# The games. On each page "Далее" is pressed with the mouse, with Return (or
# keypad Enter) or with the space bar; a click on an option takes the keyboard
# focus, so before a key press shift+Tab or Tab takes it back to "Далее".

# No wrong answer: 5. Three presses with nothing selected (mouse, Return, space)
# count for nothing. Page 4 goes by keyboard alone from the focus a new window
# gives "Далее": Tab to the first option, space to select it.
game_perfect() {
    play 1 'press; see blank; pick 1; press; next'
    play 2 'keys Return; see blank; pick 3; keys shift+Tab Return; next'
    play 3 'keys space; pick 3; keys shift+Tab space; next'
    play 4 'keys Tab space shift+Tab Return; next'
    play 5 'pick 2; keys shift+Tab KP_Enter; next'
    play 6 'pick 3; keys Tab space; next'
    play 7 'pick 3; press; next'
    play 8 'pick 2; keys shift+Tab Return; next'
    play 9 'pick 3; keys shift+Tab space; next'
    play 10 'pick 2; press; next'
    play "$result" 'score 5; press; ends'
}

# Nine wrong answers, repeated and switched: (20 - 9) / 4 = 2. Left by Return on "Выход".
game_wrong() {
    play 1 'pick 2; press; see ?; pick 2; press; see ?; pick 3; keys shift+Tab Return; see ???; pick 1; press; next'
    play 2 'pick 1; keys shift+Tab space; see ???; pick 2; keys shift+Tab space; see ?; pick 3; keys shift+Tab space; next'
    play 3 'pick 1; press; see ?; press; see ?; pick 3; press; next'
    play 4 'pick 1; press; next'
    play 5 'pick 1; keys shift+Tab Return; see ?; pick 2; keys shift+Tab Return; next'
    play 6 'pick 3; press; next'
    play 7 'pick 3; keys shift+Tab space; next'
    play 8 'pick 2; press; next'
    play 9 'pick 3; keys shift+Tab Return; next'
    play 10 'pick 1; press; see ?; pick 2; keys shift+Tab Return; next'
    play "$result" 'score 2; keys Return; ends'
}

# Twenty-five wrong answers: (20 - 25) / 4 is -1, truncated toward zero.
# Left by the result window's close box.
game_negative() {
    play 1 'pick 2; press; see ?; pick 3; press; see ???; pick 2; press; see ?; pick 3; press; see ???; pick 1; press; next'
    play 2 'pick 1; press; see ???; pick 2; press; see ?; pick 1; press; see ???; pick 2; press; see ?; pick 3; press; next'
    play 3 'pick 1; keys shift+Tab Return; see ?; pick 2; keys shift+Tab Return; see ???; pick 1; keys shift+Tab Return; see ?; pick 2; keys shift+Tab Return; see ???; pick 3; keys shift+Tab Return; next'
    play 4 'pick 3; keys shift+Tab space; see ?; pick 2; keys shift+Tab space; see ???; pick 3; keys shift+Tab space; see ?; pick 2; keys shift+Tab space; see ???; pick 1; keys shift+Tab space; next'
    play 5 'pick 1; press; see ?; press; press; press; pick 2; press; next'
    play 6 'pick 1; press; see ???; pick 2; press; see ?; pick 1; press; see ???; pick 2; press; see ?; pick 3; press; next'
    play 7 'pick 1; press; see ?; pick 3; press; next'
    play 8 'pick 2; press; next'
    play 9 'pick 3; press; next'
    play 10 'pick 2; press; next'
    play "$result" 'score -1; close; ends'
}

# The close box of a question page ends the program.
game_closebox() {
    play 1 'pick 1; press; next'
    play 2 'pick 3; press; next'
    play 3 'pick 1; press; see ?; close; ends'
}

declare -F "game_$run_name" >/dev/null || fail "no such game: $run_name"
start_display
make_references
start_quiz
"game_$run_name"
echo "$run_name: passed"
