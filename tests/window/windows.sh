# What the tests of the game's window ($window) look at, and full screen as they try it.

INK=3A2317

fail() {
    echo "$*" >&2
    exit 1
}

# numbers COMMAND...: the numbers in what the command prints after its first "=", blank-separated.
numbers() {
    "$@" | sed -n 's/^[^=]*= //; s/,//gp' | head -1
}

# geometry WINDOW: where its content lies: x y width height.
geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
                             /Width/ {w = $NF} /Height/ {h = $NF} END {print x, y, w, h}'
}

# lies_in_work_area: the window is framed, and lies with its frame inside the usable area.
lies_in_work_area() {
    local x y width height left right top bottom area_x area_y area_width area_height
    read -r x y width height < <(geometry "$window")
    read -r left right top bottom < <(numbers xprop -id "$window" _NET_FRAME_EXTENTS)
    read -r area_x area_y area_width area_height _ < <(numbers xprop -root _NET_WORKAREA)
    ((top > 0)) || return 1 # not framed yet
    ((x - left >= area_x && y - top >= area_y && x + width + right <= area_x + area_width &&
        y + height + bottom <= area_y + area_height))
}

# shows_whole_stage: the window shows the stage at its full height in its middle, and only ink beside it.
shows_whole_stage() {
    local width height stage_width found_width found_height found_x found_y
    read -r _ _ width height < <(geometry "$window")
    import -window "$window" "$work/shot.png"
    # The box around all that is not ink, in the picture with a frame of ink one pixel wide.
    IFS='x+' read -r found_width found_height found_x found_y < <(convert "$work/shot.png" -bordercolor "#$INK" \
        -border 1 -fuzz 3% -format '%@' info:)
    stage_width=$((height * 3 / 4))
    near() { (($1 - $2 <= $3 && $2 - $1 <= $3)); }
    near "$found_height" "$height" 1 && near "$found_y" 1 1 && near "$found_width" "$stage_width" 4 &&
        near "$found_x" $(((width - stage_width) / 2 + 1)) 3
}

is_screen_sized() {
    [[ $(geometry "$window") == "0 0 $(xwininfo -root | awk '/Width/ {w = $NF} /Height/ {h = $NF} END {print w, h}')" ]]
}

is_back() {
    [[ $(geometry "$window") == "$windowed" ]]
}

# toggled WHAT ON OFF: asking ON shows the whole stage at once and keeps showing it; asking OFF brings the window back.
toggled() {
    local what=$1
    eval "$2"
    eventually is_screen_sized
    eventually shows_whole_stage
    # Long past the pause after which the window's size used to be corrected.
    sleep 1.5
    shows_whole_stage || fail "$what does not show the whole stage; see $work/shot.png"
    eval "$3"
    eventually is_back
}
