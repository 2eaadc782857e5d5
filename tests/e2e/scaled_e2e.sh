#!/usr/bin/env bash
# End to end at a display scale under Wine: the prefix's system DPI is set, PracticeTable.exe
# draws the game at that scale as a browser would, and Solvane.exe, unchanged, finds it, fits the
# browser's content to the game's page at that scale, and plays games judged from the practice
# table's log. Needs the Windows preset and the host build built; starts its own Xvfb.
# Usage: scaled_e2e.sh PRESET DPI GAMES      Last line: "scaled e2e: N passed, M failed".
# SEED=N deals other games (23 by default). With WINE_DESKTOP=WxH both programs run inside one
# Wine virtual desktop of that size; the test's own resize needs an X window and is skipped there.
set -uo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
source "$ROOT/scripts/lib/common.sh"
source "$ROOT/scripts/lib/solvane_session.sh"

preset=$1 dpi=$2 games=$3
scale=$(awk -v d="$dpi" 'BEGIN { printf "%g", d / 96 }')
# A screen large enough for the scaled window of the largest scale.
start_xvfb 2200x1700 || exit 1
setup_wine "$ROOT/build/$preset/e2e-dpi$dpi" "$preset"
apply_wine_desktop
"$WINE_CMD" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f \
    >/dev/null 2>&1
wineserver -w 2>/dev/null || true
out="$ROOT/build/e2e-dpi$dpi"
[ -n "${WINE_DESKTOP:-}" ] && out="$out-desktop"
rm -rf "$out"
mkdir -p "$out/solvane"
started=$SECONDS
passed=0
failed=0
finish() {
    end_session "$out"
    stop_xvfb
    echo "scaled e2e at $dpi dpi took $((SECONDS - started)) s"
    echo "scaled e2e: $passed passed, $failed failed"
    [ "$failed" -eq 0 ]
    exit $?
}

session_programs "$preset" || { failed=1; echo "FAIL the programs are built"; finish; }
for file in "$SOLVANE_EXE" "$(dirname "$SOLVANE_EXE")/Corvala.dll"; do
    [ -f "$file" ] && cp "$file" "$out/solvane/"
done
SOLVANE_EXE="$out/solvane/$(basename "$SOLVANE_EXE")"
write_session_ini 1
seed=${SEED:-23}
log="$out/practice.log"

practice_window() { xdotool search --name '^Poker - Pogo' 2>/dev/null | head -n 1; }
resizes_after() { tail -n +"$(($1 + 1))" "$log" | tr -d '\r' | sed -nE 's/^[0-9]+ resize ([0-9]+ [0-9]+)$/\1/p'; }
# The content of the practice window at this scale: the game's 848 x 600 page, and the frame's
# 8-pixel borders and 112-pixel bars, each at the scale.
px() { awk -v v="$1" -v s="$scale" 'BEGIN { x = v * s; printf "%d", (x < 0 ? -int(-x + 0.5) : int(x + 0.5)) }'; }
want_width=$(($(px 848) + 2 * $(px 8)))
want_height=$(($(px 600) + $(px 112) + $(px 8)))
# After the test's own resize, Solvane's fit brings the window back to the size whose content is
# the page at the scale, in two passes (the height first, 5 pixels of width over).
fitted_back() {
    local from=$1
    [ "$(resizes_after "$from" | tail -n 1)" = "$want_width $want_height" ]
}
fit_content() {
    local window from
    window=$(practice_window)
    [ -n "$window" ] || { echo "no X window of the practice table"; return 1; }
    from=$(wc -l <"$log")
    xdotool windowsize "$window" "$((want_width + 60))" "$((want_height - 40))"
    wait_until 40 fitted_back "$from"
    local ok=$?
    echo "resizes after the test's own: $(resizes_after "$from" | paste -sd ',') (want $want_width $want_height)"
    return $ok
}
judged_clean() {
    "$JUDGE" judge "$log" --seed "$seed" --ini "$SESSION_INI" --scale "$scale" \
        --debug-log "$(dirname "$SOLVANE_EXE")/DebugLog.txt" >"$out/judgement.txt"
    local status=$?
    cat "$out/judgement.txt"
    return $status
}

start_practice_table "$seed" "$log"
start_solvane
check "at $dpi dpi the practice table is found: Monitoring game..." label_is 0 "Monitoring game..." 180
[ "$failed" -eq 0 ] || finish
if [ -n "${WINE_DESKTOP:-}" ]; then
    echo "SKIP a resized window gets its content fitted back (no X window inside a virtual desktop)"
else
    check "a resized window gets its content fitted back to the page at $scale" fit_content
    check "reading goes on after the fit" label_is 0 "Monitoring game..." 60
fi
remote press autoplay
# A picture of the play half-way, for the record.
wait_until 300 games_at_least $((games / 2)) && import -window root "$out/playing.png" 2>/dev/null
check "AutoPlay plays $games games" wait_until 600 games_at_least "$games"
remote press autoplay
sleep 3
check "every press of the session is the advice on what the table showed" judged_clean
finish
