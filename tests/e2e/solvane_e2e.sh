#!/usr/bin/env bash
# End to end under Wine: Solvane.exe, unchanged, plays PracticeTable.exe through real windows,
# real captures and real clicks, driven only through its own buttons and the mouse; the session
# is judged from the practice table's log. Needs DISPLAY (scripts/test starts Xvfb), the Windows
# preset and the host build built.
# With WINE_DESKTOP=WxH both programs run inside one Wine virtual desktop of that size, where
# Wine delivers pointer motions differently; its results go to build/e2e-desktop.
# Usage: solvane_e2e.sh PRESET      Last line: "e2e: N passed, M failed".
set -uo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
source "$ROOT/scripts/lib/common.sh"
source "$ROOT/scripts/lib/solvane_session.sh"

preset=$1
# A Wine prefix of its own, so that ending its programs by name reaches no other test's.
setup_wine "$ROOT/build/$preset/e2e" "$preset"
apply_wine_desktop
out="$ROOT/build/e2e"
[ -n "${WINE_DESKTOP:-}" ] && out="$ROOT/build/e2e-desktop"
rm -rf "$out"
mkdir -p "$out"
started=$SECONDS
passed=0
failed=0
finish() {
    end_session "$out"
    echo "e2e took $((SECONDS - started)) s"
    echo "e2e: $passed passed, $failed failed"
    [ "$failed" -eq 0 ]
    exit $?
}

session_programs "$preset" || { failed=1; echo "FAIL the programs are built"; finish; }
# Solvane.exe runs from a folder of its own with what ships beside it, so that its settings file
# is this test's alone and no picture or glyph file left in the build folder changes what it sees.
mkdir -p "$out/solvane"
for file in "$SOLVANE_EXE" "$(dirname "$SOLVANE_EXE")/Corvala.dll" "$ROOT/res/sounds/Tellaro.wav" \
    "$ROOT/docs/Solvane-Help.txt"; do
    [ -f "$file" ] && cp "$file" "$out/solvane/"
done
# The test build whose limited play time lasts play_seconds (app/win32/CMakeLists.txt).
test_build="$(dirname "$SOLVANE_EXE")/SolvaneTestPlayTime.exe"
[ -f "$test_build" ] || { failed=1; echo "FAIL the test build is built"; finish; }
SOLVANE_EXE="$out/solvane/$(basename "$SOLVANE_EXE")"
write_session_ini 1
seed=17
# PracticeTable.exe's session log; its lines end in CR LF, as a Windows program writes text.
log="$out/practice.log"
# The short play time of the last run, in seconds: the test build's (app/win32/CMakeLists.txt).
play_seconds=20

# How many lines of the log hold the event (0 before the log exists).
count_events() {
    local n
    n=$(grep -c " $1" "$log" 2>/dev/null)
    echo "${n:-0}"
}
presses() { count_events 'press '; }
presses_above() { [ "$(presses)" -gt "$1" ]; }
zoom_resets() { [ "$(count_events 'key ctrl+0')" -eq "$1" ]; }
presses_stay() {
    local before
    before=$(presses)
    sleep "$1"
    [ "$(presses)" -eq "$before" ]
}
# Both Solvanes' debug logs say where each press was aimed; the judgement names it for a bad one.
judged_clean() {
    cat "$out/first-run-debug.log" "$(dirname "$SOLVANE_EXE")/DebugLog.txt" >"$out/debug-logs.txt" 2>/dev/null
    "$JUDGE" judge "$log" --seed "$seed" --ini "$SESSION_INI" --debug-log "$out/debug-logs.txt" \
        >"$out/judgement.txt"
}
counted_games() {
    local shown
    shown=$(remote label 2)
    echo "label 2: $shown, game ends in the log: $(count_events 'game-end ')"
    [ "$shown" = "Games: $(count_events 'game-end ')" ]
}

# ---- The content fit ----

