#!/usr/bin/env bash
# solvane-cli read end to end: practice pictures drawn with render, read back with read.
# Arguments: the solvane-cli executable and the source folder (for the scenes and templates).
set -u
cli=$1
source_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$source_dir" || exit 1
failures=0

check() {  # check NAME EXPECTED ACTUAL
    if [ "$2" != "$3" ]; then
        printf 'FAIL: %s\n--- want\n%s\n--- got\n%s\n' "$1" "$2" "$3"
        failures=$((failures + 1))
    fi
}

"$cli" render --scene tests/practice/scenes/decision.scene "$work/decision.bmp" >/dev/null
check "decision" "state: ...................XX.X...
cards: ah kd qs jc 2h .. ..
anchor: 608 372
kind: table
advice: 22" "$("$cli" read "$work/decision.bmp")"

"$cli" render --scene tests/practice/scenes/panel.scene "$work/panel.bmp" >/dev/null
check "panel" "state: ...............X..X.......
cards: none
anchor: 568 412
kind: panel
advice: 15" "$("$cli" read "$work/panel.bmp")"

# Play Again is not looked for when the settings say so; the yellow button still is.
printf '[AUTO-PLAY]\nAlwaysPlayAgain:=0\nPlayTime:=6\n' >"$work/noagain.ini"
check "panel without play again" "state: ..................X.......
cards: none
anchor: 568 412
kind: panel
advice: 18" "$("$cli" read "$work/panel.bmp" --ini "$work/noagain.ini")"

# An excluded window class is never searched.
check "excluded class" "state: ..........................
cards: none
anchor: none
kind: none
advice: none" "$("$cli" read "$work/decision.bmp" --class "#32770")"

"$cli" read "$work/missing.bmp" >/dev/null 2>"$work/err"
status=$?
check "missing picture status" "2" "$status"
check "missing picture message lines" "1" "$(wc -l <"$work/err" | tr -d ' ')"

if [ "$failures" != 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "read checks passed"
