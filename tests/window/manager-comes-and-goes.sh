#!/usr/bin/env bash
# manager-comes-and-goes.sh PROGRAM SILENT_WINDOW_MANAGER, on an X server with room for the window: a window moved
# before a window manager frames it keeps its place, fitted into the usable area; once the window manager has been
# killed, though the root still says that it supports full screen, F11 takes back the full screen that it left and
# gives full screen again; and so does F11 under a window manager that says so and answers nothing.
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/windows.sh"

manager=
silent=
# The window managers that are running as the test ends.
at_exit 'kill $manager $silent 2>/dev/null'

# The frame's top left, where it is moved to before there is a frame.
MOVED_TO="50 30"

# kept_place X Y: framed, the window's frame lies from X across, with the height that it had, inside the usable area.
kept_place() {
    local x left
    lies_in_work_area || return 1
    read -r x _ < <(geometry "$window")
    read -r left _ < <(numbers xprop -id "$window" _NET_FRAME_EXTENTS)
    ((x - left == $1)) && [[ $(geometry "$window" | cut -d' ' -f3-) == "$2" ]]
}

launch Hurlafossil "$1" --data-dir "$work/saves"
xdotool windowmove "$window" $MOVED_TO
is_moved() {
    [[ $(geometry "$window") == "${MOVED_TO} "* ]]
}
eventually is_moved
read -r _ _ size_before < <(geometry "$window")
sleep 0.5
openbox --sm-disable >/dev/null 2>&1 &
manager=$!
eventually kept_place "${MOVED_TO% *}" "$size_before"
sleep 1
kept_place "${MOVED_TO% *}" "$size_before" || fail "The moved window went elsewhere: $(geometry "$window")"

# Killed while it keeps the window full screen, the window manager leaves the root's properties and the window's
# state behind.
windowed=$(geometry "$window")
xdotool windowactivate --sync "$window"
xdotool key F11
eventually is_screen_sized
kill -KILL "$manager"
wait "$manager" 2>/dev/null || true
manager=
if [[ $(xprop -root _NET_SUPPORTED) != *_NET_WM_STATE_FULLSCREEN* ]]; then
    xprop -root -f _NET_SUPPORTED 32a -set _NET_SUPPORTED _NET_WM_STATE,_NET_WM_STATE_FULLSCREEN
fi
[[ $(xprop -root _NET_SUPPORTING_WM_CHECK) == *"window id"* ]] || fail "No stale check window on the root"
# The focus went with the frame.
xdotool windowfocus --sync "$window"
xdotool key F11
eventually is_back
toggled "F11 without a window manager" 'xdotool key F11' 'xdotool key F11'

"$2" >"$work/silent" &
silent=$!
eventually grep -q ready "$work/silent"
toggled "F11 under a window manager that answers nothing" 'xdotool key F11' 'xdotool key F11'
