#!/usr/bin/env bash
# desktop.sh PROGRAM, on an X server of any size: under a window manager the window fits the usable area with its
# frame; F11, Alt+Enter and the window manager's own full screen and maximise show the whole stage in the middle with
# ink around it at once, and come back to the window as it was; without a sound card the game says so in one line,
# however often the focus returns; and the click that brings the window forward acts.
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/windows.sh"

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

# fits: the window with its frame lies inside the usable area, as large as wanted or as the area allows.
fits() {
    local width height top bottom area_height
    lies_in_work_area || return 1
    read -r _ _ width height < <(geometry "$window")
    read -r _ _ top bottom < <(numbers xprop -id "$window" _NET_FRAME_EXTENTS)
    read -r _ _ _ area_height _ < <(numbers xprop -root _NET_WORKAREA)
    ((${width} * 4 - ${height} * 3 <= 4 && ${height} * 3 - ${width} * 4 <= 4)) || return 1
    [[ "$width $height" == "$WANTED_SIZE" ]] || ((height + top + bottom >= area_height - 1))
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
