#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Draws the program's pictures with ImageMagick's convert:
#   MAINICON.png       the application icon, 32 x 32, at most 16 colours
#   glyphs/*.png       the 18 x 18 button glyphs, pixel by pixel from the maps below
#   icons/MAINICON-*.png  MAINICON scaled up pixel for pixel to 64 x 64 and 128 x 128, for the
#                      icon theme
# The PNGs are committed; run this again after changing a picture here.
set -euo pipefail

cd "$(dirname "${BASH_SOURCE[0]}")"

if ! convert -version 2>/dev/null | grep -q ImageMagick; then
    echo "make-images: needs ImageMagick's convert (scripts/setup.sh installs it)" >&2
    exit 1
fi

font=/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf
if [[ ! -f $font ]]; then
    echo "make-images: needs $font (package fonts-liberation)" >&2
    exit 1
fi

# The icon: a blue rounded tile with a lighter top half and a white question mark with a shadow.
convert -size 32x32 xc:none \
    +antialias \
    -fill '#123C78' -draw 'roundrectangle 0,0 31,31 7,7' \
    -fill '#2F7BE0' -draw 'roundrectangle 1,1 30,30 6,6' \
    -fill '#5C9BF0' -draw 'roundrectangle 2,2 29,15 5,5' \
    -fill '#2F7BE0' -draw 'rectangle 2,9 29,16' \
    -antialias -font "$font" -pointsize 30 -gravity center \
    -fill '#0B2A55' -annotate +1+2 '?' \
    -fill white -annotate +0+1 '?' \
    -dither None -colors 16 -strip PNG8:MAINICON.png

# glyph FILE KEY=COLOUR... < MAP
# MAP has one line for each row of pixels, one character for each pixel: '.' is transparent, every
# other character is one of the KEYs.
glyph() {
    local file=$1 entry row
    shift
    local keys=.
    for entry in "$@"; do
        keys+=${entry%%=*}
    done
    local rows
    mapfile -t rows
    if ((${#rows[@]} != 18)); then
        echo "make-images: $file: ${#rows[@]} rows instead of 18" >&2
        return 1
    fi
    for row in "${rows[@]}"; do
        if ((${#row} != 18)) || [[ -n ${row//["$keys"]/} ]]; then
            echo "make-images: $file: bad row '$row' (18 of '$keys' expected)" >&2
            return 1
        fi
    done
    {
        echo '/* XPM */'
        echo 'static char *glyph[] = {'
        echo "\"18 18 $(($# + 1)) 1\","
        echo '". c None",'
        for entry in "$@"; do
            echo "\"${entry%%=*} c ${entry#*=}\","
        done
        for row in "${rows[@]}"; do
            echo "\"$row\","
        done
        echo '};'
    } | convert xpm:- -strip "PNG8:$file"
}

mkdir -p glyphs

# OK: a green check mark.
glyph glyphs/ok.png 'B=#10B010' 'd=#006000' <<'MAP'
..................
..................
.............ddd..
............ddBdd.
...........ddBBBd.
..........ddBBBBd.
.........ddBBBBdd.
.ddd....ddBBBBdd..
ddBdd..ddBBBBdd...
dBBBddddBBBBdd....
dBBBBddBBBBdd.....
ddBBBBBBBBdd......
.ddBBBBBBdd.......
..ddBBBBdd........
...ddBBdd.........
....dddd..........
..................
..................
MAP

# Help: a blue question mark with a navy rim.
glyph glyphs/help.png 'B=#2858D8' 'n=#000080' <<'MAP'
..................
.....nnnnnnnn.....
....nnBBBBBBnn....
...nnBBBBBBBBnn...
...nBBBBnnBBBBn...
...nBBBnnnnBBBn...
...nBBBnnnnBBBn...
...nnnnnnnBBBBn...
.......nnBBBBnn...
......nnBBBBnn....
......nBBBBnn.....
......nBBBnn......
......nBBBn.......
......nnnnn.......
......nBBBn.......
......nBBBn.......
......nnnnn.......
..................
MAP

# Retry: a green arrow going round clockwise.
glyph glyphs/retry.png 'B=#18B018' 'd=#107010' <<'MAP'
.........d........
........dBd.......
......dddBBd......
.....dBBBBBBd.....
....dBBBBBBBd.....
...dBBBddBBd......
..dBBBd.dBd..dd...
..dBBd...d..dBBd..
.dBBBd......dBBBd.
.dBBBd......dBBBd.
.dBBBd......dBBBd.
..dBBd......dBBd..
..dBBBd....dBBBd..
...dBBBddddBBBd...
....dBBBBBBBBd....
.....dBBBBBBd.....
......dddddd......
..................
MAP

# Close: an open door, its wooden leaf swung out of a dark doorway.
glyph glyphs/close.png 'E=#703808' 'W=#D89040' 'K=#FFE000' 'F=#806040' 'D=#000000' <<'MAP'
.EE...............
.EWEE.............
.EWWWEFFFFFFFFFF..
.EWWWEFDDDDDDDDF..
.EWWWEFDDDDDDDDF..
.EWWWEFDDDDDDDDF..
.EWWWEFDDDDDDDDF..
.EWWWEFDDDDDDDDF..
.EKKWEFDDDDDDDDF..
.EKKWEFDDDDDDDDF..
.EWWWEFDDDDDDDDF..
.EWWWEFDDDDDDDDF..
.EWWWEFDDDDDDDDF..
.EWWWEFDDDDDDDDF..
.EWWWEFDDDDDDDDF..
.EWWWEFFFFFFFFFF..
.EWEE.............
.EE...............
MAP

# The icon theme's larger renditions of MAINICON, for menus and software centres that want more
# than 32 x 32 (AppStream asks for at least 64 x 64). -strip leaves out the time stamps, so that
# the same picture gives the same file.
for size in 64 128; do
    convert MAINICON.png -scale "${size}x${size}" -strip "icons/MAINICON-$size.png"
done

for file in MAINICON.png glyphs/*.png icons/*.png; do
    identify -format "make-images: %f %wx%h, %k colours\n" "$file"
done
