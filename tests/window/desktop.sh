#!/usr/bin/env bash
# desktop.sh PROGRAM, on an X server of any size: under a window manager the window fits the usable area with its
# frame; F11, Alt+Enter and the window manager's own full screen and maximise show the whole stage in the middle with
# ink around it at once, and come back to the window as it was; without a sound card the game says so in one line,
# however often the focus returns; and the click that brings the window forward acts.
source "$(dirname "$0")/common.sh"

INK=3A2317
# The size that the game asks for, where it fits.
WANTED_SIZE="784 1045"

openbox --sm-disable >/dev/null 2>&1 &
manager=$!
thief=
at_exit 'kill $thief $manager 2>/dev/null'
eventually wmctrl -m >/dev/null 2>&1

# As on a machine without a sound card: the sound library knows of no device at all.
: >"$work/no-devices.conf"
export SDL_AUDIODRIVER=alsa ALSA_CONFIG_PATH=$work/no-devices.conf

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

# fits: the window with its frame lies inside the usable area, as large as wanted or as the area allows.
fits() {
    local x y width height left right top bottom area_x area_y area_width area_height
    read -r x y width height < <(geometry "$window")
    read -r left right top bottom < <(numbers xprop -id "$window" _NET_FRAME_EXTENTS)
    read -r area_x area_y area_width area_height _ < <(numbers xprop -root _NET_WORKAREA)
    ((top > 0)) || return 1 # not framed yet
    ((x - left >= area_x && y - top >= area_y && x + width + right <= area_x + area_width &&
        y + height + bottom <= area_y + area_height)) || return 1
    ((${width} * 4 - ${height} * 3 <= 4 && ${height} * 3 - ${width} * 4 <= 4)) || return 1
    [[ "$width $height" == "$WANTED_SIZE" ]] || ((height + top + bottom >= area_height - 1))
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

launch Hurlafossil "$1" --data-dir "$work/saves"
eventually fits
sleep 1
fits || fail "The window does not fit: $(geometry "$window")"
windowed=$(geometry "$window")

toggled F11 'xdotool key F11' 'xdotool key F11'
toggled Alt+Enter 'xdotool key alt+Return' 'xdotool key alt+Return'
toggled "The window manager's full screen" "wmctrl -i -r $window -b add,fullscreen" \
    "wmctrl -i -r $window -b remove,fullscreen"

is_maximised() {
    [[ $(numbers xprop -id "$window" _NET_WM_STATE) == *MAXIMIZED_HORZ* ]] && ! is_back
}
wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
eventually is_maximised
eventually shows_whole_stage
sleep 1.5
shows_whole_stage || fail "The maximised window does not show the whole stage; see $work/shot.png"
wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
eventually is_back

# Another window takes the focus twice, and gives it back.
xmessage -geometry +0+0 elsewhere 2>/dev/null &
thief=$!
other=$(eventually xdotool search --onlyvisible --name '^xmessage$')
has_focus() {
    [[ $(xdotool getactivewindow) == "$1" ]]
}
for _ in 1 2; do
    xdotool windowactivate "$other"
    eventually has_focus "$other"
    sleep 0.5
    xdotool windowactivate "$window"
    eventually has_focus "$window"
    sleep 0.5
done
[[ $(cat "$log") == "No sound device; playing silently" ]] || fail "Not just one line about the sound: $(cat "$log")"
kill "$program"
wait "$program" || true

# The click that brings the window forward acts: on the title screen, once it takes taps, it starts a game.
tap_from_behind() {
    xdotool windowactivate "$other"
    eventually has_focus "$other"
    sleep 0.5
    xdotool mousemove --window "$window" 270 400 click 1
    sleep 1
    grep -q 'At the bench' "$log"
}
launch Hurlafossil "$1" --verbose --data-dir "$work/saves"
says 'TitleScreenFlAn.enterFinish. Running'
eventually tap_from_behind
