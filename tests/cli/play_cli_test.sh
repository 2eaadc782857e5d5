#!/usr/bin/env bash
# solvane-cli play end to end: AutoPlay runs clean on two deals, its frames and its verdict can be
# relied on, and a reader with wrong templates is caught.
# Arguments: the solvane-cli executable and the source folder (for the templates).
set -u
cli=$1
source_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$source_dir" || exit 1
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

summary_of() { grep '^summary: ' "$1"; }

# Two deals played to 30 decisions: exit 0, every decision made, nothing misread or misplaced.
for seed in 1 2; do
    out="$work/seed$seed.txt"
    "$cli" play --seed "$seed" --decisions 30 >"$out" 2>"$work/err"
    status=$?
    [ $status = 0 ] || fail "seed $seed: exit status $status: $(tail -3 "$out") $(cat "$work/err")"
    summary=$(summary_of "$out")
    case "$summary" in
        "summary: 30 decisions made, "*", 0 misreads, 0 advice mismatches, 0 clicks outside their element;"*) ;;
        *) fail "seed $seed: summary '$summary'" ;;
    esac
    grep -q "MISREAD\|MISMATCH\|OUTSIDE" "$out" && fail "seed $seed: a step was flagged: $(grep -m1 "MISREAD\|MISMATCH\|OUTSIDE" "$out")"
    [ "$(grep -c '^step [0-9]' "$out")" -ge 30 ] || fail "seed $seed: fewer than 30 step lines"
done
cmp -s "$work/seed1.txt" "$work/seed2.txt" && fail "seeds 1 and 2 played the same game"

# The same seed plays the same game, and --frames keeps one picture per step.
"$cli" play --seed 1 --decisions 30 --frames "$work/frames" >"$work/again.txt" 2>&1
cmp -s "$work/seed1.txt" "$work/again.txt" || fail "seed 1 played differently the second time"
steps=$(grep -c '^step [0-9]' "$work/again.txt")
[ "$(find "$work/frames" -name 'step-*.bmp' | wc -l)" = "$steps" ] || fail "want $steps frames"
[ -s "$work/frames/step-001.bmp" ] || fail "no first frame"

# At every built-in display scale the game drawn larger plays as cleanly for 40 decisions.
for scale in 1.25 1.5 1.75 2; do
    out="$work/scale$scale.txt"
    "$cli" play --seed 4 --decisions 40 --scale "$scale" >"$out" 2>&1
    status=$?
    [ $status = 0 ] || fail "scale $scale: exit status $status: $(tail -2 "$out")"
    case "$(summary_of "$out")" in
        "summary: 40 decisions made, "*", 0 misreads, 0 advice mismatches, 0 clicks outside their element;"*) ;;
        *) fail "scale $scale: summary '$(summary_of "$out")'" ;;
    esac
done

# A reader whose Bet templates show Fold cannot see Bet: the misread is caught and fails the run.
mkdir "$work/res"
cp res/bitmaps/*.bmp "$work/res/"
for id in 173 174 175 176; do cp res/bitmaps/167.bmp "$work/res/$id.bmp"; done
"$cli" play --seed 1 --decisions 30 --res "$work/res" >"$work/blind.txt" 2>&1
status=$?
[ $status = 1 ] || fail "wrong templates: exit status $status, want 1"
grep -q "MISREAD" "$work/blind.txt" || fail "wrong templates: no step flagged MISREAD"
case "$(summary_of "$work/blind.txt")" in
    *", 0 misreads,"*) fail "wrong templates: the summary counts no misread" ;;
esac

# A game that waits for a button the settings do not look for stalls: a failure that says where.
printf '[AUTO-PLAY]\nMissingPlayer=0\n' >"$work/nomissing.ini"
"$cli" play --seed 2 --decisions 30 --ini "$work/nomissing.ini" >"$work/stall.txt" 2>&1
status=$?
[ $status = 1 ] || fail "stall: exit status $status, want 1"
grep -q "^STALLED at step [0-9]* (t=[0-9.]*s) after [0-9]* of 30 decisions: .*Start Game" \
    "$work/stall.txt" || fail "stall: no line saying where it stopped: $(tail -2 "$work/stall.txt")"
grep -q "MISREAD\|MISMATCH\|OUTSIDE" "$work/stall.txt" && fail "stall: a step was flagged"

# A limited play time runs out on the program's own play-time timer, here after 20 simulated
# seconds: AutoPlay stops at the next game end, as it should, so the run is no failure.
printf '[AUTO-PLAY]\nPlayTime:=0\n' >"$work/playtime.ini"
"$cli" play --seed 3 --decisions 30 --ini "$work/playtime.ini" --play-time 20 \
    >"$work/playtime.txt" 2>&1
status=$?
[ $status = 0 ] || fail "play time: exit status $status, want 0"
case "$(grep '^stopped at step' "$work/playtime.txt")" in
    "stopped at step "*" (t="[2-9][0-9].[0-9]"s) after "*" of 30 decisions: AutoPlay ends with the game"*) ;;
    *) fail "play time: no stop after 20 s at a game end: $(tail -2 "$work/playtime.txt")" ;;
esac

# A template that cannot be loaded stops the run before it starts, naming the file and why.
rm "$work/res/166.bmp"
printf 'not a bitmap' >"$work/res/988.bmp"
# (From the work folder: the debug log that hears of it lands there.)
(cd "$work" && "$cli" play --seed 1 --decisions 30 --res "$work/res" >"$work/out" 2>"$work/err")
status=$?
[ $status = 2 ] || fail "missing template: exit status $status, want 2"
grep -q "template 166: .*166.bmp" "$work/err" || fail "missing template: '$(cat "$work/err")'"
grep -q "template 988: .*988.bmp: " "$work/err" || fail "bad template: '$(cat "$work/err")'"
[ -s "$work/out" ] && fail "missing template: the run started: $(head -1 "$work/out")"

# Malformed arguments: exit 2 with one line on standard error.
for args in "--seed x" "--decisions 0" "--frames" "--ini $work/missing.ini" "--play-time 0" \
    "extra"; do
    # shellcheck disable=SC2086
    "$cli" play $args >/dev/null 2>"$work/err"
    status=$?
    [ $status = 2 ] && [ "$(wc -l <"$work/err")" = 1 ] || fail "play $args: status $status, stderr '$(cat "$work/err")'"
done

[ $failures = 0 ] && echo "all solvane-cli play checks passed"
exit $((failures > 0))
