#!/usr/bin/env bash
# End to end under Wine: Solvane.exe, unchanged, plays PracticeTable.exe through real windows,
# real captures and real clicks, driven only through its own buttons; the session is judged from
# the practice table's log. Needs DISPLAY (scripts/test starts Xvfb), the Windows preset and the
# host build built.
# Usage: solvane_e2e.sh PRESET      Last line: "e2e: N passed, M failed".
set -uo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
source "$ROOT/scripts/lib/common.sh"
source "$ROOT/scripts/lib/solvane_session.sh"

preset=$1
setup_wine "$ROOT/build/$preset" "$preset"
out="$ROOT/build/e2e"
rm -rf "$out"
mkdir -p "$out"
passed=0
failed=0
check() {
    local name=$1
    shift
    if "$@"; then
        passed=$((passed + 1))
        echo "PASS $name"
    else
        failed=$((failed + 1))
        echo "FAIL $name"
    fi
}
finish() {
    import -window root "$out/last.png" 2>/dev/null || true
    "$WINE_CMD" taskkill /f /im Solvane.exe >/dev/null 2>&1 || true
    "$WINE_CMD" taskkill /f /im PracticeTable.exe >/dev/null 2>&1 || true
    echo "e2e: $passed passed, $failed failed"
    [ "$failed" -eq 0 ]
    exit $?
}

session_programs "$preset" || { failed=1; echo "FAIL the programs are built"; finish; }
write_session_ini 1
seed=17
log="$out/practice.log"

# How many lines of the log hold the event (0 before the log exists).
count_events() {
    local n
    n=$(grep -c " $1" "$log" 2>/dev/null)
    echo "${n:-0}"
}
presses() { count_events 'press '; }
label_is() { [ "$(remote label "$1" "$2" "$3")" = "$2" ]; }
# Waits up to $2 seconds for more than $1 presses in the log.
presses_above() {
    local i
    for i in $(seq "$2"); do
        [ "$(presses)" -gt "$1" ] && return 0
        sleep 1
    done
    return 1
}
games_at_least() {
    local i
    for i in $(seq "$2"); do
        [ "$(count_events 'game-end ')" -ge "$1" ] && return 0
        sleep 2
    done
    return 1
}
one_zoom_reset() { [ "$(count_events 'key ctrl+0')" -eq 1 ]; }
presses_stay() {
    local before
    before=$(presses)
    sleep "$1"
    [ "$(presses)" -eq "$before" ]
}
judged_clean() { "$JUDGE" judge "$log" --seed "$seed" --ini "$SESSION_INI" >"$out/judgement.txt"; }
counted_games() {
    local shown
    shown=$(remote label 2)
    echo "label 2: $shown, game ends in the log: $(count_events 'game-end ')"
    [ "$shown" = "Games: $(count_events 'game-end ')" ]
}

start_solvane
check "without a game the monitor says Game Not Found" label_is 0 "Game Not Found" 90
[ "$failed" -eq 0 ] || finish
start_practice_table "$seed" "$log"
check "the practice table is found: Monitoring game..." label_is 0 "Monitoring game..." 120
[ "$failed" -eq 0 ] || finish
sleep 8
check "the zoom reset reaches the newly chosen window once" one_zoom_reset

before=$(presses)
remote press play-hint
check "Play Hint makes a move" presses_above "$before" 30
check "Play Hint makes exactly one move" presses_stay 6
import -window root "$out/play-hint.png" 2>/dev/null || true

remote press autoplay
check "AutoPlay plays twenty games" games_at_least 20 300
remote press autoplay
sleep 3
check "the AutoPlay button stops it" presses_stay 6
check "every press was the engine's advice on the truth, no stray click" judged_clean
cat "$out/judgement.txt"
check "the games are counted in label 2" counted_games
check "the zoom reset was sent only once all session" one_zoom_reset

kill "$PRACTICE_PID" 2>/dev/null
"$WINE_CMD" taskkill /f /im PracticeTable.exe >/dev/null 2>&1 || true
check "a closed game window is Game Not Found again" label_is 0 "Game Not Found" 60
finish
