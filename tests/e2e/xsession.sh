# shellcheck shell=bash
# Runs the quiz on a virtual X display of its own and plays it as a person would:
# real mouse clicks on the option buttons and on the push button where they
# stand on the screen, real key presses, and a look at the screen after each step.
# Sourced by tests/e2e/play_quiz.sh and scripts/screenshots.sh, which set:
#   bruskolin     the program
#   labeltext     the helper that draws label texts (built beside the tests)
#   closewindow   the helper that sends WM_DELETE_WINDOW (only for "close")
#   run_name      what failures are reported as
# and may set KOVUND_E2E_WM to a window manager to run on the display.
#
# A label's text is read off the screen by comparing the pixels of the label's
# place in a screenshot with labeltext's drawings of every text the label may
# hold, made on the same display in the same font; anything else counts as
# "something else".
#
# Needs Xvfb, xdotool, xprop and xwininfo (x11-utils) and ImageMagick.

: "${bruskolin:?}" "${labeltext:?}" "${run_name:?}"
closewindow=${closewindow:-}

for tool in Xvfb xdotool xprop xwininfo import convert md5sum; do
    command -v "$tool" >/dev/null || { echo "$0: $tool is not installed" >&2; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/kovund-e2e.XXXXXX")
xvfb_pid=
wm_pid=
quiz_pid=
failed=

cleanup() {
    if [[ -n $quiz_pid ]] && kill -0 "$quiz_pid" 2>/dev/null; then
        kill "$quiz_pid" 2>/dev/null || true
        wait "$quiz_pid" 2>/dev/null || true
    fi
    if [[ -n $wm_pid ]]; then
        kill "$wm_pid" 2>/dev/null || true
        wait "$wm_pid" 2>/dev/null || true
    fi
    if [[ -n $xvfb_pid ]]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    if [[ -n $failed ]]; then
        echo "Screenshots and logs kept in $work" >&2
    else
        rm -rf "$work"
    fi
}
trap cleanup EXIT

fail() {
    failed=1
    echo "FAIL ($run_name): $*" >&2
    if [[ -n ${DISPLAY:-} ]]; then
        import -window root "$work/screen.png" 2>/dev/null || true
    fi
    if [[ -s $work/quiz.log ]]; then
        echo "--- the quiz's output:" >&2
        cat "$work/quiz.log" >&2
    fi
    exit 1
}

# ---------------------------------------------------------------------------
# Where things stand, in twips as the windows define them (pages/pagelayout.h,
# result/resultpage.cpp); 15 twips to a pixel, rounded to the nearest.

px() { echo $((($1 + 7) / 15)); }

#        client     option  option tops      push button  label
#        w     h    left    1    2    3      left  top    left  top
layout=(
    ''
    '9285  2175  720     580  880 1200   4200  1680   3360  1560'
    '8160  2055  600     420  720 1040   3480  1560   2520  1560'
    '5880  2415  840     840 1155 1470   2280  1920   1440  1920'
    '5925  2415  720     810 1125 1455   2280  1920   1320  1800'
    '6120  2895  720     860 1155    0   2040  2400   1215  2400'
    '7650  2430  720     800 1115 1445   3240  1920   2280  1920'
    '8370  2415  720     845 1160 1480   3600  1920   2760  1920'
    '7155  5415  720    4160 4480    0   2985  4920   2265  4920'
    '7455  2430  720     795 1125 1455   3210  1920   2490  1920'
    '5745  3975  720    2740 3040    0   2505  3480   1785  3480'
    '7875  3570    0       0    0    0   3360  2198   3600  1478'
)
option_size=$(px 255)
button_width=$(px 1215)
button_height=$(px 495)
label_width=$(px 735)
label_height=$(px 495)

captions=('' 1 2 3 4 5 6 7 8 9 10 'Результат')
result=11

# The current window: its number (1 to 10, or 11 for the result) and X id, the
# top-left corner of its client area on the screen and its controls, in pixels.
page=
window=
origin_x=
origin_y=
client_width=
client_height=
option_left=
option_tops=()
button_left=
button_top=
label_left=
label_top=

load_layout() {
    local row
    read -ra row <<<"${layout[$1]}"
    client_width=$(px "${row[0]}")
    client_height=$(px "${row[1]}")
    option_left=$(px "${row[2]}")
    option_tops=()
    local top
    for top in "${row[@]:3:3}"; do
        if ((top)); then option_tops+=("$(px "$top")"); fi
    done
    button_left=$(px "${row[6]}")
    button_top=$(px "${row[7]}")
    label_left=$(px "${row[8]}")
    label_top=$(px "${row[9]}")
}

# ---------------------------------------------------------------------------
# Waiting: every step polls what it waits for every 0.05 s, up to a time limit.

timeout_ms=5000

now_ms() {
    local now=${EPOCHREALTIME//[.,]/}
    echo $((now / 1000))
}

poll() {
    local deadline=$(($(now_ms) + timeout_ms))
    until "$@"; do
        (($(now_ms) < deadline)) || return 1
        sleep 0.05
    done
}

# ---------------------------------------------------------------------------
# The display.

display_written() { [[ $(<"$work/display") == *[0-9] ]] && kill -0 "$xvfb_pid"; }
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# -noreset: a server without it resets when its last client leaves, and a client
# that connects just then is turned away.
start_display() {
    : >"$work/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" \
        >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    timeout_ms=10000 poll display_written || fail "Xvfb did not start: $(<"$work/xvfb.log")"
    DISPLAY=":$(<"$work/display")"
    export DISPLAY

    # Qt wants a private runtime folder; the scale comes from the screen alone.
    export XDG_RUNTIME_DIR="$work/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    export QT_QPA_PLATFORM=xcb
    unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI QT_AUTO_SCREEN_SCALE_FACTOR

    if [[ -n ${KOVUND_E2E_WM:-} ]]; then
        command -v "$KOVUND_E2E_WM" >/dev/null || fail "the window manager $KOVUND_E2E_WM is not installed"
        "$KOVUND_E2E_WM" >"$work/wm.log" 2>&1 &
        wm_pid=$!
        timeout_ms=10000 poll wm_running || fail "the window manager $KOVUND_E2E_WM did not start"
    fi
}

# The part of the screen the desktop leaves to windows: x y width height.
work_area() {
    local area
    area=$(xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.*= *//p' | tr -d ,)
    if [[ -n $area ]]; then
        echo "$area" | cut -d' ' -f1-4
    else
        echo "0 0 $(xdotool getdisplaygeometry)"
    fi
}

# ---------------------------------------------------------------------------
# Reading a label off the screen.

label_texts=('' '?' '???' '-2' '-1' ' 0' ' 1' ' 2' ' 3' ' 4' ' 5')
declare -A text_of_sum=()

# The label's place less a border of two pixels, where the picture or the push
# button may reach over it on some pages; the text keeps well inside.
label_crop() { echo "$((label_width - 4))x$((label_height - 4))+$(($1 + 2))+$(($2 + 2))"; }

make_references() {
    mkdir "$work/references"
    "$labeltext" "$work/references" "${label_texts[@]}" 2>>"$work/labeltext.log" \
        || fail "labeltext failed: $(<"$work/labeltext.log")"
    local i sum
    for i in "${!label_texts[@]}"; do
        sum=$(convert "$work/references/$((i + 1)).png" -crop "$(label_crop 0 0)" +repage \
            -depth 8 rgb:- | md5sum)
        sum=${sum%% *}
        [[ -z ${text_of_sum[$sum]+set} ]] \
            || fail "«${label_texts[i]}» and «${text_of_sum[$sum]}» look the same"
        text_of_sum[$sum]=${label_texts[i]}
    done
}

# What Label2 of the current window shows: one of label_texts, or "something else".
shown_text() {
    local sum
    sum=$(import -window "$window" -crop "$(label_crop "$label_left" "$label_top")" +repage \
        -depth 8 rgb:- 2>/dev/null | md5sum)
    sum=${sum%% *}
    if [[ -n ${text_of_sum[$sum]+set} ]]; then
        shown="«${text_of_sum[$sum]}»"
    else
        shown="something else"
    fi
}

label_shows() {
    shown_text
    [[ $shown == "«$1»" ]]
}

expect_label() {
    if ! poll label_shows "$1"; then
        import -window "$window" -crop "$(label_crop "$label_left" "$label_top")" +repage \
            "$work/label-${captions[page]}.png" 2>/dev/null || true
        fail "Label2 of window «${captions[page]}» shows $shown, expected «$1»"
    fi
}

# ---------------------------------------------------------------------------
# The quiz's windows.

visible_windows() {
    xdotool search --onlyvisible --pid "$quiz_pid" 2>/dev/null || true
}

describe_visible() {
    local id names=()
    for id in $(visible_windows); do
        names+=("«$(xdotool getwindowname "$id" 2>/dev/null)»")
    done
    echo "${names[*]:-none}"
}

only_window_named() {
    local ids
    mapfile -t ids < <(visible_windows)
    ((${#ids[@]} == 1)) && [[ $(xdotool getwindowname "${ids[0]}" 2>/dev/null) == "$1" ]] \
        && found=${ids[0]}
}

expect_alone() {
    if ! only_window_named "${captions[page]}" || [[ $found != "$window" ]]; then
        fail "window «${captions[page]}» is not the only one on screen: $(describe_visible)"
    fi
}

# The client area's place on the screen. (xdotool's getwindowgeometry counts a
# window manager's frame in twice.)
client_geometry() {
    local info field
    info=$(xwininfo -id "$window" 2>/dev/null) || return 1
    for field in 'Absolute upper-left X' 'Absolute upper-left Y' Width Height; do
        [[ $info =~ $field:\ +(-?[0-9]+) ]] || return 1
        echo "${BASH_REMATCH[1]}"
    done
}

centred() {
    local X Y WIDTH HEIGHT
    { read -r X && read -r Y && read -r WIDTH && read -r HEIGHT; } < <(client_geometry) || return 1
    origin_x=$X
    origin_y=$Y
    # With a window manager the whole frame, title bar and all, stands centred.
    local left=0 right=0 top=0 bottom=0 extents
    extents=$(xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ,)
    [[ -z $extents ]] || read -r left right top bottom <<<"$extents"
    local area_x area_y area_width area_height
    read -r area_x area_y area_width area_height <<<"$(work_area)"
    local outer_width=$((WIDTH + left + right)) outer_height=$((HEIGHT + top + bottom))
    local dx=$((X - left - area_x - (area_width - outer_width) / 2))
    local dy=$((Y - top - area_y - (area_height - outer_height) / 2))
    placement="client ${WIDTH}x$HEIGHT at $X,$Y, frame $left,$right,$top,$bottom, off centre by $dx,$dy"
    ((WIDTH == client_width && HEIGHT == client_height && dx * dx <= 1 && dy * dy <= 1))
}

# The window that follows the current one must replace it, centred; a question
# page comes with Label2 empty.
expect_window() {
    local number=$1
    found=
    poll only_window_named "${captions[number]}" \
        || fail "expected window «${captions[number]}» alone on screen, found $(describe_visible)"
    page=$number
    window=$found
    load_layout "$page"
    poll centred || fail "window «${captions[page]}» is not centred at ${client_width}x$client_height: $placement"
    if ((page != result)); then expect_label ''; fi
}

start_quiz() {
    "$bruskolin" >"$work/quiz.log" 2>&1 &
    quiz_pid=$!
    timeout_ms=10000 expect_window 1
}

quiz_ended() { ! kill -0 "$quiz_pid" 2>/dev/null; }

# The program must end by itself with status 0, leaving nothing on the screen.
expect_end() {
    poll quiz_ended || fail "the program still runs; on screen: $(describe_visible)"
    local status=0
    wait "$quiz_pid" || status=$?
    quiz_pid=
    ((status == 0)) || fail "the program ended with status $status"
    # Visible windows but the root and a window manager's own little window.
    local root manager left_over
    root=$(xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')
    manager=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*# *\(0x[0-9a-f]*\).*/\1/p')
    left_over=$(xdotool search --onlyvisible --name '' 2>/dev/null \
        | grep -vx -e "$((root))" -e "$((${manager:-0}))" || true)
    [[ -z $left_over ]] || fail "windows left on screen: $left_over"
}

# ---------------------------------------------------------------------------
# What a person does.

click_at() {
    local x=$1 y=$2 pointer
    pointer=$(xdotool getmouselocation --shell)
    # mousemove --sync waits for the pointer to move, so it never returns where
    # the pointer already is.
    if [[ $pointer != *"X=$x"$'\n'"Y=$y"$'\n'* ]]; then
        xdotool mousemove --sync "$x" "$y"
    fi
    xdotool click --delay 0 1
}

pick() {
    local option=$1
    ((option >= 1 && option <= ${#option_tops[@]})) \
        || fail "window «${captions[page]}» has no option $option"
    click_at $((origin_x + option_left + option_size / 2)) \
        $((origin_y + option_tops[option - 1] + option_size / 2))
}

press() {
    click_at $((origin_x + button_left + button_width / 2)) \
        $((origin_y + button_top + button_height / 2))
}

has_focus() { [[ $(xdotool getwindowfocus 2>/dev/null) == "$window" ]]; }

# Keys go to the window that has the input focus; the window must have taken it.
keys() {
    poll has_focus || fail "window «${captions[page]}» never got the keyboard focus"
    xdotool key "$@"
}

# Runs one window's steps, separated by ";":
#   pick N        click option N          press       click the push button
#   keys K...     press keys (xdotool)    see TEXT    Label2 shows "?", "???" or blank
#   next          the next window replaces this one
#   score N       the result window shows N ("-1", or " 5" with a blank before it)
#   close         the close box: WM_DELETE_WINDOW
#   ends          the program ends with status 0 and leaves no window
play() {
    local number=$1 steps step words
    [[ $page == "$number" ]] || fail "on window «${captions[page]}», expected «${captions[number]}»"
    IFS=';' read -ra steps <<<"$2"
    for step in "${steps[@]}"; do
        read -ra words <<<"$step"
        case ${words[0]} in
            pick) pick "${words[1]}"; expect_alone ;;
            press) press ;;
            keys) keys "${words[@]:1}" ;;
            see)
                if [[ ${words[1]} == blank ]]; then expect_label ''; else expect_label "${words[1]}"; fi
                expect_alone
                ;;
            next) expect_window $((page + 1)) ;;
            score)
                local score=${words[1]}
                ((score < 0)) || score=" $score"
                expect_label "$score"
                expect_alone
                ;;
            close) "${closewindow:?}" "$window" || fail "cannot close window «${captions[page]}»" ;;
            ends) expect_end ;;
            *) fail "unknown step: $step" ;;
        esac
    done
}
