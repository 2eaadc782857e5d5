#!/usr/bin/env bash
# solvane-cli text, end to end: readings of a card corner, and one-line failures with status 2.
# Usage: text_cli_test.sh SOLVANE_CLI DATA_FOLDER
set -u
cli=$1
corner=$2/ten_of_hearts.bmp
failures=0

expect_output() {  # expected output, then the arguments
    local expected=$1
    shift
    local actual
    actual=$("$cli" text "$@" 2>&1)
    if [[ $? -ne 0 || "$actual" != "$expected" ]]; then
        echo "FAIL: text $* gave '$actual' (wanted '$expected')"
        failures=$((failures + 1))
    fi
}

expect_failure() {  # the arguments; wants status 2 and exactly one line on stderr, none on stdout
    local out err status
    err=$("$cli" text "$@" 2>&1 >/dev/null)
    status=$?
    out=$("$cli" text "$@" 2>/dev/null)
    if [[ $status -ne 2 || -n "$out" || $(printf '%s\n' "$err" | wc -l) -ne 1 || "$err" != solvane-cli:* ]]; then
        echo "FAIL: text $* gave status $status, stdout '$out', stderr '$err'"
        failures=$((failures + 1))
    fi
}

colours=(--ink C81414 --paper FFFFFF)
expect_output ".t" "$corner" --set rank "${colours[@]}" --rect 0,0,39,22
expect_output "h" "$corner" --set suit "${colours[@]}" --rect 0,22,39,47
expect_output "" "$corner" --set suit "${colours[@]}" --rect 0,22,39,47 --tolerance 0
expect_output "." "$corner" --set rank "${colours[@]}"
expect_output ".." "$corner" --set number "${colours[@]}" --rect 0,0,39,22
expect_output ".t" "$corner" --set rank "${colours[@]}" --rect 0,0,39,22 --gap 0
expect_output "" "$corner" --set rank "${colours[@]}" --rect 39,22,0,0

expect_failure
expect_failure "$corner"
expect_failure "$corner" --set hearts "${colours[@]}"
expect_failure "$corner" --set rank --ink C8141 --paper FFFFFF
expect_failure "$corner" --set rank --ink C81414 --paper GGGGGG
expect_failure "$corner" --set rank "${colours[@]}" --rect 1,2,3
expect_failure "$corner" --set rank "${colours[@]}" --tolerance x
expect_failure "$corner" --set rank "${colours[@]}" --gap
expect_failure "$corner" --set rank "${colours[@]}" --colour 1
expect_failure "$corner" "$corner" --set rank "${colours[@]}"
expect_failure "$2/missing.bmp" --set rank "${colours[@]}"
expect_failure "$0" --set rank "${colours[@]}"

exit $((failures > 0))
