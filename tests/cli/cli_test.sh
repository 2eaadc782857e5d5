#!/usr/bin/env bash
# Checks solvane-cli's fixed formats and its refusals: output, and exit status 2 with exactly one
# line on standard error for malformed input.
set -u
cli=$1
source_dir=${2:-.}
failures=0

expect() {  # expect STATUS EXPECTED_STDOUT -- ARGS...
    local status=$1 want=$2
    shift 3
    local out err got
    err=$(mktemp)
    out=$("$cli" "$@" 2>"$err")
    got=$?
    if [ "$got" != "$status" ] || [ "$out" != "$want" ]; then
        echo "FAIL: solvane-cli $*: status $got (want $status), stdout '$out' (want '$want')"
        failures=$((failures + 1))
    elif [ "$status" = 2 ] && [ "$(wc -l <"$err")" != 1 ]; then
        echo "FAIL: solvane-cli $*: want one line on stderr, got: $(cat "$err")"
        failures=$((failures + 1))
    fi
    rm -f "$err"
}

expect 0 "5 0 114 0 104 0 0" -- eval ah 4h kh 9h 2h 7c 8d
expect 0 "0 0 13 9 4 3 2" -- eval 2c 3d 4s 9h kd .. ..
expect 0 "0 0 0 0 0 0 0" -- eval .. .. .. .. .. .. ..
expect 0 "4 0 6 0 0 0 0" -- eval ac 2d 3h 4s 5c 6d 9h
expect 2 "" -- eval ah 4h kh
expect 2 "" -- eval ah 4h kh 9h 2h 7c AH
expect 2 "" -- eval ah 4h kh 9h 2h 7c 10h
expect 2 "" -- eval ah 4h kh 9h 2h 7c 8d 9d

expect 0 "19" -- advise ...................XX.X... ah qd .. .. .. .. ..
expect 0 "20" -- advise ....................X.X... ah qd .. .. .. .. ..
expect 0 "15" -- advise ...............X...X...... ah ad kc 9s 2d 7h 3c
expect 0 "none" -- advise ..........................
expect 0 "none" -- advise ...................XX.X... .. .. kc 9s 2d .. ..
expect 2 "" -- advise ......x...................
expect 2 "" -- advise ........ ah
expect 2 "" -- advise .........
expect 2 "" -- advise
expect 2 "" -- nonsense

# Hands from standard input: one line each, blank lines skipped, a bad line refused.
got=$(printf 'ah 4h kh 9h 2h 7c 8d\n\n2c 3d 4s 9h kd .. ..\n' | "$cli" eval)
[ "$got" = "$(printf '5 0 114 0 104 0 0\n0 0 13 9 4 3 2')" ] || { echo "FAIL: eval from stdin gave '$got'"; failures=$((failures + 1)); }
printf 'ah 4h kh 9h 2h 7c 8d\nzz\n' | "$cli" eval >/dev/null 2>&1
[ $? = 2 ] || { echo "FAIL: a bad stdin line must exit 2"; failures=$((failures + 1)); }

# A rendered practice table and a template search in it: the anchor piece is where render says.
work=$(mktemp -d)
truth=$("$cli" render --seed 1 "$work/table.bmp")
anchor=$(echo "$truth" | sed -n 's/^anchor: //p')
[ "$(echo "$truth" | sed -n 's/^kind: //p')" = table ] || { echo "FAIL: seed 1 should show a table: $truth"; failures=$((failures + 1)); }
expect 0 "$anchor" -- match "$work/table.bmp" "$source_dir/res/bitmaps/157.bmp"
expect 0 "$anchor" -- match "$work/table.bmp" "$source_dir/res/bitmaps/157.bmp" --tolerance 25 --percent 10
expect 0 "none" -- match "$work/table.bmp" "$source_dir/res/bitmaps/157.bmp" --rect 0,0,100,100
expect 2 "" -- match "$work/missing.bmp" "$source_dir/res/bitmaps/157.bmp"
expect 2 "" -- match "$work/table.bmp" "$source_dir/res/bitmaps/157.bmp" --rect 1,2,3
expect 2 "" -- render
# A scene written out draws the same picture again, with the same truth, from the file.
for seed in 2 9; do
    first=$("$cli" render --seed "$seed" --skin dusk --scene-out "$work/s.scene" "$work/a.bmp")
    again=$("$cli" render --scene "$work/s.scene" "$work/b.bmp")
    if [ "$first" != "$again" ] || ! cmp -s "$work/a.bmp" "$work/b.bmp"; then
        echo "FAIL: render --scene-out of seed $seed does not draw the same scene again"
        failures=$((failures + 1))
    fi
done
expect 2 "" -- render --scene-out "$work/no/such/folder/s.scene" "$work/c.bmp"
rm -rf "$work"

[ $failures = 0 ] && echo "all solvane-cli checks passed"
exit $((failures > 0))
