#!/usr/bin/env bash
# solvane-cli calibrate end to end on the dusk skin: the built-in pictures read nothing; templates
# and glyphs cut from four dusk shots (the anchor given once, then found with what was cut) read
# new dusk scenes, and AutoPlay plays the dusk table without a misread.
# Arguments: the solvane-cli executable and the source folder.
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
field() {  # field NAME FILE: the value of "NAME: value"
    sed -n "s/^$1: //p" "$2"
}

for n in 1 2 3 4; do
    "$cli" render --scene "tests/cli/dusk/shot$n.scene" "$work/shot$n.bmp" >"$work/truth$n.txt" ||
        fail "render shot $n"
done

# With the built-in pictures the dusk table is not even found.
[ "$(field anchor <("$cli" read "$work/shot1.bmp"))" = none ] || fail "built-in pictures found dusk"

for n in 1 2 3 4; do
    anchor=()
    [ $n = 1 ] && read -r -a anchor <<<"--anchor $(field anchor "$work/truth$n.txt")"
    "$cli" calibrate templates "$work/shot$n.bmp" --out "$work/templates" "${anchor[@]}" \
        --shows "$(field shown "$work/truth$n.txt")" >"$work/cut$n.txt" || fail "calibrate templates $n"
    grep -q "^anchor: $(field anchor "$work/truth$n.txt") (" "$work/cut$n.txt" ||
        fail "shot $n: $(head -1 "$work/cut$n.txt")"
    grep -q "^problem\|^read back" "$work/cut$n.txt" &&
        fail "shot $n: $(grep '^problem\|^read back' "$work/cut$n.txt")"
    "$cli" calibrate glyphs "$work/shot$n.bmp" --out "$work/glyphs.txt" --res "$work/templates" \
        --cards "$(field cards "$work/truth$n.txt")" >"$work/glyphs$n.txt" || fail "calibrate glyphs $n"
    grep -q "^problem\|^read back" "$work/glyphs$n.txt" &&
        fail "glyphs $n: $(grep '^problem\|^read back' "$work/glyphs$n.txt")"
done
grep -q "^missing:$" "$work/cut4.txt" && [ "$(grep -c '^  ' "$work/cut4.txt")" = 1 ] &&
    grep -q "^  988 " "$work/cut4.txt" || fail "still missing: $(sed -n '/^missing/,$p' "$work/cut4.txt")"

# Run again, the folder keeps what it has.
"$cli" calibrate templates "$work/shot2.bmp" --out "$work/templates" \
    --shows "$(field shown "$work/truth2.txt")" >"$work/again.txt"
grep -q "^cut: none$" "$work/again.txt" || fail "second run: $(grep '^cut' "$work/again.txt")"

# New dusk tables read as the truth (those whose elements the default settings all look for).
for seed in 1002 1003 1007 1014; do
    "$cli" render --seed "$seed" --skin dusk "$work/new.bmp" >"$work/new-truth.txt"
    "$cli" read "$work/new.bmp" --res "$work/templates" --glyphs "$work/glyphs.txt" >"$work/new-read.txt"
    for name in cards anchor kind; do
        [ "$(field $name "$work/new-read.txt")" = "$(field $name "$work/new-truth.txt")" ] ||
            fail "seed $seed $name: read '$(field $name "$work/new-read.txt")', truth '$(field $name "$work/new-truth.txt")'"
    done
    [ "$(field state "$work/new-read.txt")" = "$(field shown "$work/new-truth.txt")" ] ||
        fail "seed $seed state: $(field state "$work/new-read.txt") want $(field shown "$work/new-truth.txt")"
    grep -q "^templates: $work/templates (22 of 23" "$work/new-read.txt" || fail "read does not say which templates"
    grep -q "^glyphs: $work/glyphs.txt (" "$work/new-read.txt" || fail "read does not say which glyphs"
done

# AutoPlay on the dusk table: 0 misreads.
"$cli" play --seed 3 --decisions 20 --skin dusk --res "$work/templates" --glyphs "$work/glyphs.txt" \
    >"$work/play.txt" 2>&1 || fail "play on dusk: $(tail -3 "$work/play.txt")"
grep -q ", 0 misreads," "$work/play.txt" || fail "play on dusk: $(tail -1 "$work/play.txt")"

