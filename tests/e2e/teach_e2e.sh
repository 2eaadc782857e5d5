#!/usr/bin/env bash
# End to end under Wine: Solvane.exe, holding only its built-in pictures and glyphs, learns the
# dusk skin through its teach window alone. Each picture is a dusk scene that PracticeTable.exe
# shows; the teach window takes it, the anchor is clicked where the set does not find it yet, the
# picture's elements are ticked and its cards named, and the cuts are added to the set beside the
# program, until the progress list has nothing missing. "Check" must then read a new picture
# right, "Use this set" puts the set in use without a restart, and AutoPlay plays dusk games
# judged from the practice table's log. Counts the pictures and clicks a person needs.
# Needs DISPLAY, the Windows preset and the host build built.
# Usage: teach_e2e.sh PRESET [GAMES]     Last line: "teach-e2e: N passed, M failed".
set -uo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
source "$ROOT/scripts/lib/common.sh"
source "$ROOT/scripts/lib/solvane_session.sh"

preset=$1
games=${2:-5}
# A Wine prefix of its own, so that ending its programs by name reaches no other test's.
setup_wine "$ROOT/build/$preset/teach-e2e" "$preset"
apply_wine_desktop
out="$ROOT/build/teach-e2e"
rm -rf "$out"
mkdir -p "$out/scenes" "$out/steps"
started=$SECONDS
passed=0
failed=0
finish() {
    end_session "$out"
    echo "teach-e2e took $((SECONDS - started)) s"
    echo "teach-e2e: $passed passed, $failed failed"
    [ "$failed" -eq 0 ]
    exit $?
}

session_programs "$preset" || { failed=1; echo "FAIL the programs are built"; finish; }
# Solvane.exe from a folder of its own: no templates folder and no glyph file beside it.
mkdir -p "$out/solvane"
cp "$SOLVANE_EXE" "$out/solvane/"
SOLVANE_EXE="$out/solvane/$(basename "$SOLVANE_EXE")"
write_session_ini 1
log="$out/practice.log"

teach() { remote teach "$@"; }
window_shown() { xdotool search --name '^Poker - Pogo' >/dev/null 2>&1; }
# PracticeTable.exe showing one scene file, as the user's game shows one situation.
show_scene() {
    "$WINE_CMD" taskkill /f /im PracticeTable.exe >/dev/null 2>&1 || true
    while window_shown; do sleep 0.5; done
    "$WINE_CMD" "$PRACTICE_EXE" --scene "$(wine_path "$1")" --pos 300 40 >/dev/null 2>&1 &
    wait_until 60 window_shown && sleep 2
}
# A field of render's truth: "shown", "cards", "anchor", "kind".
truth_of() { sed -n "s/^$2: //p" "$1"; }
missing_count() { grep -c '^missing' "$out/progress.txt" || true; }
snap() { import -window root "$out/steps/$1.png" 2>/dev/null || true; }

# What a person does, counted: a click on a control or on the picture, a card named from a list
# (open it, pick: two clicks), and the same cards typed as one line instead.
pictures=0
clicks=0
card_picks=0
typed_lines=0

# Teaches one picture; the truth file says what it shows.
teach_picture() {
    local truth=$1
    local shown cards anchor kind status steps=()
    shown=$(truth_of "$truth" shown)
    cards=$(truth_of "$truth" cards)
    anchor=$(truth_of "$truth" anchor)
    kind=$(truth_of "$truth" kind)
    # The steps go in two calls of the remote control, each a program start under Wine.
    status=$(teach press take-picture read anchor) || return 1
    clicks=$((clicks + 1))
    pictures=$((pictures + 1))
    if [ "${status#Found by your set}" = "$status" ]; then
        # Not found: the kind when it is not the table's, then one click on the anchor piece.
        [ "$kind" = panel ] && clicks=$((clicks + 1))
        steps+=(do "anchor $anchor $kind")
        clicks=$((clicks + 1))
    fi
    steps+=(do "shows $shown")
    clicks=$((clicks + $(printf '%s' "$shown" | tr -cd X | wc -c)))
    if [ "$kind" = table ]; then
        steps+=(do "cards $cards")
        card_picks=$((card_picks + 2 * $(printf '%s\n' $cards | grep -vc '^\.\.$')))
        typed_lines=$((typed_lines + 1))
    fi
    steps+=(press add)
    clicks=$((clicks + 1))
    teach "${steps[@]}" read result >"$out/scenes/result-$pictures.txt" || return 1
    ! grep -q '^refused' "$out/scenes/result-$pictures.txt"
}

