#!/usr/bin/env bash
# gallery.sh [FOLDER]
#
# Photographs every screen and overlay of the release build into FOLDER (build/gallery):
#   720/, 960/   the scripts and clips in scripts/gallery/, at 720x1280 and 960x1280
#   window/      the real window on a 1366x768 display
#   screens.jpg  all of them on one sheet; it and game.png, the README's picture, belong in docs/pictures
#
# A script's line "# options: ..." gives the driver's options. A tap marked "# corner" follows the stage's left edge.
set -euo pipefail
root=$(readlink -f "$(dirname "$0")/..")
programs=$root/build/release
sources=$root/scripts/gallery
out=$(readlink -m "${1:-$root/build/gallery}")
paper='#26414F'
export MAGICK_THREAD_LIMIT=1 # On a busy machine its threads spend minutes waiting for each other.

# play SCRIPT WIDTH
play() {
    read -ra options <<<"$(sed -n 's/^# options://p' "$1")"
    awk -v shift=$((($2 - 720) / 2)) '/# corner$/ { $2 -= shift } 1' "$1" |
        "$programs/hurlafossil-drive" --size "$2x1280" "${options[@]}" -
}

clips() {
    grep '^[a-z]' "$sources/clips.txt"
}

# draw_clips WIDTH
draw_clips() {
    clips | while read -ra words; do
        "$programs/hurlafossil-bake" sheet "${words[@]:1}" --area="$((-$1 / 2)),-640,$1,1280" --scale 1 -o "${words[0]}.png"
    done
}

photograph() {
    for width in 720 960; do
        mkdir -p "$out/$width"
        cd "$out/$width"
        for script in "$sources"/*.drive; do
            echo "$(basename "$script") at $width"
            play "$script" "$width"
        done
        draw_clips "$width"
    done
    mkdir -p "$out/window"
    cd "$out/window"
    xvfb-run --auto-servernum --server-args='-screen 0 1366x768x24' "$sources/window.sh" "$programs"
}

lay_out_screens() {
    local pairs=() look=(-background "$paper" -fill white -font DejaVu-Sans -pointsize 15)
    mkdir -p pairs
    for name in $(sed -n 's/^shot \(.*\)\.png/\1/p' "$sources"/*.drive) $(clips | cut -d' ' -f1); do
        convert "720/$name.png" "960/$name.png" -resize x224 -background "$paper" +smush 3 "pairs/$name.png"
        pairs+=("pairs/$name.png")
    done
    montage "${look[@]}" -label %t "${pairs[@]}" -tile 10x -geometry +9+6 pairs/sizes.miff
    montage "${look[@]}" -label '1366x768: %t' window/*.png -tile x1 -geometry 495x660+15+6 pairs/window.miff
    convert pairs/{sizes,window}.miff -background "$paper" -gravity center -append -strip \
        -define jpeg:extent=1450kb screens.jpg
    rm -r pairs
}

# Few colours keep the file small; one palette for all four would band the sky.
lay_out_game() {
    convert 720/{title,building,beast,museum-further}.png -resize 405x720 +dither -colors 256 \
        -background '#3A2317' +smush 8 -strip -quality 90 PNG24:game.png
}

photograph
cd "$out"
lay_out_screens
lay_out_game
