# Shared by scripts/run and the end-to-end test: Solvane.exe and PracticeTable.exe of one Windows
# build under Wine, driven through solvane-cli remote and judged by solvane-cli judge.
# shellcheck shell=bash

# Sets SOLVANE_EXE, PRACTICE_EXE, REMOTE_EXE (Windows build) and JUDGE (host build) for a preset.
session_programs() {
    local dir="$ROOT/build/$1"
    SOLVANE_EXE=$(find "$dir/app" -name Solvane.exe | head -n 1)
    PRACTICE_EXE=$(find "$dir/tools" -name PracticeTable.exe | head -n 1)
    REMOTE_EXE="$dir/cli/solvane-cli.exe"
    JUDGE="$ROOT/build/host/cli/solvane-cli"
    [ -n "$SOLVANE_EXE" ] && [ -n "$PRACTICE_EXE" ] && [ -f "$REMOTE_EXE" ] && [ -x "$JUDGE" ]
}

# Writes Solvane's settings beside the program: the given pace, dialogs answered, no play time;
# with a second argument, a limited play time ("1 hour"), which the program's test build
# (SolvaneTestPlayTime.exe) ends after that many seconds.
write_session_ini() {
    local speed=$1 play_seconds=${2:-}
    local play_time=6
    [ -n "$play_seconds" ] && play_time=0
    SESSION_INI="$(dirname "$SOLVANE_EXE")/Tellaro.ini"
    cat >"$SESSION_INI" <<INI
[SPEED]
PlaySpeed:=$speed
[GENERAL]
AlwaysHint:=1
[AUTO-PLAY]
AlwaysPlayAgain:=1
PlayTime:=$play_time
JoiningPlayer=1
MissingPlayer=1
[SOUND]
PlaySoundOnStart2:=1
INI
}

wine_path() { echo "Z:$1" | tr '/' '\\'; }

# Starts PracticeTable.exe with a seed and a log file; PRACTICE_PID is Wine's process.
start_practice_table() {
    local seed=$1 log=$2
    "$WINE_CMD" "$PRACTICE_EXE" --seed "$seed" --log "$(wine_path "$log")" --pos 300 40 \
        >/dev/null 2>&1 &
    PRACTICE_PID=$!
}

start_solvane() {
    (cd "$(dirname "$SOLVANE_EXE")" && "$WINE_CMD" "$SOLVANE_EXE" >/dev/null 2>&1 &)
}

# solvane-cli remote ARGS..., with the carriage returns of a Windows console removed.
remote() { "$WINE_CMD" "$REMOTE_EXE" remote "$@" | tr -d '\r'; }

games_ended() { grep -c ' game-end ' "$1" || true; }

# ---- Checks of a test session ----
# A session's checks count into `passed` and `failed`; its practice log is `$log`.

# check NAME COMMAND...: runs the command and counts and prints its outcome.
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

# Runs the command every second until it succeeds, for at most $1 seconds.
wait_until() {
    local limit=$1
    shift
    local end=$((SECONDS + limit))
    while true; do
        "$@" && return 0
        [ "$SECONDS" -ge "$end" ] && return 1
        sleep 1
    done
}

label_is() { [ "$(remote label "$1" "$2" "$3")" = "$2" ]; }
games_at_least() {
    local ended
    ended=$(games_ended "$log" 2>/dev/null)
    [ "${ended:-0}" -ge "$1" ]
}

# A picture of the whole display in $1. A grab of a busy Xvfb can fail now and then; it is tried
# again, and a last failure says why.
screenshot() {
    local try error
    for try in 1 2 3; do
        error=$(import -window root "$1" 2>&1) && return 0
        sleep 0.5
    done
    echo "no screenshot: $error"
    return 1
}

# Keeps a last picture of the display in $1 and ends both programs and the prefix's server.
end_session() {
    screenshot "$1/last.png" >/dev/null || true
    "$WINE_CMD" taskkill /f /im Solvane.exe >/dev/null 2>&1 || true
    "$WINE_CMD" taskkill /f /im PracticeTable.exe >/dev/null 2>&1 || true
    wineserver -k >/dev/null 2>&1 || true
}