# A person takes a picture when the game shows a situation the set does not read yet, or one
# that shows an element the progress list names as missing (the No of the joining dialog is
# missing while the set never needs it to read). The reading of the set so far (the host build
# reading the same scene's picture) stands in for the person's eye on Solvane's status.
set_reads() {
    "$JUDGE" check-read "$1" --seed "$2" --res "$out/solvane/templates" \
        --glyphs "$out/solvane/glyphs.txt" 2>/dev/null | grep -q '^verdict: equal'
}
# The place in the 26-character state of an element the progress list names.
element_index() {
    case "$1" in
        ok) echo 13 ;; no) echo 14 ;; play-again) echo 15 ;; yes) echo 16 ;;
        start-game) echo 17 ;; yellow) echo 18 ;; bet) echo 19 ;; call) echo 20 ;;
        check) echo 21 ;; fold) echo 22 ;; row) echo 24 ;; *) echo -1 ;;
    esac
}
shows_missing() {
    local shown=$1 name index
    [ -f "$out/progress.txt" ] || return 0
    while IFS= read -r name; do
        index=$(element_index "$name")
        [ "$index" -ge 0 ] && [ "${shown:$index:1}" = X ] && return 0
    done < <(sed -n 's/^missing\t[0-9]* \([^,:]*\).*/\1/p' "$out/progress.txt")
    return 1
}

practice_table_found() { label_is 0 "Monitoring game..." 120; }

solvane_up() { [ -n "$(remote label 2 2>/dev/null)" ]; }
start_solvane
wait_until 120 solvane_up || { failed=1; echo "FAIL Solvane starts"; finish; }
# The menu: Options, then the teach entry.
check "the teach window opens from the menu" teach open
clicks=$((clicks + 2))

# Random dusk scenes, as a player meets situations, until nothing is missing.
seed=0
refusals=0
passed_over=0
while [ "$seed" -lt 200 ]; do
    seed=$((seed + 1))
    truth="$out/scenes/$seed.truth"
    "$JUDGE" render --seed "$seed" --skin dusk --scene-out "$out/scenes/$seed.scene" \
        "$out/scenes/$seed.bmp" >"$truth" || continue
    [ "$(truth_of "$truth" kind)" = none ] && continue
    if ! shows_missing "$(truth_of "$truth" shown)" && set_reads "$out/scenes/$seed.bmp" "$seed"; then
        passed_over=$((passed_over + 1))
        continue
    fi
    show_scene "$out/scenes/$seed.scene" || { echo "scene $seed did not show"; continue; }
    teach_picture "$truth" || refusals=$((refusals + 1))
    [ -f "$out/scenes/result-$pictures.txt" ] || { echo "picture $pictures was not taught"; break; }
    [ "$pictures" -eq 1 ] && snap first-picture
    teach read progress-label read progress >"$out/progress.txt"
    left=$(missing_count)
    echo "picture $pictures (seed $seed): $left missing; $(head -n 1 "$out/progress.txt")"
    [ "$left" -eq 0 ] && break
done
snap complete
check "the progress list has nothing missing" test "$(missing_count)" -eq 0
check "no cut of a taught picture was refused" test "$refusals" -eq 0

# A new picture, never taught: Check reads it as drawn with the set.
next=$((seed + 1))
while "$JUDGE" render --seed "$next" --skin dusk --scene-out "$out/scenes/check.scene" \
    "$out/scenes/check.bmp" >"$out/scenes/check.truth" &&
    [ "$(truth_of "$out/scenes/check.truth" kind)" != table ]; do
    next=$((next + 1))
done
show_scene "$out/scenes/check.scene"
teach press take-picture do "shows $(truth_of "$out/scenes/check.truth" shown)" \
    do "cards $(truth_of "$out/scenes/check.truth" cards)" press check read reading >"$out/check.txt"
clicks=$((clicks + 1))
cat "$out/check.txt"
snap check
check "Check reads a new picture (seed $next) as drawn" grep -q '^agrees' "$out/check.txt"
teach press use read reading >"$out/use.txt"
clicks=$((clicks + 1))
check "Use this set puts the templates folder in use" grep -q 'templates: ' "$out/use.txt"
teach close

echo "figures: $pictures pictures ($passed_over situations the set already read passed over)," \
    "$clicks clicks with the cards typed ($typed_lines lines)," \
    "or $((clicks + card_picks)) clicks with every card picked from its list" | tee "$out/figures.txt"

# The set in use: AutoPlay plays the dusk game.
"$WINE_CMD" taskkill /f /im PracticeTable.exe >/dev/null 2>&1 || true
game_seed=23
"$WINE_CMD" "$PRACTICE_EXE" --seed "$game_seed" --skin dusk --log "$(wine_path "$log")" \
    --pos 300 40 >/dev/null 2>&1 &
check "the dusk table is found with the taught set" practice_table_found
# A press is taken only when that moment's look finds the game (not while the browser is being
# fitted): pressed again until AutoPlay says it plays.
start_autoplay() {
    local attempt
    for attempt in 1 2 3 4 5; do
        remote press autoplay
        label_is 0 "Playing..." 30 && return 0
    done
    return 1
}
check "AutoPlay starts" start_autoplay
check "AutoPlay plays $games dusk games" wait_until 900 games_at_least "$games"
snap playing
remote press autoplay
sleep 3
judged_clean() {
    "$JUDGE" judge "$log" --seed "$game_seed" --ini "$SESSION_INI" \
        --debug-log "$(dirname "$SOLVANE_EXE")/DebugLog.txt" >"$out/judgement.txt"
    local status=$?
    cat "$out/judgement.txt"
    return $status
}
check "every press is the advice on what the table showed, and no click missed" judged_clean
finish