practice_window() { xdotool search --name '^Poker - Pogo' 2>/dev/null | head -n 1; }
# "W H" of an X window.
window_size() { xdotool getwindowgeometry "$1" | sed -nE 's/.*Geometry: ([0-9]+)x([0-9]+).*/\1 \2/p'; }
# The sizes the log reports after its line number $1, one "W H" a line.
resizes_after() { tail -n +"$(($1 + 1))" "$log" | tr -d '\r' | sed -nE 's/^[0-9]+ resize ([0-9]+ [0-9]+)$/\1/p'; }
# The test's own resize to $3 x $4 after line $1, then Solvane's two passes back to the size $2:
# first the height, with the width 5 pixels over, then the width.
fitted_in_two_passes() {
    local from=$1 size=$2 width=$3 height=$4
    local expected
    expected=$(printf '%s %s\n%s\n%s' "$width" "$height" "$(("${size% *}" + 5)) ${size#* }" "$size")
    [ "$(resizes_after "$from")" = "$expected" ]
}
fit_content() {
    local window size from
    window=$(practice_window)
    [ -n "$window" ] || { echo "no X window of the practice table"; return 1; }
    size=$(window_size "$window")
    from=$(wc -l <"$log")
    local width=$((${size% *} + 40)) height=$((${size#* } + 30))
    xdotool windowsize "$window" "$width" "$height"
    wait_until 30 fitted_in_two_passes "$from" "$size" "$width" "$height"
    local ok=$?
    echo "window $size, resized to $width $height; the log then: $(resizes_after "$from" | paste -sd ',')"
    return $ok
}

# ---- Show Hint on the panel ----

# The caption templates that picture each element the panel shows as the advised button.
caption_templates() {
    case $1 in
        13) echo 166 ;;
        14) echo 179 ;;
        15) echo 181 ;;
        16) echo 180 ;;
        17) echo 182 ;;
        19) echo 173 174 175 176 ;;
        20) echo 171 172 ;;
        21) echo 169 170 ;;
        22) echo 167 168 ;;
    esac
}
# The first code of the engine's advice on the picture the log shows last.
advised_slot() {
    local shown
    shown=$(grep ' state ' "$log" | tail -n 1 | tr -d '\r' | sed -E 's/^[0-9]+ state ([X.]+) cards (.*)$/\1 \2/')
    # shellcheck disable=SC2086
    "$JUDGE" advise $shown | awk '{print $1}'
}
# The red gem is drawn with white as its transparent colour, so only its middle, which holds no
# white, is looked for.
gem_middle="$out/gem-middle.bmp"
convert "$ROOT/res/skin/158.bmp" -crop 13x13+5+5 +repage -type TrueColor "BMP3:$gem_middle"
# True when the screenshot $1 shows the gem, and the caption of slot $2 inside the picture that
# hangs from the gem's centre (the panel puts both at the element's point).
panel_shows() {
    local shot=$1 slot=$2 gem caption templ
    gem=$("$JUDGE" match "$shot" "$gem_middle" --tolerance 10)
    [ "$gem" != none ] && [ -n "$gem" ] || return 1
    local gx=${gem% *} gy=${gem#* }
    for templ in $(caption_templates "$slot"); do
        caption=$("$JUDGE" match "$shot" "$ROOT/res/bitmaps/$templ.bmp" --tolerance 25 \
            --rect "$gx,$gy,$((gx + 100)),$((gy + 45))")
        if [ "$caption" != none ] && [ -n "$caption" ]; then
            echo "gem centred at $gem, caption $templ of slot $slot at $caption"
            return 0
        fi
    done
    return 1
}
# With AlwaysHint (the session's setting) the marker blinks: it shows at every other paint of the
# panel, and a monitor pass brings a paint every 500 ms. Show Hint is pressed once; screenshots
# follow at uneven gaps until one catches the marker, so that no rhythm of the screenshots can
# fall into the hidden phase every time.
hint_on_panel() {
    local slot i
    slot=$(advised_slot)
    [ -n "$(caption_templates "$slot")" ] || { echo "advice '$slot' is no button to picture"; return 1; }
    remote press show-hint >/dev/null
    for i in $(seq 12); do
        sleep "0.$((i % 4 * 2 + 1))"
        screenshot "$out/show-hint.png" || continue
        convert "$out/show-hint.png" -type TrueColor "BMP3:$out/show-hint.bmp"
        if panel_shows "$out/show-hint.bmp" "$slot"; then
            rm -f "$out/show-hint.bmp"
            return 0
        fi
    done
    rm -f "$out/show-hint.bmp"
    echo "advice $slot: no gem with its picture in twelve screenshots"
    return 1
}

# ---- Holding the primary button ----

# A spot on Solvane's hint panel, away from its buttons: a press there reaches no game. Inside a
# virtual desktop Wine's windows are no X windows; the desktop fills the display from its top
# left, so Windows' own screen position of the window is the X position.
hold_spot() {
    local window geometry x=3 y=22
    if [ -n "${WINE_DESKTOP:-}" ]; then
        geometry=$("$WINE_CMD" "$REMOTE_EXE" windows --all | tr -d '\r' | grep '"Solvane 1.5' |
            sed -nE 's/.* at (-?[0-9]+),(-?[0-9]+).*/\1 \2/p' | head -n 1)
        # Wine's own frame: the client area starts below the caption.
        [ -n "$geometry" ] && x=$((${geometry% *} + 3)) && y=$((${geometry#* } + 22))
    else
        window=$(xdotool search --name '^Solvane 1.5' 2>/dev/null | head -n 1)
        if [ -n "$window" ]; then
            geometry=$(xdotool getwindowgeometry "$window" | sed -nE 's/.*Position: ([0-9]+),([0-9]+).*/\1 \2/p')
            [ -n "$geometry" ] && x=${geometry% *} && y=${geometry#* }
        fi
    fi
    echo "$((x + 110)) $((y + 180))"
}
hold_stops_autoplay() {
    local spot
    spot=$(hold_spot)
    # shellcheck disable=SC2086
    xdotool mousemove $spot mousedown 1
    sleep 4
    xdotool mouseup 1
    label_is 0 "Monitoring game..." 15
}

# ---- The play time ----

# Over the log lines after $1, AutoPlay's run with a play time: its last event is a game end that
# came no earlier than the play time after the run's first press (less a few seconds: the first
# press comes after the switch, and a game's end is seen a step after its last press), and every
# game that ended before it ended within the play time, so the run played on to the first game
# end after the play time and no further.
stopped_at_first_game_end_after() {
    local from=$1
    tail -n +"$((from + 1))" "$log" | tr -d '\r' | awk -v limit="$((play_seconds * 1000))" '
        $2 == "press" { if (first == "") first = $1; last = "press"; n_press++ }
        $2 == "game-end" { ends[++n] = $1; last = "game-end" }
        END {
            printf "run: %d presses, %d game ends, the last %.1f s after the first press\n",
                n_press, n, n ? (ends[n] - first) / 1000 : 0
            if (last != "game-end" || first == "" || ends[n] - first < limit - 5000) exit 1
            for (i = 1; i < n; i++) if (ends[i] - first >= limit) exit 1
            exit 0
        }'
}
# AutoPlay is off at the end screen, whether it shows the yellow button or only Play Again.
autoplay_off_at_end_screen() {
    local shown label
    shown=$(grep ' state ' "$log" | tail -n 1 | tr -d '\r' | awk '{print $3}')
    label=$(remote label 0 "Monitoring game..." 5)
    echo "end screen $shown, label 0: $label"
    [ "$label" = "Monitoring game..." ]
}

start_solvane
check "without a game the monitor says Game Not Found" label_is 0 "Game Not Found" 90
[ "$failed" -eq 0 ] || finish
start_practice_table "$seed" "$log"
check "the practice table is found: Monitoring game..." label_is 0 "Monitoring game..." 120
[ "$failed" -eq 0 ] || finish
sleep 8
check "the zoom reset reaches the newly chosen window once" zoom_resets 1

if [ -n "${WINE_DESKTOP:-}" ]; then
    # xdotool reaches only X windows, and inside the desktop the game's window is none.
    echo "SKIP a resized window gets its content fitted back (no X window inside a virtual desktop)"
else
    check "a resized window gets its content fitted back in two passes" fit_content
    check "reading goes on after the fit: Monitoring game..." label_is 0 "Monitoring game..." 30
fi

check "Show Hint pictures the advised button with the gem on it" hint_on_panel

before=$(presses)
remote press play-hint
check "Play Hint makes a move" wait_until 30 presses_above "$before"
check "Play Hint makes exactly one move" presses_stay 6
screenshot "$out/play-hint.png" >/dev/null || true

remote press autoplay
check "AutoPlay plays twenty games" wait_until 300 games_at_least 20
remote press autoplay
sleep 3
check "the AutoPlay button stops it" presses_stay 6

before=$(presses)
remote press autoplay
check "AutoPlay plays again" wait_until 30 presses_above "$before"
check "holding the primary button still for 3 s stops AutoPlay" hold_stops_autoplay
check "no press after the hold" presses_stay 6
check "the games are counted in label 2" counted_games
check "the zoom reset was sent only once while Solvane ran" zoom_resets 1

# A short play time needs a new start, of the test build, with its settings; the new start
# clears the debug log.
"$WINE_CMD" taskkill /f /im Solvane.exe >/dev/null 2>&1
cp "$out/solvane/DebugLog.txt" "$out/first-run-debug.log" 2>/dev/null || true
cp --remove-destination "$test_build" "$SOLVANE_EXE"
write_session_ini 1 "$play_seconds"
start_solvane
check "a new Solvane finds the running game" label_is 0 "Monitoring game..." 120
from=$(wc -l <"$log")
before=$(presses)
remote press autoplay
check "AutoPlay plays with a play time" wait_until 30 presses_above "$before"
sleep "$play_seconds"
check "after the play time AutoPlay ends its game and presses no more" wait_until 90 presses_stay 8
check "it stopped at the first game end after the play time" stopped_at_first_game_end_after "$from"
check "AutoPlay is off at the end screen after the play time" autoplay_off_at_end_screen
check "the new Solvane reset the zoom of the window it chose" zoom_resets 2

check "every press was the engine's advice on the truth, no stray click" judged_clean
cat "$out/judgement.txt"

kill "$PRACTICE_PID" 2>/dev/null
"$WINE_CMD" taskkill /f /im PracticeTable.exe >/dev/null 2>&1 || true
check "a closed game window is Game Not Found again" label_is 0 "Game Not Found" 60
finish
