#!/bin/sh
# contact-sheet.sh RES OUT.png: one picture of the main window's artwork for review: the window
# as it looks expanded and collapsed (labels set in a stand-in font), every button picture in its
# four states, the markers on the display and on white, and the icons at their sizes.
set -eu
res=$1
out=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
skin=$res/skin
font=Helvetica

# The expanded window: background, buttons, labels 0, 1 and 2, a gem marker on the display.
convert "$skin/156.bmp" \
    "$skin/147.bmp" -geometry +11+236 -composite \
    "$skin/144.bmp" -geometry +11+268 -composite \
    "$skin/150.bmp" -geometry +116+236 -composite \
    "$skin/138.bmp" -geometry +116+268 -composite \
    \( "$skin/158.bmp" -transparent white \) -geometry +56+56 -composite \
    -font $font -pointsize 10 -fill white \
    -annotate +9+201 'Games: 3' -annotate +9+319 'Monitoring game...' \
    -annotate +168+319 '00:12:34' "$work/expanded.png"
# Collapsed: the picture from row 232, the buttons moved up with it, AutoPlay running.
convert "$skin/156.bmp" -crop 227x96+0+232 +repage \
    "$skin/163.bmp" -geometry +11+4 -composite \
    "$skin/144.bmp" -geometry +11+36 -composite \
    "$skin/153.bmp" -geometry +116+4 -composite \
    "$skin/141.bmp" -geometry +116+36 -composite \
    -font $font -pointsize 10 -fill white \
    -annotate +9+87 'Playing...' -annotate +168+87 '00:12:34' "$work/collapsed.png"
convert "$work/expanded.png" "$work/collapsed.png" -background '#202020' -gravity north -splice 0x8 \
    -append \
    -scale 200% "$work/windows.png"

# Buttons: one row per caption, normal, hover, pressed, disabled.
rows=""
for ids in "147 148 149 163" "144 145 146 162" "150 151 152 164" "153 154 155 159" \
    "138 139 140 160" "141 142 143 161"; do
    set -- $ids
    convert "$skin/$1.bmp" "$skin/$2.bmp" "$skin/$3.bmp" "$skin/$4.bmp" \
        -background '#202020' -gravity west -splice 6x0 +append "$work/row$1.png"
    rows="$rows $work/row$1.png"
done
convert $rows -background '#202020' -gravity north -splice 0x6 -append -scale 200% "$work/buttons.png"

# Markers on the display's colour (white left out) and as stored, four times their size.
convert \( "$skin/158.bmp" -transparent white -background '#0b302e' -flatten \) \
    \( "$skin/165.bmp" -transparent white -background '#0b302e' -flatten \) \
    "$skin/158.bmp" "$skin/165.bmp" -background '#202020' -gravity west -splice 6x0 -gravity center \
    +append \
    -scale 400% "$work/markers.png"

# Icons at their own sizes and four times larger, on a light and a dark ground.
for ground in '#e8e8e8' '#303030'; do
    convert -background "$ground" \
        "$res/icons/128.ico[0]" "$res/icons/128.ico[1]" "$res/icons/128.ico[2]" \
        "$res/icons/133.ico" "$res/icons/134.ico" -gravity west -splice 8x0 -gravity center \
        +append -gravity east -splice 8x0 -alpha remove "$work/icons-$ground.png"
done
convert "$work/icons-#e8e8e8.png" "$work/icons-#303030.png" -append \
    \( +clone -scale 400% \) -background '#202020' -gravity north -splice 0x8 -gravity west \
    -append \
    "$work/icons.png"

convert "$work/buttons.png" "$work/markers.png" "$work/icons.png" -background '#202020' \
    -gravity north -splice 0x12 -gravity west -append "$work/right.png"
convert "$work/windows.png" "$work/right.png" -background '#202020' -gravity west \
    -splice 16x0 -gravity north +append -bordercolor '#202020' -border 12 +repage "$out"
