#!/usr/bin/env bash
# The quick simulated demo (scripts/run --simulated): the portable core playing the
# practice table by itself on a simulated desktop, through solvane-cli play.
# Usage: scripts/run --simulated [SEED]   (without a seed, one from the clock; the same seed plays the same game)
set -euo pipefail
source "$(dirname "$0")/common.sh"
cd "$ROOT"

if ! command -v cmake >/dev/null || ! command -v ninja >/dev/null || ! command -v g++ >/dev/null \
    || [ ! -d /usr/src/googletest ] || ! dpkg-query -W libbenchmark-dev >/dev/null 2>&1; then
    ensure_packages
fi
say "building solvane-cli (host)"
cmake --preset host >/dev/null
cmake --build --preset host --target solvane-cli >/dev/null
cli="$ROOT/build/host/cli/solvane-cli"

seed=${1:-$(($(date +%s) % 100000))}
case "$seed" in
    '' | *[!0-9]*) echo "scripts/run: the seed must be a number, got '$seed'" >&2; exit 2 ;;
esac
frames="$ROOT/build/run-frames"
mkdir -p "$frames"
rm -f "$frames"/step-*.bmp "$frames"/first.png "$frames"/last.png "$frames"/play.txt

say "AutoPlay on the practice table, seed $seed: read, advise, click, 40 decisions"
status=0
"$cli" play --seed "$seed" --decisions 40 --frames "$frames" | tee "$frames/play.txt" || status=$?

first=$(find "$frames" -name 'step-*.bmp' | sort | head -n 1)
last=$(find "$frames" -name 'step-*.bmp' | sort | tail -n 1)
pictures="$frames/step-NNN.bmp"
if [ -n "$first" ] && command -v convert >/dev/null; then
    convert "$first" "$frames/first.png" && convert "$last" "$frames/last.png" \
        && pictures="$frames/first.png and $frames/last.png (every step: $frames/step-NNN.bmp)"
fi

summary=$(grep '^summary: ' "$frames/play.txt" | sed 's/^summary: //' || true)
echo
if [ $status -eq 0 ]; then
    echo "What happened: Solvane found the practice table on a simulated screen, then every"
    echo "PlaySpeed x 301 ms of simulated time read the buttons and cards from the window's pixels,"
    echo "asked its engine for a move and clicked it; the game took the clicks and dealt on."
    echo "Each step was checked against the game's own truth: $summary."
else
    echo "The run FAILED (solvane-cli play exit status $status)." >&2
    stop=$(grep -E '^(STALLED|stopped) at step|game area was not found' "$frames/play.txt" || true)
    if [ -n "$stop" ]; then echo "Where it stopped: $stop" >&2; fi
    flagged=$(grep -c 'MISREAD\|MISMATCH\|OUTSIDE' "$frames/play.txt" || true)
    if [ "${flagged:-0}" -gt 0 ]; then
        echo "Steps flagged MISREAD, MISMATCH or OUTSIDE: $flagged (see the log)" >&2
    fi
    if [ -n "$summary" ]; then echo "Counts: $summary." >&2; fi
fi
echo "The log: $frames/play.txt"
echo "The window at the first and the last step: $pictures"
echo "Again with this deal: scripts/run --simulated $seed"
exit $status