# A glyph file says the scale it was cut at and serves that scale only: a shot at 150 % reads its
# cards with it at 150 %, and a read at 100 % refuses it rather than read no card.
"$cli" render --scene tests/cli/dusk/shot1.scene --scale 1.5 "$work/shot150.bmp" >"$work/truth150.txt"
read -r -a anchor150 <<<"$(field anchor "$work/truth150.txt")"
"$cli" calibrate templates "$work/shot150.bmp" --scale 1.5 --out "$work/t150" --anchor "${anchor150[@]}" \
    --shows "$(field shown "$work/truth150.txt")" >/dev/null || fail "calibrate templates at 150 %"
"$cli" calibrate glyphs "$work/shot150.bmp" --scale 1.5 --out "$work/g150.txt" --res "$work/t150" \
    --anchor "${anchor150[@]}" --cards "$(field cards "$work/truth150.txt")" >/dev/null ||
    fail "calibrate glyphs at 150 %"
grep -qx "scale 150 %" "$work/g150.txt" || fail "the glyph file does not say its scale"
"$cli" read "$work/shot150.bmp" --scale 1.5 --res "$work/t150" --glyphs "$work/g150.txt" >"$work/read150.txt" ||
    fail "read at 150 %: $(cat "$work/read150.txt")"
[ "$(field cards "$work/read150.txt")" = "$(field cards "$work/truth150.txt")" ] ||
    fail "cards at 150 %: $(field cards "$work/read150.txt") want $(field cards "$work/truth150.txt")"
"$cli" read "$work/shot1.bmp" --res "$work/templates" --glyphs "$work/g150.txt" >/dev/null 2>"$work/err150" &&
    fail "glyphs cut at 150 % read a 100 % shot"
grep -q "cut at 150 %" "$work/err150" || fail "no reason for refusing the glyphs: $(cat "$work/err150")"

# A lobby panel's anchor is its yellow bar: given with its kind, the bar is cut at the panel's
# places and the shot reads back; taken for a table's anchor, the bar's place is empty.
"$cli" render --seed 3 --skin dusk "$work/panel.bmp" >"$work/panel-truth.txt"
[ "$(field kind "$work/panel-truth.txt")" = panel ] || fail "seed 3 is no panel: $(cat "$work/panel-truth.txt")"
read -r -a panel_anchor <<<"$(field anchor "$work/panel-truth.txt")"
"$cli" calibrate templates "$work/panel.bmp" --out "$work/panel" --anchor "${panel_anchor[@]}" \
    --anchor-kind panel --shows yellow >"$work/panel-cut.txt" || fail "calibrate a panel"
grep -q "^anchor: ${panel_anchor[0]} ${panel_anchor[1]} (given, panel)" "$work/panel-cut.txt" &&
    grep -q "^cut: 99[678]$" "$work/panel-cut.txt" && ! grep -q "^problem\|^read back" "$work/panel-cut.txt" ||
    fail "panel anchor: $(cat "$work/panel-cut.txt")"
"$cli" calibrate templates "$work/panel.bmp" --out "$work/panel-as-table" --anchor "${panel_anchor[@]}" \
    --shows yellow >"$work/panel-as-table.txt"
grep -q "^problem: yellow .*plain" "$work/panel-as-table.txt" &&
    grep -q "^read back: yellow: shown, but the set does not find it" "$work/panel-as-table.txt" ||
    fail "panel anchor taken for a table's: $(cat "$work/panel-as-table.txt")"

# Malformed arguments: exit 2 with one line on standard error.
for args in "templates" "glyphs $work/shot1.bmp --out $work/g2.txt" "templates $work/shot1.bmp --out $work/t2 --shows raise" \
    "glyphs $work/shot1.bmp --out $work/g2.txt --cards 'ah'" "templates $work/shot1.bmp --out $work/t2 --anchor 5" \
    "templates $work/shot1.bmp --out $work/t2 --anchor 2147483647 2147483647" \
    "templates $work/shot1.bmp --out $work/t2 --anchor -1 300" \
    "templates $work/shot1.bmp --out $work/t2 --anchor 5 5 --anchor-kind side" \
    "templates $work/shot1.bmp --out $work/t2 --anchor-kind panel" \
    "glyphs $work/shot1.bmp --out $work/g2.txt --cards 'ah kd qs jc 2h .. ..' --anchor -2147483648 300"; do
    eval "\"$cli\" calibrate $args" >/dev/null 2>"$work/err"
    status=$?
    [ $status = 2 ] && [ "$(wc -l <"$work/err")" = 1 ] || fail "calibrate $args: status $status, '$(cat "$work/err")'"
done

if [ "$failures" != 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "calibrate checks passed"
